#include "ui/form/typing.h"

#include "platform/values/dates.h"
#include "platform/values/mask.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QValidator>

namespace kovanta {
namespace {

/// The digits of a number as the box shows or the user pastes it: "1.234,50", "1 234,50", "190 00", "1234.5".
QString bareNumber(QString text)
{
    static const QRegularExpression ornaments(R"([\s\x{a0}/])");
    text.remove(ornaments);
    return (text.contains(u',') ? text.remove(u'.') : text).replace(u'.', u',');
}

class FieldValidator : public QValidator
{
public:
    FieldValidator(const Field& field, QLineEdit& line) : QValidator(&line), m_field(field), m_line(line) {}

    State validate(QString& text, int& caret) const override
    {
        // A stored value is shown as it is, even one that could not be typed.
        if (!m_line.isModified())
            return Acceptable;
        const auto conformed = conform(text);
        if (!conformed)
            return Invalid;
        caret = std::clamp<int>(caret + conformed->size() - text.size(), 0, conformed->size());
        text = *conformed;
        return Acceptable;
    }

private:
    std::optional<QString> conform(const QString& text) const
    {
        static const QRegularExpression date(R"(^[\d.,/ -]{0,12}$)");
        if (m_field.type == FieldType::Date)
            return date.match(text).hasMatch() ? std::optional(text) : std::nullopt;
        if (m_field.isNumeric())
            return conformNumber(text);
        if (m_field.type == FieldType::Text && text.size() > m_field.width)
            return m_line.cursorPosition() == text.size() ? conform(text.left(m_field.width)) : std::nullopt;
        return conformToMask(text, m_field.mask);
    }

    std::optional<QString> conformNumber(const QString& text) const
    {
        static const QRegularExpression number(R"(^-?(\d*)(,\d*)?$)");
        // A point typed after the decimal comma is a slip, not a thousands separator.
        if (text.contains(u',') && text.lastIndexOf(u'.') > text.indexOf(u','))
            return std::nullopt;
        const QString bare = bareNumber(text);
        const QString mask = maskOf(m_field);
        const auto parts = number.match(bare);
        const int fractionRoom = decimalsOf(mask) == 0 ? 0 : decimalsOf(mask) + 1;
        const bool fits = parts.capturedLength(1) <= wholeDigitsOf(mask) && parts.capturedLength(2) <= fractionRoom;
        return parts.hasMatch() && fits ? std::optional(bare) : std::nullopt;
    }

    Field m_field;
    QLineEdit& m_line;
};

} // namespace

void restrictTyping(QLineEdit& line, const Field& field)
{
    delete line.validator();
    line.setValidator(new FieldValidator(field, line));
    line.setAlignment(field.isNumeric() ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

QString textToEdit(const Field& field, const Value& value)
{
    if (!field.isNumeric())
        return formatValue(value);
    return formatNumber(value.decimal().rounded(decimalsOf(maskOf(field))));
}

Typed readTyped(const Field& field, const QString& text, QDate today)
{
    if (field.type == FieldType::Date) {
        const auto date = parseDate(text, today);
        return date ? Typed{*date} : Typed{{}, "Neplatné datum."};
    }
    if (!field.isNumeric())
        return {field.normalized(text)};
    const Value number = field.normalized(Decimal::parse(bareNumber(text)).value_or(0));
    return field.holds(number) ? Typed{number} : Typed{{}, "Číslo je příliš velké."};
}

} // namespace kovanta
