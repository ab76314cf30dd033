#include "platform/sql/result_reader.h"

#include "platform/text/czech.h"

#include <QSqlQuery>

#include <cmath>

namespace kovanta {
namespace {

/// What the cell holds, if that is a T. Qt's conversions cost as much as the reading itself, so they are the last
/// resort.
template <class T>
const T* held(const QVariant& cell)
{
    return cell.metaType() == QMetaType::fromType<T>() ? static_cast<const T*>(cell.constData()) : nullptr;
}

qint64 dayOf(const QVariant& cell)
{
    QDate date;
    if (const QDate* stored = held<QDate>(cell)) {
        date = *stored;
    } else if (const QString text = cell.toString(); text.size() >= 10) {
        // Several times quicker than QDate::fromString.
        const auto digits = [&](int at) { return (text[at].unicode() - '0') * 10 + text[at + 1].unicode() - '0'; };
        date = QDate(digits(0) * 100 + digits(2), digits(5), digits(8));
    }
    return date.isValid() ? date.toJulianDay() : 0;
}

/// No field has more than 15 digits, and so many come through a double unharmed.
qint64 unitsOf(const QVariant& cell, int decimals)
{
    qint64 scale = 1;
    for (int place = 0; place < decimals; ++place)
        scale *= 10;
    if (const qint64* whole = held<qint64>(cell))
        return *whole * scale;
    if (const bool* flag = held<bool>(cell))
        return *flag;
    if (const double* number = held<double>(cell))
        return std::llround(*number * scale);
    return cell.isNull() ? 0 : std::llround(cell.toDouble() * scale);
}

/// Neighbouring rows often hold the same text, and most often none: they then share one copy.
void appendText(std::vector<QString>& texts, const QVariant& cell)
{
    const QString* text = held<QString>(cell);
    if (text && !texts.empty() && texts.back() == *text)
        texts.push_back(texts.back());
    else
        texts.push_back(trimmedRight(text ? *text : cell.toString()));
}

} // namespace

Rows readResult(QSqlQuery& query, const std::vector<Field>& fields)
{
    std::vector<Rows::Cells> columns(fields.size());
    int size = 0;
    for (; query.next(); ++size) {
        for (int column = 0; column < std::ssize(fields); ++column) {
            const Field& field = fields[column];
            const QVariant cell = query.value(column);
            if (field.isText())
                appendText(columns[column].texts, cell);
            else if (field.type == FieldType::Date)
                columns[column].numbers.push_back(dayOf(cell));
            else
                columns[column].numbers.push_back(unitsOf(cell, field.decimals));
        }
    }
    return {fields, std::move(columns), size};
}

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
