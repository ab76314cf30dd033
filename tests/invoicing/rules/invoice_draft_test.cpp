/*
 * Builds invoices from orders or by hand and checks the amounts, VAT, dates, exchange rates and
 * accounts that the draft works out. A test either starts from orders through draftOf or calls
 * startManual or startCorrection, then sets fields directly and calls the matching "changed"
 * method, which does the recalculating. Saving goes through the draft's save or straight to
 * faktura.Ulozeni. Amount strings list castka0, castka1, castka2, dph1, dph2 and the total castka,
 * in that order.
 */
#include "invoice_test.h"
#include "services/rates/rates.h"

namespace kovanta {
namespace {

using InvoiceDraftTest = InvoiceTest;

// The base of 3436.25 and 21 % VAT of 721.61 make 4157.86. Mode 1 leaves that, mode 0 rounds just
// the total to 4158. Mode 2 also spreads the missing 0.14, with 0.12 going to the base and 0.02 to
// the VAT. Euros are not rounded even in mode 2, and "kč" counts as crowns whatever its case.
TEST_F(InvoiceDraftTest, PricesAnOrderToTheHellerInEveryRoundingMode)
{
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "Kč", "0.00 0.00 3436.25 0.00 721.61 4157.86"},
        {0, "Kč", "0.00 0.00 3436.25 0.00 721.61 4158.00"},
        {2, "kč", "0.00 0.00 3436.37 0.00 721.63 4158.00"},
        {2, "EUR", "0.00 0.00 3436.25 0.00 721.61 4157.86"},
    };
    for (const auto& [mode, currency, amounts] : cases) {
        sample.set({{"zaok_fa", mode}});
        const auto draft = draftOf({addOrderWithToll({{"mena_zak", currency}}).id});
        ASSERT_TRUE(draft->faktura.Ulozeni());
        EXPECT_EQ(amountsOf(stored(draft->faktura.id)), amounts);
    }
    EXPECT_EQ(prompts.takeSaid(), "");
}

// The three messages show the sequence: save() first reads the customer again, then Ulozeni
// refuses, and save() reports the failure last.
TEST_F(InvoiceDraftTest, TheCustomerIsReadAgainBeforeTheSaveWhichThenRefusesOneWhoIsGone)
{
    const ZakazRow gone = addPartner(db, "Zrušený");
    const auto draft = draftOf({sample.addOrder({{"id_zakaz", gone.id}}).id});
    db.remove<ZakazRow>(gone.id);
    prompts.takeSaid();
    EXPECT_FALSE(draft->save());
    EXPECT_EQ(prompts.takeSaid(), QString("Zákazník ID = %1 nebyl nalezen v seznamu zákazníků.\n"
                                          "Zákazník faktury není v seznamu zákazníků, mohl být mezitím vymazán.\n"
                                          "Faktura nebyla uložena!")
                                      .arg(gone.id));
    EXPECT_EQ(db.count<FakturyRow>(), 0);

    // A manual invoice may have no customer: the reading tells so, and the save goes on.
    InvoiceDraft manual(context);
    manual.startManual();
    EXPECT_TRUE(manual.save());
    EXPECT_EQ(prompts.takeSaid(), "Zákazník ID = 0 nebyl nalezen v seznamu zákazníků.");
    EXPECT_EQ(db.count<FakturyRow>(), 1);
}

TEST_F(InvoiceDraftTest, CollectiveInvoiceRoundsEachOrdersVatAtTheFirstOrdersRate)
{
    const auto draft = draftOf({sample.addOrder({{"cena_zak", 100.04_d}, {"dph", 12}}).id,
                                sample.addOrder({{"cena_zak", 100.04_d}, {"dph", 21}}).id});
    EXPECT_EQ(amountsOf(draft->faktura), "0.00 200.08 0.00 24.00 0.00 224.00");
}

TEST_F(InvoiceDraftTest, AnOrderChangedWhileItsInvoiceIsWrittenRefusesTheSave)
{
    const auto setting = [this](const NamedValues& values) {
        // The values are captured by copy, because the returned function runs long after the
        // argument of this call is gone.
        return [this, values](Id order) { db.update<ObjednRow>(order, values); };
    };
    const std::pair<std::function<void(Id)>, const char*> cases[] = {
        {[this](Id order) { db.remove<ObjednRow>(order); }, "mezitím smazána"},
        {setting({{"storno", true}}), "mezitím stornována"},
        {setting({{"cena_zak", 1}}), "mezitím změněna"},
        {setting({{"dph", 12}}), "mezitím změněna"},
        {setting({{"mena_zak", "EUR"}}), "mezitím změněna"},
        {setting({{"id_zakaz", sample.carrier.id}}), "mezitím změněna"},
        {[this](Id order) {
             addRow<MytneRow>(db, {{"id_obj", order}, {"castka", 5}});
         },
         "mezitím změněna"},
    };
    for (const auto& [change, message] : cases) {
        // New orders for each case, since the previous ones were altered. The change hits the last
        // of the two, so a check of the first order alone would miss it.
        const QList<Id> orders{sample.addOrder().id, sample.addOrder().id};
        const auto draft = draftOf(orders);
        change(orders.last());
        EXPECT_FALSE(draft->faktura.Ulozeni());
        EXPECT_THAT(prompts.takeSaid(), Says(message));
    }

    const Id order = sample.addOrder().id;
    const auto draft = draftOf({order});
    // The carrier's price and the number plate do not affect what the customer pays, so changing
    // them is no reason to refuse. The number is still 240001, because the refused saves above
    // drew none.
    db.update<ObjednRow>(order, {{"cena_prep", 1}, {"spz1", "1AB 2345"}});
    ASSERT_TRUE(draft->faktura.Ulozeni());
    EXPECT_EQ(draft->faktura.cislo, 240001);
}

// With the Yes the invoice is without VAT and holds only its unrounded total. Switched back, the
// base returns to castka0, the part at zero rate, and the total is rounded to 3436.00.
TEST_F(InvoiceDraftTest, ZeroRateAsksWhetherToInvoiceWithoutVat)
{
    prompts.answers = {Answer::Yes};
    const auto draft = draftOf({addOrderWithToll({{"dph", 0}}).id});
    EXPECT_EQ(amountsOf(draft->faktura), "0.00 0.00 0.00 0.00 0.00 3436.25");
    draft->faktura.bez_dph = false;
    draft->withoutVatChanged();
    EXPECT_EQ(amountsOf(draft->faktura), "3436.25 0.00 0.00 0.00 0.00 3436.00");
}

TEST_F(InvoiceDraftTest, WarnsOfAnUnknownRateAndOfATollInAnotherCurrency)
{
    const Id order = addOrderWithToll({{"dph", 19}}).id;
    // Changed only now, after the toll was stored, so the order is in euros and its toll is not.
    // With the rate of 19 % unknown as well, nothing is added to the total, and both reasons are
    // reported.
    db.update<ObjednRow>(order, {{"mena_zak", "EUR"}});
    EXPECT_EQ(draftOf({order})->faktura.castka, 0);
    EXPECT_THAT(prompts.takeSaid(), testing::AllOf(Says("Sazba DPH 19,00 %"), Says("„Mýtné D1“")));
}

// The rates ending in _k hold up to and including dat_dph_k. An order from December 2023 thus gets
// 20 % of 10000, which is 2000, and a taxable date in January is turned down because other rates
// apply then.
TEST_F(InvoiceDraftTest, VatFollowsTheRatesInForceOnTheTaxableDate)
{
    sample.set({{"dat_dph_k", QDate(2023, 12, 31)}, {"dph1_k", 10}, {"dph2_k", 20}, {"vf_oprdph", true}});
    const auto draft = draftOf({sample.addOrder({{"datum", QDate(2023, 12, 15)}}).id});
    EXPECT_EQ(draft->faktura.dph2, 2000);
    EXPECT_FALSE(draft->acceptsTaxableDate(QDate(2024, 1, 5)));
    EXPECT_THAT(prompts.takeSaid(), Says("platných sazeb DPH pro datum 05.01.2024."));

    InvoiceDraft manual(context);
    manual.startManual();
    manual.faktura.castka2 = 100;
    manual.amountsChanged();
    EXPECT_EQ(manual.faktura.castka, 121);
    // The last day of the old rates still belongs to them, so 100 now comes to 120 instead of 121.
    manual.faktura.zdan_pln = QDate(2023, 12, 31);
    manual.taxableDateChanged();
    EXPECT_EQ(manual.faktura.castka, 120);
}

TEST_F(InvoiceDraftTest, ManualInvoiceWithoutVatHoldsOnlyItsTotal)
{
    InvoiceDraft draft(context);
    draft.startManual();
    draft.faktura.castka1 = 100;
    draft.amountsChanged();
    // The sequence matters: the first pass folds 100 into the total, the second must put it back
    // under castka1, where it came from, with 12 % VAT.
    for (const auto& [without, amounts] :
         {std::pair(true, "0.00 0.00 0.00 0.00 0.00 100.00"), {false, "0.00 100.00 0.00 12.00 0.00 112.00"}}) {
        draft.faktura.bez_dph = without;
        draft.withoutVatChanged();
        EXPECT_EQ(amountsOf(draft.faktura), amounts);
    }
}

// The day is that of the taxable date and moves from 5 to 7 with zp_vykl or when a received
// invoice exists. The order's rate of 25 gives way to a received rate of 26, but not to one of
// zero, nor when akt_kurz is set. With fa_cnb the remembered 24.5 applies, and fa_kurz leaves the
// rate at 0, to be entered.
TEST_F(InvoiceDraftTest, TakesTheTaxableDateAndTheRateFromTheirSources)
{
    const struct
    {
        const char* setting;
        std::optional<Decimal> receivedRate;
        int day;
        Decimal rate;
    } cases[] = {
        {nullptr, {}, 5, 25},   {"zp_vykl", {}, 7, 25}, {"fa_kurz", {}, 5, 0},     {"fa_cnb", {}, 5, 24.5_d},
        {nullptr, 26_d, 7, 26}, {nullptr, 0_d, 7, 25},  {"akt_kurz", 26_d, 7, 25},
    };
    rememberRate(db, context.tq, QDate(2024, 3, 5), "EUR", 24.5_d);
    for (const auto& each : cases) {
        // akt_kurz is not among the settings reset here, so its case stands last; one added after
        // it would run with it still on.
        sample.set({{"zp_vykl", false}, {"fa_kurz", false}, {"fa_cnb", false}});
        if (each.setting)
            sample.set({{each.setting, true}});
        const ObjednRow order = sample.addOrder({{"mena_zak", "EUR"}, {"kurz_zak", 25}});
        if (each.receivedRate)
            addReceivedInvoice(db, order, {{"mena", "EUR"}, {"kurz", *each.receivedRate}});
        const auto draft = draftOf({order.id});
        EXPECT_EQ(draft->faktura.zdan_pln.day(), each.day);
        EXPECT_EQ(draft->faktura.kurs, each.rate);
        // A rate of zero is what kontrola objects to, so such an invoice cannot pass as it is.
        EXPECT_EQ(draft->kontrola().has_value(), each.rate.isZero());
    }
}

TEST_F(InvoiceDraftTest, ForeignCurrencyWithoutAKnownRateIsRefused)
{
    for (const bool byNationalBank : {false, true}) {
        sample.set({{"fa_cnb", byNationalBank}});
        InvoiceDraft draft(context);
        draft.startManual();
        draft.faktura.mena = "USD";
        // Takes the former currency, as the new one is already in the invoice. No rate for USD is
        // known by either way, so kontrola points at the field kurs; going back to crowns restores
        // 1.
        draft.currencyChanged("Kč");
        EXPECT_EQ(draft.kontrola().value().field, "kurs");
        draft.faktura.mena = "Kč";
        draft.currencyChanged("USD");
        EXPECT_EQ(draft.faktura.kurs, 1);
    }
}

// The order's rate of 25 is in crowns and means nothing to a firm that counts in euros. There EUR
// becomes the home currency with rate 1, while crowns turn foreign with a rate yet unknown, 0.
TEST_F(InvoiceDraftTest, AFirmWithAnotherHomeCurrencyDoesNotInheritTheRate)
{
    const Id abroad = addFirm(db, {{"mena", "EUR"}}).id;
    for (const auto& [currency, rate] : {std::pair("EUR", 1), {"Kč", 0}}) {
        const auto draft = draftOf({sample.addOrder({{"mena_zak", currency}, {"kurz_zak", 25}}).id});
        prompts.answers = {Answer::No};
        draft->faktura.id_firma = abroad;
        draft->firmChanged();
        EXPECT_EQ(draft->faktura.kurs, rate);
    }
}

TEST_F(InvoiceDraftTest, CorrectionRefreshesTheAddressButKeepsTheDueDateAndTheAccount)
{
    // The account is chosen by the currency of the invoice, and "eur" matches EUR despite its
    // case.
    addRow<UctyRow>(db,
                    {{"id_firma", sample.firm.id}, {"banka", "Zahraniční"}, {"ucet", "77/0100"}, {"mena_fa", "eur"}});
    const Id order = sample.addOrder({{"mena_zak", "EUR"}}).id;
    const auto draft = draftOf({order});
    EXPECT_EQ(draft->faktura.splatno, context.uz_datum.addDays(14));
    ASSERT_TRUE(draft->faktura.Ulozeni());
    db.update<ZakazRow>(sample.customer.id, {{"splatnost", 30}, {"mesto", "Zlín"}});

    InvoiceDraft correction(context);
    ASSERT_TRUE(correction.startCorrection(draft->faktura.id));
    EXPECT_EQ(correction.faktura.mesto_z, "Zlín");
    // The customer now has 30 days, but the due date agreed at 14 days stays; only the address is
    // taken over anew.
    EXPECT_EQ(correction.faktura.splatno, context.uz_datum.addDays(14));
    EXPECT_EQ(correction.faktura.ucet, "77/0100");

    // A correction needs the invoice's order, so it cannot start once that has been deleted.
    db.remove<ObjednRow>(order);
    EXPECT_FALSE(InvoiceDraft(context).startCorrection(draft->faktura.id));
    EXPECT_THAT(prompts.takeSaid(), Says("nebyla nalezena v seznamu objednávek."));
}

} // namespace
} // namespace kovanta
