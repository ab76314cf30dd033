// How a read statement keeps its rows: every row as it was read, in its place, and equal movements once.
#include "data/cursor.h"
#include "data/data_session.h"
#include "dormant/bank/statement.h"
#include "dormant/bank/statement_import.h"
#include "platform/files/files.h"
#include "platform/text/code_page.h"
#include "support/memory.h"
#include "support/office.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace kovanta::bank {
namespace {

StatementRow movement(qint64 vs, qint64 hundredths, const QString& text = {})
{
    StatementRow row;
    row.vs = vs;
    row.castka = RowAmount::fromHundredths(hundredths);
    row.text1 = text;
    return row;
}

/// The rows of the store, read by place and by going through them.
std::pair<std::vector<StatementRow>, std::vector<StatementRow>> readBack(const StatementRows& rows)
{
    std::vector<StatementRow> byPlace;
    for (size_t at = 0; at < rows.size(); ++at)
        byPlace.push_back(rows[at]);
    return {byPlace, {rows.begin(), rows.end()}};
}

TEST(StatementRows, GiveBackEveryRowInItsPlaceAndKeepEqualMovementsOnce)
{
    StatementRow head;
    head.hlavicka = true;
    head.kl_ucet = "19-123456789/0800";
    head.kl_predc = 19;
    head.kl_nucet = 123456789;
    head.kl_banka = 800;
    head.pocatek = RowAmount::fromHundredths(-12345);
    head.konec = RowAmount::fromHundredths(99'999'999'999'99);
    head.kl_nazev = "Dopravní služby";
    head.menauctu = "EUR";
    head.d_vypisu = QDate(1999, 12, 31);
    head.c_vypisu = 99999;
    StatementRow blank;
    blank.kl_banka = 800;
    StatementRow full = movement(9'999'999'999, -1, "Úhrada faktury");
    full.storno = true;
    full.ks = 9999;
    full.ss = 1;
    full.mena = "CZK";
    full.text2 = QString(30, u'ž');
    full.ps_ucet = "19-1234567890/0300";
    full.ps_predc = 19;
    full.ps_nucet = 1234567890;
    full.ps_banka = 300;
    full.d_vypisu = QDate(2024, 2, 29);

    // Two equal heads stay two rows of their own; equal movements of a stretch share their bytes, wherever they are.
    const std::vector<StatementRow> expected = [&] {
        std::vector<StatementRow> rows = {head, head, blank, blank, blank, full, movement(1, 100), blank};
        rows.insert(rows.end(), 1000, blank);
        rows.insert(rows.end(), {full, full, movement(1, 100), head});
        return rows;
    }();
    StatementRows rows;
    for (const StatementRow& row : expected)
        rows.push_back(row);
    ASSERT_EQ(rows.size(), expected.size());
    const auto [byPlace, inSequence] = readBack(rows);
    EXPECT_EQ(byPlace, expected);
    EXPECT_EQ(inSequence, expected);
    // head, head, blank, full, movement, head.
    EXPECT_EQ(rows.keptRows(), 6u);

    // A copy keeps its rows when the other one changes.
    const StatementRows copy = rows;
    StatementRow completed = head;
    completed.konec = RowAmount::fromHundredths(1);
    rows.set(1, completed);
    rows.set(expected.size() - 1, completed);
    EXPECT_EQ(readBack(copy).first, expected);
    EXPECT_EQ(rows[0], head);
    EXPECT_EQ(rows[1], completed);
    EXPECT_EQ(rows[expected.size() - 1], completed);
    EXPECT_EQ(rows[2], blank);

    // Dropped rows leave the others as they were; the rows after them keep bytes of their own.
    rows.truncate(500);
    ASSERT_EQ(rows.size(), 500u);
    EXPECT_EQ(rows[499], blank);
    rows.push_back(blank);
    rows.push_back(full);
    EXPECT_EQ(rows.keptRows(), 7u);
    std::vector<StatementRow> shortened(expected.begin(), expected.begin() + 501);
    shortened[1] = completed;
    shortened.push_back(full);
    EXPECT_EQ(readBack(rows).first, shortened);
    EXPECT_EQ(readBack(rows).second, shortened);
    rows.truncate(0);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(rows.begin(), rows.end());
}

TEST(StatementRows, KeepTextsThatManyRowsHoldAndThoseThatAreEachRowsOwn)
{
    StatementRows rows;
    std::vector<StatementRow> expected;
    for (int number = 0; number < 3000; ++number) {
        // More texts of their own than are kept once for all rows, among one that every row repeats.
        StatementRow row = movement(number + 1, number, "Platba " + QString::number(number));
        row.mena = "CZK";
        expected.push_back(row);
        rows.push_back(row);
    }
    EXPECT_EQ(readBack(rows).first, expected);
}

class StatementFileRows : public testing::Test
{
protected:
    ZBanky read(bool (ZBanky::*reader)(), const QByteArray& content)
    {
        writeFile(folder.filePath("VYPIS.TXT"), content);
        ZBanky statement;
        statement.imp_soubor = folder.filePath("VYPIS.TXT");
        EXPECT_TRUE((statement.*reader)());
        return statement;
    }

    QTemporaryDir folder;
};

// A statement of a few movements among many empty lines keeps a row for each line as before, and the empty ones
// take no room of their own.
TEST_F(StatementFileRows, OfEmptyLinesAreEachARowAndTogetherACount)
{
    const QByteArray payment = encode(QString("\"20240315\";\"Platba\";\"\";\"1 210,00\";\"CZK\";\"\";\"\";\"\";\"7\""),
                                      CodePage::Windows1250);
    const QByteArray content =
        encode(QString("\"Číslo účtu\";\"19-123456789/0800\"\r\n\"Datum splatnosti\"\r\n"), CodePage::Windows1250)
        + QByteArray("\r\n").repeated(20000) + payment + "\r\n" + QByteArray("\n").repeated(30000) + payment + "\r\n"
        + payment + "\r\n";
    const ZBanky statement = read(&ZBanky::cs_csv, content);

    StatementRow blank;
    blank.kl_ucet = "19-123456789/0800";
    blank.kl_predc = 19;
    blank.kl_nucet = 123456789;
    blank.kl_banka = 800;
    StatementRow head = blank;
    head.hlavicka = true;
    StatementRow paid = blank;
    paid.d_vypisu = QDate(2024, 3, 15);
    paid.c_vypisu = 3;
    paid.castka = RowAmount::fromHundredths(121000);
    paid.mena = "CZK";
    paid.text2 = "Platba";
    paid.vs = 7;
    std::vector<StatementRow> expected = {head};
    expected.insert(expected.end(), 20000, blank);
    expected.push_back(paid);
    expected.insert(expected.end(), 30000, blank);
    expected.insert(expected.end(), 2, paid);
    EXPECT_EQ(std::vector<StatementRow>(statement.rows.begin(), statement.rows.end()), expected);
    EXPECT_EQ(statement.rows[20001], paid);
    EXPECT_EQ(statement.rows[50001], blank);
    // The head, the two payments, and an empty row for each stretch of rows.
    EXPECT_EQ(statement.rows.keptRows(), 3 + (expected.size() + StatementRows::stretch - 1) / StatementRows::stretch);
    EXPECT_TRUE(statement.hasMovement());

    // The DAT statement's empty lines hold the bank code of every row, and no client account.
    const QByteArray dat = QByteArray("\r\n").repeated(1000) + QByteArray(300, ' ') + "\r\n"
                           + QByteArray("0000190123456789") + "\r\n" + QByteArray("\r\n").repeated(1000);
    const ZBanky fixed = read(&ZBanky::cs_dat, dat);
    StatementRow empty;
    empty.kl_banka = 800;
    StatementRow client = empty;
    client.kl_predc = 19;
    client.kl_nucet = 123456789;
    client.kl_ucet = "19-123456-789/0800";
    expected.assign(1001, empty);
    expected.push_back(client);
    expected.insert(expected.end(), 1000, empty);
    EXPECT_EQ(std::vector<StatementRow>(fixed.rows.begin(), fixed.rows.end()), expected);
    // A line of blanks reads as an empty one.
    EXPECT_EQ(fixed.rows.keptRows(), 2u);
}

// Lines of one character make rows that differ from the row before them and repeat those a few lines back: each row
// takes a byte or so. Short lines that are all different, each with the account text of its numbers, take a few bytes.
// Both well within three times their lines.
TEST_F(StatementFileRows, OfShortLinesTakeLittleMoreThanTheirLines)
{
    const QByteArray cycle = "1\n2\n3\n4\n5\n6\n7\n8\n9\n0\n";
    const QByteArray withEmpty = "\n1\n\n2\n\n3\n\n4\n";
    const QByteArray withTwoEmpty = "\n\n1\n\n\n2\n";
    QByteArray numbered;
    for (int number = 0; number < 100'000; ++number)
        numbered += QByteArray::number(number) + "\n";
    for (const QByteArray& pattern : {cycle, withEmpty, withTwoEmpty, numbered}) {
        const QByteArray content = pattern.repeated(int((2 << 20) / pattern.size()) + 1);
        const QList<QByteArray> last = pattern.chopped(1).split('\n');
        const size_t lines = size_t(content.count('\n'));
        peakMemorySinceLastCall();
        const qint64 before = peakMemorySinceLastCall();
        const ZBanky statement = read(&ZBanky::cs_dat, content);
        const qint64 grown = peakMemorySinceLastCall() - before;
        EXPECT_LT(grown, 2 * content.size()) << pattern.left(20).toStdString();
        ASSERT_EQ(statement.rows.size(), lines);
        for (qsizetype line = 0; line < last.size(); ++line) {
            const StatementRow row = statement.rows[lines - size_t(last.size() - line)];
            EXPECT_EQ(row.kl_predc, last[line].toInt()) << line;
            EXPECT_EQ(row.kl_ucet, accountText(last[line].toInt(), 0, 800)) << line;
            EXPECT_EQ(row.kl_banka, 800);
        }
    }
}

class StatementCursor : public OfficeTest
{
};

// A search goes through the rows on every processor at once: each row is read as itself however the reads of other
// rows fall between.
TEST_F(StatementCursor, IsSoughtOnAllProcessorsAsEachRowReads)
{
    StatementRows rows;
    for (int number = 0; number < 60000; ++number)
        rows.push_back(movement(number, 100, "Platba " + QString::number(number)));
    DataSession session(db);
    Cursor& cursor = openStatementCursor(session, rows);
    for (const QString sought : {"platba 4999", "platba 12", "platba 5999"}) {
        cursor.setSearch({"text1", "vs"}, sought);
        QStringList expected;
        for (int number = 0; number < 60000; ++number)
            if (("platba " + QString::number(number)).startsWith(sought))
                expected << "Platba " + QString::number(number);
        QStringList shown;
        for (int position = 0; position < cursor.size(); ++position)
            shown << cursor[position].text("text1");
        EXPECT_EQ(shown, expected) << sought.toStdString();
    }
}

} // namespace
} // namespace kovanta::bank
