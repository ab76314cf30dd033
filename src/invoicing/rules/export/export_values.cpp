/*
 * Spells dates, times and amounts for the accounting files and prepares texts for them. xmlDate
 * and digitsOf build their characters in a local buffer and return a Spelled, which copies short
 * results into itself and so avoids a heap allocation. Numbers too long for that route fall back
 * to a QString.
 */
#include "invoicing/rules/export/export_values.h"

#include <charconv>

namespace kovanta {

QString Datum_XML(QDate date)
{
    return QString::asprintf("%d-%02d-%02d", date.year(), date.month(), date.day());
}

// Copies at most 48 characters and cuts off the rest; the size is kept because no terminating zero
// is stored.
Spelled::Spelled(QLatin1StringView characters) : m_size(std::min<qsizetype>(characters.size(), room))
{
    std::copy_n(characters.data(), m_size, m_short);
}

Spelled xmlDate(QDate date)
{
    // getDate sets all three to 0 for an invalid date, which then comes out as "0-00-00".
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    char characters[32];
    char* end = std::to_chars(std::begin(characters), std::end(characters), year).ptr;
    for (const int part : {month, day}) {
        *end++ = '-';
        *end++ = char('0' + part / 10);
        *end++ = char('0' + part % 10);
    }
    return Spelled(QLatin1StringView(characters, end - characters));
}

Spelled digitsOf(const Decimal& number, int decimals)
{
    constexpr int longestUnits = 18; // a qint64 holds every number of so many digits
    // Beyond 18 digits the number might not fit a qint64, so it is spelled by Decimal itself. The
    // limit also keeps digits, point and sign within the 32 characters below.
    if (decimals > longestUnits - 1 || number.length(decimals) > longestUnits)
        return Spelled(number.toString(decimals));
    const qint64 units = number.units(decimals);
    // The digits from the last: the decimals, the point, and at least one whole digit.
    char reversed[32];
    int size = 0;
    // Negating as unsigned is defined for every qint64, even the lowest one.
    quint64 rest = units < 0 ? 0 - quint64(units) : quint64(units);
    // For -12.05 the units are -1205 and the buffer collects "50.21-", which is then reversed. For
    // 0.05 the loop goes on after the rest reaches 0, until the whole digit is written.
    for (int place = 0; rest != 0 || place <= decimals; ++place, rest /= 10) {
        if (place == decimals && place > 0)
            reversed[size++] = '.';
        reversed[size++] = char('0' + rest % 10);
    }
    if (units < 0)
        reversed[size++] = '-';
    std::reverse(reversed, reversed + size);
    return Spelled(QLatin1StringView(reversed, size));
}

Spelled digitsOf(qint64 number)
{
    char characters[24];
    const char* end = std::to_chars(std::begin(characters), std::end(characters), number).ptr;
    return Spelled(QLatin1StringView(characters, end - characters));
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

// The bank code is all that follows the first slash, so "1/2/3" gives the number "1" and the code
// "2/3".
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
