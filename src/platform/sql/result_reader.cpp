/*
 * Turns cells from a database engine into columns of `Rows`, each column a list of texts or of
 * 64-bit numbers. The constructor settles the kind and scale of each column, and the cell methods
 * use that to choose a conversion and a list. Columns grow independently, so a row needs one cell
 * for each column, null included, and then `endRow`. `take` comes last, as it gives the columns
 * away. `fieldOfSqlType` stands apart and picks a field for a declared type.
 */
#include "platform/sql/result_reader.h"

#include <QDate>

#include <charconv>
#include <cmath>

namespace kovanta {
namespace {

// Gives the Julian day, or 0 for a text that holds no valid date. Only the first ten characters
// count, so "2024-03-05" and "2024-03-05 12:30:00" both give 2460375.
qint64 dayOf(QByteArrayView text)
{
    if (text.size() < 10 || text[4] != '-' || text[7] != '-')
        return 0;
    // Several times quicker than QDate::fromString.
    const auto digits = [&](int at) { return (text[at] - '0') * 10 + text[at + 1] - '0'; };
    const QDate date(digits(0) * 100 + digits(2), digits(5), digits(8));
    return date.isValid() ? date.toJulianDay() : 0;
}

/// No field has more than 15 digits, and so many come through a double unharmed.
qint64 unitsOfReal(double number, qint64 scale)
{
    // `llround` has no defined result for an infinity or a NaN, so these become 0. At scale 1, 2.5
    // gives 3 and -2.5 gives -3.
    return std::isfinite(number) ? std::llround(number * scale) : 0;
}

/// A number as an engine writes it: digits with a point, rarely with an exponent.
qint64 unitsOfText(QByteArrayView text, int decimals, qint64 scale)
{
    // With 2 decimals "-12.345" collects 1234, the digit 5 sets `roundsUp`, and the result is
    // -1235. The sign is applied last, so rounding works on the magnitude and goes away from zero.
    const char* at = text.data();
    const char* const end = at + text.size();
    const bool negative = at != end && *at == '-';
    if (at != end && (*at == '-' || *at == '+'))
        ++at;
    qint64 units = 0;
    for (; at != end && *at >= '0' && *at <= '9'; ++at)
        units = units * 10 + (*at - '0');
    int places = 0;
    bool roundsUp = false;
    if (at != end && *at == '.') {
        for (++at; at != end && *at >= '0' && *at <= '9'; ++at, ++places) {
            // Digits past the first dropped one are passed over, since that one alone decides the
            // rounding.
            if (places < decimals)
                units = units * 10 + (*at - '0');
            else if (places == decimals)
                roundsUp = *at >= '5';
        }
    }
    // Something other than plain digits is left, such as the exponent of "1.5e3", so the whole
    // text is read again as a double. A text that is no number leaves 0.
    if (at != end) {
        double number = 0;
        std::from_chars(text.data(), end, number);
        return unitsOfReal(number, scale);
    }
    // Fills up missing decimals: "12.3" with 2 decimals has 123 so far and becomes 1230.
    for (; places < decimals; ++places)
        units *= 10;
    units += roundsUp;
    return negative ? -units : units;
}

bool isTrue(QByteArrayView text)
{
    return text == "t" || text == "1" || text == "true";
}

} // namespace

ResultBuilder::ResultBuilder(const std::vector<Field>& fields) : m_fields(fields), m_columns(fields.size())
{
    for (const Field& field : fields) {
        const Kind kind = field.isText()                     ? Kind::Text
                          : field.type == FieldType::Date    ? Kind::Date
                          : field.type == FieldType::Logical ? Kind::Logical
                                                             : Kind::Number;
        // Only numbers are scaled, so 2 decimals give 100, while the other kinds keep 1.
        qint64 scale = 1;
        for (int place = 0; kind == Kind::Number && place < field.decimals; ++place)
            scale *= 10;
        m_kept.push_back({kind, kind == Kind::Number ? field.decimals : 0, scale});
    }
}

void ResultBuilder::null(int column)
{
    // Even an empty value takes up a cell, otherwise later rows of this column would slip up by
    // one.
    if (m_kept[column].kind == Kind::Text)
        m_columns[column].texts.append({});
    else
        m_columns[column].numbers.push_back(0);
}

void ResultBuilder::convertedText(int column, QByteArrayView utf8)
{
    const Kept& kept = m_kept[column];
    Rows::Cells& cells = m_columns[column];
    switch (kept.kind) {
    case Kind::Text:
        return cells.texts.appendShared(utf8);
    case Kind::Date:
        return cells.numbers.push_back(dayOf(utf8));
    case Kind::Logical:
        return cells.numbers.push_back(isTrue(utf8));
    case Kind::Number:
        // Tested before the number is parsed, because `unitsOfText` would make 0 of "t".
        if (utf8 == "t" || utf8 == "f") // a server's logical, counted as a number
            return cells.numbers.push_back(utf8 == "t");
        return cells.numbers.push_back(unitsOfText(utf8, kept.decimals, kept.scale));
    }
}

void ResultBuilder::convertedInteger(int column, qint64 number)
{
    const Kept& kept = m_kept[column];
    Rows::Cells& cells = m_columns[column];
    switch (kept.kind) {
    case Kind::Number:
        // With 2 decimals the whole number 7 is kept as 700 units.
        return cells.numbers.push_back(number * kept.scale);
    case Kind::Text:
        return cells.texts.append(QByteArray::number(number));
    case Kind::Logical:
        return cells.numbers.push_back(number != 0);
    case Kind::Date:
        return cells.numbers.push_back(0);
    }
}

void ResultBuilder::real(int column, double number)
{
    const Kept& kept = m_kept[column];
    Rows::Cells& cells = m_columns[column];
    switch (kept.kind) {
    case Kind::Number:
        return cells.numbers.push_back(unitsOfReal(number, kept.scale));
    case Kind::Text:
        // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 is written as
        // "0.3".
        return cells.texts.append(QByteArray::number(number, 'g', 15));
    case Kind::Logical:
        return cells.numbers.push_back(number != 0);
    case Kind::Date:
        return cells.numbers.push_back(0);
    }
}

Rows ResultBuilder::take()
{
    // A list holds its rows for long, and growing has left up to half as much again unused.
    for (Rows::Cells& cells : m_columns) {
        cells.texts.shrink();
        cells.numbers.shrink_to_fit();
    }
    // The fields are copied but the columns are moved out, so no more cells can be added
    // afterwards.
    return {m_fields, std::move(m_columns), std::exchange(m_size, 0)};
}

// The tests run from narrow to wide, and what none of them knows becomes a memo. "date" must match
// in full, so "datetime" ends as a memo; "numeric(10,2)" gets four decimals whatever it declares.
Field fieldOfSqlType(const QString& name, const QString& sqlType)
{
    const QString type = sqlType.toLower();
    if (type == u"date")
        return Field::date(name);
    if (type.startsWith(u"bool"))
        return Field::logical(name);
    if (type.contains(u"int"))
        return Field::number(name, 0);
    if (type.startsWith(u"numeric") || type.startsWith(u"double") || type == u"real")
        return Field::number(name, 0, 4);
    return Field::memo(name);
}

} // namespace kovanta
