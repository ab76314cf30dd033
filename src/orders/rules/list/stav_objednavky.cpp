#include "orders/rules/list/stav_objednavky.h"

namespace kovanta {
namespace {

QColor colourOfSetting(qint64 number)
{
    return number == 0 ? QColor() : QColor(number & 0xff, (number >> 8) & 0xff, (number >> 16) & 0xff);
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

QColor StavObjednavky::colour(const DodRow& firm, QDate today) const
{
    if (firm.dny_fa == 0)
        return colourOfSetting(cancelled() ? firm.b_obj_st : resolved() ? firm.b_obj_vy : 0);
    if (cancelled())
        return {192, 192, 0};
    return overdue(firm, today) ? QColor(255, 192, 192) : QColor();
}

} // namespace kovanta
