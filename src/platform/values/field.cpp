/*
 * Describes columns and brings values into the form in which they hold them. Empty and initial
 * values go through the same normalisation as others. Storing a value first checks that a number
 * has room, then cleans and cuts text before normalising it.
 */
#include "platform/values/field.h"

#include "platform/error.h"
#include "platform/text/czech.h"

#include <limits>

namespace kovanta {

Field Field::text(QString name, int width, QString caption)
{
    return {name, FieldType::Text, width, 0, caption};
}

Field Field::memo(QString name, QString caption)
{
    return {name, FieldType::Memo, 0, 0, caption};
}

Field Field::number(QString name, int width, int decimals, QString caption)
{
    return {name, FieldType::Number, width, decimals, caption};
}

Field Field::integer(QString name, QString caption)
{
    // For an Integer, holds checks the 32-bit range and not this width.
    return {name, FieldType::Integer, 10, 0, caption};
}

Field Field::logical(QString name, QString caption)
{
    return {name, FieldType::Logical, 1, 0, caption};
}

Field Field::date(QString name, QString caption)
{
    return {name, FieldType::Date, 10, 0, caption};
}

Field Field::named(QString newName) const
{
    Field copy = *this;
    copy.name = std::move(newName);
    return copy;
}

Field Field::captioned(QString newCaption) const
{
    Field copy = *this;
    copy.caption = std::move(newCaption);
    return copy;
}

Field Field::masked(QString newMask) const
{
    Field copy = *this;
    copy.mask = std::move(newMask);
    return copy;
}

QString Field::heading() const
{
    // A caption of blanks alone counts as none.
    return caption.trimmed().isEmpty() ? name : caption.trimmed();
}

Value Field::emptyValue() const
{
    return normalized({});
}

Value Field::initialValue(QDate workingDate) const
{
    // The working date takes precedence over a declared default.
    return normalized(startsAtWorkingDate ? workingDate : initial);
}

Value Field::normalized(const Value& value) const
{
    if (isText())
        return trimmedRight(value.text());
    if (isNumeric())
        return value.decimal().rounded(decimals);
    if (type == FieldType::Date)
        return value.date();
    return value.flag();
}

bool Field::holds(const Value& value) const
{
    if (type == FieldType::Integer)
        return value.decimal().abs() <= std::numeric_limits<qint32>::max();
    // The length is that of the rounded number: with width 5 and 2 decimals, 99.99 fits, but
    // 99.995 becomes 100.00 and does not.
    return type != FieldType::Number || value.decimal().length(decimals) <= width;
}

Value Field::fitted(const Value& value) const
{
    if (!holds(value)) {
        const QString number = value.decimal().toString(decimals).replace(u'.', u',');
        throw Error(ErrorCode::Overflow, "Číslo " + number + " se nevejde do položky " + heading() + ".");
    }
    // No engine stores a NUL character, and one of them would silently cut the text there.
    if (isText()) {
        // NUL characters go before the cut, so that they take up none of the width.
        QString text = value.text();
        if (text.contains(QChar(0)))
            text.remove(QChar(0));
        // Trimming has to follow the cut, which can leave a blank at the end: "ab cd" cut to 3 is
        // "ab " and is stored as "ab". A memo passes -1 and is not cut.
        return normalized(cutTo(std::move(text), type == FieldType::Text ? width : -1));
    }
    return normalized(value);
}

} // namespace kovanta
