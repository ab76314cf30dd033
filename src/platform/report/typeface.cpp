/*
 * Measures text as the sum of single character advances and breaks it into lines by the same
 * measure. fontOf switches off what would make a drawn text differ from that sum, so widthOf and
 * linesOf agree.
 */
#include "platform/report/typeface.h"

namespace kovanta {
namespace {

/// Without hinting, kerning and ligatures a text is exactly as wide as its letters together.
QFont fontOf(const TextStyle& style)
{
    QFont font(style.family);
    font.setPixelSize(qRound(style.points * dotsPerPoint));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace

Typeface::Typeface(const TextStyle& style)
    : m_font(fontOf(style)), m_metrics(m_font), m_lineHeight(1.25 * m_font.pixelSize()),
      m_baseline(0.96 * m_font.pixelSize())
{
}

double Typeface::advanceOf(QChar character) const
{
    // Each half of a surrogate pair counts half an em, which makes the whole character one em
    // wide.
    if (character.isSurrogate())
        return m_font.pixelSize() / 2.0;
    if (character.unicode() >= m_advances.size())
        return m_metrics.horizontalAdvance(character);
    // Zero means not measured yet.
    float& advance = m_advances[character.unicode()];
    if (advance == 0)
        advance = m_metrics.horizontalAdvance(character);
    return advance;
}

double Typeface::widthOf(QStringView text) const
{
    double width = 0;
    for (const QChar character : text)
        width += advanceOf(character);
    return width;
}

QStringList Typeface::linesOf(const QString& text, double width) const
{
    QStringList lines;
    // Each round takes at least one character or line feed, so the loop ends however small the
    // width is. Empty text gives no lines, and a closing line feed adds no empty one.
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start, afterBlank = start;
        for (double used = 0; end < text.size() && text[end] != u'\n'; ++end) {
            used += advanceOf(text[end]);
            if (text[end] == u' ') {
                afterBlank = end + 1;
            } else if (used > width && end > start && !text[end].isLowSurrogate()) {
                // With characters 10 wide and a width of 40, "ab cd" overflows at d with 50. The
                // line ends after the blank, is trimmed to "ab" below, and "cd" starts the next.
                end = afterBlank > start ? afterBlank : end;
                break;
            }
        }
        const qsizetype next = end + (end < text.size() && text[end] == u'\n');
        while (end > start && text[end - 1] == u' ')
            --end;
        lines.append(text.mid(start, end - start));
        start = next;
    }
    return lines;
}

} // namespace kovanta
