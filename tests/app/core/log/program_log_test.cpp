/*
 * Checks the program log in both directions: the bytes it appends to chyby.!!! and the rows it
 * adds to an optional table, then how logEntries() turns the text back into rows. An answer is
 * written after its entry and belongs to the one before it, so the order of the calls decides
 * which entry gets it.
 */
#include "app/core/log/program_log.h"

#include "app/core/log/log_reader.h"
#include "platform/files/files.h"
#include "support/judges.h"
#include "support/office.h"

namespace kovanta {
namespace {

class ProgramLogTest : public OfficeTest
{
protected:
    QByteArray written() const { return readFile(context.paths.resolve("chyby.!!!")); }

    ProgramLog log{context};
};

TEST_F(ProgramLogTest, WritesFixedPositionsInWindows1250)
{
    context.tq.chyba(-5, "Dva\r\nřádky");
    log.writeAnswer(false);
    // The line break inside the message becomes a blank, so the entry stays on one line. The
    // literals are split after hex escapes because a following letter such as d or e would be read
    // as another digit.
    EXPECT_EQ(written(), "\r\n05.03.2024-09:30:00 Chyba:   -5 - Dva \xF8\xE1"
                         "dky PROGRAM: Hl\xE1\x9A"
                         "en\xED nep\xF8"
                         "ed\xE1no\r\n05.03.2024-09:30:00 PROGRAM UKON\xC8"
                         "EN");
}

TEST_F(ProgramLogTest, AlsoFillsATableThatTheOfficeHasPutThere)
{
    const QString table = context.paths.data("CHYBY.dbf");
    pythonOutput("import dbf, sys\n"
                 "dbf.Table(sys.argv[1], 'datum T; cislo N(5,0); text M; program C(5); uzivatel I; jine L',\n"
                 "          dbf_type='vfp', codepage='cp1250')",
                 {table});
    log.write({30, "Selhání", "query.cpp"});
    log.write({-1, "Další", "x"});
    // The program name is cut to the five characters of its column, query.cpp to query, and the
    // column jine, which gets no value, stays null.
    EXPECT_EQ(pythonOutput("import dbfread, sys\n"
                           "for row in dbfread.DBF(sys.argv[1]): print(*row.values())",
                           {table})
                  .trimmed(),
              "2024-03-05 09:30:00 30 Selhání query 1 None\n2024-03-05 09:30:00 -1 Další x 1 None");
}

TEST_F(ProgramLogTest, IsReadBackEntryByEntry)
{
    // Longer than the 250 characters that come back, and left without an answer, which reads as
    // state 0; yes reads as 1 and no as 2.
    log.write({0, QString(300, u'ž')});
    log.write({30, "Selhání", "query.cpp/7/"}, {"Datasession = 1: A", "Datasession = 2: B"});
    log.writeAnswer(true);
    log.write({1234567, "Konec"});
    log.writeAnswer(false);

    const Rows entries = logEntries(written());
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].text("hlaseni"), QString(250, u'ž'));
    EXPECT_EQ(entries[0].integer("stav"), 0);
    EXPECT_EQ(entries[1].date("datum"), QDate(2024, 3, 5));
    EXPECT_EQ(entries[1].text("cas"), "09:30:00");
    EXPECT_EQ(entries[1].integer("chyba"), 30);
    EXPECT_EQ(entries[1].text("program"), "query.cpp/7/");
    EXPECT_EQ(entries[1].text("info"), "Datasession = 1: A\nDatasession = 2: B");
    EXPECT_EQ(entries[1].integer("stav"), 1);
    EXPECT_EQ(entries[2].text("hlaseni"), "Konec");
    EXPECT_EQ(entries[2].integer("stav"), 2);
}

TEST_F(ProgramLogTest, ReadingTellsEveryLineOfTheCountThatTheFileHas)
{
    struct Told : Progress
    {
        void show(int percent, const QString& text) override { lines.append(QString("%1 %2").arg(percent).arg(text)); }
        QStringList lines;
    };
    // Both files have three lines: CRLF, LF and CR each end one, a break at the very end opens no
    // fourth, and a last line without a break still counts.
    for (const QByteArray& file : {QByteArray("a\r\nb PROGRAM: x\r\nc\r\n"), QByteArray("a\nb PROGRAM: x\rc")}) {
        Told told;
        EXPECT_EQ(logEntries(file, &told).size(), 1);
        EXPECT_EQ(told.lines, (QStringList{"33 Načítám řádek č. 1 z 3", "66 Načítám řádek č. 2 z 3",
                                           "100 Načítám řádek č. 3 z 3"}));
    }
}

} // namespace
} // namespace kovanta
