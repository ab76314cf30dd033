/*
 * Turns the user's choice of firm and periods into a query condition and into the text that a
 * report prints about it. Both walk the same table of dates, so a date added there is filtered and
 * described alike.
 */
#include "orders/rules/statistics/order_selection.h"

#include "platform/values/dates.h"

namespace kovanta {
namespace {

struct FilteredDate
{
    // Points to the member of the selection that holds this date's filter, which lets one loop
    // serve all the dates.
    PeriodFilter OrderSelection::*filter;
    const char* field;
    const char* dateTitle;
    const char* monthTitle;
};

constexpr FilteredDate filteredDates[] = {
    {&OrderSelection::nakl, "dat_nakl", "DATUM NAKLÁDKY: ", "MĚSÍC NAKLÁDKY: "},
    {&OrderSelection::vykl, "dat_vykl", "DATUM VYKLÁDKY: ", "MĚSÍC VYKLÁDKY: "},
    {&OrderSelection::vyst, "datum", "DATUM VYSTAVENÍ: ", "MĚSÍC VYSTAVENÍ: "},
};

/// The empty date, which is NULL, lies before every other.
Condition whereBetween(const QString& field, QDate from, QDate to)
{
    return whereDateBetween(ObjednRow::table(), field, from, to);
}

// Months 2 to 3 of 2024 give 1 February to 31 March: the end is the first day of the month after,
// less one day. A start below 1 counts as January, an end above 12 as December.
Condition whereMonths(const QString& field, int year, qint64 from, qint64 to)
{
    const QDate january(year, 1, 1);
    return whereBetween(field, january.addMonths(std::max<int>(from, 1) - 1),
                        january.addMonths(std::min<int>(to, 12)).addDays(-1));
}

} // namespace

OrderSelection::OrderSelection(QDate today)
{
    nakl = vykl = vyst = {false, today, today, false, today.month(), today.month()};
    vyst.byMonth = true;
}

// All filters that are on must hold, even the day and month filters of one date. With nothing
// chosen the condition stays empty.
Condition OrderSelection::vrat_podminku(int year) const
{
    Condition condition = firm != 0 ? where("objedn.id_firma = ?", firm) : Condition();
    for (const FilteredDate& date : filteredDates) {
        const PeriodFilter& filter = this->*date.filter;
        if (filter.byDate)
            condition = condition && whereBetween(date.field, filter.fromDate, filter.toDate);
        if (filter.byMonth)
            condition = condition && whereMonths(date.field, year, filter.fromMonth, filter.toMonth);
    }
    return condition;
}

QString OrderSelection::Popis_podminky(int year) const
{
    QStringList parts;
    for (const FilteredDate& date : filteredDates) {
        const PeriodFilter& filter = this->*date.filter;
        if (filter.byDate)
            parts << date.dateTitle + dateText(filter.fromDate) + " - " + dateText(filter.toDate);
        // Prints the months as entered, such as "3/2024 - 5/2024", without the limits that
        // whereMonths() applies.
        if (filter.byMonth)
            parts << date.monthTitle + QString("%1/%3 - %2/%3").arg(filter.fromMonth).arg(filter.toMonth).arg(year);
    }
    return parts.join(", ");
}

} // namespace kovanta
