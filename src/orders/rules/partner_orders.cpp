#include "orders/rules/partner_orders.h"

#include "data/views.h"
#include "orders/rules/commission.h"
#include "orders/rules/list/order_rows.h"
#include "partners/rules/own_firm.h"
#include "platform/values/dates.h"
#include "platform/values/mask.h"

namespace kovanta {
namespace {

bool rewriteOrders(Context& context, const Condition& orders, const Decimal& percent)
{
    auto transaction = context.tq.flock({"objedn"});
    if (!transaction)
        return false;
    std::map<Id, DodRow> firms;
    for (const ObjednRow& stored : context.db.select<ObjednRow>(orders)) {
        context.prompts.note("Změna u objednávky č. " + formatNumber(stored.cislo, u"9999999") + " ze dne "
                             + dateText(stored.datum) + " ...");
        if (!firms.contains(stored.id_firma))
            firms[stored.id_firma] = firmOf(context.db, stored.id_firma);
        ObjednRow order = stored;
        order.obch_proc = percent;
        VypocetProvize(order, firms[order.id_firma]);
        context.db.update(stored, order);
    }
    transaction.commit();
    return true;
}

} // namespace

Rows ordersOfPartner(Context& context, Id partner)
{
    return context.db.fetch(withPartyNames(p_objedn_zak(partner), "zakaznik", "dopravce")
                                .columns({"id_firma"})
                                .filter(context.frm_app.whereDispatcherVisible("objedn.id_disp")));
}

void reapplyAgentCommission(Context& context, Id customer, const Decimal& percent)
{
    const QDate from = context.prompts.askDate(context.uz_datum);
    if (!context.prompts.confirm(
            "Opravdu chcete změnit procento provize obchodního zástupce pro editovaného zákazníka od " + dateText(from)
            + "?"))
        return;
    const Condition dated = from.isValid() ? where("datum >= ?", from) : Condition();
    const bool done = rewriteOrders(context, where("id_zakaz = ?", customer) && dated, percent);
    context.prompts.note({});
    if (done)
        context.prompts.inform("Změna procenta provize obchodního zástupce byla dokončena.");
}

} // namespace kovanta
