/*
 * Writes the blocks of a report as RTF in which every flat line becomes a table row of its own.
 * While add builds the rows, it collects the fonts and colours that they refer to by number. The
 * tables of both have to stand before the text, so document puts the parts together at the end and
 * must be called after the last add.
 */
#include "platform/report/export/writers.h"

namespace kovanta {
namespace {

/// A control word with a length, which RTF counts in twentieths of a point.
QByteArray length(const char* word, double dots)
{
    // A length of 10 points is written as 200.
    return word + QByteArray::number(qRound(dots * 20 / dotsPerPoint));
}

QByteArray escaped(const QString& text)
{
    QByteArray result;
    for (const QChar character : text) {
        if (character == u'\n')
            result += "\\line ";
        else if (character == u'\\' || character == u'{' || character == u'}')
            result += QByteArray("\\") + character.toLatin1();
        else if (character.unicode() < 128)
            result += character.toLatin1();
        else
            result += "\\u" + QByteArray::number(static_cast<qint16>(character.unicode())) + "\\'3f";
    }
    return result;
}

/// Each line of cells is a row of a table.
class RtfWriter
{
public:
    void add(const FlatLine& line)
    {
        // Kept apart because RTF wants the edges of all cells in a row before the content of the
        // first.
        QByteArray edges, cells;
        double reached = 0, height = 0;
        for (const FlatCell& cell : line) {
            // RTF gives only the right edge of a cell, so a gap wider than a point needs an empty
            // cell to fill it. If one cell ends at 100 points and the next starts at 120, the
            // filler reaches to 120.
            if (cell.left > reached + dotsPerPoint) {
                edges += length("\\cellx", cell.left);
                cells += "\\pard\\intbl\\plain\\fs2\\cell";
            }
            reached = cell.left + cell.block->rect.width();
            // The height is a minimum for the row. A picture adds nothing here, since the row
            // grows with its content.
            height = std::max(height, cell.block->picture ? 0 : cell.block->style().height);
            edges += frameOf(cell) + length("\\cellx", reached);
            cells += contentOf(*cell.block);
        }
        m_body += "\\trowd" + length("\\trrh", height) + edges + '\n' + cells + "\\row\n";
    }

    QByteArray document(const Report& report) const
    {
        QByteArray text = "{\\rtf1\\ansi\\ansicpg1250\\uc1\\deff0{\\fonttbl";
        for (int font = 0; font < m_families.size(); ++font)
            text += "{\\f" + QByteArray::number(font) + "\\fnil " + m_families[font].toLatin1() + ";}";
        // The lone semicolon is entry 0, the automatic colour, so the collected colours count from
        // 1.
        text += "}\n{\\colortbl;";
        for (const QColor& color : m_colors)
            text +=
                QString("\\red%1\\green%2\\blue%3;").arg(color.red()).arg(color.green()).arg(color.blue()).toLatin1();
        const QSizeF paper = report.pageSize();
        const QRectF area = printArea(report.pageLayout());
        text += "}\n" + length("\\paperw", paper.width()) + length("\\paperh", paper.height())
                + length("\\margl", area.left()) + length("\\margt", area.top())
                + length("\\margr", paper.width() - area.right()) + length("\\margb", paper.height() - area.bottom())
                + (paper.width() > paper.height() ? "\\landscape\n" : "\n");
        // The closing paragraph ends the table and is set in one-point type to take up hardly any
        // room.
        return text + m_body + "\\pard\\plain\\fs2\\par}\n";
    }

private:
    // Gives the number of an entry and appends it when it is new. Numbers are positions in the
    // table counted from `first`, so entries must not be moved or removed once a row refers to
    // them.
    template <class T>
    static QByteArray numberIn(QList<T>& table, const T& entry, int first)
    {
        if (!table.contains(entry))
            table.append(entry);
        return QByteArray::number(table.indexOf(entry) + first);
    }

    QByteArray frameOf(const FlatCell& cell)
    {
        QByteArray frame;
        const std::pair<Qt::Edge, QByteArray> edges[]{{Qt::TopEdge, "\\clbrdrt"},
                                                      {Qt::LeftEdge, "\\clbrdrl"},
                                                      {Qt::BottomEdge, "\\clbrdrb"},
                                                      {Qt::RightEdge, "\\clbrdrr"}};
        // The lines are a quarter of a point wide and grey, whatever width and colour the style
        // gives.
        for (const auto& [edge, word] : edges)
            if (cell.border & edge)
                frame += word + "\\brdrs\\brdrw5\\brdrcf" + numberIn(m_colors, QColor(Qt::gray), 1);
        return cell.fill.isValid() ? frame + "\\clcbpat" + numberIn(m_colors, cell.fill, 1) : frame;
    }

    QByteArray contentOf(const Block& block)
    {
        const TextStyle& text = block.style().text;
        const QMarginsF& pad = block.style().padding;
        QByteArray content = "\\pard\\intbl\\plain";
        content += block.align == Qt::AlignRight ? "\\qr" : block.align == Qt::AlignHCenter ? "\\qc" : "\\ql";
        content += length("\\li", pad.left()) + length("\\ri", pad.right()) + length("\\sb", pad.top())
                   + length("\\sa", pad.bottom());
        // Font sizes count in half points, so 10 points are written as 20. An empty cell gets one
        // point, so that its type does not stretch the row.
        content += "\\f" + numberIn(m_families, text.family, 0) + "\\cf" + numberIn(m_colors, text.color, 1) + "\\fs"
                   + QByteArray::number(block.text.isEmpty() ? 2 : qRound(2 * text.points));
        // The space ends the last control word; without it the first letters of the text would be
        // read as part of that word.
        content += QByteArray(text.bold ? "\\b" : "") + (text.italic ? "\\i " : " ") + escaped(block.text);
        // The picture is written as hexadecimal digits, and the two goals set the size at which it
        // is shown.
        if (block.picture)
            content += "{\\pict\\pngblip" + length("\\picwgoal", block.pictureRect().width())
                       + length("\\pichgoal", block.contentHeight) + '\n' + pngOf(*block.picture).toHex() + '}';
        return content + "\\cell\n";
    }

    QByteArray m_body;
    QStringList m_families{TextStyle().family};
    QList<QColor> m_colors;
};

} // namespace

QByteArray rtfOf(const Report& report, const Blocks& blocks)
{
    RtfWriter writer;
    for (const Block* block : blocks)
        for (const FlatLine& line : flatLines(*block))
            writer.add(line);
    return writer.document(report);
}

} // namespace kovanta
