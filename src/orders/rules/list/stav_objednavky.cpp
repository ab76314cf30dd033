/*
 * Derives an order's state and row colour from its list row alone, without reading the database.
 */
#include "orders/rules/list/stav_objednavky.h"

#include "platform/values/colour_number.h"

namespace kovanta {
namespace {

constexpr qint64 white = colourNumber(255, 255, 255);

} // namespace

bool StavObjednavky::resolved() const
{
    return (invoiced() && !m_order.value("prij_fa").isEmpty()) || m_order.flag("ruc_vyres");
}

bool StavObjednavky::lacksInvoiceAfterTerm(const DodRow& firm, QDate today) const
{
    const Decimal expected = m_order.decimal("mno_prep") * m_order.decimal("cena_prep") + m_order.decimal("vicenakl");
    // With a term of 30 days, an order of 1 March is late from 1 April. Ten units at 500 and extra
    // costs of 200 make 5200 expected, so 5000 received is too little.
    return m_order.date("datum").addDays(firm.dny_fa) < today && expected > m_order.decimal("prij_cas");
}

bool StavObjednavky::overdue(const DodRow& firm, QDate today) const
{
    return firm.dny_fa != 0 && !m_order.flag("ne_prij_fa") && lacksInvoiceAfterTerm(firm, today);
}

qint64 StavObjednavky::colour(const DodRow& firm, QDate today) const
{
    // A firm with a term gets only the warning colours; its own two colours apply when the term is
    // 0.
    if (firm.dny_fa != 0)
        return warningColour(overdue(firm, today));
    const qint64 chosen = cancelled() ? firm.b_obj_st : resolved() ? firm.b_obj_vy : 0;
    return chosen != 0 ? chosen : white;
}

qint64 StavObjednavky::archiveColour(const DodRow& firm, QDate today) const
{
    return warningColour(firm.dny_fa != 0 && lacksInvoiceAfterTerm(firm, today));
}

qint64 StavObjednavky::warningColour(bool late) const
{
    // Cancelled wins over late.
    return cancelled() ? colourNumber(192, 192, 0) : late ? colourNumber(255, 192, 192) : white;
}

} // namespace kovanta
