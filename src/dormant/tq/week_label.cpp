/*
 * Labels a date with its year and week under a choice of rules for the first week. `prevod` builds
 * the text around `weekNumber`, which counts whole weeks from the Monday that `firstMonday` finds.
 */
#include "dormant/tq/week_label.h"

namespace kovanta::dormant {
namespace {

/// The Monday that begins week 1 of the year.
QDate firstMonday(int year, int dpt)
{
    const QDate january1(year, 1, 1);
    const QDate monday = january1.addDays(1 - january1.dayOfWeek());
    const int daysInYear = 8 - january1.dayOfWeek(); // of that week
    switch (dpt) {
    case 2:
        return daysInYear >= 4 ? monday : monday.addDays(7);
    case 3:
        return daysInYear == 7 ? monday : monday.addDays(7);
    default:
        return monday;
    }
}

} // namespace

int weekNumber(QDate date, int dpt)
{
    QDate start = firstMonday(date.year(), dpt);
    if (date < start)
        start = firstMonday(date.year() - 1, dpt);
    else if (const QDate next = firstMonday(date.year() + 1, dpt); date >= next)
        start = next;
    const int week = static_cast<int>(start.daysTo(date) / 7) + 1;
    // Under rule 2, 30 December 2024 is the Monday that begins the first week of 2025. It becomes
    // 53, so that its label reads "2024  53" and not "2024  01"; 2 January 2025 stays in week 1.
    return week == 1 && date.month() == 12 ? 53 : week;
}

Value prevod(QDate date, const WeekSettings& settings)
{
    if (!settings.dtd)
        return date;
    if (date.isNull())
        return QString();
    QString label = QString::number(date.year()).rightJustified(4, u'0') + "  "
                    + QString::number(weekNumber(date, settings.dpt)).rightJustified(2, u'0');
    if (settings.dab)
        label += date.dayOfWeek() >= settings.dtaz && date.dayOfWeek() <= settings.dtak ? u'A' : u'B';
    return label;
}

} // namespace kovanta::dormant
