/*
 * Checks how a received invoice is started, saved, corrected and refused. Each test works on a
 * PrijFa against the test database: startNew fills it in from an order or leaves it without one,
 * Ulozeni writes it or returns false, and the stored row or the message is then compared.
 */
#include "invoice_test.h"
#include "invoicing/rules/prij_fa.h"
#include "services/rates/rates.h"
#include "support/failing_statements.h"

namespace kovanta {
namespace {

using PrijFaTest = InvoiceTest;

TEST_F(PrijFaTest, NewInvoiceGetsTheCarriersPriceAndARate)
{
    rememberRate(db, context.tq, context.uz_datum, "EUR", 24.5_d);
    // The order's own rate of 25 wins over the remembered 24.5, which steps in only where the
    // order has 0; crowns have 1.
    const std::tuple<const char*, Decimal, Decimal> cases[] = {{"Kč", 0, 1}, {"EUR", 25, 25}, {"EUR", 0, 24.5_d}};
    for (const auto& [currency, carriersRate, rate] : cases) {
        PrijFa invoice(context);
        invoice.startNew(
            sample.addOrder({{"cena_prep", 100.05_d}, {"mena_prep", currency}, {"kurz_prep", carriersRate}}).id);
        ASSERT_TRUE(invoice.Ulozeni());
        // 100.05 with 21 % tax is 121.0605, rounded to 121.06, and it stays in the invoice's
        // currency whatever the rate.
        EXPECT_EQ(db.find<PrijFaRow>(invoice.id)->cast_uhr, 121.06_d);
        EXPECT_EQ(db.find<PrijFaRow>(invoice.id)->kurz, rate);
    }
}

TEST_F(PrijFaTest, AnIssuerDeletedMeanwhileIsRefusedUnlessTheInvoiceNamedHimBefore)
{
    PrijFa invoice(context);
    invoice.startNew(0);
    invoice.cislo_fa = "Z-1";
    invoice.mena = "Kč";
    invoice.id_zakaz = addPartner(db, "Zrušený").id;
    db.remove<ZakazRow>(invoice.id_zakaz);
    EXPECT_FALSE(invoice.Ulozeni());
    EXPECT_EQ(prompts.takeSaid(),
              "Dodavatel přijaté faktury byl mezitím vymazán ze seznamu zákazníků. Faktura nebyla uložena.");
    EXPECT_EQ(db.count<PrijFaRow>(), 0);

    invoice.id_zakaz = sample.carrier.id;
    ASSERT_TRUE(invoice.Ulozeni());
    // Deleted after the first save, so this time the stored invoice already names him and the
    // correction passes.
    db.remove<ZakazRow>(sample.carrier.id);
    invoice.popis = "Oprava";
    EXPECT_TRUE(invoice.Ulozeni());
}

TEST_F(PrijFaTest, SeriesNumbersOnlyNewInvoicesAndOnlyWhenItCan)
{
    const Id series = addRow<CradyRow>(db, {{"ncislo", 7}}).id;
    sample.set({{"id_cr_pf", series}});
    PrijFa invoice(context);
    invoice.startNew(sample.addOrder().id);
    EXPECT_EQ(invoice.cislo_fa, "7");

    db.update<CradyRow>(series, {{"ncislo", 0}});
    // A series at 0 gives no number. The later save gets 8 and not the 7 shown at the start, as
    // the number is taken again when saving.
    EXPECT_FALSE(invoice.Ulozeni());
    db.update<CradyRow>(series, {{"ncislo", 8}});
    expectNoTraceOfFailures(db, [&] { invoice.Ulozeni(); });

    // Written straight to the row, past the invoice object; a correction saved from that object
    // must leave both flags as stored.
    db.update<PrijFaRow>(invoice.id, {{"uhrazeno", true}, {"export", true}});
    invoice.popis = "Oprava";
    ASSERT_TRUE(invoice.Ulozeni());
    const PrijFaRow saved = db.select<PrijFaRow>().at(0);
    EXPECT_EQ(saved.cislo_fa + saved.popis, "8Oprava");
    EXPECT_TRUE(saved.uhrazeno && saved.export_);

    db.remove<PrijFaRow>(invoice.id);
    EXPECT_FALSE(invoice.Ulozeni());
    EXPECT_THAT(prompts.said.last(), Says("nebyla nalezena v seznamu přijatých faktur !!!"));
}

TEST_F(PrijFaTest, AnInvoiceThatIsNotFoundIsToldUnderTheTitleWithATrailingBlank)
{
    QString title;
    prompts.whileAsking = [&](const Message& message) { title = message.title; };
    PrijFa invoice(context);
    EXPECT_FALSE(invoice.Nacti(77));
    EXPECT_EQ(prompts.takeSaid(), "Faktura ID = 77 nebyla nalezena v seznamu přijatých faktur.");
    EXPECT_EQ(title, "Upozornění ... ");
}

} // namespace
} // namespace kovanta
