/*
 * Writes the blocks of a report as one HTML page that carries its styles and pictures within
 * itself. HtmlWriter goes through each block and its children and fills two strings side by side,
 * the nested divs and the rules of the classes they use. Only when all blocks are added does
 * htmlOf set both into the page, because the styles stand in the head and are not complete before.
 */
#include "platform/report/export/writers.h"

namespace kovanta {
namespace {

QString points(double dots)
{
    // Four significant digits are kept, so 12.3456 points become "12.35pt".
    return QString::number(dots / dotsPerPoint, 'g', 4) + "pt";
}

QString frameRules(const Style& style)
{
    const QMarginsF& pad = style.padding;
    // CSS reads the four paddings clockwise from the top, which is not the order of the table of
    // edges below.
    QString rules = QString("padding:%1 %2 %3 %4;gap:%5;border-radius:%6;")
                        .arg(points(pad.top()), points(pad.right()), points(pad.bottom()), points(pad.left()),
                             points(style.gap), points(style.radius));
    if (style.fill.isValid())
        rules += "background:" + style.fill.name() + u';';
    const std::pair<Qt::Edge, QString> edges[]{
        {Qt::TopEdge, "top"}, {Qt::BottomEdge, "bottom"}, {Qt::LeftEdge, "left"}, {Qt::RightEdge, "right"}};
    for (const auto& [edge, name] : edges)
        if (style.border & edge)
            rules += "border-" + name + u':' + points(style.lineWidth) + " solid " + style.lineColor.name() + u';';
    return rules;
}

QString rulesOf(const Block& block)
{
    const Style& style = block.style();
    const TextStyle& text = style.text;
    const char* across = block.align == Qt::AlignRight ? "right" : block.align == Qt::AlignHCenter ? "center" : "left";
    // A div stacks its content downwards, so justify-content places it vertically. A row runs
    // across and gets its direction instead.
    const char* down = style.verticalAlign == Qt::AlignTop      ? "start"
                       : style.verticalAlign == Qt::AlignBottom ? "end"
                                                                : "center";
    return frameRules(style) + "width:" + points(block.rect.width())
           + ";min-height:" + points(block.picture ? 0 : style.height)
           + (block.element->kind == Element::Kind::Row ? ";flex-direction:row" : ";justify-content:" + QString(down))
           + QString(";font:%1%2%3pt/1.25 '%4',Arial,sans-serif;color:%5;text-align:%6")
                 .arg(text.italic ? "italic " : "", text.bold ? "bold " : "", QString::number(text.points), text.family,
                      text.color.name(), across);
}

/// Each block is a div; those that look alike share a class.
class HtmlWriter
{
public:
    void add(const Block& block)
    {
        // The block is left out together with its children, since there are no pages to number.
        if (block.showsPageNumber)
            return;
        // Escaping comes before the line breaks go in, or the tags themselves would show as text.
        body += "<div class=\"" + classOf(block) + "\">" + block.text.toHtmlEscaped().replace(u'\n', "<br/>");
        if (block.picture)
            body += "<span><img alt=\"\" style=\"height:" + points(block.contentHeight)
                    + "\" src=\"data:image/png;base64," + pngOf(*block.picture).toBase64() + "\"/></span>";
        for (const Block& child : block.children)
            add(child);
        body += block.children.empty() ? "</div>" : "</div>\n";
    }

    QString styles;
    QString body;

private:
    QString classOf(const Block& block)
    {
        // The same element printed for many rows shares one class, but another width or alignment
        // needs its own. The reference stays valid because a map does not move its entries.
        QString& name = m_classes[{block.element, block.rect.width(), block.align}];
        if (name.isEmpty()) {
            // The lookup above has already added the entry, so the size counts it and the first
            // class is "c1".
            name = "c" + QString::number(m_classes.size());
            styles += u'.' + name + u'{' + rulesOf(block) + "}\n";
        }
        return name;
    }

    std::map<std::tuple<const Element*, double, int>, QString> m_classes;
};

} // namespace

QByteArray htmlOf(const Report& report, const Blocks& blocks)
{
    HtmlWriter writer;
    for (const Block* block : blocks)
        writer.add(*block);
    // All four texts go in with a single arg call, so a "%1" within the report's own text is not
    // taken for a placeholder.
    return QString("<!DOCTYPE html>\n<html lang=\"cs\"><head><meta charset=\"utf-8\"/><title>%1</title><style>\n"
                   "body{margin:2em auto;width:%2}\n"
                   "div{display:flex;flex-direction:column;box-sizing:border-box;overflow-wrap:anywhere}\n"
                   "%3</style></head><body>\n%4</body></html>\n")
        .arg(report.name().section(u'/', -1).toHtmlEscaped(), points(printArea(report.pageLayout()).width()),
             writer.styles, writer.body)
        .toUtf8();
}

} // namespace kovanta
