/*
 * Turns dates into Czech text and typed text back into dates. Reading tries three patterns in
 * turn, fills in a missing or two-digit year from the day passed as today, and leaves it to QDate
 * to reject impossible days.
 */
#include "platform/values/dates.h"

#include <QRegularExpression>

namespace kovanta {
namespace {

/// The year with these last two digits that lies nearest to today.
int fullYear(int twoDigits, QDate today)
{
    // The window runs from 50 years back to 49 ahead: in 2024 it starts at 1974, so 74 gives 1974
    // and 73 gives 2073.
    const int earliest = today.year() - 50;
    return earliest + (twoDigits - earliest % 100 + 100) % 100;
}

} // namespace

QString dateText(QDate date)
{
    if (!date.isValid())
        return {};
    const auto [year, month, day] = QCalendar().partsFromDate(date);
    return QString::asprintf("%02d.%02d.%04d", day, month, year);
}

std::optional<QDate> parseDate(const QString& text, QDate today)
{
    static const QRegularExpression blank(R"(^[. ]*$)");
    static const QRegularExpression separated(R"(^(\d{1,2})[.,/ -]+(\d{1,2})(?:[.,/ -]+(\d{2}|\d{4})?)?$)");
    static const QRegularExpression digitsOnly(R"(^(\d\d)(\d\d)(\d{2}|\d{4})?$)");

    // A null date inside the optional means that the date is empty, while nullopt means that the
    // text could not be read.
    if (blank.match(text).hasMatch())
        return QDate();
    auto parts = separated.match(text.trimmed());
    if (!parts.hasMatch())
        parts = digitsOnly.match(text.trimmed());
    if (!parts.hasMatch())
        return std::nullopt;

    const QString typedYear = parts.captured(3);
    int year = today.year();
    if (!typedYear.isEmpty())
        year = typedYear.size() == 2 ? fullYear(typedYear.toInt(), today) : typedYear.toInt();
    const QDate date(year, parts.captured(2).toInt(), parts.captured(1).toInt());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

} // namespace kovanta
