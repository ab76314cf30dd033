#include "invoicing/rules/export/export_values.h"

namespace kovanta {

QString Datum_XML(QDate date)
{
    return QString::asprintf("%d-%02d-%02d", date.year(), date.month(), date.day());
}

QString GetTime(QTime time)
{
    return time.toString(u"HH:mm:ss");
}

QString fileStamp(const QDateTime& moment)
{
    return moment.toString(u"dd_MM_yyyy_HH_mm_ss");
}

QString amountText(const Decimal& amount)
{
    return amount.toString(2);
}

AccountParts::AccountParts(const QString& account)
    : number(account.section(u'/', 0, 0).trimmed()), bankCode(account.section(u'/', 1).trimmed())
{
}

Decimal breakdownTotal(const FakturyRow& invoice)
{
    return invoice.castka0 + invoice.castka1 + invoice.castka2 + invoice.dph1 + invoice.dph2;
}

void trimTexts(RecordRef record)
{
    const auto& fields = record.table().fields;
    for (int index = 0; index < int(fields.size()); ++index)
        if (fields[index].type == FieldType::Text)
            record.set(index, record.value(index).text().trimmed());
}

} // namespace kovanta
