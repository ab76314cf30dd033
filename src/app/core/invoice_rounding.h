#pragma once

#include "platform/values/decimal.h"

#include <array>

namespace kovanta {

/// The values of `zaok_fa`. Any other number acts as `Whole`.
enum class InvoiceRounding { Whole = 0, None = 1, WholeAndSpread = 2 };

/// An invoice's amounts in four parts: 0 is free of VAT, 1 has the reduced rate, 2 the basic one, 3 a third.
struct InvoiceAmounts
{
    std::array<Decimal, 4> zaklad{}; ///< the bases
    std::array<Decimal, 4> dph{};    ///< the VAT amounts; that of part 0 stays 0
    Decimal castka;                  ///< the total

    bool operator==(const InvoiceAmounts&) const = default;
};

/// Rounds the total and, for `WholeAndSpread`, spreads the difference so that the parts add up to it.
/// With `pouzitCastku` that type reaches the given total; otherwise the given total is not read.
InvoiceAmounts fakturazaokrouhleni(InvoiceRounding type, InvoiceAmounts amounts, bool pouzitCastku = false);

} // namespace kovanta
