/*
 * Formats values for display by masks and checks typed text against them. A mask is first split
 * into its functions and its picture, and the number formatting, digit counts and typing check all
 * work from those parts. In a mask the point marks the decimals and the comma groups thousands; in
 * the formatted number they change places, as Czech writes them.
 */
#include "platform/values/mask.h"

#include "platform/values/dates.h"

namespace kovanta {
namespace {

/// A mask taken apart: "@L 999.99" has the functions "@L", the whole part "999" and the fraction "99".
struct MaskParts
{
    explicit MaskParts(QStringView mask)
    {
        if (mask.startsWith(u'@')) {
            const qsizetype blank = mask.indexOf(u' ');
            functions = blank < 0 ? mask : mask.left(blank);
            // A mask with functions but no blank, such as "@Z", has an empty picture.
            mask = blank < 0 ? QStringView() : mask.mid(blank + 1);
        }
        picture = mask;
        const qsizetype point = mask.indexOf(u'.');
        whole = point < 0 ? mask : mask.left(point);
        fraction = point < 0 ? QStringView() : mask.mid(point + 1);
    }

    // These are views into the caller's mask, whose text must outlive this object.
    QStringView functions, picture, whole, fraction;
};

/// Lays the digits into the mask from the right; those it has no room for keep being grouped in threes.
QString layOut(QString digits, QStringView mask)
{
    QString text;
    // Stopping when the digits run out leaves no separator in front: in "999,999", 1234 becomes
    // "1.234" and 12 stays "12".
    for (auto place = mask.rbegin(); place != mask.rend() && !digits.isEmpty(); ++place) {
        if (*place == u'9') {
            text.prepend(digits.back());
            digits.chop(1);
        } else {
            text.prepend(*place == u',' ? QChar(u'.') : *place);
        }
    }
    for (; !digits.isEmpty(); digits.chop(1)) {
        // A new group starts when three digits stand before the first point: 1234567 in "999,999"
        // first gives "234.567", then "1.234.567".
        if (mask.contains(u',') && text.indexOf(u'.') == 3)
            text.prepend(u'.');
        text.prepend(digits.back());
    }
    return text;
}

} // namespace

int wholeDigitsOf(QStringView mask)
{
    return static_cast<int>(MaskParts(mask).whole.count(u'9'));
}

int decimalsOf(QStringView mask)
{
    return static_cast<int>(MaskParts(mask).fraction.count(u'9'));
}

QString formatNumber(const Decimal& number, QStringView mask)
{
    const MaskParts parts(mask);
    if (number.isZero() && parts.functions.contains(u'Z'))
        return {};
    if (parts.picture.isEmpty())
        return number.toString().replace(u'.', u',');

    const int decimals = static_cast<int>(parts.fraction.count(u'9'));
    const Decimal shown = number.rounded(decimals);
    const QString digits = shown.abs().toString();
    // Takes off the decimals and the point, so "1234.50" leaves "1234".
    QString whole = decimals > 0 ? digits.chopped(decimals + 1) : digits;
    // With "@L 999.99" the number 7.5 shows as "007,50".
    if (parts.functions.contains(u'L'))
        whole = whole.rightJustified(parts.whole.count(u'9'), u'0');

    QString text = layOut(whole, parts.whole);
    if (decimals > 0)
        text += u',' + digits.right(decimals);
    // The sign is that of the rounded number, so -0.004 shown to two places has no minus.
    return shown < 0 ? text.prepend(u'-') : text;
}

QString formatValue(const Value& value, QStringView mask)
{
    if (value.isNumber())
        return formatNumber(value.decimal(), mask);
    if (value.isDate())
        return dateText(value.date());
    if (value.isFlag())
        return value.flag() ? "Ano" : "Ne";
    return value.text();
}

QString maskOf(const Field& field)
{
    if (!field.mask.isEmpty())
        return field.mask;
    if (field.type == FieldType::Text)
        return QString(field.width, u'X');
    if (field.type == FieldType::Date)
        return "99.99.9999";
    if (!field.isNumeric())
        return {};
    if (field.decimals == 0)
        return QString(field.width, u'9');
    // The width includes the decimal point, hence the 1: width 8 with 2 decimals gives "99999.99".
    return QString(field.width - field.decimals - 1, u'9') + u'.' + QString(field.decimals, u'9');
}

int placesOf(QStringView mask)
{
    // Separators count as places too: "999,999.99" has 10.
    return static_cast<int>(MaskParts(mask).picture.size());
}

std::optional<QString> conformToMask(const QString& text, QStringView mask)
{
    const MaskParts parts(mask);
    QString result = parts.functions.contains(u'!') ? text.toUpper() : text;
    if (parts.picture.isEmpty())
        return result;
    // The length is checked after the change to upper case, which can lengthen a text: "ß" becomes
    // "SS".
    if (result.size() > parts.picture.size())
        return std::nullopt;
    // Only the places typed so far are checked, so a shorter text conforms. A blank may stand at
    // any place, and mask characters other than 9, A and ! accept whatever is typed.
    for (qsizetype place = 0; place < result.size(); ++place) {
        const QChar wanted = parts.picture[place];
        QChar& typed = result[place];
        if (wanted == u'!')
            typed = typed.toUpper();
        else if (typed != u' ' && ((wanted == u'9' && !typed.isDigit()) || (wanted == u'A' && !typed.isLetter())))
            return std::nullopt;
    }
    return result;
}

} // namespace kovanta
