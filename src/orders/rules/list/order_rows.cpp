/*
 * Gives order lists their party names and formatted numbers. The names are worked out in the
 * query, the numbers afterwards from masks read once, so a changed mask needs a new OrderNumbers.
 */
#include "orders/rules/list/order_rows.h"

#include "orders/rules/order_number.h"
#include "partners/rules/own_firm.h"
#include "platform/values/mask.h"

namespace kovanta {

Query withPartyNames(Query orders, const QString& customerColumn, const QString& carrierColumn)
{
    // A branch id of 0 means the partner itself; otherwise the name comes from the branch.
    return orders
        .computed(Field::text(customerColumn, 30), "case when objedn.id_zakaz_p = 0 then zak.nazev1 "
                                                   "else (select nazev1 from pobocky where id = objedn.id_zakaz_p) end")
        .computed(Field::text(carrierColumn, 30), "case when objedn.id_dopr_p = 0 then dopr.nazev1 "
                                                  "else (select nazev1 from pobocky where id = objedn.id_dopr_p) end");
}

OrderNumbers::OrderNumbers(Database& database) : m_firstFirmsMask(orderNumberMask(firstFirm(database)))
{
    for (const DodRow& firm : database.select<DodRow>())
        m_masks[firm.id] = orderNumberMask(firm);
}

QString OrderNumbers::numberOf(const Row& order) const
{
    // An order whose firm is not stored takes the first firm's mask.
    return formatNumber(order.integer("cislo"), m_masks.value(order.integer("id_firma"), m_firstFirmsMask));
}

} // namespace kovanta
