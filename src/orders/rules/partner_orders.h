#pragma once

#include "app/core/context.h"

// A partner's orders, as his card shows and changes them.
namespace kovanta {

/// The orders that the user may see in which the partner is the customer or the carrier, with the names of the two in
/// `zakaznik` and `dopravce`.
Rows ordersOfPartner(Context& context, Id partner);

/// Asks from which date, then writes the sales agent's percentage into the customer's orders from that date on and
/// recomputes their commission, all or none.
void reapplyAgentCommission(Context& context, Id customer, const Decimal& percent);

} // namespace kovanta
