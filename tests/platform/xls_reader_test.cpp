#include "platform/error.h"
#include "platform/files/files.h"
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
    EXPECT_EQ(readXlsSheet(path, 2),
              (std::vector<QStringList>{{"59101", "Žďár nad Sázavou"}, {"110 00", "Praha"}, {"2,5", ""}}));
}

TEST_F(XlsReaderTest, RefusesCutOffEmptyAndForeignFiles)
{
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
