/*
 * Writes the blocks of a report as a sheet with a row for each flat line that has text. The line
 * with the most cells serves as the pattern for the columns, and sheetRow places the cells of the
 * other lines by it.
 */
#include "platform/report/export/writers.h"
#include "platform/xls/workbook.h"

namespace kovanta {
namespace {

constexpr double dotsPerCharacter = 4.2 * dotsPerPoint;

/// Each cell goes to the column in which it starts, or to the next free one, so that a sum stands below its amounts.
std::vector<SheetCell> sheetRow(const FlatLine& line, const FlatLine& columns)
{
    std::vector<SheetCell> row;
    for (const FlatCell& cell : line) {
        const Block& block = *cell.block;
        if (block.text.isEmpty())
            continue;
        // With columns starting at 0, 100 and 200, a cell at 200 has three starts up to its own
        // and lands in the third column. The extra point allows for small shifts.
        const size_t started =
            std::ranges::upper_bound(columns, cell.left + dotsPerPoint, {}, &FlatCell::left) - columns.begin();
        row.resize(std::max(row.size() + 1, started));
        // Numbers and dates stay values, so that the sheet can calculate with them.
        row.back() = {block.value.isNumber() || block.value.isDate() ? block.value : block.text,
                      block.style().text.bold};
    }
    return row;
}

} // namespace

QByteArray xlsOf(const Blocks& blocks)
{
    std::vector<FlatLine> lines;
    for (const Block* block : blocks)
        std::ranges::move(flatLines(*block), std::back_inserter(lines));
    // Among lines of equal length the first one counts.
    const FlatLine columns = lines.empty() ? FlatLine() : *std::ranges::max_element(lines, {}, &FlatLine::size);

    Workbook workbook;
    for (size_t column = 0; column < columns.size(); ++column)
        workbook.setColumnWidth(column, std::max(qRound(columns[column].block->rect.width() / dotsPerCharacter), 11));
    for (const FlatLine& line : lines)
        if (std::vector<SheetCell> row = sheetRow(line, columns); !row.empty())
            workbook.addRow(std::move(row));
    return workbook.bytes();
}

} // namespace kovanta
