/*
 * Times the export of a generated list to PDF. The shorter list is compared with drawing the same
 * texts by hand on a QPdfWriter, which shows what the report's layout costs, and the longer with
 * the shorter, which shows how the time grows with the rows.
 */
#include "comparison.h"
#include "platform/report/export/export.h"
#include "platform/values/mask.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace kovanta {
namespace {

constexpr int columns = 10;

/// Texts and amounts in turns.
ReportData listOf(int rows)
{
    std::vector<Field> fields;
    for (int column = 0; column < columns; ++column)
        fields.push_back(column % 2 ? Field::number(QString("f%1").arg(column), 12, 2)
                                    : Field::text(QString("f%1").arg(column), 20));
    ReportData data{Rows(fields)};
    // Even columns hold texts and odd ones amounts in hundredths: row 3 has 3 * 137 + 1 = 412
    // units in column 1, which is 4.12.
    for (int row = 0; row < rows; ++row) {
        data.rows.append();
        for (int column = 0; column < columns; ++column)
            data.rows.set(row, column,
                          column % 2 ? Value(Decimal::fromUnits(row * 137 + column, 2))
                                     : Value(QString("Přeprava %1").arg(row)));
    }
    for (const char* name : {"firma", "dnes", "cas", "xx_text_sestavy"})
        data.set(name, name);
    return data;
}

void exportList(const ReportData& data)
{
    LayoutSource layout{"LIST", "[page]\nORIENTATION=1", "use list\ntable\n"};
    // Adds a layout line for each field, with a sum under the amounts: column 1 becomes column
    // "{f1}" sum, while column 0 has no sum.
    for (int column = 0; column < columns; ++column)
        layout.frt += QString("  column \"{f%1}\" %2\n").arg(column).arg(column % 2 ? "sum" : "");
    exportReport(Report(layout, data), ExportFormat::Pdf);
}

void drawStraight(const QStringList& texts)
{
    constexpr int rowsOnPage = 30;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(dotsPerInch);
    writer.setPageOrientation(QPageLayout::Landscape);
    // The resolution and orientation are set before painting begins, so that they hold from the
    // first page. Being declared last, the painter is also destroyed first, and ends the document
    // while the writer and buffer still exist.
    QPainter painter(&writer);
    painter.setFont(Typeface({}).font());
    // A page takes 10 * 30 = 300 cells, so cell 300 opens the second. Cell 37 stands in column 7
    // of row 3, at x = 7 * 750 = 5250 and y = 150 + 3 * 150 = 600.
    for (int cell = 0; cell < texts.size(); ++cell) {
        if (cell > 0 && cell % (columns * rowsOnPage) == 0)
            writer.newPage();
        painter.drawText(cell % columns * 750, 150 + cell / columns % rowsOnPage * 150, texts[cell]);
    }
}

COMPARISON(listToPdf)
{
    const ReportData shorter = listOf(5'000), longer = listOf(20'000);
    QStringList texts;
    for (const Row row : shorter.rows)
        for (int column = 0; column < columns; ++column)
            texts.append(formatValue(row.value(column), u"9,999.99"));

    const Timed list{"list of 5,000 rows to PDF", [&] { exportList(shorter); }};
    bench.compare(list, {"the same texts straight onto QPdfWriter", [&] { drawStraight(texts); }}, 3);
    // Four times the rows are given a limit of five, which leaves some room above growth in step
    // with the rows.
    bench.compare({"list of 20,000 rows to PDF", [&] { exportList(longer); }}, list, 5);
}

} // namespace
} // namespace kovanta
