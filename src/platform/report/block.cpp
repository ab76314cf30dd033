#include "platform/report/block.h"

#include <QPainter>

namespace kovanta {
namespace {

using Extent = std::optional<std::pair<double, double>>;

double shareOf(Qt::AlignmentFlag align)
{
    return align == Qt::AlignRight || align == Qt::AlignBottom ? 1 : (align & Qt::AlignCenter) ? 0.5 : 0;
}

double lineBottom(const Block& block, double contentTop, qsizetype line)
{
    return contentTop + (line + 1) * block.typeface->lineHeight();
}

/// The first line that ends below `limit`, found without walking through a long text.
qsizetype firstLineBelow(const Block& block, double contentTop, double limit)
{
    if (block.lines.isEmpty())
        return 0;
    qsizetype line = std::max((limit - contentTop) / block.typeface->lineHeight() - 1, 0.0);
    while (line < block.lines.size() && lineBottom(block, contentTop, line) <= limit)
        ++line;
    return line;
}

void findBelow(const Block& block, double top, double limit, Extent& found)
{
    const auto consider = [&](double from, double to) {
        if (to > limit && (!found || from < found->first))
            found = {from, to};
    };
    const double contentTop = top + block.contentTop();
    if (block.picture)
        consider(contentTop, contentTop + block.contentHeight);
    if (const qsizetype line = firstLineBelow(block, contentTop, limit); line < block.lines.size())
        consider(lineBottom(block, contentTop, line - 1), lineBottom(block, contentTop, line));
    for (const Block& child : block.children)
        findBelow(child, contentTop + child.rect.top(), limit, found);
}

class SlicePainter
{
public:
    SlicePainter(QPainter& painter, const Slice& slice) : m_painter(painter), m_slice(slice) {}

    /// `corner` is on the page across and in the sliced block down.
    void paint(const Block& block, QPointF corner)
    {
        if (corner.y() > m_slice.bottom || corner.y() + block.rect.height() < m_slice.top)
            return;
        paintFrame(block.style(), QRectF(corner, block.rect.size()));
        const double contentTop = corner.y() + block.contentTop();
        if (block.picture && endsHere(contentTop + block.contentHeight))
            m_painter.drawImage(block.pictureRect().translated(corner.x(), onPage(corner.y())), *block.picture);
        for (qsizetype line = firstLineBelow(block, contentTop, m_slice.after);
             line < block.lines.size() && endsHere(lineBottom(block, contentTop, line)); ++line)
            paintLine(block, block.lines[line], {corner.x(), onPage(lineBottom(block, contentTop, line - 1))});
        for (const Block& child : block.children)
            paint(child, {corner.x() + child.rect.left(), contentTop + child.rect.top()});
    }

private:
    bool endsHere(double bottom) const { return bottom > m_slice.after && bottom <= m_slice.bottom; }
    double onPage(double y) const { return y - m_slice.top + m_slice.y; }

    void paintFrame(const Style& style, QRectF rect)
    {
        if (!style.fill.isValid() && !style.border)
            return;
        rect.setCoords(rect.left(), onPage(std::max(rect.top(), m_slice.top)), rect.right(),
                       onPage(std::min(rect.bottom(), m_slice.bottom)));
        if (rect.height() <= 0)
            return;
        const QPen pen(style.lineColor, style.lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        const bool allRound = style.border == (Qt::TopEdge | Qt::BottomEdge | Qt::LeftEdge | Qt::RightEdge);
        if (style.fill.isValid() || allRound) {
            m_painter.setPen(allRound ? pen : Qt::NoPen);
            m_painter.setBrush(style.fill.isValid() ? QBrush(style.fill) : Qt::NoBrush);
            m_painter.drawRoundedRect(rect, style.radius, style.radius);
        }
        const std::pair<Qt::Edge, QLineF> edges[]{{Qt::TopEdge, {rect.topLeft(), rect.topRight()}},
                                                  {Qt::BottomEdge, {rect.bottomLeft(), rect.bottomRight()}},
                                                  {Qt::LeftEdge, {rect.topLeft(), rect.bottomLeft()}},
                                                  {Qt::RightEdge, {rect.topRight(), rect.bottomRight()}}};
        for (const auto& [edge, line] : edges) {
            if (!allRound && (style.border & edge)) {
                m_painter.setPen(pen);
                m_painter.drawLine(line);
            }
        }
    }

    /// A line that must not break and has no room is narrowed, so that no digit is ever lost.
    void paintLine(const Block& block, const QString& line, QPointF corner)
    {
        if (m_typeface != block.typeface)
            m_painter.setFont((m_typeface = block.typeface)->font());
        m_painter.setPen(block.style().text.color);
        const QRectF inner = block.inner();
        const double width = block.typeface->widthOf(line);
        const QPointF start = corner + QPointF(inner.left(), block.typeface->baseline());
        if (width <= inner.width()) {
            m_painter.drawText(start + QPointF((inner.width() - width) * shareOf(block.align), 0), line);
            return;
        }
        const QTransform before = m_painter.transform();
        m_painter.translate(start);
        m_painter.scale(std::max(inner.width() / width, 0.1), 1);
        m_painter.drawText(QPointF(), line);
        m_painter.setTransform(before);
    }

    QPainter& m_painter;
    const Slice& m_slice;
    const Typeface* m_typeface = nullptr;
};

} // namespace

double Block::contentTop() const
{
    const QRectF room = inner();
    return room.top() + std::max(room.height() - contentHeight, 0.0) * shareOf(style().verticalAlign);
}

QRectF Block::pictureRect() const
{
    const double width = contentHeight * picture->width() / picture->height();
    return {inner().left() + (inner().width() - width) * shareOf(align), contentTop(), width, contentHeight};
}

Extent firstReachingBelow(const Block& block, double limit)
{
    Extent found;
    findBelow(block, 0, limit, found);
    return found;
}

void paintSlice(QPainter& painter, const Slice& slice, double left)
{
    SlicePainter(painter, slice).paint(*slice.block, {left + slice.block->rect.left(), 0});
}

} // namespace kovanta
