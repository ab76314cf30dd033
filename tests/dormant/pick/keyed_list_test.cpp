/*
 * Drives the pick list (fm_vyber) and the code list editor (tq_cis) over three small tables that
 * differ in their key: a text code, a date, and a numeric id beside an EAN. Each test opens a
 * table in the data session, scripts the prompts and the dialog, and only then calls vyber or
 * editCodeList, which run the dialog. Results are checked three ways: the returned key, the rows
 * shown in the grid, and the rows stored in the database. The editor tests build on the fixture of
 * the pick tests, so both share its tables and session.
 */
#include "data/schema.h"
#include "data/table_registry.h"
#include "dormant/pick/keyed_list.h"
#include "driver/window_test.h"
#include "support/child_process.h"
#include "support/printers.h"

#include <QHeaderView>
#include <QTableView>
#include <gmock/gmock.h>

namespace kovanta::tq_proc {
namespace {

using testing::ElementsAre;

/// A code list keyed by a text code, without an id of its own, and one keyed by a date.
const Table& codes()
{
    // The static reference registers the table once, on the first call; later calls return the
    // same object.
    static const Table& table = registerTable(
        describeTable("t_kody", {Field::text("kod", 5), Field::number("pocet", 4), Field::text("nazev", 30)},
                      {{"kod", Collation::Czech, {"kod"}}}));
    return table;
}
const Table& days()
{
    static const Table& table =
        registerTable(describeTable("t_dny", {Field::date("den"), Field::logical("svatek"), Field::text("popis", 20)}));
    return table;
}
const Table& articles()
{
    static const Table& table = registerTable(describeTable(
        "t_zbozi", {Field::integer("id"), Field::text("ean", 13, "EAN"), Field::text("nazev", 30, "Název")}));
    return table;
}

/// The grid is 35 pixels wider than its columns, the key box wider than the first by what it is given, and the window
/// no wider than it needs beside them.
void expectWholeColumns(const Driver& list, const QString& grid, int keyBoxBeyondItsColumn)
{
    // The cast to a reference throws if the named widget is no table view, so a wrong grid name
    // fails the test at once.
    const auto& view = dynamic_cast<const QTableView&>(list.find(grid));
    EXPECT_EQ(view.width(), 35 + view.horizontalHeader()->length());
    EXPECT_EQ(list.find("ncislo").width(), view.horizontalHeader()->sectionSize(0) + keyBoxBeyondItsColumn);
    // Being exactly as wide as the minimum size hint means that no spare width is left beside the
    // grid and the key box.
    EXPECT_EQ(list.window().width(), list.window().minimumSizeHint().width());
}

class KeyedListTest : public WindowTest
{
protected:
    std::optional<Value> vyber(DataSession& within, const QString& alias)
    {
        return dormant::TqSpare(context).vyber(within, alias, pickList(context));
    }

    KeyedListTest()
    {
        // The tables must exist before a test body inserts into them or opens them in the session.
        for (const Table* table : {&codes(), &days(), &articles()})
            createTable(db.connection(), *table);
    }

    // Reads the field straight from the database, sorted by that same field, so the result depends
    // neither on the grid's order nor on the order of insertion. Trimming removes blanks around
    // the formatted value.
    QStringList stored(const Table& table, const QString& field)
    {
        QStringList values;
        for (const Row& row : db.fetch(Query(table.name).orderBy({{field}})))
            values << formatValue(row.value(field)).trimmed();
        return values;
    }

    DataSession session{db};
};

TEST_F(KeyedListTest, PicksByEnterAndShowsTheKeyAndTheFirstTextAfterIt)
{
    // The codes go in out of alphabetical order, and the grid is expected to keep B, A, C. One
    // step down from the first row therefore picks A.
    for (const char* code : {"B", "A", "C"})
        db.insert(codes(), {{"kod", code}, {"nazev", QString("Název ") + code}});
    session.use(codes(), "kody");
    // Opening the second table makes it the selected one, so the list has to find "kody" by its
    // alias and afterwards give the selection back.
    session.use(days());
    ASSERT_EQ(session.selected(), "T_DNY");

    modals.onDialog("fm_vyber", [](const Driver& list) {
        EXPECT_EQ(list.window().windowTitle(), "Výběr ze seznamu");
        const QRect placed = list.window().geometry(), framed = list.window().frameGeometry();
        expectWholeColumns(list, "grid", 10);
        // QRect::right() is the last pixel inside the rectangle: on a screen 1366 wide that is
        // 1365, and 10 less gives 1355.
        EXPECT_EQ(framed.right(), 1366 - 1 - 10) << "at the right edge of the screen, 10 pixels in";
        EXPECT_EQ(framed.top(), 10);
        EXPECT_EQ(placed.height(), 768 - 50);
        EXPECT_EQ(list.column("grid", "kod"), QStringList({"B", "A", "C"}));
        EXPECT_EQ(list.column("grid", "nazev"), QStringList({"Název B", "Název A", "Název C"}));
        EXPECT_FALSE(list.isShown("oprava")) << "no card was given";
        EXPECT_FALSE(list.isEnabled("ncislo"));
        list.screenshot("fm_vyber");
        list.press("Down");
        list.press("Return");
    });
    EXPECT_EQ(vyber(session, "kody"), Value("A"));
    EXPECT_EQ(session.selected(), "T_DNY") << "the selection comes back";

    // Moving to another row chooses nothing by itself; leaving with Esc returns no value.
    modals.onDialog("fm_vyber", [](const Driver& list) {
        list.press("Down");
        list.press("Esc");
    });
    EXPECT_EQ(vyber(session, "kody"), std::nullopt);

    // No dialog is scripted here, as an alias that is not open ends in a message and an empty
    // result.
    EXPECT_EQ(vyber(session, "nikde"), std::nullopt);
    EXPECT_THAT(prompts.takeSaid(), HasText("TQ.VYBER - Alias: nikde není otevřeno.")) << "as it was passed";
}

TEST_F(KeyedListTest, ATableKeyedByADateShowsOnlyItsTextAndAnEmptyOneChoosesNothing)
{
    db.insert(days(), {{"den", QDate(2026, 12, 24)}, {"popis", "Štědrý den"}});
    session.use(days());
    modals.onDialog("fm_vyber", [](const Driver& list) {
        EXPECT_EQ(list.column("grid", "popis"), QStringList({"Štědrý den"}));
        // A date key gets no column, so asking for it throws, yet the date is still what the pick
        // returns.
        EXPECT_THROW(list.column("grid", "den"), std::exception);
        list.click("cm_vyber");
    });
    EXPECT_EQ(vyber(session, "t_dny"), Value(QDate(2026, 12, 24)));

    // Nothing was inserted into this table, so the choosing button has no row to take a key from.
    session.use(codes());
    modals.onDialog("fm_vyber", [](const Driver& list) { list.click("cm_vyber"); });
    EXPECT_EQ(vyber(session, "t_kody"), std::nullopt);
}

TEST_F(KeyedListTest, TheKeyBoxSeeksWithoutAStatementAndStoresANewKeyAtOnce)
{
    for (const char* code : {"A", "B", "C"})
        db.insert(codes(), {{"kod", code}});
    session.use(codes());
    QStringList statements;
    modals.onDialog("fm_vyber", [&](const Driver& list) {
        // The watch starts once the dialog is open, so the statements that loaded the rows are not
        // counted, only those caused by seeking.
        db.watchStatements([&](const QString& sql) { statements << sql; });
        list.click("vloz");
        EXPECT_EQ(list.focused(), "ncislo");
        EXPECT_EQ(list.text("ncislo"), "A");
        // The line break ends the entry: the cursor goes to row 2, counted from 0, the grid gets
        // the focus and the key box is closed again.
        list.type("C\n");
        EXPECT_EQ(list.currentRow("grid"), 2);
        EXPECT_EQ(list.focused(), "grid");
        EXPECT_FALSE(list.isEnabled("ncislo"));
        EXPECT_EQ(statements, QStringList()) << "a known key is found among the rows";

        // Refusing the insertion must leave the cursor on C, where the search for X began.
        prompts.answers = {Answer::No};
        list.click("vloz");
        list.type("X\n");
        EXPECT_EQ(list.currentRow("grid"), 2) << "the former row";
        prompts.answers = {Answer::Yes};
        list.click("vloz");
        list.type("D\n");
        // The watcher writes into a list local to this test, while the database belongs to the
        // fixture, so it is taken off again once it is no longer needed.
        db.watchStatements({});
        // The accepted key becomes the row after A, B and C, and Return then picks it without a
        // further search.
        EXPECT_EQ(list.currentRow("grid"), 3);
        list.press("Return");
    });
    EXPECT_EQ(vyber(session, "t_kody"), Value("D"));
    EXPECT_EQ(stored(codes(), "kod"), QStringList({"A", "B", "C", "D"}));
    EXPECT_THAT(prompts.takeSaid(),
                testing::AllOf(HasText("Vložit položku s označením X"), HasText("Vložit položku s označením D")));
}

TEST_F(KeyedListTest, OfTwoWorkstationsAddingOneKeyAtOnceTheSecondIsToldAndNothingIsAddedTwice)
{
    session.use(codes());
    // Both dialogs run through the same race, each with a key of its own, so that the row left by
    // the first round cannot answer for the second.
    for (const KeyedList::Purpose purpose : {KeyedList::Purpose::Pick, KeyedList::Purpose::Edit}) {
        const QString key = purpose == KeyedList::Purpose::Pick ? "NOVY" : "JINY";
        // The other workstation answers its question while ours is still on the screen.
        bool asked = false;
        prompts.whileAsking = [&](const Message&) {
            // std::exchange returns the former value: false on the first message, which lets the
            // other workstation in, and true on later ones, such as the report that the key
            // exists. Without it each message would start another process.
            if (std::exchange(asked, true))
                return;
            // The other workstation runs in a process of its own, with its own connection and
            // cursor, and is the one expected to succeed in adding the key.
            const ChildProcess other([&] {
                Workstation station(office);
                Cursor rows(station.context.db, Query(codes().name));
                EXPECT_EQ(CodeList(station.context, rows).addKey("kod", key), CodeList::Addition::Added);
            });
            // Waiting here, before our question is answered, fixes the order: the foreign row is
            // stored first, and our Yes then meets a key that already exists.
            EXPECT_EQ(other.wait(), ChildProcess::End::Done);
        };
        prompts.answers = {Answer::Yes};
        const QString name = purpose == KeyedList::Purpose::Pick ? "fm_vyber" : "tq_cis";
        modals.onDialog(name, [&](const Driver& list) {
            list.click("vloz");
            list.type(key + "\n");
            // The loser of the race still sees the key, exactly once, and in the pick list Return
            // chooses it as if it had been added here.
            EXPECT_EQ(list.column(name == "fm_vyber" ? "grid" : "Grid1", "kod").count(key), 1);
            list.press(name == "fm_vyber" ? "Return" : "Esc");
        });
        if (purpose == KeyedList::Purpose::Pick)
            EXPECT_EQ(vyber(session, "t_kody"), Value(key));
        else
            editCodeList(context, session, "t_kody");
        EXPECT_EQ(stored(codes(), "kod").count(key), 1);
        EXPECT_THAT(prompts.takeSaid(), HasText("Záznam s požadovaným označením je již zaveden."));
    }
}

TEST_F(KeyedListTest, ARowsOwnNumberIsOnlySought)
{
    const Id first = db.insert(articles(), {{"ean", "1"}});
    session.use(articles());
    modals.onDialog("fm_vyber", [&](const Driver& list) {
        EXPECT_EQ(list.column("grid", "ean"), QStringList({"1"}));
        list.click("vloz");
        // The only row has the number first, so first + 5 is sure to be missing. Unlike a text
        // code it brings no offer to insert: the message says that it is not in the list, and the
        // count stays at 1.
        list.type(QString::number(first + 5) + "\n");
        list.press("Esc");
    });
    EXPECT_EQ(vyber(session, "t_zbozi"), std::nullopt);
    EXPECT_EQ(db.count(articles()), 1);
    EXPECT_THAT(prompts.takeSaid(), HasText(" v seznamu není."));
}

TEST(Ean13, GetsItsCheckDigitAndTellsWhenItWasWrong)
{
    struct Case
    {
        QString typed;
        QString code;
        bool corrected; ///< told in a note
    };
    // For 590123412345 the digits weighted 1 and 3 in turn add up to 17 + 3 * 22 = 83, and 7 more
    // reach 90, hence the final 7. The short 123 is filled with zeros on the right. Zeros alone,
    // letters and an empty text give no code, and no note either.
    const Case cases[] = {
        {"590123412345", "5901234123457", true},
        {"5901234123457", "5901234123457", false},
        {"5901234123450", "5901234123457", true},
        {"123", "1230000000000", true},
        {" 4006381333931 ", "4006381333931", false},
        {"000000", "", false},
        {"ABC123", "", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        // Fresh prompts for each case keep the note of one from being counted in the next.
        ScriptedPrompts prompts;
        EXPECT_EQ(KeyedList::k_ean13(prompts, c.typed), c.code) << c.typed.toStdString();
        EXPECT_EQ(prompts.notes, c.corrected ? QStringList{"Opravil jsem kontrolní číslici"} : QStringList())
            << c.typed.toStdString();
    }
}

class CodeListEditorTest : public KeyedListTest
{
};

TEST_F(CodeListEditorTest, CompletesAnEanFindsAKnownOneAndStoresGridEditsAtOnce)
{
    db.insert(articles(), {{"ean", "5901234123457"}, {"nazev", "Paleta"}});
    session.use(articles());
    // One answer is enough: the two entries that lead to the stored code are found without a
    // question, and only 4006381333931 is asked about.
    prompts.answers = {Answer::Yes};
    modals.onDialog("tq_cis", [&](const Driver& editor) {
        EXPECT_EQ(editor.window().windowTitle(), "Oprava číselníku");
        EXPECT_FALSE(editor.isShown("oprava"));
        EXPECT_FALSE(editor.isEnabled("whelp"));
        const QRect placed = editor.window().geometry(), framed = editor.window().frameGeometry();
        expectWholeColumns(editor, "Grid1", 15);
        EXPECT_EQ(framed.left(), (1366 - framed.width()) / 2) << "centred across the screen";
        EXPECT_EQ(framed.top(), 10);
        EXPECT_EQ(placed.height(), 768 - 50);
        editor.click("vloz");
        editor.type("5901234123457\n");
        EXPECT_EQ(editor.text("StatusBar1"), "Doplněno na kód EAN-13") << "whenever a code comes back";
        EXPECT_EQ(prompts.notes, QStringList()) << "a right check digit is not corrected";
        editor.click("vloz");
        // Twelve digits are completed to 5901234123457, which is already in the list, so this
        // entry finds that row and adds none.
        editor.type("590123412345\n");
        EXPECT_EQ(prompts.notes, QStringList({"Opravil jsem kontrolní číslici"}));
        EXPECT_EQ(editor.text("StatusBar1"), "Doplněno na kód EAN-13");
        editor.click("vloz");
        // The weighted sum is 20 + 3 * 23 = 89, so the check digit is 1; the completed code is
        // unknown and gets a row of its own.
        editor.type("400638133393\n");
        EXPECT_EQ(editor.column("Grid1", "ean"), QStringList({"5901234123457", "4006381333931"}));
        editor.fillCell("Grid1", 1, "nazev", "Kurt");
        // Leaving the row is what stores the edit; the next line reads the database while the
        // editor is still open.
        editor.press("Up");
        EXPECT_EQ(stored(articles(), "nazev"), QStringList({"Kurt", "Paleta"})) << "stored as its row was left";
        editor.click("vloz");
        editor.type("NIC\n");
        EXPECT_EQ(editor.column("Grid1", "ean").size(), 2) << "a code that is no number is no code";
        editor.screenshot("tq_cis");
        editor.click("konec");
    });
    editCodeList(context, session, "t_zbozi");
    EXPECT_THAT(prompts.takeSaid(),
                testing::AllOf(HasText("Našel jsem."), HasText("Vložit položku s označením 4006381333931")));
}

TEST_F(CodeListEditorTest, DeletesAfterAQuestionPrintsAndEditsInTheCardUnderALock)
{
    session.use(codes());
    int printed = 0;
    std::vector<QString> carded;
    // Both routines come from the caller. The card receives the editor's cursor, and its current
    // row is the one to be edited.
    ListRoutines routines{.card = [&](Cursor& rows) { carded.push_back(rows.current()->text("kod")); },
                          .print = [&] { ++printed; }};
    // The answers are used up in order: Yes adds AB, No keeps it at the first deletion, Yes
    // removes it at the second.
    prompts.answers = {Answer::Yes, Answer::No, Answer::Yes};
    modals.onDialog("tq_cis", [&](const Driver& editor) {
        // On an empty list deleting and editing only bring a message; neither uses up an answer
        // nor opens the card.
        editor.click("zrus");
        editor.click("oprava");
        editor.click("vloz");
        editor.type("AB\n");
        EXPECT_EQ(carded, std::vector<QString>({"AB"})) << "a new row opens in the card";
        editor.click("opis");
        editor.click("zrus");
        EXPECT_EQ(db.count(codes()), 1) << "answered No";
        editor.click("zrus");
        EXPECT_EQ(editor.column("Grid1", "kod"), QStringList());
        editor.press("Esc");
    });
    editCodeList(context, session, "t_kody", routines);
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(db.count(codes()), 0);
    const QString said = prompts.takeSaid();
    EXPECT_THAT(said, HasText("Není co mazat !"));
    EXPECT_THAT(said, HasText("Není co opravovat !"));
    EXPECT_THAT(said, HasText("Vymazat aktuální položku ?"));
}

} // namespace
} // namespace kovanta::tq_proc
