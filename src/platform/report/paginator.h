#pragma once

#include "platform/report/composer.h"

#include <deque>

namespace kovanta {

using Page = std::vector<Slice>;

/// The pages of a report, with everything that they point to.
struct Pagination
{
    Supplies supplies;
    std::deque<Block> blocks;
    std::vector<Page> pages;
};

/// Runs the bands of the layout over the data. The result points into the layout, but not into the data.
std::unique_ptr<Pagination> paginate(const Layout& layout, const ReportData& data);

/// The page inside its margins, in dots.
QRectF printArea(const QPageLayout& page);

} // namespace kovanta
