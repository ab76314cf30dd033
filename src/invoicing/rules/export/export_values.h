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
