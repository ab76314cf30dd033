#pragma once

#include "platform/report/report.h"

// The writers behind `exportReport`, and what they share.
namespace kovanta {

using Blocks = std::vector<const Block*>;

/// A cell or a picture in a format that knows only lines of cells.
struct FlatCell
{
    const Block* block;
    double left; ///< in dots from the left margin
    QColor fill;
    Qt::Edges border;
};
using FlatLine = std::vector<FlatCell>;

/// What stands side by side shares a line, and what stands below it goes to the next.
std::vector<FlatLine> flatLines(const Block& block);
QByteArray pngOf(const QImage& picture);

QByteArray htmlOf(const Report& report, const Blocks& blocks);
QByteArray rtfOf(const Report& report, const Blocks& blocks);
QByteArray xlsOf(const Blocks& blocks);
QByteArray tiffOf(const Report& report, PageRange range, const PageProgress& progress);

} // namespace kovanta
