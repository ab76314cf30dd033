#include "orders/rules/list/stav_objednavky.h"

namespace kovanta {
namespace {

constexpr qint64 rgb(int red, int green, int blue)
{
    return red + 256 * (green + 256 * blue);
}

} // namespace

bool StavObjednavky::resolved() const
{
    return (invoiced() && !m_order.value("prij_fa").isEmpty()) || m_order.flag("ruc_vyres");
}

bool StavObjednavky::lacksInvoiceAfterTerm(const DodRow& firm, QDate today) const
{
    const Decimal expected = m_order.decimal("mno_prep") * m_order.decimal("cena_prep") + m_order.decimal("vicenakl");
    return m_order.date("datum").addDays(firm.dny_fa) < today && expected > m_order.decimal("prij_cas");
}

bool StavObjednavky::overdue(const DodRow& firm, QDate today) const
{
    return firm.dny_fa != 0 && !m_order.flag("ne_prij_fa") && lacksInvoiceAfterTerm(firm, today);
}

qint64 StavObjednavky::colour(const DodRow& firm, QDate today) const
{
    constexpr qint64 white = rgb(255, 255, 255);
    if (firm.dny_fa != 0)
        return cancelled() ? rgb(192, 192, 0) : overdue(firm, today) ? rgb(255, 192, 192) : white;
    const qint64 chosen = cancelled() ? firm.b_obj_st : resolved() ? firm.b_obj_vy : 0;
    return chosen != 0 ? chosen : white;
}

} // namespace kovanta
