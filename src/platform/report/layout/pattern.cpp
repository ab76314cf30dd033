/*
 * Takes apart the small languages inside a layout's texts and conditions. Pattern::parse cuts a
 * text into plain, translated and placeholder pieces, and Guard::parse splits a condition; both
 * hand the names they find to ReportOperand::parse, which refuses what it cannot read.
 */
#include "platform/report/layout/pattern.h"

#include <QRegularExpression>

namespace kovanta {

ReportOperand ReportOperand::parse(const QString& text, const LayoutLine& place)
{
    // Groups 1 and 2 hold a function and its name, group 3 a bare name. When none of them is
    // captured, the text was count().
    static const QRegularExpression form(R"(^(?:(sum|caption)\(([\w.]+)\)|([\w.]+)|count\(\))$)");
    const QRegularExpressionMatch match = form.match(text.trimmed().toLower());
    if (!match.hasMatch())
        place.fail("Zápisu „" + text + "“ nelze porozumět.");
    if (match.hasCaptured(1))
        return {match.captured(1) == "sum" ? Kind::Sum : Kind::Caption, match.captured(2)};
    if (!match.hasCaptured(3))
        return {Kind::Count};
    const QString name = match.captured(3);
    return {name == "page" ? Kind::Page : name == "pages" ? Kind::Pages : Kind::Name, name};
}

// "Celkem {sum(cena):0.00}" gives the plain piece "Celkem " and a Sum of "cena" with the mask
// "0.00". A backslash makes the next character plain, with \n as a line break; inside brackets
// nothing is unescaped.
Pattern Pattern::parse(const QString& text, const LayoutLine& place)
{
    Pattern pattern;
    QString plain;
    const auto endPlain = [&] {
        if (!plain.isEmpty())
            pattern.pieces.push_back({std::exchange(plain, {})});
    };
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == u'\\' && at + 1 < text.size()) {
            ++at;
            plain += text[at] == u'n' ? u'\n' : text[at];
        } else if (text[at] == u'{' || text[at] == u'[') {
            const QChar closing = text[at] == u'{' ? u'}' : u']';
            const qsizetype end = text.indexOf(closing, at);
            if (end < 0)
                place.fail(QString("Chybí závorka %1.").arg(closing));
            const QString inside = text.mid(at + 1, end - at - 1);
            endPlain();
            if (closing == u']')
                pattern.pieces.push_back({inside, true});
            else
                pattern.pieces.push_back(
                    {inside.section(u':', 1), false, ReportOperand::parse(inside.section(u':', 0, 0), place)});
            at = end;
        } else {
            plain += text[at];
        }
    }
    endPlain();
    return pattern;
}

Guard Guard::parse(QString text, const LayoutLine& place)
{
    // The operand ends at the first =, < or >, and the rest is the constant: "!stav=2" is negated,
    // with the operand "stav", the relation "=" and the constant "2".
    static const QRegularExpression form("^(!?)(.*?)(?:([=<>])(.*))?$");
    const QRegularExpressionMatch match = form.match(text);
    return {ReportOperand::parse(match.captured(2), place), match.capturedLength(1) > 0,
            match.hasCaptured(3) ? match.captured(3).front() : QChar(), match.captured(4)};
}

} // namespace kovanta
