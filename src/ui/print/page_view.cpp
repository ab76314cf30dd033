/*
 * Shows the pages of a report in one scrolled column, with the vertical scroll bar as the sole
 * record of the place: page() derives the page from its value and turnTo() sets it. scale() turns
 * the zoom into pixels to a dot, pitch() builds the distance between pages on it, and
 * fitScrollBars() makes the ranges from both. So a change of report, zoom or viewport size has to
 * go through fitScrollBars() before the bar is used again.
 */
#include "ui/print/page_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace kovanta {
namespace {

constexpr int margin = 14;
constexpr int scrollStep = 40;

} // namespace

PageView::PageView(int zoom) : m_zoom(zoom)
{
    setObjectName("strany");
    setAccessibleName("Strany sestavy");
    setFocusPolicy(Qt::StrongFocus);
    // A bar that came and went would change the width that the pages are fitted to.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(scrollStep);
    horizontalScrollBar()->setSingleStep(scrollStep);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &PageView::scrolled);
}

void PageView::setReport(const Report& report)
{
    m_report = report;
    fitScrollBars();
}

void PageView::setZoom(int percent)
{
    // Read before the zoom changes, because the same value of the bar means another page once
    // pitch() differs.
    const int shown = page();
    m_zoom = percent;
    fitScrollBars();
    turnTo(shown);
}

double PageView::scale() const
{
    if (m_zoom > 0)
        return m_zoom / 100.0 * logicalDpiX() / dotsPerInch;
    // The floor of 50 by 50 keeps the scale positive in a viewport smaller than its margins.
    const QSizeF room = viewport()->size().shrunkBy({margin, margin, margin, margin}).expandedTo({50, 50});
    const double across = room.width() / m_report->pageSize().width();
    return m_zoom == pageWidth ? across : std::min(across, room.height() / m_report->pageSize().height());
}

int PageView::pitch() const
{
    return m_report ? qRound(m_report->pageSize().height() * scale()) + margin : 1;
}

int PageView::page() const
{
    // A page counts as shown until three quarters of its pitch have gone by: with a pitch of 1000,
    // a value of 749 gives page 1 and 750 gives page 2. The minimum is for the end of the last
    // page, where the sum could run one too far.
    return m_report ? std::min((verticalScrollBar()->value() + pitch() / 4) / pitch() + 1, m_report->pageCount()) : 1;
}

void PageView::turnTo(int page)
{
    // The bar clamps the value, so page 0 stops at the top and a page past the last at the bottom.
    verticalScrollBar()->setValue((page - 1) * pitch());
}

void PageView::fitScrollBars()
{
    if (!m_report)
        return;
    const QSize view = viewport()->size();
    // The last page can be brought to the top like any other.
    const int withinLastPage = std::max(pitch() + margin - view.height(), 0);
    verticalScrollBar()->setRange(0, (m_report->pageCount() - 1) * pitch() + withinLastPage);
    verticalScrollBar()->setPageStep(m_zoom == wholePage ? pitch() : view.height() - scrollStep);
    // When the page is narrower than the view the maximum comes out negative, which Qt raises to
    // 0.
    horizontalScrollBar()->setRange(0, qRound(m_report->pageSize().width() * scale()) + 2 * margin - view.width());
    horizontalScrollBar()->setPageStep(view.width());
    viewport()->update();
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(0x8a, 0x91, 0x99));
    if (!m_report)
        return;
    const QSize size = (m_report->pageSize() * scale()).toSize();
    const int left = std::max((viewport()->width() - size.width()) / 2, margin) - horizontalScrollBar()->value();
    const int top = verticalScrollBar()->value();
    for (int index = top / pitch(); index < m_report->pageCount() && index * pitch() < top + viewport()->height();
         ++index) {
        const QRect paper(QPoint(left, margin + index * pitch() - top), size);
        painter.fillRect(paper.translated(2, 2), QColor(0, 0, 0, 70));
        painter.fillRect(paper, Qt::white);
        // Clip, shift and scale hold for one page; without the restore the next one would be
        // placed in the scaled coordinates of this one.
        painter.save();
        painter.setClipRect(paper);
        painter.translate(paper.topLeft());
        painter.scale(scale(), scale());
        m_report->paintPage(painter, index + 1);
        painter.restore();
    }
}

void PageView::resizeEvent(QResizeEvent*)
{
    fitScrollBars();
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    // With Ctrl these keys are the window's.
    if (event->modifiers() & Qt::ControlModifier)
        event->ignore();
    else
        QAbstractScrollArea::keyPressEvent(event);
}

} // namespace kovanta
