#pragma once

#include "platform/report/layout/layout.h"
#include "platform/report/typeface.h"
#include "platform/values/value.h"

#include <QImage>

class QPainter;

namespace kovanta {

/// An element of the layout, filled with data and measured.
struct Block
{
    const Style& style() const { return element->style; }
    /// The room inside the padding, from the block's own corner.
    QRectF inner() const { return QRectF({}, rect.size()).marginsRemoved(style().padding); }
    /// Where the lines, the picture or the children start, from the block's own top.
    double contentTop() const;
    QRectF pictureRect() const;

    const Element* element = nullptr;
    QRectF rect; ///< from the corner of the parent
    double contentHeight = 0;
    std::vector<Block> children; ///< their places count from `contentTop`

    QString text;
    Value value; ///< the number or date that is the cell's whole content
    QStringList lines;
    const Typeface* typeface = nullptr;
    const QImage* picture = nullptr;
    Qt::AlignmentFlag align = Qt::AlignLeft;
    bool showsPageNumber = false;
};

/// The part of a block that stands on one page. Lines and pictures are never cut: each belongs to the slice in which
/// it ends. All but `y` count from the block's top.
struct Slice
{
    const Block* block = nullptr;
    Band::Kind band = Band::Kind::Detail;
    double y = 0;     ///< where `top` is on the page
    double top = 0;   ///< the highest point that is shown
    double after = 0; ///< what ends here or above was on an earlier page
    double bottom = 0;
    bool repeated = false; ///< it continues or repeats what an earlier page had
};

/// The top and bottom of the highest line or picture that ends below `limit`.
std::optional<std::pair<double, double>> firstReachingBelow(const Block& block, double limit);

void paintSlice(QPainter& painter, const Slice& slice, double left);

} // namespace kovanta
