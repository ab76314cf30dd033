/*
 * Captures the order values that a new invoice is built on and later tells whether they still
 * hold. The check builds a second BilledOrder from the stored order and compares all members, so
 * changes in other fields of the order do not matter.
 */
#include "invoicing/rules/billed_order.h"

#include "data/views.h"
#include "orders/rules/order_number.h"
#include "partners/rules/own_firm.h"

namespace kovanta {

BilledOrder::BilledOrder(Database& db, const ObjednRow& order)
    : id(order.id), number(VratCisloObjednavky(firmOf(db, order.id_firma), order.prefix, order.cislo)),
      firm(order.id_firma), customer(order.id_zakaz), currency(order.mena_zak.trimmed().toUpper()),
      price(order.mno_prep * order.cena_zak + db.fetch(p_mytne(order.id)).sum("castka")), vatRate(order.dph),
      cancelled(order.storno)
{
}

QString BilledOrder::whyStale(Database& db) const
{
    const auto stored = db.find<ObjednRow>(id);
    if (stored && BilledOrder(db, *stored) == *this)
        return {};
    // An order that was already cancelled when taken over and differs in something else counts as
    // changed, not as cancelled.
    const char* fate = !stored ? "smazána" : stored->storno && !cancelled ? "stornována" : "změněna";
    return QString("Objednávka č. %1 byla mezitím %2. Zavřete okno faktury a začněte znovu.").arg(number, fate);
}

std::vector<BilledOrder> billedOrders(Database& db, const QList<Id>& orders)
{
    std::vector<BilledOrder> billed;
    for (const ObjednRow& order : db.select<ObjednRow>(whereIn("id", orders)))
        billed.emplace_back(db, order);
    return billed;
}

} // namespace kovanta
