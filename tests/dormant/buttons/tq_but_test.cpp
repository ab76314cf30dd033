/*
 * Drives a dialog that holds the library's buttons over one table, clicking and typing as a user
 * would, then checks the cursor, the stored rows, the locks and the messages. The fixture stores
 * three rows and puts two tables into one session. A test sets the edit callback and queues prompt
 * answers, then passes a script to operate(), which runs it while the modal form is open. Checks
 * that need the form sit inside the script, and the others follow once the form has closed. The
 * last test builds a small dialog per case instead.
 */
#include "data/schema.h"
#include "data/table_registry.h"
#include "dormant/buttons/tq_but.h"
#include "driver/window_test.h"
#include "support/child_process.h"
#include "support/printers.h"
#include "ui/grid/grid.h"

#include <gmock/gmock.h>

namespace kovanta::tq_but {
namespace {

const Table& items()
{
    // The local static registers the table on the first call, so later calls in the process get
    // the same description.
    static const Table& table = registerTable(
        describeTable("t_polozky", {Field::integer("id"), Field::text("kod", 5, "Kód"),
                                    Field::text("nazev", 30, "Název"), Field::number("pocet", 4, 0, "Počet")}));
    return table;
}
const Table& others()
{
    static const Table& table = registerTable(describeTable("t_jine", {Field::text("kod", 5, "Kód")}));
    return table;
}

/// A dialog over one table with every button of the library, as a form would place them.
class ButtonsForm : public Dialog
{
public:
    ButtonsForm(Context& context, DataSession& session, EditForm edit, std::function<void(Cursor&)> report)
        : Dialog(context, "tq_but_form", "Položky"), session(session)
    {
        // The grid comes first because the buttons below are given its address, both through
        // OverTable and through tq_object.
        Grid& grid =
            add<Grid>("grid", session.cursor("t_polozky"), Columns{{"kod", 60}, {"nazev", 220}, {"pocet", 60}});
        const OverTable over{session, "t_polozky", &grid};
        tq_vloz& insert = add<tq_vloz>(session, ncislo);
        insert.tq_klic = "kod";
        insert.tq_alias = "t_polozky";
        insert.tq_object = &grid;
        // Five marks, as wide as kod. The insert test types keys in lower case: "b" finds row B
        // and "d" is stored as D.
        insert.tq_maska = "!!!!!";
        insert.tq_text = "Vložit položku ?";
        insert.tq_form = edit;
        Navigator& vertical = add<Navigator>(Navigator::Kind::Vertical, session);
        // This navigator has to name its table, because the session's selected table is t_jine,
        // not the one in the grid.
        vertical.nalias = "t_polozky";
        Navigator& horizontal = add<Navigator>(Navigator::Kind::Horizontal, session);
        // Rejecting ends exec(), which a script must bring about in some way before it finishes.
        horizontal.more[0] = [this] { reject(); };
        setContent(Column{
            Line{tall(grid), vertical},
            Line{insert, tq_opis(*this, over, report), tq_vymaz(*this, over), tq_oprav(*this, over, edit),
                 tq_help(*this, &grid, " pomoc ", false, {.phelp = [this](const QString& topic) { help = topic; }}),
                 Stretch(), horizontal},
            add<tq_abcd>([this](const QString& letter) { pressed = letter; }),
            Line{Stretch(), tq_konec(*this)},
        });
        startIn(grid);
    }

    DataSession& session;
    Value ncislo;
    QString pressed;
    QString help;
};

class ButtonsTest : public WindowTest
{
protected:
    ButtonsTest()
    {
        createTable(db.connection(), items());
        createTable(db.connection(), others());
        // keys follows this order, so keys[0] is A and keys[2] is C. pocet is left out and reads
        // back as 0.
        for (const char* code : {"A", "B", "C"})
            keys.push_back(db.insert(items(), {{"kod", code}, {"nazev", QString("Položka ") + code}}));
        // The order matters: the table used last stays selected, and the navigator test starts by
        // asserting that this is T_JINE.
        session.use(items());
        session.use(others());
    }

    // Reads the table from the database, not from the session's cursor, so a test sees what was
    // really written.
    QStringList stored(const QString& field)
    {
        QStringList values;
        for (const Row& row : db.fetch(Query(items().name)))
            values << formatValue(row.value(field)).trimmed();
        return values;
    }

    void operate(const std::function<void(const Driver&)>& script)
    {
        // The script has to be registered before exec(), which returns only when the form closes.
        // Each script therefore ends with a click or key that closes it.
        modals.onDialog("tq_but_form", script);
        // The form gets a lambda that looks up the member edit at each call, so a script can
        // replace edit while the form is open.
        ButtonsForm(
            context, session, [this](NamedValues& record) { return edit(record); },
            [this](Cursor& rows) { printedFrom.push_back(rows.current()->text("kod")); })
            .exec();
    }

    DataSession session{db};
    std::vector<Id> keys;
    // By default the edit form is answered with Ne; tests that store something put in a callback
    // that returns Ano.
    std::function<int(NamedValues&)> edit = [](NamedValues&) { return int(Ne); };
    QStringList printedFrom;
};

TEST_F(ButtonsTest, TheNavigatorsMoveInTheirOwnTableAndTheLetterBarPassesCh)
{
    ASSERT_EQ(session.selected(), "T_JINE");
    operate([&](const Driver& form) {
        Cursor& rows = session.cursor("t_polozky");
        // Positions count from 0, so the last of three rows is 2.
        form.click("tq_navigv/Command4");
        EXPECT_EQ(rows.position(), 2);
        form.click("tq_navigv/Command3");
        EXPECT_EQ(rows.position(), 2) << "past the last row stays on it";
        // Three steps back from position 2 are one more than there are rows, so the last click
        // must stay on 0.
        form.click("tq_navigv/Command2");
        form.click("tq_navigv/Command2");
        form.click("tq_navigv/Command2");
        EXPECT_EQ(rows.position(), 0);
        form.click("tq_navigv/Command3");
        // Answers are used up in order: the first click is refused and leaves B, the second
        // deletes it.
        prompts.answers = {Answer::No, Answer::Yes};
        form.click("tq_navigv/Command6");
        EXPECT_EQ(stored("kod"), QStringList({"A", "B", "C"}));
        form.click("tq_navigv/Command6");
        EXPECT_EQ(stored("kod"), QStringList({"A", "C"}));
        EXPECT_EQ(rows.current()->text("kod"), "C") << "the next row";
        form.click("tq_abcd/tq_aaa9");
        form.click("tq_help");
        form.screenshot("tq_but");
        form.click("tq_navigh/Command5");
    });
    EXPECT_EQ(session.cursor().table()->name, "t_jine") << "the navigator selected nothing";
    EXPECT_THAT(prompts.takeSaid(), HasText("Vymazat aktuální položku ?"));
}

TEST_F(ButtonsTest, DeletingAndEditingLockOnlyTheirOwnRowAndOnlyForTheClick)
{
    // Another window of this workstation holds a row of the table and the whole other table.
    const AdvisoryLock otherWindowsRow = db.rlock(items(), keys[2]);
    const AdvisoryLock otherWindowsTable = db.lockTable(others());
    Workstation other(office);
    // Starts without a value, so the later comparison with true also fails if the edit callback
    // was never called.
    std::optional<bool> lockedDuringEdit;
    edit = [&](NamedValues& record) {
        // A lock refused to the other workstation means that the clicked button holds row A at
        // this moment.
        lockedDuringEdit = !other.context.db.rlock(items(), keys[0]);
        for (NamedValue& value : record)
            if (value.name == "pocet")
                value.value = Decimal(7);
        return int(Ano);
    };
    operate([&](const Driver& form) {
        prompts.answers = {Answer::No};
        form.click("tq_vymaz");
        EXPECT_EQ(form.focused(), "grid");
        form.click("tq_oprav");
        // The edit was made on A. Moving down makes B the row that the next click deletes, so A
        // with 7 and C with 0 remain.
        form.press("Down");
        prompts.answers = {Answer::Yes};
        form.click("tq_vymaz");
        form.press("Esc");
    });
    EXPECT_EQ(lockedDuringEdit, true);
    EXPECT_EQ(stored("kod"), QStringList({"A", "C"}));
    EXPECT_EQ(stored("pocet"), QStringList({"7", "0"}));
    EXPECT_EQ(stored("nazev"), QStringList({"Položka A", "Položka C"})) << "only the edited field is written";
    EXPECT_TRUE(other.context.db.rlock(items(), keys[0])) << "the click's own lock is gone";
    // Ending a click must release just the lock that the click took, although C is locked from the
    // same workstation.
    EXPECT_FALSE(other.context.db.rlock(items(), keys[2])) << "another window's row stays locked";
    EXPECT_FALSE(other.context.db.lockTable(others())) << "another window's table stays locked";
}

TEST_F(ButtonsTest, InsertingByKeySeeksFirstAndOfTwoUsersInsertingOneKeyTheSecondIsTold)
{
    std::optional<bool> tableLockedDuringForm;
    edit = [&](NamedValues& record) {
        tableLockedDuringForm = !Workstation(office).context.db.lockTable(items());
        for (NamedValue& value : record)
            if (value.name == "nazev")
                value.value = "Nová";
        return int(Ano);
    };
    operate([&](const Driver& form) {
        // B exists, so typing its key only moves the cursor to position 1; no answer is queued
        // because no question is expected.
        form.click("tq_vloz/tq_commandbutton1");
        form.type("b\n");
        EXPECT_EQ(session.cursor("t_polozky").position(), 1);
        // X does not exist, and after the refusal the cursor must be back on B.
        prompts.answers = {Answer::No};
        form.click("tq_vloz/tq_commandbutton1");
        form.type("x\n");
        EXPECT_EQ(session.cursor("t_polozky").position(), 1) << "the former row";
        prompts.answers = {Answer::Yes};
        form.click("tq_vloz/tq_commandbutton1");
        form.type("d\n");
        EXPECT_EQ(session.cursor("t_polozky").current()->text("nazev"), "Nová");
        EXPECT_EQ(form.focused(), "grid");

        // Another workstation stores the key while this user's form is open.
        edit = [&](NamedValues&) {
            // The child inserts without asking for the table lock, so the lock held by the open
            // form does not stop it. Waiting for its end ensures that E is stored before this
            // user's own insert is tried.
            const ChildProcess second([&] {
                Workstation station(office);
                station.context.db.insert(items(), {{"kod", "E"}, {"nazev", "Cizí"}});
            });
            EXPECT_EQ(second.wait(), ChildProcess::End::Done);
            return int(Ano);
        };
        prompts.answers = {Answer::Yes};
        form.click("tq_vloz/tq_commandbutton1");
        form.type("e\n");
        form.press("Esc");
    });
    EXPECT_EQ(tableLockedDuringForm, true);
    EXPECT_EQ(stored("kod"), QStringList({"A", "B", "C", "D", "E"}));
    // One E is stored, with the child's name, so the second insert changed nothing.
    EXPECT_EQ(stored("nazev").last(), "Cizí");
    EXPECT_TRUE(Workstation(office).context.db.lockTable(items())) << "released with the form";
    EXPECT_THAT(prompts.takeSaid(), HasText("Tento klíč již byl vložen."));
}

TEST_F(ButtonsTest, PrintingStartsFromTheFirstRowAndComesBack)
{
    operate([&](const Driver& form) {
        // Printing is started from B. The report sees A as its current row, and afterwards the
        // cursor is at position 1 again.
        form.press("Down");
        form.click("tq_opis");
        EXPECT_EQ(session.cursor("t_polozky").position(), 1);
        EXPECT_EQ(form.text("tq_abcd/tq_aaa9"), "CH");
        form.click("tq_abcd/tq_aaa9");
        EXPECT_EQ(static_cast<ButtonsForm&>(form.window()).pressed, "CH");
        form.click("tq_help");
        EXPECT_EQ(static_cast<ButtonsForm&>(form.window()).help, "pomoc");
        form.click("tq_konec");
    });
    EXPECT_EQ(printedFrom, QStringList({"A"}));
}

TEST_F(ButtonsTest, TheEndingButtonsHandBackTheirChoice)
{
    struct Case
    {
        // Builds the buttons for a dialog and ties them to the int that receives the choice.
        std::function<Item(Dialog&, int&)> buttons;
        QString press;
        int result;
        bool accepted;
    };
    const Case cases[] = {
        {[](Dialog& form, int& volba) { return Item(tq_uloz(form, volba)); }, "tq_uloz", Ano, true},
        {[](Dialog& form, int& volba) { return Item(tq_zrus(form, volba)); }, "Esc", Ne, false},
        {ano_ne, "tisk", Ano, true},
        {ano_ne, "Esc", Ne, false},
        {tisk_k, "konec", Ne, false},
        {tisk_k, "tisk", Ano, true},
    };
    // Even places take a screenshot, so cases 0, 2 and 4 give volba1, volba2 and volba3.
    for (std::size_t place = 0; place < std::size(cases); ++place) {
        const Case& c = cases[place];
        Dialog form(context, "volba", "Volba");
        int volba = 0;
        form.setContent(Column{form.text("Vytisknout sestavu?"), c.buttons(form, volba)});
        modals.onDialog("volba", [&](const Driver& dialog) {
            if (place % 2 == 0)
                dialog.screenshot(QString("volba%1").arg(place / 2 + 1));
            // "Esc" stands for the key; any other text is the name of the button to click.
            c.press == "Esc" ? dialog.press("Esc") : dialog.click(c.press);
        });
        EXPECT_EQ(form.exec(), c.accepted) << c.press.toStdString();
        EXPECT_EQ(volba, c.result) << c.press.toStdString();
    }
}

} // namespace
} // namespace kovanta::tq_but
