/*
 * Keeps a grid header's column order, widths and visibility as one text in an INI file and reads
 * it back. Both functions share one format: entries parted by #, with columns and places counted
 * from one in the file and from zero in Qt. Loading applies widths and visibility as it meets
 * them, but collects the places first and moves the columns at the end.
 */
#include "ui/grid/saved_layout.h"

#include "platform/files/ini_file.h"
#include "platform/text/czech.h"

#include <QHeaderView>
#include <QRegularExpression>

namespace kovanta {
namespace {

constexpr int widestColumn = 4000;

/// The header keeps a hidden column's width to itself.
int widthOf(QHeaderView& headings, int column)
{
    // sectionSize gives 0 for a hidden section, so the column is shown for the reading and then
    // put back as it was.
    const bool hidden = headings.isSectionHidden(column);
    headings.showSection(column);
    const int width = headings.sectionSize(column);
    headings.setSectionHidden(column, hidden);
    return width;
}

} // namespace

void loadLayout(QHeaderView& headings, const LayoutPlace& place)
{
    static const QRegularExpression entry(R"(^this\.Column(\d+)\.(ColumnOrder|Width|Visible);(.*)$)",
                                          QRegularExpression::CaseInsensitiveOption);
    // Sorted by place, so columns are moved from left to right and a move does not push away those
    // already placed before it. With places 3, 1, 2 for columns 0, 1, 2, the moves are column 1 to
    // 0, column 2 to 1 and column 0 to 2.
    std::multimap<int, int> columnsByPlace;
    for (const QString& piece : IniFile(place.file).value(place.window, place.grid).split(u'#')) {
        const auto parts = entry.match(piece.trimmed());
        // A piece that does not match has an empty capture, which toInt reads as 0; the column
        // becomes -1 and is skipped.
        const int column = parts.captured(1).toInt() - 1;
        if (column < 0 || column >= headings.count())
            continue;
        const int number = parts.captured(3).toInt();
        if (sameText(parts.captured(2), "Visible"))
            headings.setSectionHidden(column, !sameText(parts.captured(3), ".T."));
        else if (sameText(parts.captured(2), "ColumnOrder") && number > 0)
            columnsByPlace.emplace(std::min(number, headings.count()) - 1, column);
        else if (sameText(parts.captured(2), "Width") && number > 0 && number <= widestColumn)
            headings.resizeSection(column, number);
    }
    for (const auto& [wanted, column] : columnsByPlace)
        headings.moveSection(headings.visualIndex(column), wanted);
    // With every column hidden there would be nothing left to see or click, so all of them are
    // shown again.
    if (headings.hiddenSectionCount() == headings.count())
        for (int column = 0; column < headings.count(); ++column)
            headings.showSection(column);
}

void saveLayout(QHeaderView& headings, const LayoutPlace& place)
{
    QString layout;
    for (int column = 0; column < headings.count(); ++column) {
        layout += QString("this.Column%1.ColumnOrder;%2#this.Column%1.Width;%3#this.Column%1.Visible;%4#")
                      .arg(column + 1)
                      .arg(headings.visualIndex(column) + 1)
                      .arg(widthOf(headings, column))
                      .arg(headings.isSectionHidden(column) ? ".F." : ".T.");
    }
    IniFile file(place.file);
    if (file.value(place.window, place.grid) != layout)
        file.write(place.window, place.grid, layout);
}

} // namespace kovanta
