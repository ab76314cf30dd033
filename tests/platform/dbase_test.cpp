/*
 * Checks the dBase reader against tables made by the Python library dbf, and the writer against
 * the Python library dbfread, so that neither is judged by its own counterpart. Python scripts
 * work in the fixture's temporary folder and the C++ side opens the same files there. Tests of
 * damage start from an intact table, change or shorten its bytes and accept either rows or an
 * Error.
 */
#include "platform/dbase/dbase_reader.h"
#include "platform/dbase/dbase_writer.h"
#include "platform/error.h"
#include "platform/files/files.h"
#include "support/printers.h"
#include "support/python.h"

namespace kovanta {
namespace {

class DbaseTest : public testing::Test
{
protected:
    /// Three records, the second deleted, by an independent writer of the given dialect.
    QString makeTable(const QString& dialect, bool withMemo)
    {
        // The memo column is last in the table, so for a plain one row[:-1] drops just the memo
        // text. The first text is 805 bytes long and so runs over more than one 512-byte block of
        // a dBase III memo file.
        runPython(R"(
import dbf, sys, datetime
memo = sys.argv[2] == "memo"
table = dbf.Table("t.dbf", "NAZEV C(20); CENA N(9,2); DEN D; ANO L" + ("; POZN M" if memo else ""),
                  dbf_type=sys.argv[1], codepage="cp852")
table.open(dbf.READ_WRITE)
for row in [("Žďár nad Sázavou", -1234.5, datetime.date(2005, 2, 28), True, "Příliš\r\n" * 100 + "konec"),
            ("smazaný", 1, None, False, "pryč"), ("Úpice", 0, None, False, "")]:
    table.append(row if memo else row[:-1])
dbf.delete(table[1])
table.close())",
                  folder.path(), {dialect, withMemo ? "memo" : "plain"});
        return folder.filePath("t.dbf");
    }

    // Each test gets a new fixture and so an empty folder, which makes the fixed name t.dbf usable
    // in all of them.
    QTemporaryDir folder;
};

TEST_F(DbaseTest, ReadsEveryTypeOfTable)
{
    // The last column is the type byte the reader is to meet. The 0x31 table is made as a 0x30 one
    // and gets its type by overwriting the first byte.
    const std::tuple<QString, bool, quint8> types[] = {
        {"db3", false, 0x03}, {"db3", true, 0x83}, {"fp", true, 0xF5}, {"vfp", true, 0x30}, {"vfp", true, 0x31}};
    for (const auto& [dialect, withMemo, type] : types) {
        SCOPED_TRACE(int(type));
        QByteArray bytes = readFile(makeTable(dialect, withMemo));
        EXPECT_EQ(quint8(bytes[0]), type == 0x31 ? 0x30 : type);
        bytes[0] = char(type);
        bytes.chop(bytes.endsWith(0x1A) ? 1 : 0); // the end mark may be missing
        writeFile(folder.filePath("t.dbf"), bytes);

        // The file on disk is t.dbf, so this also needs a lookup that ignores letter case.
        DbaseReader table(folder.filePath("T.DBF"), CodePage::Dos852);
        const Rows rows = table.rows();
        // The deleted record is left out of the rows, but the others keep their place in the file
        // as their number: 1 and 3, not 1 and 2.
        EXPECT_EQ(table.recordNumbers(), (std::vector{1, 3}));
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0].text("nazev"), "Žďár nad Sázavou");
        EXPECT_EQ(rows[0].decimal("cena"), -1234.50_d);
        EXPECT_EQ(rows[0].date("den"), QDate(2005, 2, 28));
        EXPECT_TRUE(rows[0].flag("ano"));
        EXPECT_EQ(rows[1].text("nazev"), "Úpice");
        EXPECT_EQ(rows[1].date("den"), QDate());
        EXPECT_FALSE(rows[1].flag("ano"));
        if (withMemo) {
            EXPECT_EQ(rows[0].text("pozn"), QString("Příliš\r\n").repeated(100) + "konec");
            EXPECT_EQ(rows[1].text("pozn"), "");
        }
    }
}

TEST_F(DbaseTest, ReadsBinaryNumbersAndPassesOverNullFlags)
{
    runPython(R"(
import dbf, datetime, decimal
table = dbf.Table("t.dbf", "ID I; CENA Y; KDY T; JMENO C(5) NULL", dbf_type="vfp", codepage="cp1250")
table.open(dbf.READ_WRITE)
table.append((-70000, decimal.Decimal("12.3456"), datetime.datetime(2024, 3, 5, 9, 30), "Čech"))
table.close())",
              folder.path());
    const Rows rows = DbaseReader(folder.filePath("t.dbf"), CodePage::Windows1250).rows();
    // A column that allows NULL makes Visual FoxPro tables carry a hidden field of null flags,
    // which must not be counted as a fifth one.
    EXPECT_EQ(rows.fields().size(), 4u);
    // A negative number beyond 16 bits needs all four bytes and their sign.
    EXPECT_EQ(rows[0].integer("id"), -70000);
    // The currency type holds an integer of ten-thousandths, here 123456, so all four decimals
    // must survive.
    EXPECT_EQ(rows[0].decimal("cena"), 12.3456_d);
    EXPECT_EQ(rows[0].date("kdy"), QDate(2024, 3, 5));
    EXPECT_EQ(rows[0].text("jmeno"), "Čech");
}

TEST_F(DbaseTest, RefusesCutOffEmptyAndForeignFiles)
{
    const QString path = makeTable("fp", true);
    const auto read = [&] { DbaseReader(path, CodePage::Dos852).rows(); };
    const QByteArray whole = readFile(path);
    // Taking off five bytes reaches into the last record, more than the lost end mark that is
    // tolerated, and 40 bytes end within the first field's description.
    for (const QByteArray& content : {whole.chopped(5), whole.first(40), QByteArray(), QByteArray(900, 'x')}) {
        writeFile(path, content);
        EXPECT_THROW(read(), Error);
    }
    // The table is made whole again, so the failures that follow can only come from its memo file.
    writeFile(path, whole);
    const QString memo = folder.filePath("t.fpt");
    // 600 bytes keep the 512-byte header but only 88 bytes after it, too few for the 805 of the
    // first text.
    writeFile(memo, readFile(memo).first(600));
    EXPECT_THROW(read(), Error);
    QFile::remove(memo);
    EXPECT_THROW(read(), Error);
}

TEST_F(DbaseTest, DamageIsReadOrRefusedButNeverCrashes)
{
    int refused = 0;
    for (const QString dialect : {"db3", "vfp"}) {
        QFile file(makeTable(dialect, true));
        // Without a buffer each changed byte is in the file at once, where DbaseReader, opening it
        // by name, can see it.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        const QByteArray whole = file.readAll();
        for (int place = 0; place < whole.size(); ++place) {
            // The original byte comes last and repairs the place before the next one is tried, so
            // no more than one byte is ever wrong.
            for (const char damage : {'\0', '\4', '9', 'I', 'M', '\x7F', '\xFF', whole[place]}) {
                file.seek(place);
                file.putChar(damage);
                try {
                    DbaseReader(file.fileName(), CodePage::Dos852).rows();
                } catch (const Error&) {
                    ++refused;
                }
            }
        }
    }
    // Guards against a loop that passes because the damage never reached the reader.
    EXPECT_GT(refused, 100);
}

TEST_F(DbaseTest, WritesWhatAnIndependentReaderUnderstands)
{
    Rows rows({Field::text("měna2", 3), Field::number("kč2", 8, 2), Field::date("den"), Field::logical("ano"),
               Field::memo("pozn"), Field::integer("id")});
    // The text is cut to the field's three letters, Kčs, and -25.125 is rounded away from zero to
    // -25.13.
    rows.append({{"měna2", "Kčsx"}, {"kč2", -25.125_d}, {"den", QDate(2024, 3, 5)}, {"ano", true}, {"id", 7}});
    // Fields left out are written empty, which the other reader gives as 0.0, None or False
    // according to their type.
    rows.append({{"pozn", QString("ř").repeated(60)}});
    rows.append({{"pozn", "druhá"}});
    writeDbase(folder.filePath("F.DBF"), rows, CodePage::Windows1250, QDate(2024, 3, 6));

    const QString judged = runPython(R"(
import dbfread
table = dbfread.DBF("F.DBF")
print(hex(table.header.dbversion), table.encoding, table.date, *table.field_names)
for record in table: print(*record.values(), sep="|"))",
                                     folder.path());
    EXPECT_EQ(judged, "0xf5 cp1250 2024-03-06 MĚNA2 KČ2 DEN ANO POZN ID\nKčs|-25.13|2024-03-05|True|None|7\n"
                      "|0.0|None|False|"
                          + QString("ř").repeated(60) + "|0\n|0.0|None|False|druhá|0");

    // With two decimals this is 123456.00, nine characters for a field of eight. The writer must
    // refuse it and leave neither a table nor a memo file behind.
    rows.set(0, "kč2", 123456);
    EXPECT_THROW(writeDbase(folder.filePath("G.DBF"), rows, CodePage::Windows1250, QDate(2024, 3, 6)), Error);
    EXPECT_THAT(QDir(folder.path()).entryList({"G.*"}), testing::IsEmpty());
}

} // namespace
} // namespace kovanta
