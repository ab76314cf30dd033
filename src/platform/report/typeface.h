#pragma once

#include "platform/report/layout/style.h"

#include <QFontMetricsF>

#include <array>

namespace kovanta {

/// A font that is measured in dots, alike for every device, and breaks text into lines.
class Typeface
{
public:
    explicit Typeface(const TextStyle& style);

    const QFont& font() const { return m_font; }
    double lineHeight() const { return m_lineHeight; }
    /// From the top of a line.
    double baseline() const { return m_baseline; }
    double widthOf(QStringView text) const;
    /// Breaks at line feeds, at blanks where a line is full, and within a word that has no room on a line.
    QStringList linesOf(const QString& text, double width) const;

private:
    double advanceOf(QChar character) const;

    QFont m_font;
    QFontMetricsF m_metrics;
    double m_lineHeight;
    double m_baseline;
    /// Of the Latin letters, filled as they are met.
    mutable std::array<float, 0x180> m_advances{};
};

} // namespace kovanta
