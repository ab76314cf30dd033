/*
 * Finds the [page] section in the FRX text of a layout, reads it into a QPageLayout, and can also
 * write the text back with that section cut down. Both functions first build a PageSection, which
 * splits the text and finds where the section starts and ends. They must look at its `leads`
 * before they trust those bounds.
 */
#include "platform/report/layout/page_setup.h"

#include "platform/report/layout/style.h"

namespace kovanta {
namespace {

/// The lines of the file, and which of them are the content of [page].
struct PageSection
{
    // Afterwards `first` is the line after the header and `end` is the next line that starts with
    // "[", or the end of the text. A text of nothing but remarks runs past the last line, where
    // value() gives an empty string and `leads` stays false.
    explicit PageSection(const QString& text) : lines(QString(text).remove(u'\r').split(u'\n'))
    {
        while (first < lines.size() && isRemark(first))
            ++first;
        leads = lines.value(first++).trimmed().toLower() == "[page]";
        for (end = first; end < lines.size() && !lines[end].trimmed().startsWith(u'[');)
            ++end;
    }

    bool isRemark(int line) const { return lines[line].trimmed().isEmpty() || lines[line].trimmed().startsWith(u'#'); }
    QString key(int line) const { return lines[line].section(u'=', 0, 0).trimmed().toUpper(); }
    // Spaces are dropped, so "15, 12" reads like "15,12".
    QString value(int line) const { return lines[line].section(u'=', 1).remove(u' '); }

    QStringList lines;
    int first = 0;
    int end = 0;
    bool leads = false;
};

QPageSize paperOf(const QString& number, const LayoutLine& place)
{
    const QHash<QString, QPageSize::PageSizeId> papers{
        {"1", QPageSize::Letter}, {"8", QPageSize::A3}, {"9", QPageSize::A4}, {"11", QPageSize::A5}};
    if (!papers.contains(number))
        place.fail("PAPERSIZE může být 9 (A4), 8 (A3), 11 (A5) nebo 1 (Letter).");
    return QPageSize(papers[number]);
}

// The lengths go through the "pad" attribute, so one, two or four values are accepted, and the
// division turns its dots back into millimetres. "20,10" gives 20 above and below and 10 at the
// sides; opposite sides may add up to 100 at most.
QMarginsF marginsOf(const QString& lengths, const LayoutLine& place)
{
    Style style;
    style.apply("pad=" + lengths, place);
    const QMarginsF margins = style.padding / dotsPerMillimetre;
    if (std::max(margins.left() + margins.right(), margins.top() + margins.bottom()) > 100)
        place.fail("Okraje jsou příliš široké.");
    return margins;
}

} // namespace

QPageLayout parsePageSetup(const QString& text, const QString& file)
{
    const PageSection section(text);
    // `first` is the index after the header, which is also the header's number when lines are
    // counted from 1.
    if (!section.leads)
        LayoutLine{file, section.first}.fail("Soubor musí začínat oddílem [page].");

    QPageSize paper(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins(15, 12, 15, 12);
    // Unknown keys are skipped, and of a repeated key the last entry wins.
    for (int line = section.first; line < section.end; ++line) {
        const LayoutLine place{file, line + 1};
        if (section.key(line) == "ORIENTATION")
            orientation = section.value(line) == "1" ? QPageLayout::Landscape : QPageLayout::Portrait;
        else if (section.key(line) == "PAPERSIZE")
            paper = paperOf(section.value(line), place);
        else if (section.key(line) == "MARGINS")
            margins = marginsOf(section.value(line), place);
    }
    return {paper, orientation, margins, QPageLayout::Millimeter};
}

std::optional<QString> withoutPrinterSettings(const QString& text)
{
    const PageSection section(text);
    if (!section.leads)
        return std::nullopt;
    const auto kept = [&](const char* key) {
        QStringList lines;
        for (int line = section.first; line < section.end; ++line)
            if (section.key(line) == key)
                lines.append(section.lines[line]);
        return lines;
    };
    // The empty string at the end leaves a blank line before whatever section follows.
    const QStringList settings = kept("ORIENTATION") << "TTOPTION=1"
                                                     << "PAPERSIZE=9" << kept("MARGINS") << "";
    return (section.lines.first(section.first) + settings + section.lines.mid(section.end)).join(u'\n');
}

} // namespace kovanta
