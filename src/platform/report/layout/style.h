#pragma once

#include "platform/report/layout/statement.h"

#include <QColor>
#include <QMarginsF>

namespace kovanta {

/// Reports are measured in dots of a tenth of a point, so that every device gets the same lines and pages.
constexpr int dotsPerInch = 720;
constexpr double dotsPerPoint = dotsPerInch / 72.0;
constexpr double dotsPerMillimetre = dotsPerInch / 25.4;

/// How text is set. An element hands it down to the elements within it.
struct TextStyle
{
    QString family = "Liberation Sans";
    double points = 9;
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
    Qt::AlignmentFlag align = Qt::AlignLeft;
};

/// How an element looks; lengths are in dots.
struct Style
{
    /// Takes a word such as "bold" or "pad=1,2". False when it is not about looks. Throws for a bad value.
    bool apply(const QString& word, const LayoutLine& place);

    TextStyle text;
    bool wraps = true;
    Qt::AlignmentFlag verticalAlign = Qt::AlignTop;
    QMarginsF padding;
    double gap = 0;    ///< between the elements within
    double height = 0; ///< the least; of a picture the most
    QColor fill;
    Qt::Edges border;
    QColor lineColor = Qt::black;
    double lineWidth = 0.5 * dotsPerPoint;
    double radius = 0;
};

} // namespace kovanta
