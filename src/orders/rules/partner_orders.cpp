#include "orders/rules/partner_orders.h"

#include "data/views.h"
#include "orders/rules/commission.h"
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
    Rows orders = context.db.fetch(p_objedn_zak(partner)
                                       .join("pobocky", "pob_z", "pob_z.id = objedn.id_zakaz_p")
                                       .join("pobocky", "pob_d", "pob_d.id = objedn.id_dopr_p")
                                       .columns({"pob_z.nazev1 as pobocka_z", "pob_d.nazev1 as pobocka_d"})
                                       .filter(context.frm_app.whereDispatcherVisible("objedn.id_disp")));
    for (const Row order : orders) {
        if (order.integer("id_zakaz_p") != 0)
            orders.set(order.index(), "nazev_z", order.value("pobocka_z"));
        if (order.integer("id_dopr_p") != 0)
            orders.set(order.index(), "nazev1", order.value("pobocka_d"));
    }
    const qint64 days = firstFirm(context.db).dny_fa;
    orders.addColumn(Field::logical("po_terminu"), [&](const Row& order) {
        const Decimal owed = order.decimal("cena_prep") * order.decimal("mno_prep") + order.decimal("vicenakl");
        return days != 0 && context.uz_datum > order.date("datum").addDays(days) && owed > order.decimal("prij_cas");
    });
    return orders;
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
