/*
 * Settles an invoice's total and, for one type, moves the rounding difference back into the bases
 * and VAT amounts. The total is fixed first; the difference is then divided by each part's share
 * of the bases, and the largest part takes what rounding leaves over.
 */
#include "app/core/invoice_rounding.h"

#include <numeric>

namespace kovanta {
namespace {

using Parts = std::array<Decimal, 4>;

Decimal sumOf(const Parts& parts)
{
    return std::accumulate(parts.begin(), parts.end(), Decimal());
}

Decimal sumOf(const InvoiceAmounts& amounts)
{
    return sumOf(amounts.zaklad) + sumOf(amounts.dph);
}

/// By absolute values: bases of opposite sign that nearly cancel would blow the shares up.
Parts sharesOf(Parts bases)
{
    std::ranges::transform(bases, bases.begin(), &Decimal::abs);
    const Decimal whole = sumOf(bases);
    // When all bases are zero the shares stay zero, which avoids a division by zero.
    if (!whole.isZero())
        std::ranges::transform(bases, bases.begin(), [&](const Decimal& base) { return base.dividedBy(whole, 2); });
    return bases;
}

void spreadToTotal(InvoiceAmounts& amounts)
{
    // Fixed, whatever rates the settings hold.
    const Parts divisors{1, 1.15_d, 1.21_d, 1.10_d};
    // Shares and difference are taken before the loop, which changes the amounts they come from.
    const Parts shares = sharesOf(amounts.zaklad);
    const Decimal difference = amounts.castka - sumOf(amounts);
    for (size_t part = 0; part < shares.size(); ++part) {
        // A portion includes its VAT. With base 100.40 and VAT 21.08 at the basic rate, the total
        // 121 leaves -0.48: -0.40 goes to the base and -0.08 to the VAT. Divisor 1 keeps the VAT
        // of part 0 unchanged.
        const Decimal portion = (difference * shares[part]).rounded(2);
        const Decimal base = portion.dividedBy(divisors[part], 2);
        amounts.zaklad[part] += base;
        amounts.dph[part] += portion - base;
    }

    // The first of equal shares wins, so part 0 is chosen only when it is strictly the largest.
    // Three equal taxed bases with a difference of 0.40 get 0.13 each, and the last 0.01 goes to
    // the VAT of part 1.
    const int largest = std::ranges::max({1, 2, 3, 0}, {}, [&](int part) { return shares[part]; });
    (largest == 0 ? amounts.zaklad : amounts.dph)[largest] += amounts.castka - sumOf(amounts);
}

} // namespace

InvoiceAmounts fakturazaokrouhleni(InvoiceRounding type, InvoiceAmounts amounts, bool pouzitCastku)
{
    const bool spreads = type == InvoiceRounding::WholeAndSpread;
    if (type == InvoiceRounding::None)
        amounts.castka = sumOf(amounts);
    else if (!spreads || !pouzitCastku)
        amounts.castka = sumOf(amounts).rounded(0);
    // The spread aims at castka, so it must come after the total is settled.
    if (spreads)
        spreadToTotal(amounts);
    return amounts;
}

} // namespace kovanta
