#pragma once

#include "platform/report/paginator.h"

#include <limits>

class QPagedPaintDevice;

namespace kovanta {

/// Pages by their numbers, from 1, both ends included.
struct PageRange
{
    int first = 1;
    int last = std::numeric_limits<int>::max();
};

/// Hears of each page that is done: its number, and the percentage of the whole work.
using PageProgress = std::function<void(int page, int percent)>;

/// A layout run over data: finished pages, which paper, preview and every export show alike. Copies are cheap.
class Report
{
public:
    /// Throws an error that names the layout's file and line.
    Report(const LayoutSource& source, const ReportData& data);

    const QString& name() const { return m_layout->name; }
    const QPageLayout& pageLayout() const { return m_layout->page; }
    /// The size of the paper in dots.
    QSizeF pageSize() const;
    int pageCount() const { return static_cast<int>(m_pagination->pages.size()); }
    const Page& page(int number) const { return m_pagination->pages[number - 1]; }
    /// Calls `take` with each page number of the range. Throws when the report has none of them.
    void forEachPage(PageRange range, const PageProgress& progress, const std::function<void(int)>& take) const;

    /// The painter's units must be dots, with the origin in the paper's corner.
    void paintPage(QPainter& painter, int number) const;
    QImage pageImage(int number, int resolution) const;
    /// Onto a printer or a PDF writer. False when the device refused.
    bool print(QPagedPaintDevice& device, PageRange range = {}, const PageProgress& progress = {}) const;

private:
    std::shared_ptr<const Layout> m_layout;
    std::shared_ptr<const Pagination> m_pagination;
};

} // namespace kovanta
