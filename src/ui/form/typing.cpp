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

/// Whether `text` is what remains of `before` when one stretch of it is deleted.
bool isShortened(const QString& text, const QString& before)
{
    const qsizetype kept = std::ranges::mismatch(text, before).in1 - text.begin();
    return text.size() < before.size() && before.endsWith(text.sliced(kept));
}

class FieldValidator : public QValidator
{
public:
    FieldValidator(const Field& field, QLineEdit& line, std::function<void()> overflow)
        : QValidator(&line), m_field(field), m_line(line), m_overflow(std::move(overflow)), m_before(line.text())
    {
    }

    State validate(QString& text, int& caret) const override
    {
        // A stored value is shown as it is, even one that could not be typed, and it can be shortened.
        if (m_line.isModified() && text != m_before) {
            const auto conformed = conform(text, caret);
            if (!conformed && (conform(m_before, 0) || !isShortened(text, m_before)))
                return Invalid;
            if (conformed) {
                caret = std::clamp<int>(caret + conformed->size() - text.size(), 0, conformed->size());
                text = *conformed;
            }
        }
        m_before = text;
        return Acceptable;
    }

private:
    std::optional<QString> conform(const QString& text, int caret) const
    {
        // What is copied from a spreadsheet or a mail brings its line breaks and tabs along; stored ones stay.
        static const QRegularExpression closingBreaks(R"([\r\n\t]+\z)"), breaks(R"([\r\n\t]+)");
        static const QRegularExpression date(R"(^[\d.,/ -]{0,12}$)");
        const QString line =
            m_before.contains(breaks) ? text : QString(text).remove(closingBreaks).replace(breaks, " ");
        if (m_field.type == FieldType::Date)
            return date.match(line).hasMatch() ? std::optional(line) : std::nullopt;
        if (m_field.isNumeric())
            return conformNumber(line);
        return conformText(line, caret == text.size());
    }

    /// Too much at the end is cut off; too much in the middle is refused, since it would push the end out.
    std::optional<QString> conformText(const QString& text, bool atTheEnd) const
    {
        int room = m_field.type == FieldType::Text ? m_field.width : m_line.maxLength();
        if (const int places = placesOf(m_field.mask); places > 0)
            room = std::min(room, places);
        if (text.size() > room)
            overflows();
        if (text.size() > room && (!atTheEnd || m_before.size() > room))
            return std::nullopt;
        return conformToMask(text.left(room), m_field.mask);
    }

    std::optional<QString> conformNumber(const QString& text) const
    {
        static const QRegularExpression grouped(R"(^\s*-?[1-9]\d{0,2}(\.\d{3})+\s*$)");
        // A point typed after the decimal comma is a slip, not a thousands separator.
        if (text.contains(u',') && text.lastIndexOf(u'.') > text.indexOf(u','))
            return std::nullopt;
        if (const QString bare = bareNumber(text); fits(bare))
            return bare;
        // "1.234" is a thousand wherever it cannot be a fraction.
        const QString whole = bareNumber(QString(text).remove(u'.'));
        if (grouped.match(text).hasMatch() && fits(whole))
            return whole;
        if (isNumber(bareNumber(text)))
            overflows();
        return std::nullopt;
    }

    static bool isNumber(const QString& bare)
    {
        static const QRegularExpression number(R"(^-?\d*(,\d*)?$)");
        return number.match(bare).hasMatch();
    }

    void overflows() const
    {
        if (m_overflow)
            m_overflow();
    }

    bool fits(const QString& bare) const
    {
        static const QRegularExpression number(R"(^-?(\d*)(,\d*)?$)");
        const QString mask = maskOf(m_field);
        const auto parts = number.match(bare);
        const int fractionRoom = decimalsOf(mask) == 0 ? 0 : decimalsOf(mask) + 1;
        return parts.hasMatch() && parts.capturedLength(1) <= wholeDigitsOf(mask)
               && parts.capturedLength(2) <= fractionRoom;
    }

    Field m_field;
    QLineEdit& m_line;
    std::function<void()> m_overflow;
    mutable QString m_before; ///< the text before the edit that is being judged
};

} // namespace

void restrictTyping(QLineEdit& line, const Field& field, std::function<void()> overflow)
{
    delete line.validator();
    line.setValidator(new FieldValidator(field, line, std::move(overflow)));
    line.setAlignment(field.isNumeric() ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

QString overflowText(const Field& field)
{
    if (field.isNumeric())
        return "Číslo se do pole nevejde.";
    const int room = placesOf(field.mask) > 0 ? std::min(placesOf(field.mask), field.width) : field.width;
    return "Text se do pole nevejde, šířka pole je " + QString::number(room) + '.';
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
