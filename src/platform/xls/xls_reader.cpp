#include "platform/xls/xls_reader.h"

#include "platform/error.h"

#include <QLocale>
#include <QScopeGuard>
#include <freexl.h>

namespace kovanta {
namespace {

QString cellText(const void* workbook, unsigned row, int column)
{
    FreeXL_CellValue cell;
    if (freexl_get_cell_value(workbook, row, column, &cell) != FREEXL_OK || cell.type == FREEXL_CELL_NULL)
        return {};
    if (cell.type == FREEXL_CELL_INT)
        return QString::number(cell.value.int_value);
    if (cell.type == FREEXL_CELL_DOUBLE)
        return QString::number(cell.value.double_value, 'f', QLocale::FloatingPointShortest).replace(u'.', u',');
    return QString::fromUtf8(cell.value.text_value);
}

} // namespace

std::vector<QStringList> readXlsSheet(const QString& path, int columns)
{
    const void* workbook = nullptr;
    const auto closing = qScopeGuard([&] { freexl_close(workbook); });
    unsigned protection = 0;
    unsigned rowCount = 0;
    unsigned short columnCount = 0;
    if (freexl_open(QFile::encodeName(path).constData(), &workbook) != FREEXL_OK
        || freexl_get_info(workbook, FREEXL_BIFF_PASSWORD, &protection) != FREEXL_OK
        || protection == FREEXL_BIFF_OBFUSCATED || freexl_select_active_worksheet(workbook, 0) != FREEXL_OK
        || freexl_worksheet_dimensions(workbook, &rowCount, &columnCount) != FREEXL_OK)
        throw Error(ErrorCode::Format, "Soubor " + path + " se nepodařilo přečíst jako sešit XLS.");

    constexpr unsigned mostRows = 65536; // of the format; a damaged file may claim any number
    std::vector<QStringList> rows(std::min(rowCount, mostRows));
    for (unsigned row = 0; row < rows.size(); ++row)
        for (int column = 0; column < columns; ++column)
            rows[row].append(cellText(workbook, row, column));
    return rows;
}

} // namespace kovanta
