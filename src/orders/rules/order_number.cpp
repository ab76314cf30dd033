/*
 * Turns a drawn number and its date into one integer, and formats it for people.
 */
#include "orders/rules/order_number.h"

#include "platform/values/mask.h"

namespace kovanta {

qint64 composeOrderNumber(const DodRow& firm, qint64 drawn, QDate date)
{
    // 12 drawn in March 2024 gives 1203, then 120324; numbered by year it gives 1224.
    const qint64 head = numbersOrdersByYear(firm) ? drawn : drawn * 100 + date.month();
    return head * 100 + date.year() % 100;
}

QString orderNumberMask(const DodRow& firm)
{
    return numbersOrdersByYear(firm) ? "99999999/99" : "@L 999999/99/99";
}

QString VratCisloObjednavky(const DodRow& firm, const QString& prefix, qint64 number)
{
    return prefix.trimmed() + formatNumber(number, orderNumberMask(firm));
}

} // namespace kovanta
