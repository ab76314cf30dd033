/*
 * Drives the order list, its order card and its reports by clicks and keys, then compares what the
 * windows show with the rows stored in the database. A test seeds orders through the sample, opens
 * the list and works it through a Driver; windows that open from the list are fetched from the
 * workspace by name. Answers, file names and menu choices are set in prompts and modals before the
 * step that asks for them, because the question comes up inside that step.
 */
#include "app/core/print/print_job.h"
#include "driver/window_test.h"
#include "support/judges.h"
#include "support/sample_data.h"

namespace kovanta {
namespace {

// The base class is constructed before the members, so db is ready when the sample is built from
// it, and the seeded rows exist before a test opens a window.
class OrderListWindowTest : public WindowTest
{
protected:
    const QString grid = "tq_grid1";
    SampleData sample{db, {{"b_obj_st", 49344}, {"b_obj_vy", 14483420}}};
};

TEST_F(OrderListWindowTest, AnOrderInvoicedElsewhereKeepsItsLinkAndCannotBeCancelledFromAStaleList)
{
    const Id order = sample.addOrder().id;
    const Driver list = workspace.open("FMOBJ");
    list.press("Return");
    const Driver card = workspace.opened("fmobj1");
    EXPECT_EQ(card.window().windowTitle(), "Editace objednávky č. OB000012/03/24");

    // The invoice is written from a second workstation while the list and the card are already
    // open, so both hold the order as it was before invoicing.
    Workstation accountant(office);
    const Id invoice = addRow<FakturyRow>(accountant.context.db, {{"cislo", 240001}}).id;
    accountant.context.db.update<ObjednRow>(order, {{"id_fa", invoice}});

    // The empty cell proves that the list is still stale. The refusal that follows must therefore
    // come from the stored order, not from the row on the screen.
    EXPECT_EQ(list.column(grid, "faktura"), QStringList{""});
    list.click("Storno");
    EXPECT_EQ(prompts.takeSaid(),
              "Na objednávku č. OB000012/03/24 již byla vystavena faktura. Není proto možné objednávku stornovat.");

    // The card was also loaded before the invoice existed. Saving it must write the new weight
    // without putting its old, empty id_fa back over the link, which the stored row shows below.
    card.fill("hmotn", "3 t");
    prompts.answers = {Answer::Yes};
    card.click("Zapsat změny");
    EXPECT_TRUE(prompts.takeSaid().contains("Objednávka již byla fakturována."));
    const auto stored = *db.find<ObjednRow>(order);
    EXPECT_TRUE(stored.hmotn == "3 t" && stored.id_fa == invoice && !stored.storno);
}

TEST_F(OrderListWindowTest, IsSearchedEditedAndTurnedToAnotherYearFromTheKeyboard)
{
    // The last day of 2023 is the edge of that year: this order must be missing from the first
    // count of 3 and be the only one after the list is turned to 2023.
    sample.addOrder({{"datum", QDate(2023, 12, 31)}});
    sample.addOrder({{"storno", true}});
    sample.addOrder({{"ruc_vyres", true}});
    const Id toZlin = sample.addOrder({{"popis_vykl", "Zlín"}}).id;
    const Driver list = workspace.open("FMOBJ");
    EXPECT_EQ(list.text("StatusBar1"), "Počet objednávek: 3");
    list.screenshot("order_list");

    list.clickCell(grid, 0, "popis_vykl");
    list.press("Ctrl+F");
    // The text is in capitals and only part of the word, so the search has to ignore case for the
    // accented letter too and accept a partial match. The line break confirms it.
    list.type("ZLÍ\n");
    EXPECT_EQ(list.column(grid, "popis_vykl"), QStringList{"Zlín"});
    // Row 0 is counted in the searched grid, not in the whole list, so the edit must land on the
    // order to Zlín. It is read back from the database without a separate save.
    list.fillCell(grid, 0, "cislo_obj", "Z-1");
    EXPECT_EQ(db.find<ObjednRow>(toZlin)->cislo_obj, "Z-1");
    // Brno is back, so choosing a state replaces the search. Of the three orders of the year two
    // remain, one of the two to Brno having been filtered out.
    list.choose("stav", "Pouze nevyřešené");
    EXPECT_EQ(list.column(grid, "popis_vykl"), (QStringList{"Brno", "Zlín"}));

    list.press("Ctrl+R");
    list.type("2023\n");
    EXPECT_EQ(list.column(grid, "datum"), QStringList{"31.12.2023"});
    // After the year is confirmed the focus has to be back in the grid, or the next keys would go
    // to the year's field.
    EXPECT_EQ(list.focused(), grid);
    EXPECT_EQ(list.text("StatusBar1"), "Počet objednávek: 1");
}

TEST_F(OrderListWindowTest, ItsExportKeepsThePartnersThatTheListItselfShows)
{
    sample.addOrder();
    const Driver list = workspace.open("FMOBJ");
    for (const char* name : {"objednavky.xls", "objednavky.csv"}) {
        const QString path = context.paths.resolve(name);
        // The file dialog takes its answer from here, so the path is set anew for each format
        // before the menu starts the export.
        prompts.files = {path};
        list.clickCell(grid, 0, "nazev_z");
        modals.onMenu("Exportovat");
        list.openColumnMenu(grid);
        ASSERT_THAT(prompts.takeSaid(), HasText("Export byl uložen")) << name;
        // Both formats are read into the same shape, rows split by line breaks and cells by bars.
        // Two rows mean the header and the single order.
        const QStringList rows = exportedTable(path).split(u'\n');
        ASSERT_EQ(rows.size(), 2) << name;
        const QStringList names = rows[0].split(u'|');
        const QStringList values = rows[1].split(u'|');
        // Values are looked up by the position of their column name in the header, which works
        // only if both rows have the same number of cells.
        ASSERT_EQ(names.size(), values.size()) << name;
        EXPECT_EQ(values[names.indexOf("Zakaznik")], "Pivovar Hora a.s.") << name;
        EXPECT_EQ(values[names.indexOf("Dopravce")], "Autodoprava Čermák") << name;
        EXPECT_TRUE(names.contains("Stat")) << name;
    }
}

TEST_F(OrderListWindowTest, AfterACopiedOrderIsSavedTheGridHasTheFocusAndTheCountIsShown)
{
    sample.addOrder();
    const Driver list = workspace.open("FMOBJ");
    // The status bar follows the focus: a button shows its hint, the grid shows the count. The
    // later checks of the count rely on this difference.
    list.focus("Oprava");
    EXPECT_EQ(list.text("StatusBar1"), "CTRL + O: Karta objednávky.");
    list.focus(grid);
    EXPECT_EQ(list.text("StatusBar1"), "Počet objednávek: 1");
    // Ctrl+N opens a menu, so the entry to pick has to be set before the key is pressed.
    modals.onMenu("Nová objednávka zkopírováním");
    list.press("Ctrl+N");
    const Driver card = workspace.opened("fmobj1");
    // Where the desktop leaves the list's focus while the card is open is not ours to choose; on a button Enter would
    // run the button instead of opening the current order.
    list.focus("Nový");
    prompts.answers = {Answer::Yes};
    card.click("Zapsat změny");
    // The rest makes sense only once the card has closed. If it stays open, the failure prints
    // what the program said.
    ASSERT_FALSE(card.isOpen()) << prompts.takeSaid().toStdString();

    EXPECT_EQ(list.focused(), grid);
    EXPECT_EQ(list.text("StatusBar1"), "Počet objednávek: 2");
    list.press("Down");
    EXPECT_EQ(list.text("StatusBar1"), "Počet objednávek: 2");
    // While the main window is not the active one, its focus can fall to the first control that takes it; when the
    // window system activates the main window again, that control gets the focus.
    QWidget& mainWindow = *list.window().window();
    // The window system answers in its own time, later on a busy machine, so each step waits for its answer.
    const auto waitUntil = [](const std::function<bool()>& done) {
        // Waits at most 300 times 10 ms, about 3 seconds, and returns quietly even if the
        // condition was never met, so a check has to follow each call.
        for (int waited = 0; waited < 300 && !done(); ++waited)
            QTest::qWait(10);
    };
    // Another top-level window takes the activation away as the window system sees it; setting the application's
    // active window alone leaves the window system believing the main window active, so activating it again would
    // change nothing.
    QWidget elsewhere;
    elsewhere.resize(200, 100);
    elsewhere.show();
    elsewhere.activateWindow();
    waitUntil([&] { return elsewhere.isActiveWindow() && !mainWindow.isActiveWindow(); });
    ASSERT_FALSE(mainWindow.isActiveWindow());
    // Puts the focus on a button by hand, to reproduce the state described above before the main
    // window becomes active again.
    list.find("Nový").setFocus();
    mainWindow.activateWindow();
    waitUntil([&] { return mainWindow.isActiveWindow() && list.focused() == grid; });
    EXPECT_EQ(list.focused(), grid);
    EXPECT_EQ(list.text("StatusBar1"), "Počet objednávek: 2");
    // Enter opens the card only if the grid really has the keyboard, so this confirms the focus by
    // its effect.
    list.press("Return");
    EXPECT_TRUE(workspace.opened("fmobj1").isOpen());
}

TEST_F(OrderListWindowTest, RightsShapeTheCommands)
{
    const Id order = sample.addOrder().id;
    for (const Right right : {Right::OrderReports, Right::InvoiceOrders, Right::DeleteOrder, Right::MarkOrderSettled})
        context.osecurity.set(right, false);
    const Driver list = workspace.open("FMOBJ");
    // Both parts must be false: the invoicing button is disabled, while the settled one is not
    // shown at all.
    EXPECT_FALSE(list.isEnabled("Fakturovat") || list.isShown("Vyřešeno"));
    modals.onMenu("");
    list.press("Ctrl+P");
    // With the right to reports withdrawn, the copy of the order is the only entry the print menu
    // still offers.
    EXPECT_EQ(modals.lastMenu, QStringList{"Opis objednávky"});

    prompts.answers = {Answer::Yes};
    list.press("Del");
    // Without the right to delete, Del only marks the order as cancelled; the row must still be
    // found in the table.
    EXPECT_TRUE(db.find<ObjednRow>(order)->storno);
}

TEST_F(OrderListWindowTest, EveryOverviewPrintsTheOrdersOfTheListsYear)
{
    const Id vehicle = addRow<TypyVozRow>(db, {{"popis", "Volvo FH"}, {"spotreba", 28.5_d}}).id;
    const Id driver = addRow<RidiciRow>(db, {{"jmeno", "Josef Kos"}, {"kc_km", 3.5_d}}).id;
    const Id invoice = addRow<FakturyRow>(db, {{"id_crada", sample.firm.id_crady_f}}).id;
    const QDate lastYear(2023, 3, 1);
    // The two orders of 2023 differ in what they fill in, one the vehicle, driver and distance,
    // the other the invoice, so that overviews built on either have data. The third order lies
    // outside the year.
    sample.addOrder(
        {{"datum", lastYear}, {"id_typvoz", vehicle}, {"id_ridic", driver}, {"km", 210}, {"spz1", "1AB2345"}});
    sample.addOrder({{"datum", lastYear}, {"provize", 345}, {"id_fa", invoice}});
    sample.addOrder();

    const Driver list = workspace.open("FMOBJ");
    list.fill("tq_tbox1", "2023");
    modals.onMenu("Tisky přehledových sestav");
    list.click("Tisk");
    const Driver reports = workspace.opened("fmtisk");
    reports.screenshot("order_reports");
    for (const QString& report : reports.entries("sestava")) {
        reports.choose("sestava", report);
        reports.click("Tisk");
        // The second order brings 345 of the 2.345,00, which leaves 2.000,00 for the first, so a
        // report that missed either order would show another total.
        EXPECT_TRUE(printing.text().contains("MĚSÍC VYSTAVENÍ: 3/2023 - 3/2023")
                    && printing.text().contains("2.345,00"))
            << printing.text().toStdString();
        // The preview is titled by the layout's name, as those of every other report.
        const QString layout = printing.jobs.back()->prikaz;
        EXPECT_TRUE(layout.startsWith("REPORTS\\R") && layout == layout.toUpper()) << layout.toStdString();
    }
    // The loop would pass without checking anything if the choice of reports were empty; the count
    // of ten rules that out.
    EXPECT_EQ(printing.printouts.size(), 10);
}

TEST_F(OrderListWindowTest, AnOverviewTakesTheYearThatTheListShowsWhenItIsPrinted)
{
    const Driver list = workspace.open("FMOBJ");
    list.fill("tq_tbox1", "2023");
    modals.onMenu("Tisky přehledových sestav");
    list.click("Tisk");
    const Driver reports = workspace.opened("fmtisk");
    // Each call prints again and reads the year from the heading of that printout; 0 means that
    // neither year was found.
    const auto printedYear = [&] {
        reports.click("Tisk");
        return printing.text().contains("MĚSÍC VYSTAVENÍ: 3/2022 - 3/2022")   ? 2022
               : printing.text().contains("MĚSÍC VYSTAVENÍ: 3/2023 - 3/2023") ? 2023
                                                                              : 0;
    };
    EXPECT_EQ(printedYear(), 2023);

    // Only the activation moves between the two windows. The reports window is not opened again,
    // so the new year can reach the printout only if it is read at printing.
    workspace.activate(*workspace.logged("fmobj"));
    list.fill("tq_tbox1", "2022");
    workspace.activate(*workspace.logged("fmtisk"));
    EXPECT_EQ(printedYear(), 2022) << "the window was opened for 2023, but the list shows 2022 now";
}

} // namespace
} // namespace kovanta
