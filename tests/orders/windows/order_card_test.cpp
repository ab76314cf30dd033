/*
 * Operates the order card the way a user does, with keys, clicks and filled boxes, and then
 * compares the boxes, the recorded prompts and the stored rows. Answers to questions are queued in
 * prompts.answers before the action that asks. takeSaid() returns what was said and empties the
 * record, so an empty string proves that nothing was asked since. Menus and dialogs need their
 * handler registered before the key that opens them. Changes by other users come from a second
 * Workstation on the same office.
 */
#include "driver/window_test.h"
#include "invoicing/rules/invoice_draft.h"
#include "platform/files/files.h"
#include "support/sample_data.h"
#include "ui/base/window_prompts.h"

#include <QLineEdit>

namespace kovanta {
namespace {

class OrderCardTest : public WindowTest
{
protected:
    // Without a source this opens an empty new order; with one, an unsaved copy of it.
    Driver openNew(Id source = 0) { return workspace.open(OrderCard{.order = source, .copy = true}); }
    Driver openStored(Id order) { return workspace.open(OrderCard{.order = order, .number = "OB"}); }

    void save(const Driver& card)
    {
        // Meant for an edited card, since an unchanged one closes without asking and would leave
        // this answer queued. Answers queued earlier are used first.
        prompts.answers.push_back(Answer::Yes);
        card.click("Zapsat změny");
        EXPECT_FALSE(card.isOpen()) << prompts.takeSaid().toStdString();
    }

    void attach(const Driver& card, const QString& name)
    {
        writeFile(office.folder() + u'/' + name, "obsah");
        card.click("Vložení přílohy");
        // The attachment window is left open with its boxes filled; the caller decides when to
        // press "Uložení".
        const Driver attachment = workspace.opened("fmprilohy1");
        attachment.fill("popis", "Ložný list");
        prompts.files.push_back(office.folder() + u'/' + name);
        attachment.click("Vyhledat");
        EXPECT_EQ(prompts.fileAsked.accept, "Vybrat");
        attachment.screenshot("order_attachment");
    }

    /// Questions go to the program's own message boxes, on which the user presses Enter.
    void answerByEnter()
    {
        m_real.attach(context);
        prompts.whileAsking = [this](const Message& message) {
            // Registered before ask(), which does not return until the box is closed.
            modals.onDialog("message", [](const Driver& box) {
                box.screenshot("order_card_question");
                box.press("Return");
            });
            // The real box's result goes to the front of the queue and so answers this very
            // question; the cases thereby test which button Enter stands for.
            prompts.answers.push_front(m_real.ask(message));
        };
    }

    SampleData sample{db, {{"spl_fa", "dní od doručení"}, {"spl_fa_n", "Tage"}}};

private:
    WindowPrompts m_real;
};

TEST_F(OrderCardTest, AWholeOrderIsTypedSavedAndPrintedWithoutTheMouse)
{
    addRow<StatyRow>(db, {{"ozn", "D"}, {"popis", "Německo"}});
    addRow<KurzyRow>(db, {{"datum", context.uz_datum}, {"mena", "EUR"}, {"kurz", 25.2_d}});
    sample.set({{"obj_code", true}});
    const Driver list = workspace.open("FMOBJ");
    // Ctrl+N opens a menu, and this chooses its entry, so it has to be set first.
    modals.onMenu("Nová objednávka");
    list.press("Ctrl+N");

    const Driver card = workspace.opened("fmobj1");
    EXPECT_EQ(card.focused(), "datum");
    card.type("\t");
    card.press("Down");
    // From here the tabs carry the test: text lands in a box purely by tab order, so a box added,
    // removed or moved shifts all that follows. Partners are chosen by number, 1 being the
    // customer and 2 the carrier.
    card.type("\t1\t\tZ-771\t640\t2\t\tpan Čermák\t\t");
    card.type("plachta\t1ab2345\t\t\t\t\t\t");
    card.type("6.3.\t\t8:00\t\t\tPraha\tSklad 4\t\t");
    // Day and month are enough; the year is completed from the working date, as the printed
    // 06.03.2024 shows.
    card.type("7.3.\t\t\t\td\tKöln\t\t\t");
    card.type("\tpivo\t22 t\t\t\t\t");
    card.type("1000\teur\t\t\t20000\t\t\t\t");
    // 1000 EUR at the stored rate 25.2 is 25200, less 20000 for the carrier.
    EXPECT_EQ(card.text("provize"), "5.200,00");
    card.screenshot("order_card");
    prompts.answers = {Answer::Yes};
    card.press("Ctrl+S");
    ASSERT_FALSE(card.isOpen());

    EXPECT_EQ(list.column("tq_grid1", "cislo"), QStringList{"000012/03/24"});
    modals.onMenu("Opis objednávky");
    list.press("Ctrl+P");
    for (const char* typed : {"OB000012/03/24", "Autodoprava Čermák", "pan Čermák", "Jana Nováková", "1AB2345",
                              "06.03.2024", "Sklad 4", "CODE | Z-771", "Německo", "Köln", "22 t", "20.000,00 Kč"})
        EXPECT_TRUE(printing.text().contains(typed)) << typed;
}

TEST_F(OrderCardTest, PassingThroughEveryBoxChangesNothing)
{
    // The options bring the optional boxes onto the card so that they are passed through as well.
    sample.set({{"voz_dopr", true},
                {"splobjzak", true},
                {"pov_spl", "14,30"},
                {"pov_meny", "EUR"},
                {"obj_code", true},
                {"psc_nakl", true},
                {"procleni", true},
                {"kod_nakl", true},
                {"sk_zak", true}});
    db.update<ZakazRow>(sample.customer.id, {{"obch_proc", 10}});
    const Id vehicle = addRow<VozidlaRow>(db, {{"id_zakaz", sample.carrier.id}, {"spz1", "ULOZENA"}}).id;
    // The values disagree on purpose with what the card would fill in: the plate is not the
    // vehicle's, the commission is 1, and neither the due days nor the home currency are in the
    // permitted lists. Leaving a box unedited must recalculate none of them.
    const auto order = sample.addOrder({{"id_voz", vehicle},
                                        {"spz1", "RUCNI"},
                                        {"provize", 1},
                                        {"dph", 19},
                                        {"cislo_obj", "A"},
                                        {"mena_vice", "Kč"},
                                        {"kurz_vice", 1},
                                        {"spl_dopr", 7},
                                        {"roz_nakl", true}});
    const Driver card = openStored(order.id);
    card.screenshot("order_card_all_options");
    EXPECT_EQ(card.text("dph"), "19,00");
    card.type(QString(80, u'\t'));
    card.click("Zapsat změny");
    EXPECT_FALSE(card.isOpen());
    EXPECT_EQ(prompts.takeSaid(), "");
    // Compares the whole row, so a change in any column fails the test.
    EXPECT_TRUE(db.find<ObjednRow>(order.id) == order);
}

TEST_F(OrderCardTest, TheHomeCurrencyKeepsTheSpellingOfTheSettingsWhileOthersAreTypedInCapitals)
{
    const auto order = sample.addOrder({{"mena_zak", "EUR"}, {"kurz_zak", 25}, {"mena_vice", "EUR"}});
    const Driver card = openStored(order.id);
    // Going back to the home currency must also reset the rate from 25 to 1.
    card.fill("mena_zak", "kč");
    EXPECT_EQ(card.text("mena_zak"), "Kč");
    card.fill("mena_prep", "KČ");
    card.fill("mena_vice", "usd");
    save(card);
    const auto stored = *db.find<ObjednRow>(order.id);
    EXPECT_EQ(std::tuple(stored.mena_zak, stored.mena_prep, stored.mena_vice), std::tuple("Kč", "Kč", "USD"));
    EXPECT_EQ(stored.kurz_zak, 1);
}

TEST_F(OrderCardTest, TheStatusBarTellsWhatTheFocusedBoxIsFor)
{
    const Driver card = openNew();
    // Both partner blocks contain a box named txt_zakaz1, hence the block in front. The date comes
    // last because it has no hint and must clear the previous one.
    const std::pair<QString, QString> hints[] = {
        {"zakaznik/txt_zakaz1", "Zákazník - výběr ze seznamu provedete dvojklikem levým tlačítkem myši."},
        {"dopravce/txt_zakaz1", "Dopravce - výběr ze seznamu provedete dvojklikem levým tlačítkem myši."},
        {"pozn_nakl", "Popis k místu nakládky - přechod na další pole je možný pomocí klávesy TAB. Výběr ze seznamu "
                      "zadaných popisů k nakládce provedete dvojklikem do vstupního pole."},
        {"pozn_vykl", "Popis k místu vykládky - přechod na další pole je možný pomocí klávesy TAB. Výběr ze seznamu "
                      "zadaných popisů k vykládce provedete dvojklikem do vstupního pole."},
        {"datum", ""},
    };
    for (const auto& [box, hint] : hints) {
        card.focus(box);
        EXPECT_EQ(card.text("StatusBar1"), hint) << box.toStdString();
    }
}

TEST_F(OrderCardTest, TheChosenFirmAndDispatcherCountAtOnceAndTheFirmLendsItsTexts)
{
    const DodRow other = addFirm(db, {{"nazev1", "Druhá firma"}, {"cis_obj", 1}, {"spl_fa", "ihned"}, {"kurz_e", 25}});
    const DispRow dispatcher = addDispatcher(db, "Petr Druhý");
    const Driver card = openNew();
    // Changing the firm raises a question; the Yes makes the card take over the new firm's texts.
    prompts.answers = {Answer::Yes};
    card.choose("id_firma", "Druhá firma");
    EXPECT_FALSE(card.isEnabled("kurz_zak"));
    EXPECT_EQ(card.text("spl_fa"), "ihned");
    card.choose("jazyk", "Němčina");
    EXPECT_EQ(card.text("spl_fa"), "Tage");
    // Fills the text of the chosen language, so the Czech "ihned" must remain beside it.
    card.fill("spl_fa", "sofort");
    card.screenshot("order_texts");
    card.fill("popis_nak3", "Kolín");
    card.screenshot("order_places");
    card.choose("id_disp", "Petr Druhý");
    prompts.answers = {Answer::Yes};
    card.press("Ctrl+S");
    EXPECT_FALSE(card.isOpen());

    const auto stored = *db.first<ObjednRow>();
    // The number 1224 is 12 and the year 24, the short form of the newly chosen firm, not the
    // sample firm's.
    EXPECT_EQ(std::tuple(stored.id_firma, stored.cislo, stored.id_disp), std::tuple(other.id, 1224, dispatcher.id));
    EXPECT_EQ(stored.spl_fa + stored.spl_fa_n + stored.popis_nak3, "ihnedsofortKolín");
}

TEST_F(OrderCardTest, AnInvoicedOrderIsLockedButTakesAReceivedInvoice)
{
    context.osecurity.set(Right::EditClosedDocuments, false);
    addRow<UctyZakRow>(db, {{"id_zakaz", sample.carrier.id}, {"ucet", "123/0100"}});
    const Id order = sample.addOrder({{"id_fa", 90}}).id;
    const Driver card = openStored(order);
    EXPECT_TRUE(card.find<QLineEdit>("cena_zak").isReadOnly());
    EXPECT_FALSE(card.isEnabled("dph") || card.isEnabled("Vložit příplatek"));
    card.screenshot("order_card_locked");

    card.click("Vložení přijaté faktury");
    // Enter moves from cell to cell in the grid, and an empty entry leaves a cell as it is.
    card.type("F1\n\n5.3.\n\n8000\n");
    card.click("Zapsat změny");
    // The check of the account comes before the question about saving, so no answer is queued for
    // that click.
    EXPECT_EQ(prompts.takeSaid(), "U všech přijatých faktur musíte vyplnit účet platby.");
    card.clickCell("grdPrijFa", 0, "ucet");
    card.press("F2");
    card.press("Down");
    card.press("Return");
    card.screenshot("order_received_invoices");
    save(card);

    const auto invoice = *db.first<PrijFaRow>();
    // The part to pay includes 21 % tax, 8000 × 1.21 = 9680, whereas the order's prij_cas takes
    // the amount without it.
    EXPECT_EQ(invoice.cast_uhr, 9680);
    // Fourteen days after the typed date of 5 March.
    EXPECT_EQ(invoice.dat_spl, QDate(2024, 3, 19));
    EXPECT_EQ(db.find<ObjednRow>(order)->prij_cas, 8000);
}

TEST_F(OrderCardTest, AfterAnotherWorkstationInvoicesTheCardCannotChangeThePricesButSavesAReceivedInvoice)
{
    context.osecurity.set(Right::EditClosedDocuments, false);
    addRow<UctyZakRow>(db, {{"id_zakaz", sample.carrier.id}, {"ucet", "123/0100"}});
    // Not invoiced when the card opens, so the boxes are unlocked and the conflict can show up at
    // saving at the earliest.
    const Id order = sample.addOrder().id;
    const Driver card = openStored(order);
    card.fill("cena_zak", "12000");
    EXPECT_EQ(card.text("provize"), "4.000,00");
    card.click("Vložení přijaté faktury");
    card.type("F1\n\n5.3.\n\n8000\n");
    card.clickCell("grdPrijFa", 0, "ucet");
    card.press("F2");
    card.press("Down");
    card.press("Return");

    Workstation colleague(office);
    InvoiceDraft invoicing(colleague.context);
    // The colleague's invoice is really saved, and its id is later expected in the order.
    ASSERT_TRUE(invoicing.startFromOrders({order}, false) && invoicing.faktura.Ulozeni());

    prompts.answers = {Answer::Yes};
    card.click("Zapsat změny");
    EXPECT_FALSE(card.isOpen());
    // Both texts belong to one click: the question, then the notice that the price was dropped.
    // The card closes all the same, because the received invoice was stored.
    EXPECT_EQ(prompts.takeSaid(),
              "Chcete uložit provedené změny?\nObjednávka byla mezitím vyfakturována. Změny nebyly uloženy.");
    const auto stored = *db.find<ObjednRow>(order);
    EXPECT_EQ(std::tuple(stored.cena_zak, stored.provize, stored.id_fa, stored.prij_cas),
              std::tuple(10000, 2000, invoicing.faktura.id, 8000));
    EXPECT_EQ(db.first<PrijFaRow>()->cislo_fa, "F1");
}

TEST_F(OrderCardTest, APartnerDeletedWhileTheCardIsOpenIsRefusedAndTheCardStaysOpen)
{
    const ZakazRow gone = addPartner(db, "Zrušený");
    const Driver card = openNew();
    card.fill("zakaznik/txt_zakaz1", QString::number(gone.cislo));
    EXPECT_EQ(card.text("zakaznik/nazev1"), "Zrušený");
    // The partner disappears after the card has already shown his name, so just the save can
    // notice it.
    Workstation(office).context.db.remove<ZakazRow>(gone.id);
    const qint64 next = db.find<CradyRow>(sample.firm.id_crady)->ncislo;
    prompts.answers = {Answer::Yes};
    card.press("Ctrl+S");
    EXPECT_TRUE(card.isOpen());
    EXPECT_EQ(prompts.takeSaid(), "Chcete uložit provedené změny?\nZákazník objednávky byl mezitím vymazán ze seznamu "
                                  "zákazníků. Objednávka nebyla uložena.");
    EXPECT_EQ(std::tuple(db.count<ObjednRow>(), db.find<CradyRow>(sample.firm.id_crady)->ncislo), std::tuple(0, next));
}

TEST_F(OrderCardTest, ClosingTheWindowSavesAndARefusedSaveKeepsItOpen)
{
    // Without a number series the save is bound to be refused.
    sample.set({{"id_crady", 0}});
    const Driver card = openNew();
    card.press("Ctrl+Tab");
    card.press("Ctrl+Tab");
    EXPECT_EQ(card.focused(), "grdMytne");
    card.click("Vložit příplatek");
    card.type("Mýto\t120\t");
    card.screenshot("order_surcharges");
    // Closing the window asks whether to save. This Yes leads to the refused save, which must keep
    // both the window and the typed surcharge.
    prompts.answers = {Answer::Yes};
    card.window().close();
    EXPECT_TRUE(card.isOpen());
    EXPECT_EQ(card.column("grdMytne", "castka"), QStringList{"120,00"});

    // Here Yes answers a different question and means leaving without saving.
    prompts.answers = {Answer::Yes};
    card.click("Ukončení bez uložení");
    EXPECT_FALSE(card.isOpen());
    EXPECT_EQ(db.count<MytneRow>(), 0);
}

TEST_F(OrderCardTest, EnterAfterCtrlSSavesAndEnterAfterEscKeepsTheEdits)
{
    answerByEnter();
    const Driver fresh = openNew();
    // Enter confirms the save question, whereas on the question after Esc it declines and the card
    // stays.
    fresh.press("Ctrl+S");
    EXPECT_FALSE(fresh.isOpen());
    EXPECT_EQ(prompts.takeSaid(), "Chcete uložit provedené změny?");
    ASSERT_EQ(db.count<ObjednRow>(), 1);
    const Id stored = db.first<ObjednRow>()->id;

    // Typed and not yet left, then typed and left.
    const Driver card = openStored(stored);
    // The first round presses Esc while the cursor is still in the date box, so text not yet taken
    // over must count as an edit too.
    for (const QString& typed : {QString("6.3."), QString("\t")}) {
        card.type(typed);
        card.press("Esc");
        ASSERT_TRUE(card.isOpen()) << typed.toStdString();
        EXPECT_EQ(prompts.takeSaid(), "Opravdu chcete ukončit formulář bez uložení provedených změn ?");
    }
    EXPECT_EQ(card.text("datum"), "06.03.2024");
    card.screenshot("order_card_kept_on_esc");

    // Yes drops them.
    prompts.whileAsking = {};
    prompts.answers = {Answer::Yes};
    card.press("Esc");
    EXPECT_FALSE(card.isOpen());
    EXPECT_EQ(db.find<ObjednRow>(stored)->datum, context.uz_datum);
}

TEST_F(OrderCardTest, ACardOpenedAfterTheSettingsWereSavedElsewhereSeesThem)
{
    const Driver before = openNew();
    EXPECT_EQ(before.text("spl_fa"), "dní od doručení");
    // Nothing was edited, so Esc closes at once and no answer is needed.
    before.press("Esc");
    ASSERT_FALSE(before.isOpen());

    Workstation other(office);
    other.context.db.update<DodRow>(sample.firm.id, {{"spl_fa", "do 14 dnů"}, {"pov_meny", "EUR;Kč"}});
    // The texts and the list of permitted currencies must be read anew for this card, not kept
    // from the first one.
    const Driver card = openNew();
    EXPECT_EQ(card.text("spl_fa"), "do 14 dnů");
    card.fill("mena_prep", "usd");
    EXPECT_EQ(prompts.takeSaid(), "Zadaná měna nebyla nalezena v seznamu povolených měn (EUR;Kč).");
}

TEST_F(OrderCardTest, EscClosesAnUneditedCardWithoutAQuestion)
{
    const Id stored = sample.addOrder().id;
    // A copy counts as unedited until the user changes something, although it is not stored yet.
    for (const bool copied : {false, true}) {
        const Driver card = copied ? openNew(stored) : openStored(stored);
        card.type("\t\t");
        card.press("Esc");
        EXPECT_FALSE(card.isOpen()) << copied;
    }
    EXPECT_EQ(prompts.takeSaid(), "");
    EXPECT_EQ(db.count<ObjednRow>(), 1);
}

TEST_F(OrderCardTest, ACopyAtRateOneGetsTheDaysRateOrSendsTheUserToTheRateBox)
{
    // Rate 1 on a foreign currency does not count as a real rate, so the copy must not keep it.
    const Id source = sample.addOrder({{"cena_zak", 1500}, {"mena_zak", "EUR"}, {"kurz_zak", 1}}).id;
    Driver card = openNew(source);
    EXPECT_EQ(prompts.takeSaid(), "Ke dni 05.03.2024 není znám kurz měny EUR. Zadejte jej, prosím.");
    EXPECT_EQ(card.focused(), "kurz_zak");
    EXPECT_EQ(card.text("kurz_zak"), "0,000");
    card.screenshot("order_copy_without_rate");
    card.type("25,2\t");
    // 1500 × 25.2 = 37800, less the carrier's 8000.
    EXPECT_EQ(card.text("provize"), "29.800,00");
    EXPECT_EQ(prompts.takeSaid(), "");
    prompts.answers = {Answer::Yes};
    card.press("Esc");
    ASSERT_FALSE(card.isOpen());
    prompts.takeSaid();

    // A stored rate for another currency of the same day must not hide the EUR rate typed on the
    // first card, which was dropped unsaved.
    addRow<KurzyRow>(db, {{"datum", context.uz_datum}, {"mena", "USD"}, {"kurz", 23}});
    card = openNew(source);
    EXPECT_EQ(card.text("kurz_zak"), "25,200");
    EXPECT_EQ(prompts.takeSaid(), "") << "the rate typed before was remembered";
    EXPECT_EQ(card.focused(), "datum");

    // From the home currency to one that the day lacks, without the national bank's list.
    card.focus("mena_prep");
    card.type("PLN\t");
    EXPECT_EQ(prompts.takeSaid(), "Ke dni 05.03.2024 není znám kurz měny PLN. Zadejte jej, prosím.");
    EXPECT_EQ(card.focused(), "kurz_prep");
    EXPECT_EQ(card.text("kurz_prep"), "0,000");
}

TEST_F(OrderCardTest, ANewOrderAdoptsOnlyItsOwnAttachmentsEvenOneSavedAfterIt)
{
    sample.set({{"obj_pril", true}, {"adr_pril", "PRILOHY\\"}});
    // Belongs to no order, just like attachments of an unsaved card; the last check requires that
    // it stays so.
    addRow<PrilohyRow>(db, {{"popis", "cizí"}});
    const Driver card = openNew();
    card.click("Zapsat změny");
    EXPECT_EQ(prompts.takeSaid(), "K objednávce musíte vložit přílohu.");

    attach(card, "cmr.pdf");
    workspace.opened("fmprilohy1").click("Uložení");
    EXPECT_EQ(card.column("grdPrilohy", "popis_soub"), QStringList{"cmr.pdf"});
    card.click("Otevření přílohy");
    // What opens is a copy in the attachments folder, not the file the user picked.
    EXPECT_EQ(desktop.opened, QList{QUrl::fromLocalFile(office.folder() + "/PRILOHY/OBJ0/67/cmr.pdf")});
    card.screenshot("order_attachments");

    attach(card, "foto.png");
    // The order is saved while its second attachment window is still open. The attachment saved
    // afterwards must find the new order's id by itself.
    save(card);
    workspace.opened("fmprilohy1").click("Uložení");
    EXPECT_EQ(db.count<PrilohyRow>(where("id_dbf = ?", db.first<ObjednRow>()->id)), 2);
    EXPECT_EQ(db.first<PrilohyRow>()->id_dbf, 0);
}

TEST_F(OrderCardTest, AnAttachmentBegunForAnotherOrderIsNotPassedOffAsThisOnes)
{
    const QString warning = "Okno „Nová příloha“ je už otevřeno pro jiný záznam. Nejprve je dokončete nebo zavřete.";
    const Driver first = openNew();
    attach(first, "cmr.pdf");
    // Asking again from the card that began the attachment is allowed and raises no warning.
    first.click("Vložení přílohy");
    EXPECT_EQ(prompts.takeSaid(), "");
    // The card closes but the attachment window remains, still tied to this order.
    save(first);
    prompts.takeSaid();

    for (const Driver& other : {openNew(), openStored(sample.addOrder().id)}) {
        other.click("Vložení přílohy");
        EXPECT_EQ(prompts.takeSaid(), warning);
    }
}

TEST_F(OrderCardTest, AChangedCarrierGivesHisVehicleListTheFocus)
{
    sample.set({{"voz_dopr", true}});
    addRow<VozidlaRow>(db, {{"id_zakaz", sample.carrier.id}, {"popis", "A"}, {"spz1", "1A1"}});
    addRow<VozidlaRow>(db, {{"id_zakaz", sample.carrier.id}, {"popis", "B"}, {"spz1", "2B2"}, {"spz2", "N1"}});
    // The order begins with the customer as its carrier, so entering the real carrier below is a
    // true change.
    const Driver card = openStored(sample.addOrder({{"id_dopr", sample.customer.id}}).id);
    EXPECT_EQ(card.focused(), "datum") << "a loaded order opens in its date";

    card.fill("dopravce/txt_zakaz1", QString::number(sample.carrier.cislo));
    EXPECT_EQ(card.focused(), "id_voz");
    // Two plates joined by a comma; the first vehicle has no second one, hence the trailing space.
    EXPECT_EQ(card.text("id_voz"), "1A1, ");
    card.press("Tab");
    card.fill("dopravce/txt_zakaz1", QString::number(sample.customer.cislo));
    EXPECT_NE(card.focused(), "id_voz") << "a carrier without vehicles leaves his disabled list alone";
    EXPECT_FALSE(card.isEnabled("id_voz"));
    card.focus("dopravce/txt_zakaz1");
    card.press("Tab");
    EXPECT_NE(card.focused(), "id_voz") << "passing through is no change";
}

TEST_F(OrderCardTest, ANewOrderGetsTheDefaultCarrierAloneAndOffersTheDueDaysAsTheSettingsWriteThem)
{
    sample.set({{"pov_spl", "7,14.5"}, {"id_dopr", sample.carrier.id}, {"voz_dopr", true}, {"splobjzak", true}});
    db.update<ZakazRow>(sample.carrier.id, {{"spl_obj", 7}});
    addRow<VozidlaRow>(db, {{"id_zakaz", sample.carrier.id}, {"spz1", "1A1 1111"}, {"typ", "plachta"}});
    const Driver card = openNew();
    EXPECT_EQ(card.text("dopravce/txt_zakaz1"), QString::number(sample.carrier.cislo));
    // The default carrier is filled in, but his vehicle is not, even though he has just one.
    EXPECT_EQ(card.text("spz1"), "");
    EXPECT_EQ(card.entries("spl_dopr"), QStringList({"7", "14.5"}));
    card.screenshot("order_card_new");
    card.choose("spl_dopr", "14.5");
    save(card);
    const ObjednRow stored = *db.first<ObjednRow>();
    // The offered text 14.5 is stored as the whole number 15, which is also put in front of the
    // firm's payment text.
    EXPECT_EQ(std::tuple(stored.id_dopr, stored.spl_dopr, stored.spl_fa),
              std::tuple(sample.carrier.id, 15, "15 dní od doručení"));
}

TEST_F(OrderCardTest, ACurrencyCellIsCheckedWheneverItIsLeft)
{
    sample.set({{"pov_meny", "EUR;Kč"}});
    const Id order = sample.addOrder().id;
    addRow<MytneRow>(db, {{"id_obj", order}, {"popis", "Mýto"}, {"castka", 100}, {"mena", "USD"}});
    addRow<PrijFaRow>(db, {{"id_obj", order}, {"cislo_fa", "F1"}, {"mena", "USD"}});
    const Driver card = openStored(order);
    const QString refusal = "Zadaná měna nebyla nalezena v seznamu povolených měn (EUR;Kč).";
    for (const char* grid : {"grdMytne", "grdPrijFa"}) {
        SCOPED_TRACE(grid);
        // Passed through unchanged, and then passed through empty.
        for (int pass = 0; pass < 2; ++pass) {
            card.clickCell(grid, 0, "mena");
            card.press("Tab");
            EXPECT_EQ(prompts.takeSaid(), refusal);
            EXPECT_EQ(card.column(grid, "mena"), QStringList{""});
        }
    }
}

TEST_F(OrderCardTest, APickedPartnerGoesToTheBoxThatAskedLast)
{
    const Driver card = openStored(sample.addOrder().id);
    // Both blocks ask for the partner list, the carrier last, so the partner picked there must
    // become the carrier.
    for (const char* block : {"zakaznik", "dopravce"}) {
        card.focus(block + QString("/txt_zakaz1"));
        card.press("F2");
    }
    const Driver list = workspace.opened("fmzak");
    // Finds the row by the partner's number, so the test does not depend on how the list is
    // sorted.
    list.clickCell("Tq_grid1", list.column("Tq_grid1", "cislo").indexOf("1"), "cislo");
    list.press("Ctrl+Return");
    save(card);
    EXPECT_EQ(db.first<ObjednRow>()->id_dopr, sample.customer.id);
}

} // namespace
} // namespace kovanta
