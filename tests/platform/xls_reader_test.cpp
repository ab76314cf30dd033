/*
 * Checks the texts that readXlsSheet makes of the first sheet in workbooks of several forms. The
 * fixture has Python write a small file at path, and tests that need other content replace it
 * there. A stream built record by record covers the older format, and broken files must end in an
 * Error.
 */
#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/xls/compound_file.h"
#include "platform/xls/little_endian.h"
#include "platform/xls/xls_reader.h"
#include "support/printers.h"
#include "support/python.h"

namespace kovanta {
namespace {

class XlsReaderTest : public testing::Test
{
protected:
    XlsReaderTest()
    {
        runPython(R"(
import xlwt
book = xlwt.Workbook()
sheet = book.add_sheet("PSČ")
for row, cells in enumerate([(59101, "Žďár nad Sázavou", "navíc"), ("110 00", "Praha"), (2.5,)]):
    for column, cell in enumerate(cells): sheet.write(row, column, cell)
book.add_sheet("druhý").write(0, 0, "jiný list")
book.save("psc.xls"))",
                  folder.path());
    }

    QTemporaryDir folder;
    QString path = folder.filePath("psc.xls");
};

TEST_F(XlsReaderTest, GivesTheFirstSheetAsTexts)
{
    // The width of 2 drops the third cell of the first row and pads the last row, and numbers are
    // shown with a decimal comma.
    EXPECT_EQ(readXlsSheet(path, 2),
              (std::vector<QStringList>{{"59101", "Žďár nad Sázavou"}, {"110 00", "Praha"}, {"2,5", ""}}));
}

// More than 7 MB, so that the header has no room to list the sectors of the allocation table.
TEST_F(XlsReaderTest, ReadsTextsThatSpanRecordsAndNumbersOfEveryForm)
{
    runPython(R"(
import xlwt
book = xlwt.Workbook()
sheet = book.add_sheet("A")
for row in range(400): sheet.write(row, 0, str(row) + ("ž" if row % 2 else "z") * 13000)
sheet.write_rich_text(400, 0, ("Ústí ", ("nad Labem", xlwt.easyfont("bold on"))))
sheet.write(400, 1, "Aš")
for column, number in enumerate([-7, 0.25, 12.34, 1234567890123.5]): sheet.write(402, column, number)
book.save("psc.xls"))",
              folder.path());
    const auto rows = readXlsSheet(path, 4);
    // Row 401 was never written, yet it keeps its place, so 403 rows run from 0 to 402.
    ASSERT_EQ(rows.size(), 403u);
    for (int row = 0; row < 400; ++row)
        ASSERT_TRUE(rows[row][0] == QString::number(row) + QString(13000, row % 2 ? u'ž' : u'z')) << row;
    EXPECT_EQ(rows[400].join(u'|'), "Ústí nad Labem|Aš||");
    EXPECT_EQ(rows[402].join(u'|'), "-7|0,25|12,34|1234567890123,5");
}

TEST_F(XlsReaderTest, ReadsAnExcel95SheetWithTheResultsOfFormulas)
{
    LittleEndian book;
    // The sheet begins at byte 22, after records of 8, 10 and 4 bytes with their headers; a record
    // added before it would move that offset.
    book.u16(0x809).u16(4).u16(0x500).u16(5).u16(0x85).u16(6).u32(22).u16(0).u16(0x0A).u16(0);
    book.u16(0x809).u16(4).u16(0x500).u16(0x10);
    book.u16(0x06).u16(14).u16(0).u16(0).u16(0).f64(35201);
    // The 0xFFFF marks a formula whose result is not a number; here the text follows in a record
    // of its own.
    book.u16(0x06).u16(14).u16(0).u16(1).u16(0).zeros(6).u16(0xFFFF).u16(0x207).u16(4).u16(2).u8('A').u8(0x9A);
    writeFile(path, compoundFile("Book", book.u16(0x0A).u16(0).bytes));
    EXPECT_EQ(readXlsSheet(path, 2), (std::vector<QStringList>{{"35201", "Aš"}}));
}

TEST_F(XlsReaderTest, ReadsAShortWorkbookFromItsSmallSectors)
{
    EXPECT_EQ(readXlsSheet("platform/short.xls", 2), (std::vector<QStringList>{{"35201", "Aš"}}));
}

TEST_F(XlsReaderTest, RefusesCutOffEmptyAndForeignFiles)
{
    // Read before the loop writes its broken contents over the same path.
    const QByteArray whole = readFile(path);
    for (const QByteArray& content : {whole.first(whole.size() / 2), whole.first(100), QByteArray(),
                                      QByteArray(6000, 'x'), "PK\3\4" + QByteArray(600, 0)}) {
        writeFile(path, content);
        EXPECT_THROW(readXlsSheet(path, 2), Error);
    }
    EXPECT_THROW(readXlsSheet(folder.filePath("none.xls"), 2), Error);
}

} // namespace
} // namespace kovanta
