/*
 * Applies one word of a layout to a Style. The name before "=" picks a setter from the table
 * `attributes`, and the setter reads its value through Setting, which checks the range, converts
 * to dots and throws with the place of the line when the value is bad. A word that is not in the
 * table leaves the style untouched, so the caller can try it as something else.
 */
#include "platform/report/layout/style.h"

namespace kovanta {
namespace {

/// What follows the "=" of a word.
struct Setting
{
    [[noreturn]] void refuse() const { place.fail("Hodnota v zápisu „" + word + "“ není platná."); }
    QString text() const { return word.section(u'=', 1); }

    double numberOf(const QString& digits, double least, double most) const
    {
        bool valid = false;
        const double number = digits.toDouble(&valid);
        // Written as a negation so that NaN, which fails both comparisons, is refused too.
        if (!valid || !(number >= least && number <= most))
            refuse();
        return number;
    }

    // Given in millimetres from 0 to 300 and returned in dots: 10 becomes about 283.5.
    double length() const { return numberOf(text(), 0, 300) * dotsPerMillimetre; }

    QColor color() const
    {
        if (!QColor::isValidColorName(text()))
            refuse();
        return QColor::fromString(text());
    }

    /// One length for all sides, two for above and below and for the sides, or four clockwise from the top.
    QMarginsF margins() const
    {
        const QStringList sides = text().split(u',');
        if (sides.size() == 3 || sides.size() > 4)
            refuse();
        // The remainder repeats short lists: for "1,2" the top is 1, the right 2, the bottom (2 %
        // 2 = 0) 1 and the left (3 % 2 = 1) 2. QMarginsF takes them in the order left, top, right,
        // bottom.
        const auto side = [&](int index) { return numberOf(sides[index % sides.size()], 0, 300) * dotsPerMillimetre; };
        return {side(3), side(0), side(1), side(2)};
    }

    Qt::Edges edges() const
    {
        Qt::Edges edges;
        // A bare "border" means all four edges, while "border=" has an empty name and is refused.
        // The edges named add up, so "none" beside another name changes nothing.
        for (const QString& name : word.contains(u'=') ? text().split(u',') : QStringList{"all"})
            edges |= oneOf<Qt::Edges>(name, {{"top", Qt::TopEdge},
                                             {"bottom", Qt::BottomEdge},
                                             {"left", Qt::LeftEdge},
                                             {"right", Qt::RightEdge},
                                             {"all", Qt::TopEdge | Qt::BottomEdge | Qt::LeftEdge | Qt::RightEdge},
                                             {"none", {}}});
        return edges;
    }

    QString family() const
    {
        return "Liberation " + oneOf<QString>(text(), {{"sans", "Sans"}, {"serif", "Serif"}, {"mono", "Mono"}});
    }

    // Looks the name up exactly as written, so capitals are refused. T has to be named in the
    // call, because the braced choices do not let it be deduced.
    template <class T>
    T oneOf(const QString& name, const QHash<QString, T>& choices) const
    {
        if (!choices.contains(name))
            refuse();
        return choices[name];
    }

    // Both are references, so a Setting may live only as long as the call to apply that made it.
    const QString& word;
    const LayoutLine& place;
};

// A new attribute needs just an entry here. Lengths are in millimetres, but "size" and "line" are
// in points, and only "line" is converted to dots.
const QHash<QString, void (*)(Style&, Setting)> attributes{
    {"font", [](Style& style, Setting value) { style.text.family = value.family(); }},
    {"size", [](Style& style, Setting value) { style.text.points = value.numberOf(value.text(), 3, 100); }},
    {"bold", [](Style& style, Setting) { style.text.bold = true; }},
    {"italic", [](Style& style, Setting) { style.text.italic = true; }},
    {"plain", [](Style& style, Setting) { style.text.bold = style.text.italic = false; }},
    {"color", [](Style& style, Setting value) { style.text.color = value.color(); }},
    {"left", [](Style& style, Setting) { style.text.align = Qt::AlignLeft; }},
    {"center", [](Style& style, Setting) { style.text.align = Qt::AlignHCenter; }},
    {"right", [](Style& style, Setting) { style.text.align = Qt::AlignRight; }},
    {"top", [](Style& style, Setting) { style.verticalAlign = Qt::AlignTop; }},
    {"middle", [](Style& style, Setting) { style.verticalAlign = Qt::AlignVCenter; }},
    {"bottom", [](Style& style, Setting) { style.verticalAlign = Qt::AlignBottom; }},
    {"nowrap", [](Style& style, Setting) { style.wraps = false; }},
    {"pad", [](Style& style, Setting value) { style.padding = value.margins(); }},
    {"gap", [](Style& style, Setting value) { style.gap = value.length(); }},
    {"height", [](Style& style, Setting value) { style.height = value.length(); }},
    {"fill", [](Style& style, Setting value) { style.fill = value.color(); }},
    {"border", [](Style& style, Setting value) { style.border = value.edges(); }},
    {"line",
     [](Style& style, Setting value) { style.lineWidth = value.numberOf(value.text(), 0.1, 20) * dotsPerPoint; }},
    {"line-color", [](Style& style, Setting value) { style.lineColor = value.color(); }},
    {"round", [](Style& style, Setting value) { style.radius = value.length(); }},
};

} // namespace

bool Style::apply(const QString& word, const LayoutLine& place)
{
    // For an unknown name value() gives a null pointer, which also becomes the result false.
    const auto set = attributes.value(word.section(u'=', 0, 0));
    if (set)
        set(*this, {word, place});
    return set;
}

} // namespace kovanta
