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

// The names serve twice: as keys to the reader under test and as the format argument of the writer
// script. They must stay in step with what the script accepts, and `at` throws for a name that is
// not here. Tests that loop over the map cover a new format as soon as it is added.
const std::map<QString, Reader> readers = {
    {"kb_km", &ZBanky::kb_km},   {"kb_best", &ZBanky::kb_best}, {"gem_intb", &ZBanky::gem_intb},
    {"cs_dat", &ZBanky::cs_dat}, {"cs_csv", &ZBanky::cs_csv},   {"cb_dsk", &ZBanky::cb_dsk},
};

/// The row as the writer prints what it expects.
QString described(const StatementRow& row)
{
    // The parameter is qint64, so flags and small bank codes go through it too: a head prints
    // `hlavicka=1`, a movement `hlavicka=0`.
    const auto number = [](qint64 value) { return QString::number(value); };
    // Rows are compared as whole texts, so names, order and number format must match the writer's
    // output exactly. A null date prints as nothing after `d_vypisu=`.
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

// GoogleTest builds a new fixture for each test, so files never pass from one test to another.
// Within a test there is one path, and a later write takes the place of the earlier statement.
class StatementFormats : public testing::Test
{
protected:
    /// The rows that the format's reader makes of the bytes.
    std::vector<StatementRow> read(const QString& format, const QByteArray& content)
    {
        // The file must be in place before the other overload runs, since that one reads whatever
        // lies at the path.
        writeFile(path(), content);
        return read(format);
    }

    std::vector<StatementRow> read(const QString& format)
    {
        // A new statement for each call keeps the rows and the refusal of an earlier reading out
        // of this one.
        ZBanky statement;
        statement.imp_soubor = path();
        // An EXPECT and not an ASSERT, because the fatal macros work only in functions that return
        // void. After a failure the rows are still returned, so callers assert the count before
        // they index.
        EXPECT_TRUE((statement.*readers.at(format))()) << format.toStdString();
        // The iterator pair copies the rows into a vector, so they outlive the local statement.
        return {statement.rows.begin(), statement.rows.end()};
    }

    // The name is the same for all the formats, so nothing in it tells a reader which one it has;
    // the choice is made by the member function called.
    QString path() const { return folder.filePath("VYPIS.TXT"); }

    // Removes the folder with the statement and whatever the script left there when the fixture is
    // destroyed.
    QTemporaryDir folder;
};

/// A line of spaces with the texts at their positions, counted from 1.
QByteArray line(std::initializer_list<std::pair<int, QByteArray>> values)
{
    // The line ends where its furthest text ends, so tests also get short lines from it. {1,
    // "075"} and {49, "000000010000"} give 60 bytes: the code, 45 blanks, the amount.
    QByteArray bytes;
    for (const auto& [position, text] : values) {
        // The padding has to come before the replacement: `replace` then exchanges as many bytes
        // as it puts in, and the positions after it do not move. Entries may come in any order,
        // and a later one overwrites an earlier one that it overlaps.
        if (bytes.size() < position - 1 + text.size())
            bytes.resize(position - 1 + text.size(), ' ');
        bytes.replace(position - 1, text.size(), text);
    }
    return bytes;
}

// The script writes the statement to the path and prints the rows it expects, one to a line, in
// the form that `described` gives. Two seeds give two statements for a format.
TEST_F(StatementFormats, ReadBackRowForRowWhatAnIndependentWriterWrote)
{
    for (const auto& [format, reader] : readers) {
        for (const QString seed : {"1", "2"}) {
            // This has to run before `read(format)`, which opens the file that the script makes.
            // The output must come without a closing line end, as `split` would turn that into an
            // empty extra element and the lists would differ.
            const QStringList expected =
                runPython(readFile("dormant/bank/statement_writer.py"), folder.path(), {format, path(), seed})
                    .split(u'\n');
            QStringList rows;
            for (const StatementRow& row : read(format))
                rows.append(described(row));
            // Comparing the lists checks the number and order of the rows as well as their fields.
            EXPECT_EQ(rows, expected) << format.toStdString();
        }
    }
}

// Ties the amounts to the balances without the expected rows: a wrong sign or a lost movement
// breaks the sum. The formats left out, gem_intb and cs_dat, make a row of a line and give no head
// to sum from.
TEST_F(StatementFormats, GiveHeadsWhoseOpeningBalanceAndMovementsMakeTheClosingOne)
{
    for (const QString format : {"kb_km", "kb_best", "cs_csv", "cb_dsk"}) {
        runPython(readFile("dormant/bank/statement_writer.py"), folder.path(), {format, path(), "3"});
        const std::vector<StatementRow> rows = read(format);
        int heads = 0;
        // The outer iterator is not moved by the inner sum; it walks over the movements itself and
        // skips them until the next head.
        for (auto head = rows.begin(); head != rows.end(); ++head) {
            if (!head->hlavicka)
                continue;
            ++heads;
            Decimal balance = head->pocatek;
            // A statement's movements are the rows up to the next head or the end. A head with
            // none must have equal opening and closing balances.
            for (auto item = head + 1; item != rows.end() && !item->hlavicka; ++item)
                balance += item->castka;
            EXPECT_EQ(balance, head->konec) << format.toStdString();
        }
        // Without this a reader that gave no heads at all would pass, since the loop above would
        // compare nothing.
        EXPECT_GT(heads, 0) << format.toStdString();
    }
}

// Mixes a movement before the first head, a head cut after its record code, records of other kinds
// and a movement with code 7. The lines passed over close with LF, CR and CR LF.
TEST_F(StatementFormats, OfTheCompatibleMediumPassOverOtherRecordsAndShortLines)
{
    const QByteArray content = line({{1, "075"}, {49, "000000010000"}, {61, "2"}, {62, "0002024001"}}) + "\r\n" + "074"
                               + "\r\n" + line({{1, "076"}, {4, "text"}}) + "\n" + "078" + "\r" + "079\r\n"
                               + line({{1, "075"}, {49, "000000000500"}, {61, "7"}, {62, "0000000009"}}) + "\r\n";
    const std::vector<StatementRow> rows = read("kb_km", content);
    // Three rows from six lines: 075, 074 and 075 make one each, while 076, 078 and 079 make none.
    ASSERT_EQ(rows.size(), 3u);
    // A movement before any head has no statement.
    EXPECT_EQ(std::tuple(rows[0].hlavicka, rows[0].c_vypisu, rows[0].d_vypisu), std::tuple(false, 0LL, QDate()));
    // The field counts hundredths: 000000010000 is 100.00, and code 2 at position 61 leaves it
    // positive.
    EXPECT_EQ(rows[0].castka, 100_d);
    EXPECT_EQ(rows[0].vs, 2024001);
    EXPECT_TRUE(rows[1].hlavicka);
    // The head line holds nothing but "074", so the balance positions lie past its end and read as
    // zero instead of failing.
    EXPECT_EQ(rows[1].pocatek, Decimal());
    // An accounting code outside the list moves no money.
    EXPECT_EQ(rows[2].castka, Decimal());
    // The row stays even though its amount is zero: 500 hundredths with code 7 move nothing, but
    // the symbol is still read.
    EXPECT_EQ(rows[2].vs, 9);
}

// The TO record closes the statement, so the 51 record with number 006 after it must not become a
// third row.
TEST_F(StatementFormats, OfBestEndAtTheirLastRecord)
{
    const QByteArray content = "HO whatever\r\n" + line({{1, "51"}, {27, "005"}}) + "\r\n"
                               + line({{1, "52"}, {47, "9"}, {48, "CZK"}, {51, "000000000001000"}}) + "\r\nTO\r\n"
                               + line({{1, "51"}, {27, "006"}}) + "\r\n";
    const std::vector<StatementRow> rows = read("kb_best", content);
    ASSERT_EQ(rows.size(), 2u);
    // The movement has no number of its own; 5 comes from the 005 of the head before it.
    EXPECT_EQ(rows[1].c_vypisu, 5);
    // Code 9 at position 47 gives zero although the field holds 1000 hundredths.
    EXPECT_EQ(rows[1].castka, Decimal());
}

TEST_F(StatementFormats, GiveTheWorkedAmountsOfGeminiAndDat)
{
    // The second line is empty and still gives a row with zeros, because this format makes a row
    // of a line whatever it holds.
    const QByteArray gemini = line({{50, "12345"}, {159, "1 234.50"}, {178, "D"}}) + "\r\n\r\n";
    const std::vector<StatementRow> geminiRows = read("gem_intb", gemini);
    ASSERT_EQ(geminiRows.size(), 2u);
    // The field has no sign; the D at position 178 turns 1 234.50 into a debit.
    EXPECT_EQ(geminiRows[0].castka, -1234.5_d);
    // The statement number is the last three digits of the field: 12345 gives 345.
    EXPECT_EQ(geminiRows[0].c_vypisu, 345);
    EXPECT_EQ(geminiRows[1].vs, 0);

    // The two lines carry the same day in two forms, 05032024 and 05.03.24, and differ in
    // direction: 11 is a credit, 12 a debit.
    const QByteArray credit = line({{55, "0000012345,67"}, {84, "05032024"}, {192, "11"}});
    const QByteArray debit = line({{55, "0000012345,67"}, {84, "05.03.24"}, {192, "12"}});
    // 31 February does not exist. The date comes out null, but the line is kept as a row and not
    // refused.
    const QByteArray badDate = line({{55, "0000000001,00"}, {84, "31.02.24"}});
    // The last line has no line end and must be read all the same.
    const std::vector<StatementRow> dat = read("cs_dat", credit + "\n" + debit + "\r\n" + badDate);
    ASSERT_EQ(dat.size(), 3u);
    EXPECT_EQ(dat[0].castka, 12345.67_d);
    EXPECT_EQ(dat[1].castka, -12345.67_d);
    EXPECT_EQ(dat[0].d_vypisu, QDate(2024, 3, 5));
    EXPECT_EQ(dat[1].d_vypisu, QDate(2024, 3, 5));
    EXPECT_EQ(dat[2].d_vypisu, QDate());
    // Nothing in these bytes holds 800, so the bank code comes from the reader and not from the
    // line.
    EXPECT_EQ(dat[0].kl_banka, 800);
}

// The table of movements starts after the line "Datum splatnosti". Without that line the reader
// still answers true and gives the head.
TEST_F(StatementFormats, OfCsvKeepTheHeadAloneWithoutATableAndNeverCutASymbol)
{
    const QString noTable = QString::fromUtf8("\"Číslo účtu\";\"19-123/0800\"\r\n\"Název\";\"x\"\r\n");
    // The content is encoded because the reader knows the lines by their accented Czech names,
    // which in UTF-8 would be other bytes.
    const std::vector<StatementRow> head = read("cs_csv", encode(noTable, CodePage::Windows1250));
    ASSERT_EQ(head.size(), 1u);
    EXPECT_TRUE(head[0].hlavicka);

    // The ninth field is the variable symbol, here with twelve digits, more than the ten of a
    // symbol.
    const QByteArray table = "\"Datum splatnosti\"\r\n"
                             "\"20240315\";\"Platba\";\"\";\"100,00\";\"CZK\";\"\";\"\";\"\";\"123456789012\"\r\n"
                             "\"15.03.2024\";\"Odmítnutí inkasa\"\r\n"
                             "\r\n";
    const std::vector<StatementRow> rows = read("cs_csv", encode(QString::fromUtf8(table), CodePage::Windows1250));
    // The head comes first even though no account or balance line precedes the table, so the
    // movements start at index 1.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].c_vypisu, 3);
    // The overlong symbol becomes 0 as a whole. Keeping ten of its digits would give a symbol that
    // looks real and belongs to another payment.
    EXPECT_EQ(rows[1].vs, 0);
    EXPECT_EQ(rows[1].text2, "Platba");
    EXPECT_EQ(rows[2].vs, 0);
}

// A movement takes its currency and date from the 01 record before it, and the 03 record writes
// the closing balance back into that head's row.
TEST_F(StatementFormats, OfRecords01To03GiveTheAccountCurrencyAndTheCounterAccount)
{
    // Twenty-five empty fields, so that `join` puts the commas at their places and the indexes
    // below are the field numbers less one.
    QStringList movement(25);
    movement[0] = "02";
    // The prefix and the base number run together: the last ten digits are the base, so this is
    // 19-1234567890.
    movement[4] = "191234567890";
    movement[5] = "030000";
    movement[7] = "10.00";
    // Code 04 makes the movement a debit; the tests below use 02 for a credit.
    movement[14] = "04";
    // The account name holds a comma inside quotes. Splitting there would shift the date, number
    // and balance by one field.
    const QString content = QString::fromUtf8("02,,,,,,,5\r\n01,1,\"Účet, hlavní\",01.06.24,7,100.00,-,EUR\r\n")
                            + movement.join(u',') + "\r\n03,1,90.00,-\r\n";
    const std::vector<StatementRow> rows = read("cb_dsk", encode(content, CodePage::Windows1250));
    ASSERT_EQ(rows.size(), 3u);
    // The first movement stands before any 01 record, so it has no currency, yet its amount of 5
    // is read.
    EXPECT_EQ(rows[0].mena, "");
    EXPECT_EQ(rows[0].castka, 5_d);
    EXPECT_EQ(rows[1].menauctu, "EUR");
    EXPECT_EQ(rows[1].pocatek, -100_d);
    // The closing balance is taken as the 03 record states it. It is not computed: -100 and a
    // debit of 10 would give -110.
    EXPECT_EQ(rows[1].konec, -90_d);
    EXPECT_EQ(rows[2].mena, "EUR");
    EXPECT_EQ(rows[2].castka, -10_d);
    // The bank is the first four characters of 030000.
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
        {"kb_km", {{"kb_best", 0}, {"gem_intb", 1}, {"cs_dat", 1}, {"cs_csv", 0}, {"cb_dsk", 0}}},
        {"kb_best", {{"kb_km", 0}, {"gem_intb", 1}, {"cs_dat", 1}, {"cs_csv", 0}, {"cb_dsk", 0}}},
        {"gem_intb", {{"kb_km", 0}, {"kb_best", 0}, {"cs_dat", 0}, {"cs_csv", 0}, {"cb_dsk", 0}}},
        {"cs_dat", {{"kb_km", 0}, {"kb_best", 0}, {"gem_intb", 1}, {"cs_csv", 0}, {"cb_dsk", 0}}},
        {"cs_csv", {{"kb_km", 0}, {"kb_best", 0}, {"gem_intb", 1}, {"cs_dat", 1}, {"cb_dsk", 0}}},
        {"cb_dsk", {{"kb_km", 0}, {"kb_best", 0}, {"gem_intb", 1}, {"cs_dat", 1}, {"cs_csv", 0}}},
    };
    // The outer name is the format that the file is written in, the inner one the reader let loose
    // on it. The file is written once and read by the five others in turn.
    for (const auto& [written, lines] : refusedLine) {
        runPython(readFile("dormant/bank/statement_writer.py"), folder.path(), {written, path(), "1"});
        // Inside this loop `line` is the expected number and hides the function of that name.
        for (const auto& [format, line] : lines) {
            const std::string pair = written.toStdString() + " read by " + format.toStdString();
            ZBanky statement;
            statement.imp_soubor = path();
            const bool read = (statement.*readers.at(format))();
            // A reader may answer true for a foreign file in which it refuses nothing, but then
            // the statement must hold no movement to credit.
            EXPECT_FALSE(read && statement.hasMovement()) << pair;
            EXPECT_EQ(statement.refusal ? statement.refusal->line : 0, line) << pair;
            // Ties the answer to the refusal: true exactly where no line is refused.
            EXPECT_EQ(read, line == 0) << pair;
            if (line != 0)
                EXPECT_TRUE(statement.rows.empty()) << pair;
        }
    }
}

// The two versions of a statement differ in one place that holds a number, so a refusal of the
// second can be laid to that place.
TEST_F(StatementFormats, RefuseALineWhoseNumbersHoldAnythingButDigitsBlanksSignsAndMarks)
{
    const struct
    {
        const char* reader;
        // Also shows what must still pass: blanks around a number, a no-break space or a mark
        // between thousands, a leading sign. The literal with \xA0 is split in two because the
        // digits after it would otherwise be read as part of the escape.
        QByteArray sound;
        QByteArray foreign; ///< the same with something else where the format reads a number
        // Counted from 1 in the file, not among the rows: the CSV and the cb_dsk case fail on
        // their second line.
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
        {"cs_dat", line({{55, "0000012345,67"}, {112, "20"}}), line({{55, "0000012345,67"}, {112, "20/24"}}), 1},
        {"cs_csv", "\"Datum splatnosti\"\r\n\"20240315\";\"\";\"\";\"-1.234,50\";\"\";\"\";\"\";\"\";\" 20 \"",
         "\"Datum splatnosti\"\r\n\"20240315\";\"\";\"\";\"-1.234,50\";\"\";\"\";\"\";\"\";\"VS20\"", 2},
        {"cb_dsk", "01,1,x,01.06.24,7,100.00,-,CZK\r\n02,,,,,0300,,\"1,234.50\"",
         "01,1,x,01.06.24,7,100.00,-,CZK\r\n02,,,,,0300,,1.234 Kč", 2},
    };
    for (const auto& test : cases) {
        // The sound version has to yield money first. Otherwise the refusal below could come from
        // another flaw in the bytes and prove nothing.
        const std::vector<StatementRow> rows = read(test.reader, test.sound + "\r\n");
        // Looks at all the rows because the head of cs_csv and cb_dsk comes first and has no
        // amount of its own.
        EXPECT_TRUE(std::ranges::any_of(rows, [](const StatementRow& row) { return !row.castka.isZero(); }))
            << test.reader;
        writeFile(path(), test.foreign + "\r\n");
        ZBanky statement;
        statement.imp_soubor = path();
        EXPECT_FALSE((statement.*readers.at(test.reader))()) << test.reader;
        EXPECT_EQ(statement.refusal ? statement.refusal->line : 0, test.line) << test.reader;
        // The reason is the same text for the six formats, and users see it, so a changed wording
        // fails here.
        EXPECT_THAT(statement.refusal ? statement.refusal->reason.toStdString() : "",
                    testing::Eq("není ve formátu výpisu"));
    }
}

/// What the positions or the field of a format hold: a whole number, an amount read by `val`, or an account in the
/// banks' internal form.
enum class Holds {
    // Blanks before and after are dropped and an empty place is 0. A blank between digits, a sign
    // or a mark refuses the statement, so "1 000" never turns into 1 or 1000.
    Number,
    // With two different marks the later one is the decimal one: 1.000,50 is 1000.50. A single
    // mark before three digits, as in 1,234, could mean thousands or thousandths, so it is refused
    // and not guessed.
    Amount,
    // Sixteen characters with the digits of the base number out of order and the prefix in the
    // last six. 0896123457 000019 stands for prefix 19 and base 1234567890: the base takes the
    // places 5 to 9, 4, 10, 2, 3 and 1.
    InternalAccount,
};

/// A text in a place of a format, and what the reader makes of it; nothing when it refuses the statement.
struct Reading
{
    // UTF-16, so that the no-break space is one character whatever the encoding of the source.
    const char16_t* text;
    // Empty means that the statement must be refused, which is not the same as 0_d: an empty text
    // is a valid zero.
    std::optional<Decimal> value;
};

// Kept by kind and not by format, so that readers must agree on what a text means. In an account
// the blanks are judged twice: in the field as it stands, where "0896123457    19" fails, and in
// the base number once its digits are in order.
const std::map<Holds, std::vector<Reading>> readings = {
    {Holds::Number,
     {{u"", 0_d},
      {u"          ", 0_d},
      {u"  12", 12_d},
      {u"12  ", 12_d},
      {u" 0000012 ", 12_d},
      {u"1 000", {}},
      {u"100 200", {}},
      {u"1\u00a0000", {}},
      {u"1-2", {}},
      {u"-12", {}},
      {u"+12", {}},
      {u"12x", {}},
      {u"1.2", {}}}},
    {Holds::Amount,
     {{u"1 234.50", 1234.5_d},
      {u"1234,50", 1234.5_d},
      {u"-12,5", -12.5_d},
      {u"1 000,00", 1000_d},
      {u"1.000,50", 1000.5_d},
      {u"1,234.50", 1234.5_d},
      {u"1\u00a0234,5", 1234.5_d},
      {u"", 0_d},
      {u"- 12,50", -12.5_d},
      {u"+7", 7_d},
      {u" 0,05 ", 0.05_d},
      {u"1000,00-", {}},
      {u"1,000,000", {}},
      {u"1.2.3", {}},
      {u"10-00", {}},
      {u"1.234", {}},
      {u"1,234", {}},
      {u"12,500", {}},
      {u"1.000,000", {}},
      {u"12,5x", {}},
      {u"--5", {}},
      // Of a field N(14,2): eleven whole places, or ten and the sign.
      {u"99999999999,99", 99999999999.99_d},
      {u"-9999999999,99", -9999999999.99_d},
      {u"123456789012,00", {}},
      {u"-12345678901", {}}}},
    {Holds::InternalAccount,
     {{u"0896123457000019", 191234567890_d},
      {u"089612345700001 ", 11234567890_d},
      {u" 896123457000019", 190123456789_d},
      {u"", 0_d},
      {u"0896123457    19", {}},
      {u"08961234 7000019", {}},
      {u"089612345700001-", {}},
      // One run of digits, but its base number in the order of its digits is not one.
      {u"    123457000019", {}}}},
};

/// A place of a format: the statement that holds a text there, and what its reader made of it.
struct Place
{
    const char* reader;
    // Serves only the failure message.
    const char* what;
    Holds holds;
    // Takes the text already encoded and returns the complete file around it.
    std::function<QByteArray(const QByteArray& text)> file;
    int line;   ///< of the file, the one that holds the place
    size_t row; ///< of the rows read
    // Returns a Decimal for symbols, accounts and amounts alike, so that one comparison serves all
    // the places.
    std::function<Decimal(const StatementRow&)> read;
};

/// A statement of fixed-width lines, the last of which holds the text at the positions.
std::function<QByteArray(const QByteArray&)> atPositions(QByteArray before, QByteArray last, int from, int to)
{
    // Captured by copy, because the parameters are gone by the time the returned function is
    // called.
    return [=](const QByteArray& text) {
        QByteArray line = last;
        // A template that ends before the place is filled up with blanks, so that the replacement
        // covers the whole width.
        if (line.size() < to)
            line.resize(to, ' ');
        // The text is set to the left and padded, which overwrites the template's own value: at 62
        // to 71 an empty text leaves ten blanks and not the old symbol.
        line.replace(from - 1, to - from + 1, text.leftJustified(to - from + 1, ' ', true));
        // `leftJustified` cuts a longer text here. This check reports it, since the reader would
        // otherwise be judged on a text that was never written.
        EXPECT_LE(text.size(), to - from + 1) << text.toStdString();
        return before + line + "\r\n";
    };
}

/// A delimited statement whose "{}" is the text.
std::function<QByteArray(const QByteArray&)> inField(const char* statement)
{
    const QByteArray bytes = encode(QString::fromUtf8(statement), CodePage::Windows1250);
    // The captured bytes are const and `replace` works in place, so each call changes a copy and
    // the template keeps its "{}" for the next reading.
    return [=](const QByteArray& text) { return QByteArray(bytes).replace("{}", text); };
}

Decimal hundredths(const RowAmount& amount)
{
    // Fields in hundredths hold plain digits, so they are checked against the whole numbers: "12"
    // is 0.12 and must compare as 12.
    return Decimal(amount.hundredths());
}

Decimal account(qint64 prefix, qint64 base)
{
    // Joins the two parts into one number, with ten places for the base: prefix 19 and base
    // 1234567890 give 191234567890. A part put in the wrong field therefore changes the result.
    return Decimal(prefix * 10'000'000'000 + base);
}

// Puts each text of a kind into each place of that kind in an otherwise sound statement. The
// reader must give exactly the listed value, or refuse the file at the right line and keep no
// rows.
TEST_F(StatementFormats, ReadEachNumberAndAmountWholeOrRefuseTheStatement)
{
    // Ends with CR LF because movements follow it. Where the head is itself the line under test,
    // `chopped(2)` takes that off, as `atPositions` adds its own.
    const QByteArray kbHead = line({{1, "074"},
                                    {4, "0896123457000019"},
                                    {46, "00000000010000"},
                                    {60, "+"},
                                    {61, "00000000020000"},
                                    {75, "+"},
                                    {106, "012"},
                                    {109, "150324"}})
                              + "\r\n";
    const QByteArray kbItem = line({{1, "075"},
                                    {4, "0896123457000019"},
                                    {20, "0000000123000000"},
                                    {49, "000000010000"},
                                    {61, "2"},
                                    {62, "0000000020"},
                                    {74, "0800"}});
    const QByteArray bestHead = line({{1, "51"},
                                      {3, "000019"},
                                      {9, "0000000123"},
                                      {19, "20240315"},
                                      {27, "005"},
                                      {43, "000000000010000"},
                                      {58, "+"},
                                      {59, "000000000020000"},
                                      {74, "+"}});
    const QByteArray bestItem = line({{1, "52"},
                                      {8, "000019"},
                                      {14, "0000000123"},
                                      {30, "0000000456"},
                                      {43, "0800"},
                                      {47, "1"},
                                      {48, "CZK"},
                                      {51, "000000000010000"},
                                      {118, "0000000020"}});
    // Direction C, so that the amounts in the table keep the sign that the text gives them.
    const QByteArray gemini = line({{1, "2600"}, {50, "00012"}, {159, "100.00"}, {178, "C"}, {362, "0000000020"}});
    // Units, comma and hundredths are set apart so that a test can replace the units alone. The
    // hundredths stay 00, and "12" in the units reads as 12.
    const QByteArray dat = line({{55, "0000000100"}, {65, ","}, {66, "00"}, {112, "0000000020"}, {192, "11"}});
    // The table is left empty here: the head alone carries the opening balance.
    const char* csvHead = "\"Číslo účtu\";\"19-123/0800\"\r\n\"Počáteční zůstatek\";\"{}\"\r\n\"Datum splatnosti\"\r\n";
    const char* csvItem =
        "\"Datum splatnosti\"\r\n\"20240315\";\"Platba\";\"\";\"{}\";\"CZK\";\"\";\"\";\"\";\"20\"\r\n";
    // Fields count from 1: the ninth is the variable symbol, the eleventh the constant and the
    // twelfth the specific one.
    const auto csvSymbols = [](int field) {
        QStringList fields = {"20240315", "Platba", "", "100,00", "CZK", "", "", "", "20", "", "1", "2"};
        fields[field - 1] = "{}";
        return "\"Datum splatnosti\"\r\n\"" + fields.join("\";\"").toStdString() + "\"\r\n";
    };
    // Builds the three records 01, 02 and 03 with one field, counted from 1, open for the text.
    // The text stands in quotes, since an amount such as 1234,50 would otherwise split into two
    // fields.
    const auto dsk = [](int record, int field) {
        QStringList head = {"01", "1", "x", "01.06.24", "7", "100.00", "+", "CZK"};
        QStringList item(25);
        item[0] = "02", item[3] = "4", item[4] = "191234567890", item[5] = "0300", item[7] = "10.00";
        item[14] = "02", item[21] = "20", item[22] = "1", item[23] = "2";
        QStringList close = {"03", "1", "90.00", "+"};
        (record == 1 ? head : record == 2 ? item : close)[field - 1] = "\"{}\"";
        return (head.join(u',') + "\r\n" + item.join(u',') + "\r\n" + close.join(u',') + "\r\n").toStdString();
    };
    const std::string csvVs = csvSymbols(9), csvKs = csvSymbols(11), csvSs = csvSymbols(12);
    const std::string dskHeadAccount = dsk(1, 2), dskNumber = dsk(1, 5), dskOpening = dsk(1, 6), dskAccount = dsk(2, 4),
                      dskCounter = dsk(2, 5), dskAmount = dsk(2, 8), dskVs = dsk(2, 22), dskKs = dsk(2, 23),
                      dskSs = dsk(2, 24), dskClosing = dsk(3, 3);

    const Place places[] = {
        {"kb_km", "variable symbol", Holds::Number, atPositions(kbHead, kbItem, 62, 71), 2, 1,
         [](const StatementRow& row) { return Decimal(row.vs); }},
        {"kb_km", "amount in hundredths", Holds::Number, atPositions(kbHead, kbItem, 49, 60), 2, 1,
         [](const StatementRow& row) { return hundredths(row.castka); }},
        {"kb_km", "opening balance", Holds::Number, atPositions({}, kbHead.chopped(2), 46, 59), 1, 0,
         [](const StatementRow& row) { return hundredths(row.pocatek); }},
        {"kb_km", "client account", Holds::InternalAccount, atPositions(kbHead, kbItem, 4, 19), 2, 1,
         [](const StatementRow& row) { return account(row.kl_predc, row.kl_nucet); }},
        {"kb_km", "counter-account", Holds::InternalAccount, atPositions(kbHead, kbItem, 20, 35), 2, 1,
         [](const StatementRow& row) { return account(row.ps_predc, row.ps_nucet); }},
        {"kb_best", "variable symbol", Holds::Number, atPositions("HO\r\n" + bestHead + "\r\n", bestItem, 118, 127), 3,
         1, [](const StatementRow& row) { return Decimal(row.vs); }},
        {"kb_best", "amount in hundredths", Holds::Number, atPositions("HO\r\n" + bestHead + "\r\n", bestItem, 51, 65),
         3, 1, [](const StatementRow& row) { return hundredths(row.castka); }},
        {"kb_best", "counter-account", Holds::Number, atPositions("HO\r\n" + bestHead + "\r\n", bestItem, 30, 39), 3, 1,
         [](const StatementRow& row) { return Decimal(row.ps_nucet); }},
        {"kb_best", "closing balance", Holds::Number, atPositions("HO\r\n", bestHead, 59, 73), 2, 0,
         [](const StatementRow& row) { return hundredths(row.konec); }},
        {"gem_intb", "amount", Holds::Amount, atPositions(gemini + "\r\n", gemini, 159, 177), 2, 1,
         [](const StatementRow& row) { return row.castka.decimal(); }},
        {"gem_intb", "variable symbol", Holds::Number, atPositions(gemini + "\r\n", gemini, 362, 371), 2, 1,
         [](const StatementRow& row) { return Decimal(row.vs); }},
        {"gem_intb", "counter-account", Holds::Number, atPositions(gemini + "\r\n", gemini, 268, 277), 2, 1,
         [](const StatementRow& row) { return Decimal(row.ps_nucet); }},
        {"cs_dat", "amount in units", Holds::Number, atPositions(dat + "\r\n", dat, 55, 64), 2, 1,
         [](const StatementRow& row) { return row.castka.decimal(); }},
        {"cs_dat", "variable symbol", Holds::Number, atPositions(dat + "\r\n", dat, 112, 121), 2, 1,
         [](const StatementRow& row) { return Decimal(row.vs); }},
        {"cs_dat", "specific symbol", Holds::Number, atPositions(dat + "\r\n", dat, 132, 141), 2, 1,
         [](const StatementRow& row) { return Decimal(row.ss); }},
        {"cs_dat", "counter-account", Holds::Number, atPositions(dat + "\r\n", dat, 102, 111), 2, 1,
         [](const StatementRow& row) { return Decimal(row.ps_nucet); }},
        {"cs_csv", "opening balance", Holds::Amount, inField(csvHead), 2, 0,
         [](const StatementRow& row) { return row.pocatek.decimal(); }},
        {"cs_csv", "amount", Holds::Amount, inField(csvItem), 2, 1,
         [](const StatementRow& row) { return row.castka.decimal(); }},
        {"cs_csv", "variable symbol", Holds::Number, inField(csvVs.c_str()), 2, 1,
         [](const StatementRow& row) { return Decimal(row.vs); }},
        {"cs_csv", "constant symbol", Holds::Number, inField(csvKs.c_str()), 2, 1,
         [](const StatementRow& row) { return Decimal(row.ks); }},
        {"cs_csv", "specific symbol", Holds::Number, inField(csvSs.c_str()), 2, 1,
         [](const StatementRow& row) { return Decimal(row.ss); }},
        {"cb_dsk", "head's account", Holds::Number, inField(dskHeadAccount.c_str()), 1, 0,
         [](const StatementRow& row) { return Decimal(row.kl_nucet); }},
        {"cb_dsk", "statement number", Holds::Number, inField(dskNumber.c_str()), 1, 0,
         [](const StatementRow& row) { return Decimal(row.c_vypisu); }},
        {"cb_dsk", "opening balance", Holds::Amount, inField(dskOpening.c_str()), 1, 0,
         [](const StatementRow& row) { return row.pocatek.decimal(); }},
        {"cb_dsk", "closing balance", Holds::Amount, inField(dskClosing.c_str()), 3, 0,
         [](const StatementRow& row) { return row.konec.decimal(); }},
        {"cb_dsk", "movement's account", Holds::Number, inField(dskAccount.c_str()), 2, 1,
         [](const StatementRow& row) { return Decimal(row.kl_nucet); }},
        {"cb_dsk", "counter-account", Holds::Number, inField(dskCounter.c_str()), 2, 1,
         [](const StatementRow& row) { return account(row.ps_predc, row.ps_nucet); }},
        {"cb_dsk", "amount", Holds::Amount, inField(dskAmount.c_str()), 2, 1,
         [](const StatementRow& row) { return row.castka.decimal(); }},
        {"cb_dsk", "variable symbol", Holds::Number, inField(dskVs.c_str()), 2, 1,
         [](const StatementRow& row) { return Decimal(row.vs); }},
        {"cb_dsk", "constant symbol", Holds::Number, inField(dskKs.c_str()), 2, 1,
         [](const StatementRow& row) { return Decimal(row.ks); }},
        {"cb_dsk", "specific symbol", Holds::Number, inField(dskSs.c_str()), 2, 1,
         [](const StatementRow& row) { return Decimal(row.ss); }},
    };
    for (const Place& place : places) {
        for (const Reading& reading : readings.at(place.holds)) {
            const QString text = QString::fromUtf16(reading.text);
            const std::string label = std::string(place.reader) + " " + place.what + " \"" + text.toStdString() + "\"";
            // Encoded first, so that the no-break space takes one byte and the fixed positions
            // hold.
            writeFile(path(), place.file(encode(text, CodePage::Windows1250)));
            ZBanky statement;
            statement.imp_soubor = path();
            const bool read = (statement.*readers.at(place.reader))();
            if (!reading.value) {
                EXPECT_FALSE(read) << label;
                EXPECT_EQ(statement.refusal ? statement.refusal->line : 0, place.line) << label;
                EXPECT_EQ(statement.refusal ? statement.refusal->reason : QString(), "není ve formátu výpisu") << label;
                EXPECT_TRUE(statement.rows.empty()) << label;
                continue;
            }
            EXPECT_TRUE(read) << label;
            EXPECT_FALSE(statement.refusal) << label;
            // Fatal, because the next line indexes the row.
            ASSERT_GT(statement.rows.size(), place.row) << label;
            EXPECT_EQ(place.read(statement.rows[place.row]), *reading.value) << label;
        }
    }
}

// These fields are not whole numbers by themselves, so the strict rule above must not apply to the
// full text of them.
TEST_F(StatementFormats, KeepReadingThePartsThatTheyTakeOutOfALongerText)
{
    // The bank code is the first four characters of the field, whatever follows them; an account text is split at its
    // marks.
    QStringList movement(25);
    movement[0] = "02", movement[4] = "12", movement[5] = "0300AB 1", movement[7] = "10.00";
    // The bank field reads "0300AB 1"; the letters and the blank after the fourth character must
    // not refuse the statement.
    const std::vector<StatementRow> dsk =
        read("cb_dsk", encode("01,1,x,01.06.24,7,0,+,CZK\r\n" + movement.join(u',') + "\r\n", CodePage::Windows1250));
    ASSERT_EQ(dsk.size(), 2u);
    EXPECT_EQ(dsk[1].ps_banka, 300);
    const std::vector<StatementRow> csv =
        read("cs_csv", "\"Datum splatnosti\"\r\n\"20240315\";\"Platba\";\" 19-123/0800 k\";\"1,00\"\r\n");
    ASSERT_EQ(csv.size(), 2u);
    EXPECT_EQ(std::tuple(csv[1].ps_predc, csv[1].ps_nucet, csv[1].ps_banka), std::tuple(19, 123LL, qint16(800)));
}

TEST_F(StatementFormats, EndALineOnceWhereItsCrAndLfFallInTwoReadings)
{
    // The file is read in pieces of 64 KiB: the fifteenth line ends with the last byte of the first one.
    QByteArray content;
    // Fifteen lines of 4096 bytes make 61440. The 4095 blanks after them bring the count to 65535,
    // so the next CR is byte 65536, the last of the first piece, and its LF opens the second.
    for (int number = 0; number < 15; ++number)
        content += QByteArray(4094, ' ') + "\r\n";
    content += QByteArray(4095, ' ') + "\r\n" + line({{55, "0000000001,00"}}) + "\r\n";
    // Guards the set-up: if a length above changes, the pair no longer straddles the pieces and
    // the test would pass without testing it.
    ASSERT_EQ(content.indexOf("\r\n", 65530), 65535);
    const std::vector<StatementRow> rows = read("cs_dat", content);
    // Sixteen blank lines and one with an amount. An LF taken as a line end of its own would add
    // an eighteenth row.
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_EQ(rows.back().castka, 1_d);
}

/// A statement of the format as the independent writer writes it, each line ended by CR LF, and the rows that it gives.
struct Written
{
    QByteArray content;
    QStringList rows;
};

// Covers the byte 0x1A, which DOS programs put at the end of a text file. It ends the statement
// when nothing but line ends and more such bytes follow, and is an ordinary byte otherwise.
class DosEndOfFile : public StatementFormats
{
protected:
    Written written(const QString& format)
    {
        // The rows are taken first because the script makes the file that the return statement
        // then reads.
        const QStringList rows =
            runPython(readFile("dormant/bank/statement_writer.py"), folder.path(), {format, path(), "1"}).split(u'\n');
        return {readFile(path()), rows};
    }

    /// The reader run over the bytes, which keeps its refusal.
    ZBanky readBack(const QString& format, const QByteArray& content)
    {
        writeFile(path(), content);
        ZBanky statement;
        // The answer is dropped on purpose: the callers look at the refusal, rows and digest of
        // the returned statement.
        statement.imp_soubor = path();
        (statement.*readers.at(format))();
        return statement;
    }

    // This overload hides the free function of the same name inside the class, which is why the
    // call for a single row is qualified.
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

        // Takes off the last CR LF, so that the byte can stand directly behind the text of the
        // last line.
        const QByteArray lastLineOpen = content.chopped(2);
        // Covers several end bytes with line ends between them, a last line without its own line
        // end, and a blank line before the byte.
        for (const QByteArray& ended : {content + "\x1a\r\n\x1a\x1a\r\n", lastLineOpen + "\x1a",
                                        lastLineOpen + "\x1a\r\n", content + "\r\n\x1a"}) {
            // The last eight bytes in hex, since control characters would not show in a message.
            const std::string variant = format.toStdString() + " ending " + ended.right(8).toHex(' ').toStdString();
            const ZBanky statement = readBack(format, ended);
            EXPECT_FALSE(statement.refusal) << variant;
            // Compared with the same bytes cut at the first 0x1A and not with the writer's rows:
            // the extra blank line of the last variant may itself count as a row.
            const ZBanky without = readBack(format, ended.left(ended.indexOf('\x1a')));
            // Two empty lists would be equal as well, so the cut file must give rows.
            ASSERT_FALSE(without.rows.empty()) << variant;
            EXPECT_EQ(described(statement), described(without)) << variant;
            // The claim of a credited statement compares the lines as they read, so it is the same statement.
            EXPECT_EQ(statement.digest, without.digest) << variant;
            // As the import compares a claimed file again, of every line: the BEST statement reads none after its end.
            if (format != "kb_best")
                EXPECT_EQ(ZBanky::digestOf(path()), without.digest) << variant;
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
        // The writer ends its lines with CR LF, so this is the number of lines and what is
        // appended starts on the next one.
        const int lines = int(content.count("\r\n"));
        const qsizetype firstEnd = content.indexOf("\r\n") + 2;
        const struct
        {
            // The byte is followed in turn by the rest of the statement, by an x on its own line,
            // and by an x two lines further on.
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
            // These two refuse at the line of the byte and drop the rows read before it, so there
            // is nothing more to compare.
            if (checkEveryLine.contains(format)) {
                EXPECT_EQ(statement.refusal ? statement.refusal->line : 0, test.line) << variant;
                EXPECT_TRUE(statement.rows.empty()) << variant;
                continue;
            }
            EXPECT_FALSE(statement.refusal) << variant;
            // The writer's rows must come first and unchanged; whatever the additions make can
            // only follow them.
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
    // Fifteen lines of 4096 bytes and one of 4095 make 65535, so a byte appended here is the last
    // of the first piece. Whether it ends the file shows only in what comes after.
    lines += QByteArray(4093, ' ') + "\r\n";
    ASSERT_EQ(lines.size(), 65535);
    const QByteArray sound = line({{55, "0000000001,00"}}) + "\r\n";
    // 80000 bytes, more than a whole piece, so looking into just the next piece cannot settle
    // whether anything follows.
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
            EXPECT_EQ(statement.rows[statement.rows.size() - 1].castka, 1_d);
    }
}

// The three bytes are the UTF-8 mark. The digest must not change either, or the same statement
// saved with the mark would pass for a new one.
TEST_F(DosEndOfFile, ReadAFileThatBeginsWithAByteOrderMarkAsOneWithout)
{
    for (const auto& [format, reader] : readers) {
        const auto [content, expected] = written(format);
        const ZBanky without = readBack(format, content);
        const ZBanky marked = readBack(format, "\xef\xbb\xbf" + content);
        EXPECT_FALSE(marked.refusal) << format.toStdString();
        EXPECT_EQ(described(marked), expected) << format.toStdString();
        EXPECT_EQ(marked.digest, without.digest) << format.toStdString();
        // Only at the start of the file: elsewhere the bytes are part of their line.
        const qsizetype firstEnd = content.indexOf("\r\n") + 2;
        // The same bytes at the start of the second line; only the digest is compared, as what a
        // reader makes of such a line differs by format.
        const ZBanky inside = readBack(format, content.left(firstEnd) + "\xef\xbb\xbf" + content.mid(firstEnd));
        EXPECT_NE(inside.digest, without.digest) << format.toStdString();
    }
}

// The sign takes one of the places, so a negative amount may have one whole digit fewer. The
// readers must count a sign that comes from another field as well.
TEST_F(StatementFormats, RefuseAnAmountInHundredthsThatItsFieldCannotHold)
{
    // N(14,2): 99,999,999,999.99 at most, or -9,999,999,999.99 with the sign.
    const struct
    {
        const char* reader;
        QByteArray before; ///< the lines before the one that holds the amount
        // With "-" or direction D the largest has ten whole digits: 00999999999999 hundredths is
        // 9999999999.99.
        QByteArray largest;
        // For gem_intb this is 99999999999.99, which would fit as a credit; the D makes it
        // negative and too wide.
        QByteArray tooWide;
        int line;
        // Negates the debits, so that the check below can compare with positive limits.
        std::function<Decimal(const StatementRow&)> read;
    } cases[] = {
        {"kb_km", "", line({{1, "074"}, {46, "09999999999999"}, {60, "+"}}),
         line({{1, "074"}, {46, "12345678901200"}, {60, "+"}}), 1,
         [](const StatementRow& row) { return row.pocatek.decimal(); }},
        {"kb_km", "", line({{1, "074"}, {61, "00999999999999"}, {75, "-"}}),
         line({{1, "074"}, {61, "01000000000000"}, {75, "-"}}), 1,
         [](const StatementRow& row) { return -row.konec.decimal(); }},
        {"kb_best", "HO\r\n", line({{1, "51"}, {43, "009999999999999"}, {58, "+"}}),
         line({{1, "51"}, {43, "010000000000000"}, {58, "+"}}), 2,
         [](const StatementRow& row) { return row.pocatek.decimal(); }},
        {"kb_best", line({{1, "51"}}) + "\r\n", line({{1, "52"}, {47, "1"}, {51, "009999999999999"}}),
         line({{1, "52"}, {47, "1"}, {51, "999999999999999"}}), 2,
         [](const StatementRow& row) { return row.castka.decimal(); }},
        {"gem_intb", "", line({{159, "9999999999.99"}, {178, "D"}}), line({{159, "99999999999.99"}, {178, "D"}}), 1,
         [](const StatementRow& row) { return -row.castka.decimal(); }},
    };
    for (const auto& test : cases) {
        // The last row holds the amount under test, whether it is a head or a movement with a line
        // before it.
        const std::vector<StatementRow> rows = read(test.reader, test.before + test.largest + "\r\n");
        ASSERT_FALSE(rows.empty()) << test.reader;
        EXPECT_THAT(test.read(rows.back()), testing::AnyOf(99999999999.99_d, 9999999999.99_d)) << test.reader;
        writeFile(path(), test.before + test.tooWide + "\r\n");
        ZBanky statement;
        statement.imp_soubor = path();
        EXPECT_FALSE((statement.*readers.at(test.reader))()) << test.reader;
        EXPECT_EQ(statement.refusal ? statement.refusal->line : 0, test.line) << test.reader;
        EXPECT_TRUE(statement.rows.empty()) << test.reader;
    }
}

TEST_F(StatementFormats, ReadADatAmountAsTwoRunsOfDigitsSignedByItsDirection)
{
    // Position 65, between the two runs, is left blank: the reader does not need a comma there.
    const auto dat = [](const QByteArray& units, const QByteArray& hundredths, const QByteArray& direction) {
        return line({{55, units}, {66, hundredths}, {112, "20"}, {192, direction}}) + "\r\n";
    };
    EXPECT_EQ(read("cs_dat", dat("0000000100", "50", "11")).front().castka, 100.5_d);
    EXPECT_EQ(read("cs_dat", dat("0000000100", "50", "12")).front().castka, -100.5_d);
    // " 5" is five hundredths and not fifty, because the two positions are read as a number of
    // their own.
    EXPECT_EQ(read("cs_dat", dat("       100", " 5", "11")).front().castka, 100.05_d);
    EXPECT_EQ(read("cs_dat", dat("9999999999", "99", "12")).front().castka, -9999999999.99_d);
    // A sign or mark in either run, or a blank between digits, refuses the line, since the
    // direction alone gives the sign.
    for (const auto& [units, hundredths] :
         std::initializer_list<std::pair<QByteArray, QByteArray>>{{"-000000100", "50"},
                                                                  {"+000000100", "50"},
                                                                  {"0000000100", ",5"},
                                                                  {"0000000100", ".5"},
                                                                  {"0000000100", "-5"},
                                                                  {"00000001,0", "00"},
                                                                  {"000 000100", "50"}}) {
        writeFile(path(), dat(units, hundredths, "11"));
        ZBanky statement;
        statement.imp_soubor = path();
        EXPECT_FALSE(statement.cs_dat()) << units.toStdString() << "|" << hundredths.toStdString();
        EXPECT_EQ(statement.refusal ? statement.refusal->line : 0, 1) << units.toStdString();
    }
}

TEST_F(StatementFormats, AnswerFalseForAFileThatIsMissingOrEmpty)
{
    // No file name is set yet; the reader must answer false and not throw.
    ZBanky statement;
    EXPECT_FALSE(statement.cs_dat());
    // The name is set now, but nothing has been written to it.
    statement.imp_soubor = path();
    EXPECT_FALSE(statement.cs_csv());
    // The file exists from here on, with no bytes in it.
    writeFile(path(), {});
    for (const auto& [format, reader] : readers)
        EXPECT_FALSE((statement.*reader)()) << format.toStdString();
    // One statement went through all the calls above, so this shows that none of them left a row
    // behind.
    EXPECT_TRUE(statement.rows.empty());
}

} // namespace
} // namespace kovanta::bank
