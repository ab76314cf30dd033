#pragma once

#include "data/record.h"
#include "data/records.h"

#include <QDateTime>

// How the files for accounting programs spell their values.

namespace kovanta {

/// "2015-03-05"; the empty date is "0-00-00".
QString Datum_XML(QDate date);
inline QString GetDate(QDate date)
{
    return Datum_XML(date);
}
/// "09:05:03".
QString GetTime(QTime time);
/// What makes a file's name unique: "05_03_2015_14_07_09".
QString fileStamp(const QDateTime& moment);
/// "-1234.50", however long.
QString amountText(const Decimal& amount);

/// A number or a date as a file spells it, held without an allocation when it is short.
class Spelled
{
public:
    explicit Spelled(QLatin1StringView characters);
    explicit Spelled(QString text) : m_long(std::move(text)) {}

    operator QAnyStringView() const // NOLINT(google-explicit-constructor): written as it is
    {
        return m_long.isNull() ? QAnyStringView(QLatin1StringView(m_short, m_size)) : QAnyStringView(m_long);
    }

private:
    static constexpr int room = 48;
    char m_short[room];
    qsizetype m_size = 0;
    QString m_long;
};

/// What `Datum_XML` gives.
Spelled xmlDate(QDate date);
/// What `amountText` gives, or `toString(decimals)` for another number of decimals.
Spelled digitsOf(const Decimal& number, int decimals = 2);
Spelled digitsOf(qint64 number);

/// The two halves of "19-2000145399/0800"; without a slash all is the number.
struct AccountParts
{
    explicit AccountParts(const QString& account);

    QString number;
    QString bankCode;
};

/// The sum of an invoice's bases and VAT amounts. It is 0 where only the total was entered.
Decimal breakdownTotal(const FakturyRow& invoice);

/// Takes the blanks off both ends of every text but the memos, which no export writes.
void trimTexts(RecordRef record);

} // namespace kovanta
