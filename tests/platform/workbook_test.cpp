/*
 * Saves workbooks and reads them back with two independent readers, so that values, types and
 * limits are judged from outside the writer. The first test compares small typed rows, the second
 * fills a sheet to its last row.
 */
#include "platform/error.h"
#include "platform/xls/workbook.h"
#include "support/judges.h"
#include "support/printers.h"

#include <freexl.h>

namespace kovanta {
namespace {

class WorkbookTest : public testing::Test
{
protected:
    QTemporaryDir folder;
    // Must follow folder, which has to exist before the path is built from it.
    QString path = folder.filePath("sešit.xls");
};

TEST_F(WorkbookTest, TwoReadersFindEachValueInItsType)
{
    Rows rows({Field::text("nazev", 30, "Název"), Field::number("cena", 12, 2), Field::date("dne"),
               Field::logical("storno")});
    rows.append({{"nazev", "Žluťoučký kůň"}, {"cena", -1234.56_d}, {"dne", QDate(2024, 2, 29)}, {"storno", true}});
    // The cells left out come back as 0.0, an empty date and False, and a text that begins with =
    // stays a text, not a formula.
    rows.append({{"nazev", "=1+1"}});
    Workbook(rows).save(path);

    EXPECT_EQ(xlsText(path), "'Název'|'cena'|'dne'|'storno'\n"
                             "'Žluťoučký kůň'|-1234.56|2024-02-29|True\n"
                             "'=1+1'|0.0||False");

    const void* book = nullptr;
    ASSERT_EQ(freexl_open(qPrintable(path), &book), FREEXL_OK);
    freexl_select_active_worksheet(book, 0);
    FreeXL_CellValue cells[3];
    for (int column = 0; column < 3; ++column)
        ASSERT_EQ(freexl_get_cell_value(book, 1, column, &cells[column]), FREEXL_OK);
    EXPECT_STREQ(cells[0].value.text_value, "Žluťoučký kůň");
    EXPECT_EQ(cells[1].value.double_value, -1234.56);
    ASSERT_EQ(cells[2].type, FREEXL_CELL_DATE);
    EXPECT_STREQ(cells[2].value.text_value, "2024-02-29");
    freexl_close(book);
}

TEST_F(WorkbookTest, AFullSheetIsReadBackAndOneMoreRowIsRefused)
{
    const QString memo = QString("ř😀").repeated(5000);
    Workbook workbook;
    workbook.addRow({{memo}});
    // Over 7 MB, so that the allocation table outgrows the file's header.
    for (int row = 1; row < Workbook::maxRows; ++row)
        workbook.addRow({{QString::number(row).rightJustified(60, u'č')}});
    // The memo took the first row and the loop the other 65,535, so the sheet is full.
    EXPECT_THROW(workbook.addRow({}), Error);
    workbook.save(path);

    const QStringList lines = xlsText(path).split(u'\n');
    ASSERT_EQ(lines.size(), Workbook::maxRows);
    EXPECT_TRUE(lines.first() == "'" + memo + "'");
    EXPECT_THAT(lines.last(), HasText("čč65535'"));
}

} // namespace
} // namespace kovanta
