/*
 * Tests the list of partners, the card of one partner and the windows reached from them, on sample
 * data of two partners. Input goes through a `Driver` as keys and clicks, and the results are read
 * from the grids, from `prompts` and from the database. Several tests compare a dump of the whole
 * database before and after, which proves that leaving a card stored nothing. Keys depend on focus
 * and window: Ctrl+S leads to the country box in the list but saves on a card.
 */
#include "driver/window_test.h"
#include "support/failing_statements.h"
#include "support/judges.h"
#include "support/sample_data.h"

#include <QTableView>

namespace kovanta {
namespace {

constexpr char grid[] = "Tq_grid1";

class PartnersTest : public WindowTest
{
protected:
    Driver openCard(const ZakazRow& partner) { return workspace.open(PartnerCard{partner.id, 1}); }

    /// The background of each row of a grid, white where the grid paints none.
    static QStringList coloursOf(const Driver& window, const QString& grid)
    {
        const QAbstractItemModel& rows = *window.find<QTableView>(grid).model();
        QStringList colours;
        for (int row = 0; row < rows.rowCount(); ++row) {
            // The colour is read from column 1 and stands for the whole row, so a colour painted
            // in some other cell alone would go unnoticed.
            const QVariant colour = rows.index(row, 1).data(Qt::BackgroundRole);
            colours.append(colour.isValid() ? colour.value<QBrush>().color().name() : "#ffffff");
        }
        return colours;
    }

    SampleData sample{db};
    // The `upozorneni` flag is what makes this marking a warning. The tests give it to a partner
    // through a `ZakazOznRow`.
    const OznZakRow warning = addRow<OznZakRow>(db, {{"ozn", "N"}, {"popis", "Neplatič"}, {"upozorneni", true}});
};

} // namespace

TEST_F(PartnersTest, ANewPartnerIsTypedWithHisListsAndShowsInTheList)
{
    const Id czechia = addRow<StatyRow>(db, {{"ozn", "CZ"}, {"popis", "Česko"}}).id;
    const Driver list = workspace.open("FMZAK");
    list.press("Ctrl+N");
    const Driver card = workspace.opened("fmzak1");
    // The sample holds two partners, so the new one gets number 3.
    EXPECT_EQ(card.window().windowTitle(), "Karta zákazníka č. 3");
    card.type("Škoda Trans\n");
    // An empty IČO must not leave a bare country prefix in the DIČ.
    card.fill("ico", "");
    EXPECT_EQ(card.text("dic"), "");
    // Ten digits are typed, but the DIČ stored below is CZ and the first eight.
    card.fill("ico", "1234567890");
    card.clickCell("grdOznaceni", 0, "vyber");
    card.fillCell("grdVozidla", 0, "spz1", "1A1 1111");
    // Down from the first vehicle opens a second row. It gets a type but no number plate and is
    // therefore not stored, which is why one vehicle is expected below.
    card.press("Down");
    card.fillCell("grdVozidla", 1, "typ", "jen typ");
    card.click("Přidat pobočku");
    card.type("Sklad\n");
    card.click("Přidat účet");
    // No Enter follows, so the save has to take over a cell that is still being edited.
    card.type("123/0100");
    card.screenshot("fmzak1");
    prompts.answers = {Answer::Yes};
    card.click("Uložit změny");

    const ZakazRow stored = *db.first<ZakazRow>(where("cislo = 3"));
    // No country was chosen on the card, yet the partner is stored with the Czech one.
    EXPECT_EQ(std::tuple(stored.nazev1, stored.dic, stored.id_stat), std::tuple("Škoda Trans", "CZ12345678", czechia));
    for (const char* detail : {"zakaz_ozn", "vozidla", "pobocky", "ucty_zak"})
        EXPECT_EQ(db.count(tableNamed(detail), where("id_zakaz = ?", stored.id)), 1) << detail;
    EXPECT_FALSE(list.isShown("problemovy")) << "the list shows the markings of its opening";
    list.screenshot("fmzak");

    list.press("Ctrl+F");
    // The search ignores case and accents: "sko" finds Škoda Trans.
    list.type("sko\n");
    EXPECT_EQ(list.column(grid, "nazev1"), QStringList{"Škoda Trans"});
    list.press("Ctrl+S");
    // No country has the code xx. All three partners come back, so the earlier search no longer
    // narrows the list either.
    list.type("xx\n");
    EXPECT_EQ(list.column(grid, "cislo").size(), 3) << "the filter used last is in force";

    list.press("Ctrl+P");
    const Driver prints = workspace.opened("fmtiskz");
    // The marking was given on the card by the click on `vyber`, so the print holds the new
    // partner alone.
    prints.choose("oznaceni", "Neplatič");
    prints.screenshot("fmtiskz");
    prints.click("Tisk");
    EXPECT_THAT(printing.text(), testing::AllOf(HasText("Škoda Trans"), HasText("Počet zákazníků: 1")));
}

TEST_F(PartnersTest, AnEditOnlyInAListAsksBeforeClosingAndNoStoresNothing)
{
    // The dump is taken before a card is opened, so anything written by opening or closing one
    // would show as a difference.
    const QString before = dumpOf(db);
    openCard(sample.customer);
    EXPECT_TRUE(workspace.closeAll());
    EXPECT_EQ(prompts.takeSaid(), "") << "the blank vehicle row is no change";

    openCard(sample.customer).clickCell("grdOznaceni", 0, "vyber");
    // No lets the closing go on and drops the change. In the question asked by Esc on a card, No
    // keeps the card open instead.
    prompts.answers = {Answer::No};
    EXPECT_TRUE(workspace.closeAll());
    EXPECT_THAT(prompts.takeSaid(), HasText("Došlo ke změně dat."));
    EXPECT_EQ(dumpOf(db), before);
}

TEST_F(PartnersTest, AnAgentsCommissionColoursAboveAWarning)
{
    // Both partners carry the warning, and the customer alone has a commission. His row is green,
    // the carrier's is red, so the commission colour wins.
    for (const ZakazRow& partner : {sample.customer, sample.carrier})
        addRow<ZakazOznRow>(db, {{"id_zakaz", partner.id}, {"id_ozn", warning.id}});
    db.update<ZakazRow>(sample.customer.id, {{"obch_proc", 5}});
    const Driver list = workspace.open("FMZAK");
    EXPECT_EQ(coloursOf(list, grid), QStringList({"#dcffdc", "#ff8080"}));
    // Moving away and back makes the customer the current row again, so the warning label is
    // judged for the row with the commission colour.
    list.press("Down");
    list.press("Up");
    EXPECT_EQ(list.currentRow(grid), 0);
    EXPECT_TRUE(list.isShown("problemovy")) << "a warned partner is told also when coloured for his agent";
}

TEST_F(PartnersTest, EscClosesTheListAtOnceButFirstLeavesAnOpenSearchBox)
{
    // Esc is tried with a half-typed country code and with an untouched box. Neither may hold the
    // window open or raise a question.
    for (const char* typed : {"c", ""}) {
        const Driver list = workspace.open("FMZAK");
        list.focus("stat");
        list.type(typed);
        list.press("Esc");
        EXPECT_FALSE(list.isOpen()) << "typed into the country box: '" << typed << "'";
        EXPECT_EQ(prompts.takeSaid(), "");
    }

    const Driver list = workspace.open("FMZAK");
    // The click puts the focus into the grid, the place to which the first Esc has to return it.
    list.clickCell(grid, 0, "nazev1");
    list.press("Ctrl+F");
    list.type("piv");
    list.press("Esc");
    EXPECT_TRUE(list.isOpen());
    EXPECT_EQ(list.focused(), grid);
    EXPECT_EQ(list.column(grid, "nazev1"), QStringList{"Pivovar Hora a.s."}) << "the filter stays";
    list.press("Esc");
    EXPECT_FALSE(list.isOpen());
    EXPECT_EQ(prompts.takeSaid(), "");
}

TEST_F(PartnersTest, TheListTakesItsKeysFirstButLeavesThemToTheSearchBox)
{
    const Id slovakia = addRow<StatyRow>(db, {{"ozn", "SK"}, {"popis", "Slovensko"}}).id;
    // With the carrier alone in Slovakia, the code SK and the search "pivo" each pick a different
    // partner, so the grid tells which filter is in force.
    db.update<ZakazRow>(sample.carrier.id, {{"id_stat", slovakia}});
    const Driver list = workspace.open("FMZAK");
    const QStringList carrier{sample.carrier.nazev1};
    const QStringList customer{sample.customer.nazev1};

    list.press("Ctrl+F");
    list.type("pivo");
    // Inside the search box these keys must not reach the list: no card or print window opens and
    // both partners remain. Del finds nothing to the right of the caret, so the text stays "pivo".
    for (const char* key : {"Ctrl+N", "Ctrl+O", "Ctrl+P", "Del"})
        list.press(key);
    EXPECT_EQ(std::pair(workspace.windows().size(), db.count<ZakazRow>()), std::pair(size_t(1), qint64(2)));
    EXPECT_EQ(list.focused(), "hledani");
    list.press("Return");
    EXPECT_EQ(list.column(grid, "nazev1"), customer);

    // Leaving the country box applies its code again, also unchanged, in place of the search.
    list.press("Ctrl+S");
    list.type("sk\t");
    EXPECT_EQ(list.column(grid, "nazev1"), carrier);
    list.press("Ctrl+F");
    list.type("pivo\n");
    EXPECT_EQ(list.column(grid, "nazev1"), customer);
    // Nothing is typed this time. The box still holds SK, and leaving it by Tab is enough to bring
    // the carrier back.
    list.press("Ctrl+S");
    list.press("Tab");
    EXPECT_EQ(list.column(grid, "nazev1"), carrier);
    EXPECT_EQ(list.focused(), grid);

    // Del stays the country box's own; Ctrl+N is the window's there too.
    list.press("Ctrl+S");
    list.press("Del");
    EXPECT_EQ(prompts.takeSaid(), "");
    list.press("Ctrl+N");
    EXPECT_EQ(db.count<ZakazRow>(), 3);
    EXPECT_EQ(workspace.active_form()->objectName(), "fmzak1");
}

TEST_F(PartnersTest, AWarningMarkingGivenWhileTheListIsOpenShowsWhenItIsOpenedAgain)
{
    const Driver list = workspace.open("FMZAK");
    addRow<ZakazOznRow>(db, {{"id_zakaz", sample.customer.id}, {"id_ozn", warning.id}});
    // The signal announces a saved partner to the open list. The colours and the label still
    // follow the markings read when the list was opened.
    emit context.events.partnerSaved(sample.customer.id);
    EXPECT_EQ(coloursOf(list, grid), QStringList({"#ffffff", "#ffffff"}));
    EXPECT_FALSE(list.isShown("problemovy"));
    EXPECT_TRUE(workspace.closeAll());
    EXPECT_EQ(coloursOf(workspace.open("FMZAK"), grid), QStringList({"#ff8080", "#ffffff"}));
}

TEST_F(PartnersTest, HandTypedNumbersAreChecked)
{
    // With `cisl_zak` set, Ctrl+N asks for the number of the new partner instead of assigning the
    // next one.
    sample.set({{"cisl_zak", true}});
    const Driver list = workspace.open("FMZAK");
    const auto add = [&](const QString& typed) {
        prompts.lines = {typed};
        list.press("Ctrl+N");
        return prompts.takeSaid();
    };
    // An empty line is passed over without a message, while 0 is refused as not being a number.
    EXPECT_EQ(add(""), "");
    EXPECT_EQ(add("0"), "Označení zákazníka musí být číselné.");
    EXPECT_EQ(add("2"), "Zákazník s označením 2 byl již zaveden.");
    // The refused number 2 belongs to an existing partner, and the list moves to his row.
    EXPECT_EQ(list.currentRow(grid), 1);
    EXPECT_EQ(add("77"), "");
    EXPECT_EQ(workspace.active_form()->windowTitle(), "Karta zákazníka č. 77");
}

TEST_F(PartnersTest, WithoutTheRightThePickListOnlyPicks)
{
    context.osecurity.set(Right::Partners, false);
    context.osecurity.set(Right::PartnerReports, false);
    Id picked = 0;
    // The callback receives the chosen id, and the list opens on the carrier.
    const Driver list = workspace.open(PartnerList{sample.carrier.id, [&](Id id) { picked = id; }});
    // Without the rights these keys open no window, and plain Return does not pick either. Picking
    // takes Ctrl+Return, which also closes the list.
    for (const char* key : {"Ctrl+N", "Ctrl+O", "Ctrl+P", "Del", "Return"})
        list.press(key);
    EXPECT_EQ(workspace.windows().size(), 1u);
    list.press("Ctrl+Return");
    EXPECT_EQ(picked, sample.carrier.id);
    EXPECT_FALSE(list.isOpen());
}

TEST_F(PartnersTest, TheArchivesShowOnlyTheUsersDispatchers)
{
    const DispRow other = addDispatcher(db, "Petr Cizí");
    // The order of this branch is shown under the branch's name, Sklad, although the card is the
    // customer's.
    const PobockyRow branch = addRow<PobockyRow>(db, {{"id_zakaz", sample.customer.id}, {"nazev1", "Sklad"}});
    for (const ObjednRow& order :
         {sample.addOrder({{"id_zakaz_p", branch.id}}), sample.addOrder({{"id_disp", other.id}})})
        addRow<FakturyRow>(db, {{"id_zakaz", sample.customer.id},
                                {"id_obj", order.id},
                                {"cislo", order.id_disp},
                                {"castka", 100},
                                {"mena", "Kč"}});
    // `pov_disp` holds the numbers of dispatchers as text, not their ids. Naming just his own
    // number hides the order and the invoice of the other dispatcher.
    db.update<DispRow>(sample.dispatcher.id, {{"pov_disp", QString::number(sample.dispatcher.cislo)}});
    context.osecurity.dispatcher = sample.dispatcher.id;

    const Driver card = openCard(sample.customer);
    EXPECT_EQ(card.column("grdObjednavky", "zakaznik"), QStringList{"Sklad"});
    // The amount in Kč is shown without its currency.
    EXPECT_EQ(card.column("grdFaktury", "castka_mena"), QStringList{"100,00"});
    card.click("tiskObjednavky");
    EXPECT_THAT(printing.text(), HasText(card.column("grdObjednavky", "cislo").first()));
    for (const char* page : {"Archiv objednávek", "Archiv faktur", "Doručovací adresa"}) {
        card.turnTo(page);
        card.screenshot(QString("fmzak1-") + page);
    }
}

TEST_F(PartnersTest, TheArchivesColourCancelledLateAndCreditedDocuments)
{
    // The day is counted back from the working date of the context, so the result does not depend
    // on the day of the run.
    const QDate longAgo = context.uz_datum.addDays(-30);
    const ObjednRow late = sample.addOrder({{"datum", longAgo}});
    sample.addOrder({{"datum", longAgo}, {"storno", true}, {"prij_cas", 99'999}});
    sample.addOrder({{"datum", longAgo}, {"prij_cas", 8'000}});
    // Two invoices share the number 7: the first is cancelled, the second is the credit note. They
    // have to be told apart by colour.
    for (const bool credit : {false, true})
        addRow<FakturyRow>(db, {{"id_zakaz", sample.customer.id},
                                {"id_obj", late.id},
                                {"cislo", 7},
                                {"stornovano", !credit},
                                {"je_storno", credit}});
    addRow<FakturyRow>(db, {{"id_zakaz", sample.customer.id}, {"cislo", 8}});

    const QStringList expected{"#ffc0c0", "#c0c000", "#ffffff"};
    // With `dny_fa` at 0 no order is coloured as late, but the cancelled one keeps its colour.
    // With 10, the orders from 30 days ago are past the limit. The two that are not cancelled
    // differ in `prij_cas` alone, and just one of them is coloured.
    for (const int days : {0, 10}) {
        sample.set({{"dny_fa", days}});
        const Driver card = openCard(sample.customer);
        EXPECT_EQ(coloursOf(card, "grdObjednavky"),
                  days == 0 ? QStringList({"#ffffff", "#c0c000", "#ffffff"}) : expected)
            << days;
        EXPECT_EQ(coloursOf(card, "grdFaktury"), QStringList({"#dcdc00", "#00dcdc", "#ffffff"}));
        EXPECT_EQ(card.column("grdFaktury", "cislo_obj").last(), "0") << "an invoice of no single order";
        // The card is closed so that the next round opens a new one under the changed setting.
        card.press("Esc");
        EXPECT_TRUE(workspace.closeAll());
    }
}

TEST_F(PartnersTest, EscClosesAnUneditedCardAndAsksBeforeDroppingEdits)
{
    const QString before = dumpOf(db);
    Driver card = openCard(sample.customer);
    card.press("Esc");
    EXPECT_FALSE(card.isOpen());

    card = openCard(sample.customer);
    // The first round presses Esc while the name is still being edited, the second after Tab has
    // left the box. Both have to ask, and No keeps the typed text.
    for (const QString& typed : {QString("Nový název"), QString("\t")}) {
        card.type(typed);
        prompts.answers = {Answer::No};
        card.press("Esc");
        EXPECT_TRUE(card.isOpen());
        EXPECT_EQ(prompts.takeSaid(), "Opravdu chcete ukončit formulář bez uložení provedených změn ?");
    }
    EXPECT_EQ(card.text("nazev1"), "Nový název");
    prompts.answers = {Answer::Yes};
    card.press("Esc");
    EXPECT_FALSE(card.isOpen());
    EXPECT_EQ(dumpOf(db), before);
}

TEST_F(PartnersTest, TheCommissionTypedOnTheCardReachesTheStoredOrdersAndStaysAfterCancelling)
{
    // The two orders lie on either side of the chosen date, 2 February. The one of that very day
    // is changed too, so the date is inclusive.
    const Id before = sample.addOrder({{"datum", QDate(2024, 2, 1)}}).id;
    const Id after = sample.addOrder({{"datum", QDate(2024, 2, 2)}}).id;
    const Driver card = openCard(sample.customer);
    card.fill("ico", "");
    card.click("rejstrik");
    EXPECT_EQ(prompts.takeSaid(), "Pro načtení informací o partnerovi musíte zadat IČO partnera.");
    EXPECT_EQ(card.focused(), "ico");

    // The percentage is typed but not saved; the button must use the value in the box, not the
    // stored 0.
    card.fill("obch_proc", "10");
    prompts.dates = {QDate(2024, 2, 2)};
    prompts.answers = {Answer::Yes};
    card.click("provize");
    EXPECT_THAT(prompts.takeSaid(), HasText("Změna procenta provize obchodního zástupce byla dokončena."));
    prompts.answers = {Answer::Yes};
    card.click("Ukončení bez uložení");

    EXPECT_EQ(db.find<ZakazRow>(sample.customer.id)->obch_proc, 0) << "the partner's own percentage waits for a save";
    EXPECT_EQ(db.find<ObjednRow>(before)->obch_proc, 0);
    EXPECT_EQ(db.find<ObjednRow>(after)->obch_proc, 10);
}

TEST_F(PartnersTest, ThePartnerCardTheAccountCardAndTheSettingsAreSavedByCtrlS)
{
    const Id account = db.first<UctyRow>()->id;
    // Opening and reading back are functions, so each runs when its turn comes: the window is
    // opened in the loop, and the value is read after the save.
    const struct
    {
        QString key;
        std::function<Driver()> open;
        QString box;
        std::function<QString()> stored;
    } cards[] = {
        {"FMZAK1",
         [&] {
             return workspace.open(PartnerCard{sample.customer.id, 1});
         },
         "nazev2", [&] { return db.find<ZakazRow>(sample.customer.id)->nazev2; }},
        {"FMUCTY1", [&] { return workspace.open(AccountCard{account}); }, "banka",
         [&] { return db.find<UctyRow>(account)->banka; }},
        {"FMNASTAV", [&] { return workspace.open("FMNASTAV"); }, "nazev2",
         [&] { return db.find<DodRow>(sample.firm.id)->nazev2; }},
    };
    for (const auto& card : cards) {
        const Driver window = card.open();
        window.fill(card.box, "Uloženo klávesou");
        prompts.answers = {Answer::Yes};
        // The save asks for confirmation, hence the Yes laid down before. Closing the window is
        // part of a successful save.
        window.press("Ctrl+S");
        EXPECT_FALSE(window.isOpen()) << card.key.toStdString();
        EXPECT_EQ(card.stored(), "Uloženo klávesou") << card.key.toStdString();
    }
}

TEST_F(PartnersTest, EveryExportOfTheListLeavesTheCountryOfTheRelatedTableOut)
{
    const Id slovakia = addRow<StatyRow>(db, {{"ozn", "SK"}, {"popis", "Slovensko"}}).id;
    db.update<ZakazRow>(sample.customer.id, {{"id_stat", slovakia}});
    const Driver list = workspace.open("FMZAK");
    // The country is visible in the list beforehand, so its absence from the exports cannot come
    // from an empty column.
    ASSERT_EQ(list.column(grid, "stat"), (QStringList{"SK", ""}));

    for (const char* name : {"zakaznici.xls", "zakaznici.xml", "zakaznici.csv", "zakaznici.txt"}) {
        const QString path = context.paths.resolve(name);
        prompts.files = {path};
        // The country cell is made current first, so the export must leave the column out even
        // when the menu is opened from there.
        list.clickCell(grid, 0, "stat");
        modals.onMenu("Exportovat");
        list.openColumnMenu(grid);
        ASSERT_THAT(prompts.takeSaid(), HasText("Export byl uložen")) << name;
        const QStringList rows = exportedTable(path).split(u'\n');
        // The .txt export has no heading line: two partners give two rows there and three in the
        // other formats.
        const bool named = !path.endsWith(".txt");
        ASSERT_EQ(rows.size(), named ? 3 : 2) << name;
        if (named)
            EXPECT_EQ(rows[0], QString("Cislo|Nazev_1|Ulice|Mesto|PSC|ICO|DIC|Telefon|")
                                   + (path.endsWith(".xml") ? "__obch" : "%_obch"))
                << name;
        EXPECT_THAT(rows[named ? 1 : 0], HasText("Pivovar Hora a.s.")) << name;
        // Eight separators mean nine columns, as many as the heading names; a country column would
        // add a ninth separator.
        EXPECT_EQ(rows[named ? 1 : 0].count(u'|'), 8) << name;
        EXPECT_FALSE(rows.join(u'\n').contains("SK")) << name;
    }
}

} // namespace kovanta
