/*
 * Drives the spare inputs and the code picker in dialogs and compares what the boxes show with the
 * variables bound to them. Most tests hand a script to the fixture, which runs it while a form
 * with every input is open; the tests of the picker's keys and layout build smaller dialogs of
 * their own. The picker works on a small table of units with two rows, KG and KS, which the
 * fixture creates and opens in the session before any form exists.
 */
#include "data/schema.h"
#include "data/table_registry.h"
#include "dormant/inputs/code_picker.h"
#include "dormant/inputs/tq_get.h"
#include "driver/window_test.h"
#include "support/child_process.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace kovanta::tq_get {
namespace {

const Table& units()
{
    // The static reference registers the table on the first call only; later calls return the same
    // description, so every test in the process shares it.
    static const Table& table = registerTable(describeTable(
        "t_jednotky", {Field::integer("id"), Field::text("ozn", 4, "Označení"), Field::text("nazev", 30, "Název")}));
    return table;
}

/// A dialog with every spare input, as a form would place them.
class InputsForm : public Dialog
{
public:
    // The members below get their starting values before this body runs, so each input is bound to
    // a variable that already holds what it should show.
    InputsForm(Context& context, DataSession& session) : Dialog(context, "tq_get_form", "Vstupy")
    {
        tq_obdobi& period = add<tq_obdobi>(obdobi);
        setContent(Column{
            Form{
                tq_vars(*this, vars).label("Číslo"),
                tq_rok(*this, rok).label("Rok"),
                tq_aucet(*this, aucet, 3).label("Analytika"),
                tq_cas(*this, cas).label("Čas"),
                tq_edit(*this, poznamka),
            },
            Line{text("Období"), period, Stretch()},
            Line{text("Čísla"), add<tq_2vars>(from, to), Stretch()},
            Line{text("Období od - do"), add<tq_2obdobi>(periodFrom, periodTo), Stretch()},
            Line{text("Data"), add<tq_2datum>(dateFrom, dateTo), Stretch()},
            Line{text("Roky"), add<tq_2rok>(yearFrom, yearTo), Stretch()},
            Line{add<sel_2obd>(interval, intervalFrom, intervalTo), Stretch()},
            Line{text("Cena"), add<tq_cena>(cena), Stretch()},
            add<tq_cis>(session, "t_jednotky", code),
            button("OK", "dialog-ok", [this] { accept(); }),
        });
    }

    // Periods are held as year * 100 + month, so 201001 is shown as "2010/01"; times as hours *
    // 100 + minutes, so 1300 is shown as "13:00".
    qint64 vars = 0, rok = 2026, aucet = 12, cas = 0, obdobi = 201001, from = 0, to = 0;
    qint64 periodFrom = 202601, periodTo = 202603, yearFrom = 2025, yearTo = 2026;
    qint64 intervalFrom = 202601, intervalTo = 202602;
    bool interval = true;
    QDate dateFrom, dateTo;
    QString poznamka;
    Decimal cena;
    Value code;
};

class InputsTest : public WindowTest
{
protected:
    InputsTest()
    {
        createTable(db.connection(), units());
        db.insert(units(), {{"ozn", "KG"}, {"nazev", "Kilogram"}});
        db.insert(units(), {{"ozn", "KS"}, {"nazev", "Kus"}});
        session.use(units());
    }

    // The script runs inside exec(), so both references it gets are good only during that call.
    // Each script ends by clicking OK, whose accept() closes the form. The script must be
    // registered first, as exec() does not return until the form is done.
    void operate(const std::function<void(const Driver&, InputsForm&)>& script)
    {
        InputsForm form(context, session);
        modals.onDialog("tq_get_form", [&](const Driver& driver) { script(driver, form); });
        form.exec();
    }

    DataSession session{db};
};

TEST(SpareInputs, TimesAndAnalyticMasks)
{
    // Minutes past 59 go to the next full hour: 12:75 gives 13:00 and 23:75 gives 24:00. 25:00
    // falls back to 24:00, but 24:30 is expected to stay as typed.
    const std::pair<qint64, qint64> times[] = {{1275, 1300}, {2375, 2400}, {2500, 2400}, {2430, 2430}, {930, 930}};
    for (const auto& [typed, corrected] : times)
        EXPECT_EQ(correctedTime(typed), corrected) << typed;
    EXPECT_EQ(maskOfAnalytic(5), "99999999");
    EXPECT_EQ(maskOfAnalytic(1), "9999");
    EXPECT_EQ(maskOfAnalytic(7), "99999");
}

TEST_F(InputsTest, BoxesCorrectTimesAndPeriodsAndKeepPairsInOrder)
{
    operate([&](const Driver& form, InputsForm& model) {
        form.fill("tq_cas", "12:75");
        EXPECT_EQ(model.cas, 1300);
        EXPECT_EQ(form.text("tq_cas"), "13:00");
        // The account box was made with kind 3 and pads to six digits, so the 12 it started with
        // reads "000012".
        EXPECT_EQ(form.text("tq_aucet"), "000012");

        form.focus("tq_obdobi");
        // Stepping crosses the year: down from 2010/01 comes to 2009/12, and up from 2010/12 to
        // 2011/01. A plain 201001 - 1 would give month 00.
        form.press("Down");
        EXPECT_EQ(form.text("tq_obdobi"), "2009/12");
        model.obdobi = 201012;
        // A value set in the model reaches the box only through refresh(); without it, Up would
        // start from the period shown before.
        model.refresh();
        form.press("Up");
        EXPECT_EQ(form.text("tq_obdobi"), "2011/01");
        // Month 13 is cut to 12 without a note, while the unfinished "201" keeps the focus and
        // gives the only note. The valid period filled next lets the script leave the box.
        form.fill("tq_obdobi", "2010/13");
        EXPECT_EQ(model.obdobi, 201012);
        form.fill("tq_obdobi", "201");
        EXPECT_EQ(form.focused(), "tq_obdobi");
        EXPECT_EQ(prompts.notes, QStringList({"Období musíte zadat ve tvaru RRRR/MM !!!"}));
        form.fill("tq_obdobi", "2010/05");

        form.fill("tq_2vars/vars1", "50");
        // A second number below the first is raised to it, so 30 after 50 becomes 50. The 40 typed
        // later goes the same way.
        form.fill("tq_2vars/vars2", "30");
        EXPECT_EQ(std::pair(model.from, model.to), std::pair(qint64(50), qint64(50)));
        form.focus("tq_2vars/vars2");
        form.type("40\t");
        EXPECT_EQ(model.to, 50) << "still not below the first";

        form.fill("tq_2obdobi/tq_obdobi1", "2026/05");
        EXPECT_EQ(model.periodTo, 202605);
        // This pair yields in the other direction from the numbers above: the box just filled
        // wins, so 2026/02 in the second pulls the first down from 202605 to 202602.
        form.fill("tq_2obdobi/tq_obdobi2", "2026/02");
        EXPECT_EQ(model.periodFrom, 202602);
        // A form that sets the periods itself sees them in order at the next refresh, the second raised.
        model.periodFrom = 202609;
        model.refresh();
        EXPECT_EQ(std::pair(model.periodFrom, model.periodTo), std::pair(qint64(202609), qint64(202609)));
        EXPECT_EQ(form.text("tq_2obdobi/tq_obdobi2"), "2026/09");

        // The later end is filled first, so that the start of 15 March then overtakes it and
        // pushes it from 1 March to 15 March.
        form.fill("tq_2datum/tq_datum2", "01.03.2026");
        form.fill("tq_2datum/tq_datum1", "15.03.2026");
        EXPECT_EQ(model.dateTo, QDate(2026, 3, 15));

        EXPECT_FALSE(form.isEnabled("sel_2obd/tq_obdobi1")) << "unticked at first";
        // Return toggles the tick, so the three presses turn the boxes on, off and on again, and
        // the second box can take the focus afterwards.
        form.focus("sel_2obd/tq_checkbox1");
        form.press("Return");
        EXPECT_TRUE(form.isEnabled("sel_2obd/tq_obdobi1"));
        form.press("Return");
        EXPECT_FALSE(form.isEnabled("sel_2obd/tq_obdobi2"));
        form.press("Return");
        form.focus("sel_2obd/tq_obdobi2");
        // Two steps down from 202602 give 202601 and then 202600. Unlike the single period box,
        // these do not go back to month 12 of the year before. Only the second step falls below
        // the first period, 202601, and takes it down as well.
        form.press("Down");
        form.press("Down");
        EXPECT_EQ(std::pair(model.intervalFrom, model.intervalTo), std::pair(qint64(202600), qint64(202600)))
            << "the down arrow keeps the pair in order, and only that";
        form.fill("tq_cena/tq_tbox1", "1234,5");
        form.screenshot("tq_get");
        EXPECT_EQ(model.cena, Decimal::fromUnits(123450, 2));
        form.click("OK");
    });
}

TEST_F(InputsTest, ThePickerOpensOnAnUnknownCodeAndAddsARowOnlyOnce)
{
    operate([&](const Driver& form, InputsForm& model) {
        form.fill("tq_cis/tq_tbox1", "KS");
        EXPECT_EQ(form.text("tq_cis/tq_tbox2"), "Kus");
        EXPECT_FALSE(form.isShown("tq_cis/tq_listbox1"));

        // No unit has the code "M", so leaving the box opens the list and moves the focus there.
        // Rows count from 0, so row 1 is KS, the code looked up just before, and Up then reaches
        // KG.
        form.fill("tq_cis/tq_tbox1", "M");
        EXPECT_TRUE(form.isShown("tq_cis/tq_listbox1"));
        EXPECT_EQ(form.focused(), "tq_listbox1");
        form.screenshot("tq_cis_picker");
        EXPECT_EQ(form.currentRow("tq_cis/tq_listbox1"), 1) << "on the row found last";
        form.press("Up");
        form.press("Return");
        EXPECT_EQ(model.code, Value("KG"));
        EXPECT_EQ(form.text("tq_cis/tq_tbox2"), "Kilogram");
        EXPECT_FALSE(form.isShown("tq_cis/tq_listbox1"));

        // A double-click opens the list even over a known code. Ctrl+V in the list begins a new
        // row, and the focus goes to the box for its code.
        form.doubleClick("tq_cis/tq_tbox1");
        form.press("Ctrl+V");
        EXPECT_EQ(form.focused(), "tq_tbox3");
        // The code is typed in lower case but stored as "M". The second Tab, out of the name box,
        // saves the row and returns to the list.
        form.type("m\tMetr\t");
        EXPECT_EQ(form.focused(), "tq_listbox1");
        EXPECT_EQ(form.column("tq_cis/tq_listbox1", "ozn"), QStringList({"KG", "KS", "M"}));

        form.press("Ctrl+V");
        form.type("KS\t");
        EXPECT_EQ(form.focused(), "tq_tbox3") << "a known code is refused as the box is left";
        EXPECT_EQ(prompts.notes, QStringList({"Záznam s požadovaným označením je již zaveden."}));

        // Another workstation adds the code while this user types its name.
        form.fill("tq_cis/tq_tbox3", "L");
        const ChildProcess other([&] {
            Workstation(office).context.db.insert(units(), {{"ozn", "L"}, {"nazev", "Litr"}});
        });
        EXPECT_EQ(other.wait(), ChildProcess::End::Done);
        form.type("Litr obsahu\t");
        EXPECT_EQ(form.focused(), "tq_tbox3");
        EXPECT_EQ(prompts.notes.size(), 2) << "told again, from inside the transaction";
        // The first Esc gives up the row being typed and goes back to the list; the second closes
        // the list and returns to the code box.
        form.press("Esc");
        EXPECT_EQ(form.focused(), "tq_listbox1");
        form.press("Esc");
        EXPECT_EQ(form.focused(), "tq_tbox1");
        form.click("OK");
    });
    QStringList stored;
    for (const Row& row : db.fetch(Query(units().name)))
        stored << row.text("ozn").trimmed() + " " + row.text("nazev").trimmed();
    // "L" is there once, with the name that the other workstation gave it: the refused "Litr
    // obsahu" left nothing behind.
    EXPECT_EQ(stored, QStringList({"KG Kilogram", "KS Kus", "M Metr", "L Litr"}));
}

TEST_F(InputsTest, EscLeavesTheCodeBoxWithoutLookingTheCodeUp)
{
    Value code;
    QString poznamka;
    int cancelled = 0;
    Dialog form(context, "esc_kod", "Jednotka");
    tq_cis& picker = form.add<tq_cis>(session, "t_jednotky", code);
    // A window whose Esc is a command: commands run the rules of the box that the user leaves.
    form.onKey("Esc", [&] { ++cancelled; });
    form.setContent(Column{picker, form.field(poznamka, Field::text("poznamka", 30, "Poznámka")),
                           form.button("OK", "dialog-ok", [&] { form.accept(); })});
    modals.onDialog("esc_kod", [&](const Driver& driver) {
        driver.focus("tq_cis/tq_tbox1");
        driver.type("M");
        // The unknown "M" stays in the box and the focus does not move, so the Tab that follows
        // leaves the same box with the same text. The key that leaves it is thus the only
        // difference between the two outcomes.
        driver.press("Esc");
        EXPECT_EQ(cancelled, 1);
        EXPECT_FALSE(driver.isShown("tq_cis/tq_listbox1")) << "left by Esc, the code is not sought";
        EXPECT_EQ(driver.focused(), "tq_tbox1");
        driver.press("Tab");
        EXPECT_TRUE(driver.isShown("tq_cis/tq_listbox1")) << "left by Tab, it is";
        driver.press("Esc");
        EXPECT_EQ(driver.focused(), "tq_tbox1");
        driver.fill("tq_cis/tq_tbox1", "KG");
        EXPECT_EQ(driver.text("tq_cis/tq_tbox2"), "Kilogram");
        driver.screenshot("tq_cis_esc");
        driver.click("OK");
    });
    form.exec();
    EXPECT_EQ(cancelled, 1) << "Esc in the list belongs to the list";
}

TEST_F(InputsTest, ThePickerCanOpenItsListAboveTheBoxes)
{
    Value code;
    Dialog form(context, "nahoru", "Jednotka");
    tq_cis& picker = form.add<tq_cis>(session, "t_jednotky", code);
    picker.lNahoru = true;
    // The stretch pushes the picker to the bottom of the window, which gives the list room above
    // it.
    form.setContent(tall(Column{Stretch(), picker, form.button("OK", "dialog-ok", [&] { form.accept(); })}));
    form.setPreferredSize(400, 300);
    modals.onDialog("nahoru", [&](const Driver& driver) {
        driver.fill("tq_cis/tq_tbox1", "X");
        // Both positions are mapped to the window because each widget's own coordinates start at
        // its parent. A smaller y is higher up.
        const QWidget& list = driver.find("tq_cis/tq_listbox1");
        EXPECT_LT(list.mapTo(&driver.window(), QPoint()).y(),
                  driver.find("tq_cis/tq_tbox1").mapTo(&driver.window(), QPoint()).y());
        driver.screenshot("tq_cis_nahoru");
        // No code has been found in this dialog yet, so the list stands on its first row and
        // Return takes KG.
        driver.press("Return");
        EXPECT_EQ(driver.text("tq_cis/tq_tbox2"), "Kilogram");
        driver.click("OK");
    });
    form.exec();
}

// The list takes room only while it is open: whichever way it closes, the picker has again the height and the place
// that it had before it opened, and the window the size; a list that opens when open already changes nothing.
TEST_F(InputsTest, ThePickerGetsBackItsHeightAndPlaceWhenTheListCloses)
{
    const struct
    {
        const char* name;
        bool upwards, roomy;
    } cases[] = {
        {"below, in a window that grows for it", false, false},
        {"above, in a window with room for it", true, true},
        {"above, in a window that grows for it", true, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Value code;
        QString poznamka;
        Dialog form(context, "vyska", "Jednotka");
        tq_cis& picker = form.add<tq_cis>(session, "t_jednotky", code);
        picker.lNahoru = each.upwards;
        const Item note = form.field(poznamka, Field::text("poznamka", 30, "Poznámka"));
        const Item ok = form.button("OK", "dialog-ok", [&] { form.accept(); });
        form.setContent(each.upwards ? tall(Column{Stretch(), picker, note, ok}) : Column{picker, note, ok});
        if (each.roomy)
            form.setPreferredSize(400, 400);
        modals.onDialog("vyska", [&](const Driver& driver) {
            // The starting layout is taken once the window is shown and before the list first
            // opens. Every later closing is compared with it as text, so a change of place, height
            // or window size by a single pixel fails.
            const QWidget& box = driver.find("tq_cis");
            // Where the picker stands, how high it is, and the window's size: "8,6 176x22 in 185x88".
            const auto layout = [&] {
                const QPoint at = box.mapTo(&driver.window(), QPoint());
                return QString("%1,%2 %3x%4 in %5x%6")
                    .arg(at.x())
                    .arg(at.y())
                    .arg(box.width())
                    .arg(box.height())
                    .arg(driver.window().width())
                    .arg(driver.window().height());
            };
            const QString closed = layout();
            const int closedTop = box.mapTo(&driver.window(), QPoint()).y(), closedHeight = box.height();
            const auto expectOpen = [&](const char* how) {
                SCOPED_TRACE(how);
                EXPECT_TRUE(driver.isShown("tq_cis/tq_listbox1"));
                EXPECT_GE(box.height(), closedHeight + 100) << "the list is 100 pixels high";
                // While the list is open, zalheight keeps the height to go back to, which must be
                // the closed one.
                EXPECT_EQ(picker.zalheight, closedHeight);
                // Above the boxes, the list takes the room that the window has there.
                const int boxesAt = driver.find("tq_cis/tq_tbox1").mapTo(&driver.window(), QPoint()).y();
                // An upward list in a tight window makes the window grow and may move the boxes,
                // so their place is not checked there. Otherwise they must stay at the bottom of
                // the closed picker's area: with a top of 6, a height of 22 and a box 22 high,
                // that is 6 + 22 - 22 = 6.
                if (!each.upwards || each.roomy)
                    EXPECT_EQ(boxesAt, closedTop + closedHeight - driver.find("tq_cis/tq_tbox1").height())
                        << "the boxes stay where they were";
            };
            const auto expectClosed = [&](const char* how) {
                SCOPED_TRACE(how);
                EXPECT_FALSE(driver.isShown("tq_cis/tq_listbox1"));
                EXPECT_EQ(layout(), closed);
            };

            driver.fill("tq_cis/tq_tbox1", "X");
            expectOpen("a code not in the list");
            driver.press("Return");
            expectClosed("Enter");

            driver.doubleClick("tq_cis/tq_tbox1");
            expectOpen("a double-click");
            driver.press("Esc");
            expectClosed("Esc");

            // Giving up a new row must come back to an open list with the closed height still
            // remembered, so that only the second Esc shrinks the picker.
            driver.doubleClick("tq_cis/tq_tbox1");
            driver.press("Ctrl+V");
            driver.press("Esc");
            expectOpen("a new row begun and given up");
            driver.press("Esc");
            expectClosed("Esc after a new row");

            driver.doubleClick("tq_cis/tq_tbox1");
            // Opening again must not store the height anew. If it did, the open height would take
            // the place of the closed one, and the Return below would leave the picker too tall.
            driver.doubleClick("tq_cis/tq_tbox1");
            expectOpen("a double-click on the open list");
            driver.press("Return");
            expectClosed("Enter after opening it twice");

            driver.doubleClick("tq_cis/tq_tbox1");
            driver.focus("poznamka");
            expectClosed("leaving the picker");
            // Closing a picker that is already closed must change nothing either, though no
            // opening came before it to save a height.
            picker.xxdefault();
            expectClosed("closing it when closed");
            driver.click("OK");
        });
        form.exec();
    }
}

} // namespace
} // namespace kovanta::tq_get
