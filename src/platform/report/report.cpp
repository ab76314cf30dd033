/*
 * Lays out a report once, on construction, and afterwards only reads the finished pages. Images
 * and device output both go through paintPage, which expects units of dots, so each of them scales
 * its painter first. Page ranges are clamped in forEachPage, which print uses to drive both
 * painting and progress.
 */
#include "platform/report/report.h"

#include "platform/error.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace kovanta {

// The pagination points into the layout, so m_layout has to be declared before m_pagination: it is
// built first and destroyed last.
Report::Report(const LayoutSource& source, const ReportData& data)
    : m_layout(std::make_shared<Layout>(Layout::parse(source))), m_pagination(paginate(*m_layout, data))
{
}

QSizeF Report::pageSize() const
{
    return pageLayout().fullRect(QPageLayout::Point).size() * dotsPerPoint;
}

void Report::forEachPage(PageRange range, const PageProgress& progress, const std::function<void(int)>& take) const
{
    // Out of 5 pages, 4 to 9 becomes 4 to 5, reported as 50 and 100 percent. A reversed range such
    // as 3 to 1 gives page 3 alone.
    const int first = std::max(range.first, 1);
    const int last = std::min(std::max(range.last, first), pageCount());
    if (first > last)
        throw Error(ErrorCode::Overflow, QString("Sestava končí stranou %1, stranu %2 nemá.").arg(last).arg(first));
    for (int number = first; number <= last; ++number) {
        take(number);
        if (progress)
            progress(number, 100 * (number - first + 1) / (last - first + 1));
    }
}

void Report::paintPage(QPainter& painter, int number) const
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    const double left = printArea(pageLayout()).left();
    for (const Slice& slice : page(number))
        paintSlice(painter, slice, left);
}

QImage Report::pageImage(int number, int resolution) const
{
    const double scale = double(resolution) / dotsPerInch;
    QImage image((pageSize() * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintPage(painter, number);
    return image;
}

bool Report::print(QPagedPaintDevice& device, PageRange range, const PageProgress& progress) const
{
    // paintPage adds the left margin itself, so the device must start at the paper's corner and
    // add none of its own.
    QPageLayout wholePaper = pageLayout();
    wholePaper.setMode(QPageLayout::FullPageMode);
    wholePaper.setMargins({});
    device.setPageLayout(wholePaper);

    QPainter painter;
    bool accepted = true;
    forEachPage(range, progress, [&](int number) {
        // begin opens the first page and newPage each later one. After a refusal the remaining
        // pages still count for progress but are not painted.
        accepted = accepted && (painter.isActive() ? device.newPage() : painter.begin(&device));
        if (!accepted)
            return;
        painter.setTransform(QTransform::fromScale(double(device.logicalDpiX()) / dotsPerInch,
                                                   double(device.logicalDpiY()) / dotsPerInch));
        paintPage(painter, number);
    });
    return accepted && painter.end();
}

} // namespace kovanta
