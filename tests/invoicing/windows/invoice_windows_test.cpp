/*
 * Runs the windows for issued and received invoices as a user would, by clicks, typed text and
 * shortcuts, and checks the outcome in the database, in the printed text and in the lists left
 * open. A window opened by a button is fetched with workspace.opened, questions and menus are
 * answered from values queued beforehand, and takeSaid hands over what was said so far. Several
 * tests keep an archive open across a save, so its grid must follow the change by itself.
 */
#include "driver/window_test.h"
#include "invoicing/rules/faktura.h"
#include "invoicing/rules/prij_fa.h"
#include "support/failing_statements.h"
#include "support/sample_invoices.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>

namespace kovanta {
namespace {

class InvoiceWindowsTest : public WindowTest
{
protected:
    // Meant for use after a save: the result of back is undefined when no invoice is stored.
    FakturyRow lastInvoice() { return db.select<FakturyRow>().back(); }

    SampleData sample{db, {{"b_fa_st", 0x80e0e0}, {"b_fa_dbr", 0xe0e080}, {"b_pfa_neu", 0xc0c0ff}}};
};

const QString grid = "tq_grid1";

/// The fields of the grid's columns and their headings, as "field: heading".
QStringList headingsOf(const Driver& window)
{
    // The model gives the field's name under Qt::UserRole and the heading under the default role.
    const QAbstractItemModel& columns = *window.find<QTableView>(grid).model();
    QStringList headings;
    for (int column = 0; column < columns.columnCount(); ++column)
        headings.append(columns.headerData(column, Qt::Horizontal, Qt::UserRole).toString() + ": "
                        + columns.headerData(column, Qt::Horizontal).toString());
    return headings;
}

TEST_F(InvoiceWindowsTest, OrderIsInvoicedFromTheListAndBothListsFollow)
{
    const ObjednRow order = sample.addOrder({{"mno_prep", 2.5_d}, {"jm_prep", "t"}, {"cena_zak", 1234.50_d}});
    addRow<MytneRow>(db, {{"id_obj", order.id}, {"popis", "Mýtné D1"}, {"castka", 350}, {"mena", "Kč"}});
    const Driver archive = workspace.open("FMFAKTURY");
    const Driver orders = workspace.open("FMOBJ");
    orders.click("Fakturovat");
    const Driver window = workspace.opened("fmfaktura");
    // 2.5 t at 1,234.50 is 3,086.25, and the toll of 350 makes 3,436.25. Tax at 21 % is 721.61,
    // and the sum of 4,157.86 is rounded to 4,158.00.
    EXPECT_EQ(window.text("castka2") + ' ' + window.text("dph2") + ' ' + window.text("castka"),
              "3.436,25 721,61 4.158,00");
    window.screenshot("fmfaktura");
    EXPECT_EQ(window.column("grdMytne", "popis"), QStringList{"Mýtné D1"});

    window.choose("jazyk", "Němčina");
    window.fill("text", "Danke");
    window.screenshot("fmfaktura-texty");
    // This part carries no tax, so another 100 lifts 4,157.86 to 4,257.86, and the total is
    // rounded to 4,258.00.
    window.fill("castka0", "100");
    window.click("Uložit fakturu");

    EXPECT_FALSE(window.isOpen());
    // Joined, the two fields show that the text is held by one of them only and the other is
    // empty.
    EXPECT_EQ(lastInvoice().text_n + lastInvoice().text, "Danke");
    EXPECT_TRUE(printing.text().contains("4.258,00 Kč"));
    EXPECT_EQ(archive.column(grid, "castka"), QStringList{"4.258,00"});
    EXPECT_EQ(orders.column(grid, "faktura"), QStringList{"240001"});
}

TEST_F(InvoiceWindowsTest, AnOrderWhoseCustomerWasDeletedIsNotInvoiced)
{
    const ZakazRow gone = addPartner(db, "Zrušený");
    sample.addOrder({{"id_zakaz", gone.id}});
    const Driver orders = workspace.open("FMOBJ");
    // Deleted after the list was opened, so the order can still be chosen there, and before the
    // dump, which then covers only what the refused save might have touched.
    db.remove<ZakazRow>(gone.id);
    const QString before = dumpOf(db);
    orders.click("Fakturovat");
    const Driver window = workspace.opened("fmfaktura");
    // Drops what was said while the window opened, so that the check below sees only the messages
    // of the save.
    prompts.takeSaid();
    window.click("Uložit fakturu");
    EXPECT_TRUE(window.isOpen());
    EXPECT_EQ(prompts.takeSaid(), QString("Zákazník ID = %1 nebyl nalezen v seznamu zákazníků.\n"
                                          "Zákazník faktury není v seznamu zákazníků, mohl být mezitím vymazán.\n"
                                          "Faktura nebyla uložena!")
                                      .arg(gone.id))
        << "the customer is read again before the save";
    EXPECT_EQ(dumpOf(db), before) << "the series' next number and the invoices as they were";
}

TEST_F(InvoiceWindowsTest, AnOrderIsInvoicedAndTheInvoiceSavedFromTheKeyboard)
{
    sample.addOrder();
    sample.addOrder();
    const Driver orders = workspace.open("FMOBJ");
    EXPECT_EQ(orders.find<QPushButton>("Fakturovat").text(), " &Fakturovat");
    orders.pressShortcut("Alt+F");
    const Driver window = workspace.opened("fmfaktura");
    window.press("Ctrl+S");
    EXPECT_FALSE(window.isOpen());

    // The list starts on its lower row, which got 240001; the row above is invoiced second and
    // shows 240002.
    orders.press("Up");
    orders.pressShortcut("Alt+F");
    const Driver second = workspace.opened("fmfaktura");
    EXPECT_EQ(second.find<QPushButton>("Uložit fakturu").text(), " &Uložit fakturu");
    second.pressShortcut("Alt+U");
    EXPECT_FALSE(second.isOpen());
    EXPECT_EQ(orders.column(grid, "faktura"), (QStringList{"240002", "240001"}));
}

TEST_F(InvoiceWindowsTest, ManualInvoiceIsWrittenAndCorrected)
{
    const Driver archive = workspace.open("FMFAKTURY");
    archive.click("Nová faktura");
    const Driver window = workspace.opened("fmfaktura");
    // The focus starts in the customer's number, so it is typed without choosing a field. Clearing
    // the number afterwards does not stick: the field shows 1 again.
    window.type("1\n");
    window.fill("txt_zakaz1", "");
    EXPECT_EQ(window.text("txt_zakaz1") + ' ' + window.text("splatno"), "1 19.03.2024");
    window.fill("splatno", "30.4.2024");
    window.fill("castka2", "1000");
    window.fill("mena", "EUR");
    // The line break moves on from bez_dph to the items, and Ctrl+N starts the second one.
    window.focus("bez_dph");
    window.type("\nSkladné za únor");
    window.press("Ctrl+N");
    window.type("Manipulace");
    window.click("Uložit fakturu");
    EXPECT_EQ(prompts.takeSaid(), "Musíte zadat kurz měny faktury ke dni zdanitelného plnění.");
    EXPECT_EQ(window.focused(), "kurs");
    window.screenshot("fmfaktura-rucni");
    // Typed without naming a field, as the refusal has put the focus into kurs.
    window.type("25");
    window.click("Uložit fakturu");
    EXPECT_TRUE(printing.text().contains("Skladné za únor\nManipulace"));

    archive.click("Oprava faktury");
    const Driver correction = workspace.opened("fmfaktura");
    EXPECT_FALSE(correction.isEnabled("id_crada"));
    // Passing through the customer's field must not work out the due date anew: the 30.4.2024
    // entered by hand is still stored in the end.
    correction.focus("txt_zakaz1");
    correction.fill("castka2", "2000");
    correction.click("Uložit fakturu");
    // 2,000 with 21 % tax is 2,420 EUR, and at the rate of 25 that is 60,500.
    EXPECT_EQ(archive.column(grid, "castka_kc"), QStringList{"60.500,00"});
    EXPECT_EQ(lastInvoice().splatno, QDate(2024, 4, 30));
    EXPECT_EQ(db.count<FaktPolRow>(), 2);
}

TEST_F(InvoiceWindowsTest, FirmAndBranchBringTheirOwnData)
{
    const DodRow second = addFirm(db, {{"nazev1", "Žatecká spedice"}, {"faktura", "Jiný text"}});
    // The account that came with the firm gets its own number, so the stored 77/0100 tells this
    // firm's account from the others.
    db.update(UctyRow::table(), {{"ucet", "77/0100"}}, where("id_firma = ?", second.id));
    addRow<UctyRow>(db, {{"id_firma", second.id}, {"banka", "Česká spořitelna"}, {"ucet", "99/0800"}});
    addRow<UctyRow>(db, {{"id_firma", second.id}, {"banka", "Air Bank"}, {"ucet", "88/3030"}});
    addRow<PobockyRow>(db, {{"id_zakaz", sample.customer.id}, {"nazev1", "Sklad"}, {"mesto", "Zlín"}, {"ico", "55"}});
    const Driver window =
        workspace.open(InvoiceCard{.orders = {sample.addOrder().id, sample.addOrder().id}, .collective = true});
    window.screenshot("fmfaktura-hromadna");
    prompts.answers = {Answer::Yes};
    window.choose("id_firma", "Žatecká spedice");
    // By the codes of the bank's names, as their tag orders them: Č comes after every letter without a mark.
    EXPECT_EQ(window.entries("ucet"), QStringList({"Air Bank", "Vzorová banka", "Česká spořitelna"}))
        << "the banks alone";
    window.choose("ucet", "Vzorová banka");
    modals.onMenu("Sklad Zlín");
    window.click("Pobočky");
    window.click("adr_pob");
    window.click("Uložit fakturu");

    const FakturyRow invoice = lastInvoice();
    EXPECT_EQ(invoice.id_crada, second.id_crady_f);
    EXPECT_EQ(invoice.ucet + invoice.text + invoice.mesto_z_p + invoice.ico_z_p, "77/0100Jiný textZlín55");
    EXPECT_TRUE(invoice.adr_pob && invoice.hrom_fakt);
}

TEST_F(InvoiceWindowsTest, ArchiveMarksPaidFiltersSeeksAndCancels)
{
    addManualInvoice(db, sample.firm, addPartner(db, "Sklárny Žďár"), {"Skladné"});
    addInvoice(db, sample.addOrder({{"cislo_obj", "PH-55"}}));
    // The newest invoice stands in row 0, so this is the one clicked as paid; the manual one,
    // stored first, is in row 2.
    const Id paid = addInvoice(db, sample.addOrder()).id;
    const Driver archive = workspace.open("FMFAKTURY");
    archive.clickCell(grid, 0, "uhrazeno");
    EXPECT_TRUE(db.find<FakturyRow>(paid)->uhrazeno);

    archive.clickCell(grid, 0, "nazev1_z");
    archive.press("Ctrl+F");
    // Lower-case letters find Sklárny as well. A manual invoice has no order, hence the disabled
    // button.
    archive.type("sklá\n");
    EXPECT_EQ(archive.currentRow(grid), 2);
    EXPECT_FALSE(archive.isEnabled("Objednávka"));

    archive.choose("stav", "Pouze neuhrazené");
    prompts.answers = {Answer::Yes};
    archive.click("Storno faktury");
    // The paid invoice is filtered out. The sought row stayed current, so the manual invoice of
    // 1,210 was cancelled, and its counterpart of -1,210 brings the pair to 0.
    EXPECT_EQ(archive.column(grid, "castka"), QStringList({"12.100,00", "1.210,00", "-1.210,00"}));
    archive.click("Oprava faktury");
    EXPECT_EQ(prompts.said.last(), "Faktura již byla stornována. Nelze ji proto opravit.");
    archive.screenshot("fmfaktury");

    archive.clickCell(grid, 0, "cislo");
    archive.click("mailZakaznikovi");
    EXPECT_EQ(desktop.mails.size(), 1);
    archive.click("Objednávka");
    EXPECT_EQ(workspace.opened("fmobj1").window().windowTitle(), "Editace objednávky č. OB000012/03/24");
}

TEST_F(InvoiceWindowsTest, ArchiveTakesItsHeadingAndMaskFromTheCurrentInvoicesFirmAtEveryReading)
{
    const DodRow euro = addFirm(db, {{"nazev1", "Euro spedice"}, {"mena", "EUR"}, {"cis_obj", 1}});
    addManualInvoice(db, sample.firm, sample.customer, {"Skladné"}, {{"vystaveno", QDate(2024, 3, 1)}});
    const ObjednRow order = addOrder(db, euro, sample.customer.id, sample.carrier.id);
    addInvoice(db, order, {{"vystaveno", QDate(2024, 3, 10)}});
    const Driver archive = workspace.open("FMFAKTURY");
    // The later invoice, from the Euro firm, is on top and current, so its currency and its number
    // mask apply to both rows.
    EXPECT_THAT(headingsOf(archive), testing::Contains("castka_kc: Částka v EUR"));
    EXPECT_EQ(archive.column(grid, "cislo_obj"), QStringList({"12/24", "0"}));

    // The other firm's invoice is current when the list is read again.
    archive.clickCell(grid, 1, "cislo");
    db.update<DodRow>(euro.id, {{"mena", "USD"}});
    // The event is raised by hand, with no invoice saved, only to have the archive read again. The
    // current row now belongs to the sample firm, so crowns and the long mask apply to both rows,
    // and the other firm's USD does not reach the heading.
    emit context.events.invoiceSaved(order.id, {});
    EXPECT_THAT(headingsOf(archive), testing::Contains("castka_kc: Částka v Kč"));
    EXPECT_EQ(archive.column(grid, "cislo_obj"), QStringList({"000000/12/24", "000000/00/00"}));
    EXPECT_EQ(archive.currentRow(grid), 1);
}

TEST_F(InvoiceWindowsTest, CopyOfAnEmptyArchiveTellsThatItsInvoiceHasNoFirm)
{
    const Driver archive = workspace.open("FMFAKTURY");
    // With no rows there is no current invoice, so the firm looked up is 0, and a message comes in
    // place of the print job.
    modals.onMenu("Opis faktury");
    archive.press("Ctrl+P");
    EXPECT_EQ(prompts.takeSaid(), "Nebyla nalezena firma ID = 0 v nastavení programu !");
    EXPECT_TRUE(printing.jobs.empty());
}

TEST_F(InvoiceWindowsTest, ReceivedArchiveFollowsTheSettingsAtEveryReading)
{
    addReceivedInvoice(db, sample.addOrder(), {{"dat_spl", QDate(2024, 3, 1)}});
    const Driver archive = workspace.open("FMPRIJFA");
    EXPECT_TRUE(headingsOf(archive).filter(QRegularExpression("^var_symbol:")).isEmpty());
    EXPECT_EQ(archive.column(grid, "cislo_obj"), QStringList{"000012/03/24"});

    // Set before startNew, which takes the number from the series, so Ulozeni passes without a
    // number typed in.
    sample.set({{"id_cr_pf", addRow<CradyRow>(db, {{"ncislo", 7}}).id}, {"cis_obj", 1}});
    PrijFa invoice(context);
    invoice.startNew(0);
    invoice.mena = "Kč";
    ASSERT_TRUE(invoice.Ulozeni());
    // The save alone makes the open archive read again, and only then do the new column and the
    // new mask appear.
    EXPECT_EQ(headingsOf(archive).filter(QRegularExpression("^var_symbol:")),
              QStringList{"var_symbol: Variabilní symbol"});
    EXPECT_EQ(archive.column(grid, "cislo_obj"), QStringList({"1203/24", ""}));
}

TEST_F(InvoiceWindowsTest, ArchiveObeysTheUsersRights)
{
    const Id invoice = addInvoice(db, sample.addOrder(), {{"export", true}}).id;
    // No right is left when the archives open: the commands are disabled, a click on the flag
    // changes nothing, and in the received archive the button for deleting is hidden altogether.
    context.osecurity = {};
    const Driver archive = workspace.open("FMFAKTURY");
    for (const char* command : {"Nová faktura", "Oprava faktury", "Storno faktury", "Tisk", "Export"})
        EXPECT_FALSE(archive.isEnabled(command)) << command;
    archive.clickCell(grid, 0, "export");
    EXPECT_TRUE(db.find<FakturyRow>(invoice)->export_);
    EXPECT_FALSE(workspace.open("FMPRIJFA").isShown("Smazání faktury"));
}

TEST_F(InvoiceWindowsTest, SummariesAreChosenFromThePrintMenu)
{
    addInvoice(db, sample.addOrder());
    modals.onMenu("Tisky přehledových sestav");
    workspace.open("FMFAKTURY").press("Ctrl+P");
    const Driver window = workspace.opened("fmtiskf");
    window.choose("sestava", "Souhrny po zákaznících");
    window.click("zakaznik");
    window.fill("txt_zakaz", "1");
    window.screenshot("fmtiskf");
    window.click("Tisk");
    EXPECT_TRUE(printing.text().contains("MĚSÍC VYSTAVENÍ: 3/2024 - 3/2024, Zákazník: 1 Pivovar Hora a.s."));
    EXPECT_TRUE(printing.text().contains("12.100,00"));
}

TEST_F(InvoiceWindowsTest, ReceivedInvoiceIsEnteredFilteredAndDeleted)
{
    addReceivedInvoice(db, sample.addOrder(), {{"dat_spl", QDate(2024, 3, 1)}});
    const Driver archive = workspace.open("FMPRIJFA");
    archive.click("Nová faktura");
    const Driver card = workspace.opened("fmprijfa1");
    // All that is missing is told at once, and the card stays open to be filled in.
    card.click("Uložení");
    EXPECT_EQ(prompts.takeSaid(), "Musíte zadat číslo přijaté faktury.\nMusíte zadat částku přijaté faktury.");
    card.fill("cislo_fa", "N-5");
    card.fill("cast_uhr", "-500");
    card.fill("txt_zakaz1", "1");
    card.screenshot("fmprijfa1");
    card.click("Uložení");
    EXPECT_EQ(archive.column(grid, "nazev1"), QStringList({"Autodoprava Čermák", "Pivovar Hora a.s."}));
    archive.screenshot("fmprijfa");

    archive.choose("stav", "Splatné v období");
    EXPECT_EQ(archive.column(grid, "cislo_fa"), QStringList{"N-5"});
    // Only N-5 passes the filter, so it is the current row and the one deleted. The other invoice,
    // due on 1.3.2024, shows once the period starts on that day.
    prompts.answers = {Answer::Yes};
    archive.click("Smazání faktury");
    EXPECT_EQ(db.count<PrijFaRow>(), 1);
    archive.fill("ldDatum1", "1.3.2024");
    EXPECT_EQ(archive.column(grid, "cislo_fa"), QStringList{"2024-17"});
    EXPECT_EQ(archive.focused(), grid) << "a changed period date, as any filter, hands the focus to the grid";

    archive.click("Oprava faktury");
    const Driver stored = workspace.opened("fmprijfa1");
    EXPECT_EQ(stored.window().windowTitle(), "Editace přijaté faktury č. 2024-17");
    EXPECT_FALSE(stored.isEnabled("txt_zakaz1"));
}

TEST_F(InvoiceWindowsTest, EscClosesAsBeforeUnlessTheUserHasEditedSomething)
{
    const ObjednRow order = sample.addOrder();
    const Id received = addReceivedInvoice(db, order).id;
    const struct
    {
        QString key;
        std::function<Driver()> open;
        QString box;
    } windows[] = {
        {"FMFAKTURA", [&] { return workspace.open(InvoiceCard{.orders = {order.id}}); }, "text"},
        {"FMFAKTURA", [&] { return workspace.open(InvoiceCard{.manual = true}); }, "splatno"},
        {"FMPRIJFA1", [&] { return workspace.open(ReceivedInvoiceCard{.order = order.id}); }, "cislo_fa"},
        {"FMPRIJFA1", [&] { return workspace.open(ReceivedInvoiceCard{.invoice = received, .number = "2024-17"}); },
         "popis"},
    };
    const QString before = dumpOf(db);
    for (const auto& [key, open, box] : windows) {
        const std::string name = (key + ' ' + box).toStdString();
        Driver window = open();
        window.press("Esc");
        EXPECT_FALSE(window.isOpen()) << name;
        EXPECT_EQ(prompts.takeSaid(), "") << name;

        window = open();
        window.focus(box);
        // The same text fits a date field and a plain one, so one loop serves all the windows.
        window.type("1.4.2024");
        // No comes first since it keeps the window open for the second Esc; after Yes there is
        // nothing left to close.
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            prompts.answers = {answer};
            window.press("Esc");
            EXPECT_EQ(window.isOpen(), answer == Answer::No) << name;
            EXPECT_EQ(prompts.takeSaid(), "Opravdu chcete ukončit formulář bez uložení provedených změn ?") << name;
        }
    }
    // Covers the whole loop: neither opening a card nor giving it up may take a number from a
    // series or leave a row behind.
    EXPECT_EQ(dumpOf(db), before);
}

TEST_F(InvoiceWindowsTest, PartnersCardPrintsHisInvoice)
{
    addInvoice(db, sample.addOrder());
    workspace.open(PartnerCard{.partner = sample.customer.id}).click("tiskFaktury");
    EXPECT_TRUE(printing.text().contains("240001"));
}

} // namespace
} // namespace kovanta
