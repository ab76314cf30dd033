// The six statement formats, each read back from files that an independent writer made from the banks' positions.
#include "dormant/bank/statement.h"
#include "platform/files/files.h"
#include "platform/text/code_page.h"
#include "support/python.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QTemporaryDir>

#include <set>

namespace kovanta::bank {
namespace {

using Reader = bool (ZBanky::*)();

const std::map<QString, Reader> readers = {
    {"kb_km", &ZBanky::kb_km},   {"kb_best", &ZBanky::kb_best}, {"gem_intb", &ZBanky::gem_intb},
    {"cs_dat", &ZBanky::cs_dat}, {"cs_csv", &ZBanky::cs_csv},   {"cb_dsk", &ZBanky::cb_dsk},
};

/// The row as the writer prints what it expects.
QString described(const StatementRow& row)
{
    const auto number = [](qint64 value) { return QString::number(value); };
    const QStringList fields = {
        "hlavicka=" + number(row.hlavicka),
        "pocatek=" + row.pocatek.toString(2),
        "konec=" + row.konec.toString(2),
        "menauctu=" + row.menauctu,
        "kl_nazev=" + row.kl_nazev,
        "kl_predc=" + number(row.kl_predc),
        "kl_nucet=" + number(row.kl_nucet),
        "kl_banka=" + number(row.kl_banka),
        "kl_ucet=" + row.kl_ucet,
        "c_vypisu=" + number(row.c_vypisu),
        "d_vypisu=" + row.d_vypisu.toString(Qt::ISODate),
        "ps_predc=" + number(row.ps_predc),
        "ps_nucet=" + number(row.ps_nucet),
        "ps_banka=" + number(row.ps_banka),
        "ps_ucet=" + row.ps_ucet,
        "mena=" + row.mena,
        "castka=" + row.castka.toString(2),
        "storno=" + number(row.storno),
        "vs=" + number(row.vs),
        "ks=" + number(row.ks),
        "ss=" + number(row.ss),
        "text1=" + row.text1,
        "text2=" + row.text2,
    };
    return fields.join(u'|');
}

class StatementFormats : public testing::Test
{
protected:
    /// The rows that the format's reader makes of the bytes.
    std::vector<StatementRow> read(const QString& format, const QByteArray& content)
    {
        writeFile(path(), content);
        return read(format);
    }

    std::vector<StatementRow> read(const QString& format)
    {
        ZBanky statement;
        statement.imp_soubor = path();
        EXPECT_TRUE((statement.*readers.at(format))()) << format.toStdString();
        return {statement.rows.begin(), statement.rows.end()};
    }

    QString path() const { return folder.filePath("VYPIS.TXT"); }

    QTemporaryDir folder;
};

/// A line of spaces with the texts at their positions, counted from 1.
QByteArray line(std::initializer_list<std::pair<int, QByteArray>> values)
{
    QByteArray bytes;
    for (const auto& [position, text] : values) {
        if (bytes.size() < position - 1 + text.size())
            bytes.resize(position - 1 + text.size(), ' ');
        bytes.replace(position - 1, text.size(), text);
    }
    return bytes;
}

TEST_F(StatementFormats, ReadBackRowForRowWhatAnIndependentWriterWrote)
{
    for (const auto& [format, reader] : readers) {
        for (const QString seed : {"1", "2"}) {
            const QStringList expected =
                runPython(readFile("dormant/bank/statement_writer.py"), folder.path(), {format, path(), seed})
                    .split(u'\n');
            QStringList rows;
            for (const StatementRow& row : read(format))
                rows.append(described(row));
            EXPECT_EQ(rows, expected) << format.toStdString();
        }
    }
}

TEST_F(StatementFormats, GiveHeadsWhoseOpeningBalanceAndMovementsMakeTheClosingOne)
{
    for (const QString format : {"kb_km", "kb_best", "cs_csv", "cb_dsk"}) {
        runPython(readFile("dormant/bank/statement_writer.py"), folder.path(), {format, path(), "3"});
        const std::vector<StatementRow> rows = read(format);
        int heads = 0;
        for (auto head = rows.begin(); head != rows.end(); ++head) {
            if (!head->hlavicka)
                continue;
            ++heads;
            Decimal balance = head->pocatek;
            for (auto item = head + 1; item != rows.end() && !item->hlavicka; ++item)
                balance += item->castka;
            EXPECT_EQ(balance, head->konec) << format.toStdString();
        }
        EXPECT_GT(heads, 0) << format.toStdString();
    }
}

TEST_F(StatementFormats, OfTheCompatibleMediumPassOverOtherRecordsAndShortLines)
{
    const QByteArray content = line({{1, "075"}, {49, "000000010000"}, {61, "2"}, {62, "0002024001"}}) + "\r\n" + "074"
                               + "\r\n" + line({{1, "076"}, {4, "text"}}) + "\n" + "078" + "\r" + "079\r\n"
                               + line({{1, "075"}, {49, "000000000500"}, {61, "7"}, {62, "0000000009"}}) + "\r\n";
    const std::vector<StatementRow> rows = read("kb_km", content);
    ASSERT_EQ(rows.size(), 3u);
    // A movement before any head has no statement.
    EXPECT_EQ(std::tuple(rows[0].hlavicka, rows[0].c_vypisu, rows[0].d_vypisu), std::tuple(false, 0LL, QDate()));
    EXPECT_EQ(rows[0].castka, 100_d);
    EXPECT_EQ(rows[0].vs, 2024001);
    EXPECT_TRUE(rows[1].hlavicka);
    EXPECT_EQ(rows[1].pocatek, Decimal());
    // An accounting code outside the list moves no money.
    EXPECT_EQ(rows[2].castka, Decimal());
    EXPECT_EQ(rows[2].vs, 9);
}

TEST_F(StatementFormats, OfBestEndAtTheirLastRecord)
{
    const QByteArray content = "HO whatever\r\n" + line({{1, "51"}, {27, "005"}}) + "\r\n"
                               + line({{1, "52"}, {47, "9"}, {48, "CZK"}, {51, "000000000001000"}}) + "\r\nTO\r\n"
                               + line({{1, "51"}, {27, "006"}}) + "\r\n";
    const std::vector<StatementRow> rows = read("kb_best", content);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].c_vypisu, 5);
    EXPECT_EQ(rows[1].castka, Decimal());
}

TEST_F(StatementFormats, GiveTheWorkedAmountsOfGeminiAndDat)
{
    const QByteArray gemini = line({{50, "12345"}, {159, "1 234.50"}, {178, "D"}}) + "\r\n\r\n";
    const std::vector<StatementRow> geminiRows = read("gem_intb", gemini);
    ASSERT_EQ(geminiRows.size(), 2u);
    EXPECT_EQ(geminiRows[0].castka, -1234.5_d);
    EXPECT_EQ(geminiRows[0].c_vypisu, 345);
    EXPECT_EQ(geminiRows[1].vs, 0);

    const QByteArray credit = line({{55, "0000012345,67"}, {84, "05032024"}, {192, "11"}});
    const QByteArray debit = line({{55, "0000012345,67"}, {84, "05.03.24"}, {192, "12"}});
    const QByteArray badDate = line({{55, "0000000001,00"}, {84, "31.02.24"}});
    const std::vector<StatementRow> dat = read("cs_dat", credit + "\n" + debit + "\r\n" + badDate);
    ASSERT_EQ(dat.size(), 3u);
    EXPECT_EQ(dat[0].castka, 12345.67_d);
    EXPECT_EQ(dat[1].castka, -12345.67_d);
    EXPECT_EQ(dat[0].d_vypisu, QDate(2024, 3, 5));
    EXPECT_EQ(dat[1].d_vypisu, QDate(2024, 3, 5));
    EXPECT_EQ(dat[2].d_vypisu, QDate());
    EXPECT_EQ(dat[0].kl_banka, 800);
}

TEST_F(StatementFormats, OfCsvKeepTheHeadAloneWithoutATableAndNeverCutASymbol)
{
    const QString noTable = QString::fromUtf8("\"Číslo účtu\";\"19-123/0800\"\r\n\"Název\";\"x\"\r\n");
    const std::vector<StatementRow> head = read("cs_csv", encode(noTable, CodePage::Windows1250));
    ASSERT_EQ(head.size(), 1u);
    EXPECT_TRUE(head[0].hlavicka);

    const QByteArray table = "\"Datum splatnosti\"\r\n"
                             "\"20240315\";\"Platba\";\"\";\"100,00\";\"CZK\";\"\";\"\";\"\";\"123456789012\"\r\n"
                             "\"15.03.2024\";\"Odmítnutí inkasa\"\r\n"
                             "\r\n";
    const std::vector<StatementRow> rows = read("cs_csv", encode(QString::fromUtf8(table), CodePage::Windows1250));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].c_vypisu, 3);
    EXPECT_EQ(rows[1].vs, 0);
    EXPECT_EQ(rows[1].text2, "Platba");
    EXPECT_EQ(rows[2].vs, 0);
}

TEST_F(StatementFormats, OfRecords01To03GiveTheAccountCurrencyAndTheCounterAccount)
{
    QStringList movement(25);
    movement[0] = "02";
    movement[4] = "191234567890";
    movement[5] = "030000";
    movement[7] = "10.00";
    movement[14] = "04";
    const QString content = QString::fromUtf8("02,,,,,,,5\r\n01,1,\"Účet, hlavní\",01.06.24,7,100.00,-,EUR\r\n")
                            + movement.join(u',') + "\r\n03,1,90.00,-\r\n";
    const std::vector<StatementRow> rows = read("cb_dsk", encode(content, CodePage::Windows1250));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].mena, "");
    EXPECT_EQ(rows[0].castka, 5_d);
    EXPECT_EQ(rows[1].menauctu, "EUR");
    EXPECT_EQ(rows[1].pocatek, -100_d);
    EXPECT_EQ(rows[1].konec, -90_d);
    EXPECT_EQ(rows[2].mena, "EUR");
    EXPECT_EQ(rows[2].castka, -10_d);
    EXPECT_EQ(rows[2].ps_ucet, "19-1234567890/0300");
    EXPECT_EQ(rows[2].d_vypisu, QDate(2024, 6, 1));
}

// A file of one format chosen for another one: the reader refuses the first line that it reads and that is not of its
// format, or finds no line of its own in the file; it takes no money either way.
TEST_F(StatementFormats, TakeNoMoneyFromAStatementOfAnotherFormat)
{
    // The line refused, or 0 where the reader passes over every line (other record kinds, nothing in quotes) or
    // finds only blanks where it reads numbers.
    const std::map<QString, std::map<QString, int>> refusedLine = {
        {"kb_km", {{"kb_best", 0}, {"gem_intb", 1}, {"cs_dat", 2}, {"cs_csv", 0}, {"cb_dsk", 0}}},
        {"kb_best", {{"kb_km", 0}, {"gem_intb", 1}, {"cs_dat", 1}, {"cs_csv", 0}, {"cb_dsk", 0}}},
        {"gem_intb", {{"kb_km", 0}, {"kb_best", 0}, {"cs_dat", 0}, {"cs_csv", 0}, {"cb_dsk", 0}}},
        {"cs_dat", {{"kb_km", 0}, {"kb_best", 0}, {"gem_intb", 1}, {"cs_csv", 0}, {"cb_dsk", 0}}},
        {"cs_csv", {{"kb_km", 0}, {"kb_best", 0}, {"gem_intb", 1}, {"cs_dat", 1}, {"cb_dsk", 0}}},
        {"cb_dsk", {{"kb_km", 0}, {"kb_best", 0}, {"gem_intb", 1}, {"cs_dat", 1}, {"cs_csv", 0}}},
    };
    for (const auto& [written, lines] : refusedLine) {
        runPython(readFile("dormant/bank/statement_writer.py"), folder.path(), {written, path(), "1"});
        for (const auto& [format, line] : lines) {
            const std::string pair = written.toStdString() + " read by " + format.toStdString();
            ZBanky statement;
            statement.imp_soubor = path();
            const bool read = (statement.*readers.at(format))();
            EXPECT_FALSE(read && statement.hasMovement()) << pair;
            EXPECT_EQ(statement.refusal ? statement.refusal->line : 0, line) << pair;
            EXPECT_EQ(read, line == 0) << pair;
            if (line != 0)
                EXPECT_TRUE(statement.rows.empty()) << pair;
        }
    }
}

TEST_F(StatementFormats, RefuseALineWhoseNumbersHoldAnythingButDigitsBlanksSignsAndMarks)
{
    const struct
    {
        const char* reader;
        QByteArray sound;
        QByteArray foreign; ///< the same with something else where the format reads a number
        int line;
    } cases[] = {
        {"kb_km", line({{1, "075"}, {49, "000000010000"}, {61, "2"}, {62, "0000000020"}}),
         line({{1, "075"}, {49, "00000001000O"}, {61, "2"}, {62, "0000000020"}}), 1},
        {"kb_best", line({{1, "52"}, {47, "1"}, {48, "CZK"}, {51, "000000000010000"}, {118, "0000000020"}}),
         line({{1, "52"}, {47, "1"}, {48, "CZK"}, {51, "000000000010000"}, {118, "00000000 X"}}), 1},
        {"gem_intb",
         line({{159, "-1\xA0"
                     "234.50"},
               {362, "0000000020"}}),
         line({{159, "1 234.50 CZK"}, {362, "0000000020"}}), 1},
        {"cs_dat", line({{55, "+000012345,67"}, {112, "20"}}), line({{55, "0000012345,67"}, {112, "20/24"}}), 1},
        {"cs_csv", "\"Datum splatnosti\"\r\n\"20240315\";\"\";\"\";\"-1.234,50\";\"\";\"\";\"\";\"\";\" 20 \"",
         "\"Datum splatnosti\"\r\n\"20240315\";\"\";\"\";\"-1.234,50\";\"\";\"\";\"\";\"\";\"VS20\"", 2},
        {"cb_dsk", "01,1,x,01.06.24,7,100.00,-,CZK\r\n02,,,,,0300,,\"1,234.50\"",
         "01,1,x,01.06.24,7,100.00,-,CZK\r\n02,,,,,0300,,1.234 Kč", 2},
    };
    for (const auto& test : cases) {
        const std::vector<StatementRow> rows = read(test.reader, test.sound + "\r\n");
        EXPECT_TRUE(std::ranges::any_of(rows, [](const StatementRow& row) { return !row.castka.isZero(); }))
            << test.reader;
        writeFile(path(), test.foreign + "\r\n");
        ZBanky statement;
        statement.imp_soubor = path();
        EXPECT_FALSE((statement.*readers.at(test.reader))()) << test.reader;
        EXPECT_EQ(statement.refusal ? statement.refusal->line : 0, test.line) << test.reader;
        EXPECT_THAT(statement.refusal ? statement.refusal->reason.toStdString() : "",
                    testing::Eq("není ve formátu výpisu"));
    }
}

TEST_F(StatementFormats, EndALineOnceWhereItsCrAndLfFallInTwoReadings)
{
    // The file is read in pieces of 64 KiB: the fifteenth line ends with the last byte of the first one.
    QByteArray content;
    for (int number = 0; number < 15; ++number)
        content += QByteArray(4094, ' ') + "\r\n";
    content += QByteArray(4095, ' ') + "\r\n" + line({{55, "0000000001,00"}}) + "\r\n";
    ASSERT_EQ(content.indexOf("\r\n", 65530), 65535);
    const std::vector<StatementRow> rows = read("cs_dat", content);
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_EQ(rows.back().castka, 1_d);
}

/// A statement of the format as the independent writer writes it, each line ended by CR LF, and the rows that it gives.
struct Written
{
    QByteArray content;
    QStringList rows;
};

class DosEndOfFile : public StatementFormats
{
protected:
    Written written(const QString& format)
    {
        const QStringList rows =
            runPython(readFile("dormant/bank/statement_writer.py"), folder.path(), {format, path(), "1"}).split(u'\n');
        return {readFile(path()), rows};
    }

    /// The reader run over the bytes, which keeps its refusal.
    ZBanky readBack(const QString& format, const QByteArray& content)
    {
        writeFile(path(), content);
        ZBanky statement;
        statement.imp_soubor = path();
        (statement.*readers.at(format))();
        return statement;
    }

    static QStringList described(const ZBanky& statement)
    {
        QStringList rows;
        for (const StatementRow& row : statement.rows)
            rows.append(kovanta::bank::described(row));
        return rows;
    }
};

TEST_F(DosEndOfFile, EndsTheStatementAsTheSameFileWithoutIt)
{
    for (const auto& [format, reader] : readers) {
        const auto [content, expected] = written(format);
        EXPECT_EQ(described(readBack(format, content + "\x1a")), expected) << format.toStdString();

        const QByteArray lastLineOpen = content.chopped(2);
        for (const QByteArray& ended : {content + "\x1a\r\n\x1a\x1a\r\n", lastLineOpen + "\x1a",
                                        lastLineOpen + "\x1a\r\n", content + "\r\n\x1a"}) {
            const std::string variant = format.toStdString() + " ending " + ended.right(8).toHex(' ').toStdString();
            const ZBanky statement = readBack(format, ended);
            EXPECT_FALSE(statement.refusal) << variant;
            const ZBanky without = readBack(format, ended.left(ended.indexOf('\x1a')));
            ASSERT_FALSE(without.rows.empty()) << variant;
            EXPECT_EQ(described(statement), described(without)) << variant;
            // The claim of a credited statement compares the digest of the file as it is on the disk.
            EXPECT_EQ(statement.digest, QCryptographicHash::hash(ended, QCryptographicHash::Sha256)) << variant;
        }
    }
}

TEST_F(DosEndOfFile, IsAnOrdinaryByteWhenAnythingElseFollowsIt)
{
    // The readers that check every line refuse the line that holds it; the others read on, past it, and the CSV
    // statement makes a row of every line of its table of movements, one without quotes too.
    const std::set<QString> checkEveryLine = {"gem_intb", "cs_dat"};
    for (const auto& [format, reader] : readers) {
        const auto [content, expected] = written(format);
        const int lines = int(content.count("\r\n"));
        const qsizetype firstEnd = content.indexOf("\r\n") + 2;
        const struct
        {
            QByteArray content;
            int line;           ///< the line that holds the byte
            qsizetype csvLines; ///< the lines that the byte and what follows it add to the table of movements
        } cases[] = {
            {content.left(firstEnd) + "\x1a\r\n" + content.mid(firstEnd), 2, 0},
            {content + "\x1a" + "x", lines + 1, 1},
            {content + "\x1a\r\n\r\n" + "x", lines + 1, 3},
        };
        for (const auto& test : cases) {
            const std::string variant = format.toStdString() + " line " + std::to_string(test.line);
            const ZBanky statement = readBack(format, test.content);
            if (checkEveryLine.contains(format)) {
                EXPECT_EQ(statement.refusal ? statement.refusal->line : 0, test.line) << variant;
                EXPECT_TRUE(statement.rows.empty()) << variant;
                continue;
            }
            EXPECT_FALSE(statement.refusal) << variant;
            EXPECT_EQ(described(statement).mid(0, expected.size()), expected) << variant;
            EXPECT_EQ(statement.rows.size(), size_t(expected.size() + (format == "cs_csv" ? test.csvLines : 0)))
                << variant;
        }
    }
}

TEST_F(DosEndOfFile, IsToldFromAnOrdinaryByteWhereTheFileIsReadInTwoPieces)
{
    // The file is read in pieces of 64 KiB: the byte is the last one of the first piece.
    QByteArray lines;
    for (int number = 0; number < 15; ++number)
        lines += QByteArray(4094, ' ') + "\r\n";
    lines += QByteArray(4093, ' ') + "\r\n";
    ASSERT_EQ(lines.size(), 65535);
    const QByteArray sound = line({{55, "0000000001,00"}}) + "\r\n";
    const QByteArray manyEnds = QByteArray("\r\n").repeated(40000);
    const struct
    {
        QByteArray content;
        size_t rows;
        int refusedLine;
    } cases[] = {
        {lines + "\x1a\r\n", 16, 0},
        {lines + "\x1a" + manyEnds + "\x1a", 16, 0},
        {lines + "\x1a\r\n" + sound, 0, 17},
        {lines + "\x1a" + manyEnds + sound, 0, 17},
        // Inside a line, at a position that the format does not read, it is one of the line's blanks.
        {lines.chopped(2) + " \x1a\r\n" + sound, 17, 0},
    };
    for (const auto& test : cases) {
        const ZBanky statement = readBack("cs_dat", test.content);
        EXPECT_EQ(statement.rows.size(), test.rows) << test.content.size();
        EXPECT_EQ(statement.refusal ? statement.refusal->line : 0, test.refusedLine) << test.content.size();
        if (test.rows == 17)
            EXPECT_EQ(statement.rows.back().castka, 1_d);
    }
}

TEST_F(StatementFormats, AnswerFalseForAFileThatIsMissingOrEmpty)
{
    ZBanky statement;
    EXPECT_FALSE(statement.cs_dat());
    statement.imp_soubor = path();
    EXPECT_FALSE(statement.cs_csv());
    writeFile(path(), {});
    for (const auto& [format, reader] : readers)
        EXPECT_FALSE((statement.*reader)()) << format.toStdString();
    EXPECT_TRUE(statement.rows.empty());
}

} // namespace
} // namespace kovanta::bank
