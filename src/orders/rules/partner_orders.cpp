/*
 * Lists the orders of one partner and rewrites the agent's percentage in those of one customer.
 * The rewrite asks for a date and a confirmation before it locks objedn, so the table is not held
 * while the user decides. Progress appears as notes, which the caller clears at the end.
 */
#include "orders/rules/partner_orders.h"

#include "data/views.h"
#include "orders/rules/commission.h"
#include "orders/rules/list/order_rows.h"
#include "partners/rules/own_firm.h"
#include "platform/values/dates.h"
#include "platform/values/mask.h"

namespace kovanta {
namespace {

bool rewriteOrders(const PartnerOrdersUses& uses, const Condition& orders, const Decimal& percent)
{
    auto transaction = uses.tq.flock({"objedn"});
    if (!transaction)
        return false;
    // One customer's orders may belong to different firms, so the settings of each firm are read
    // once and kept.
    std::map<Id, DodRow> firms;
    for (const ObjednRow& stored : uses.db.select<ObjednRow>(orders)) {
        uses.prompts.note("Změna u objednávky č. " + formatNumber(stored.cislo, u"9999999") + " ze dne "
                          + dateText(stored.datum) + " ...");
        if (!firms.contains(stored.id_firma))
            firms[stored.id_firma] = firmOf(uses.db, stored.id_firma);
        // The stored row stays untouched, because update takes both the old and the new state.
        ObjednRow order = stored;
        order.obch_proc = percent;
        VypocetProvize(order, firms[order.id_firma]);
        uses.db.update(stored, order);
    }
    transaction.commit();
    return true;
}

} // namespace

Rows ordersOfPartner(const PartnerOrdersUses& uses, Id partner)
{
    return uses.db.fetch(withPartyNames(p_objedn_zak(partner), "zakaznik", "dopravce")
                             .columns({"id_firma"})
                             .filter(uses.frm_app.whereDispatcherVisible("objedn.id_disp")));
}

void reapplyAgentCommission(const PartnerOrdersUses& uses, Id customer, const Decimal& percent)
{
    const QDate from = uses.prompts.askDate(uses.uz_datum);
    if (!uses.prompts.confirm("Opravdu chcete změnit procento provize obchodního zástupce pro editovaného zákazníka od "
                              + dateText(from) + "?"))
        return;
    // Without a valid date there is no lower limit, and the customer's orders of all dates are
    // rewritten.
    const Condition dated = from.isValid() ? where("datum >= ?", from) : Condition();
    const bool done = rewriteOrders(uses, where("id_zakaz = ?", customer) && dated, percent);
    // Clears the progress line even if the lock was refused.
    uses.prompts.note({});
    if (done)
        uses.prompts.inform("Změna procenta provize obchodního zástupce byla dokončena.");
}

} // namespace kovanta
