/*
 * Splits an order's margin in the home currency between the sales agent and the forwarder.
 */
#include "orders/rules/commission.h"

namespace kovanta {

void VypocetProvize(ObjednRow& order, const DodRow& firm)
{
    // A quantity of zero counts as one; the extra costs are not multiplied by it.
    const Decimal quantity = order.mno_prep.isZero() ? Decimal(1) : order.mno_prep;
    Decimal fromCustomer = (quantity * order.cena_zak * order.kurz_zak).rounded(2);
    if (firm.sk_zak && order.sk_proc_zak != 0)
        fromCustomer = fromCustomer.percent(100 - order.sk_proc_zak).ceiling();
    const Decimal toCarrier = (quantity * order.cena_prep * order.kurz_prep).rounded(2);
    const Decimal extraCosts = (order.vicenakl * order.kurz_vice).rounded(2);

    const Decimal margin = fromCustomer - toCarrier - extraCosts;
    // At 10 percent, a margin of 1001 gives the agent 101 and leaves 900.
    order.obch_prov = margin.percent(order.obch_proc).ceiling();
    order.provize = margin - order.obch_prov;
}

} // namespace kovanta
