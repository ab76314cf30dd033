/*
 * Turns a typed year, or year and month, into a span of dates and into database conditions for it;
 * a span without a valid `last` selects no rows.
 */
#include "invoicing/rules/export/period.h"

#include "platform/values/dates.h"

#include <QRegularExpression>

namespace kovanta {
namespace {

// Gives 0 when no digit comes first, and when the number overflows 64 bits.
qint64 leadingNumber(const QString& text)
{
    return QRegularExpression("^[0-9]*").match(text.trimmed()).captured().toLongLong();
}

ExportPeriod periodOf(qint64 year, int month)
{
    constexpr int lastStorableYear = 9999;
    if (year > lastStorableYear)
        return {};
    // A month on and a day back: 2015 and 2 end on 28 February. Months 0 and 13 leave `last`
    // invalid.
    return {QDate(int(year), 1, 1), QDate(int(year), month, 1).addMonths(1).addDays(-1)};
}

} // namespace

std::optional<ExportPeriod> ExportPeriod::ofYear(const QString& answer)
{
    const qint64 year = leadingNumber(answer);
    return year == 0 ? std::nullopt : std::optional(periodOf(year, 12));
}

ExportPeriod ExportPeriod::upToMonth(const QString& answer)
{
    const qint64 number = leadingNumber(QString(answer).remove(u'/'));
    // 201503 divides into 2015 and 3.
    return periodOf(number / 100, int(number % 100));
}

Condition ExportPeriod::issuedInvoices() const
{
    return last.isValid() ? where("zdan_pln between ? and ?", first, last) : where("false");
}

Condition ExportPeriod::receivedInvoices() const
{
    return last.isValid() ? where("dat_zp between ? and ?", first, last) : where("false");
}

QString ExportPeriod::text() const
{
    return dateText(first) + " - " + dateText(last);
}

} // namespace kovanta
