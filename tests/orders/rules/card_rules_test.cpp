/*
 * Exercises the rules behind the order card without a window. A test stores settings and rows,
 * calls the rule functions on an Objednavka and compares its fields, the return values and the
 * prompts; the last test treats an attachment in the same way. The functions change the object in
 * place, so later calls in a test build on earlier ones. Some rules also write to the database by
 * themselves, such as the one that remembers a typed rate.
 */
#include "orders/rules/card/child_lists.h"
#include "orders/rules/card/order_editing.h"
#include "orders/rules/card/order_saving.h"
#include "orders/rules/card/order_start.h"
#include "orders/rules/card/prices.h"
#include "orders/rules/prilohy.h"
#include "platform/files/files.h"
#include "services/rates/rates.h"
#include "support/office.h"
#include "support/sample_data.h"

namespace kovanta {
namespace {

class CardRulesTest : public OfficeTest
{
protected:
    // EUR at 25.2 is the one rate stored for the working date, so USD and PLN serve as currencies
    // that the day lacks.
    CardRulesTest() { addRow<KurzyRow>(db, {{"datum", context.uz_datum}, {"mena", "EUR"}, {"kurz", 25.2_d}}); }

    SampleData sample{db,
                      {{"spl_fa", "dní"},
                       {"spl_fa_a", "days"},
                       {"text_pal", "palety"},
                       {"dph2_k", 20},
                       {"dat_dph_k", QDate(2023, 12, 31)}}};
};

TEST_F(CardRulesTest, ANewOrderTakesTheFirmsDefaults)
{
    // The carrier gets due days and a vehicle, and the settings that bring them are on, so the
    // empty values expected below come from a rule and not from missing data.
    sample.set({{"std_cas", "8-16"},
                {"disp_uziv", true},
                {"id_dopr", sample.carrier.id},
                {"voz_dopr", true},
                {"splobjzak", true},
                {"pov_spl", "14,30"}});
    db.update<ZakazRow>(sample.carrier.id, {{"spl_obj", 30}});
    addRow<VozidlaRow>(db, {{"id_zakaz", sample.carrier.id}, {"spz1", "1A1 1111"}, {"typ", "plachta"}});
    context.osecurity.dispatcher = sample.dispatcher.id;
    Objednavka order(context);
    // No order 999 exists, so there is nothing to copy and the order starts from the firm's
    // defaults.
    startCopiedOrder(order, 999);
    EXPECT_EQ(std::tuple(order.id_firma, order.id_disp, order.id_dopr),
              std::tuple(sample.firm.id, sample.dispatcher.id, sample.carrier.id));
    // Of the default carrier nothing more: neither his vehicle nor his due days.
    EXPECT_EQ(std::tuple(order.id_voz, order.spz1, order.typ_voz, order.spl_dopr, order.spl_fa),
              std::tuple(0, "", "", 0, "dní"));
    EXPECT_EQ(order.term_vykl + order.spl_fa_a + order.text_pal, "8-16dayspalety");
    EXPECT_TRUE(order.dph_dopr == 21 && order.mno_prep == 1 && order.datum == context.uz_datum
                && isDispatcherFixed(order));
    EXPECT_EQ(prompts.takeSaid(), "");
}

TEST_F(CardRulesTest, ACopyIsBroughtToTheWorkingDate)
{
    sample.set({{"pov_spl", "14,30"}});
    addRow<ObjPovRow>(db, {{"polozka", "POPIS_NAKL"}, {"povinna", true}});
    const Id source = sample
                          .addOrder({{"datum", QDate(2023, 6, 1)},
                                     {"dph", 20},
                                     {"dph_dopr", 0},
                                     {"id_fa", 90},
                                     {"spz1", "A"},
                                     {"cena_zak", 1000},
                                     {"mena_zak", "eur"},
                                     {"kurz_zak", 23},
                                     {"mena_vice", "USD"},
                                     {"kurz_vice", 22},
                                     {"spl_dopr", 30},
                                     {"text_pal", "vlastní"}})
                          .id;
    addRow<PrijFaRow>(db, {{"id_obj", source}, {"castka", 5}});
    Objednavka copy(context);
    startCopiedOrder(copy, source);
    ASSERT_TRUE(copy.Ulozeni());

    EXPECT_EQ(copy.VratCisloObjednavky(), "OB000013/03/24");
    // The source's tax of 20 becomes 21, but the 0 of dph_dopr stays. EUR takes the day's 25.2,
    // USD has no rate and gets 0, and provize is 1000 x 25.2 - 8000 = 17200.
    EXPECT_EQ(std::tuple(copy.dph, copy.dph_dopr, copy.kurz_zak, copy.kurz_vice, copy.provize),
              std::tuple(21, 0, 25.2_d, 0, 17200));
    // The plate A is gone, the carrier's 30 due days give "30 days", and the order's own pallet
    // text wins over the firm's.
    EXPECT_EQ(copy.spz1 + copy.popis_nakl + copy.popis_vykl + copy.spl_fa_a + copy.text_pal, "Brno30 daysvlastní");
    EXPECT_TRUE(copy.id_fa == 0 && copy.prij_cas == 0 && copy.dat_nakl.isNull());
    EXPECT_EQ(db.first<PrijFaRow>()->id_obj, source);
}

TEST_F(CardRulesTest, ACopyAtRateOneTakesTheDaysRateOrTellsWhichTheDayLacks)
{
    const Id source = sample
                          .addOrder({{"datum", QDate(2024, 2, 1)},
                                     {"cena_zak", 1500},
                                     {"mena_zak", "EUR"},
                                     {"kurz_zak", 1},
                                     {"cena_prep", 1000},
                                     {"mena_prep", "Kč"},
                                     {"kurz_prep", 1},
                                     {"mena_vice", "USD"},
                                     {"kurz_vice", 1}})
                          .id;
    Objednavka copy(context);
    const QList<Price> missing = startCopiedOrder(copy, source);
    // Rate 1 stays for the home currency, becomes 25.2 for EUR and 0 for USD, which the returned
    // list then names as missing.
    EXPECT_EQ(std::tuple(copy.kurz_zak, copy.kurz_prep, copy.kurz_vice), std::tuple(25.2_d, 1, 0));
    EXPECT_EQ(copy.provize, 37800 - 1000);
    ASSERT_EQ(missing, QList<Price>{extraCosts});
    EXPECT_EQ(missingRatesMessage(copy, missing), "Ke dni 05.03.2024 není znám kurz měny USD. Zadejte jej, prosím.");
    EXPECT_EQ(prompts.takeSaid(), "") << "the card tells it";
}

TEST_F(CardRulesTest, ATypedCurrencyDecidesTheRate)
{
    // A bait: the home currency must end with rate 1 whatever the table says.
    addRow<KurzyRow>(db, {{"datum", context.uz_datum}, {"mena", "Kč"}, {"kurz", 7}});
    // The cases show which source wins. For EUR an existing 22 is kept, unless kurz_e sets a rate
    // or fa_cnb prefers the day's; with fa_cnb but no rate for the day, 22 stays. A currency
    // outside pov_meny ends with 1, as does an empty one.
    const struct
    {
        NamedValue setting;
        QString typed;
        Decimal before, after;
    } cases[] = {
        {{"kurz_e", 0}, "EUR", 0, 25.2_d},
        {{"kurz_e", 0}, "EUR", 22, 22},
        {{"fa_cnb", true}, "EUR", 22, 25.2_d},
        {{"fa_cnb", true}, "usd", 22, 22},
        {{"kurz_e", 24}, "€", 22, 24},
        {{"kurz_e", 0}, "KČ", 22, 1},
        {{"pov_meny", "USD"}, "EUR", 22, 1},
        {{"kurz_e", 0}, "", 22, 1},
        {{"kurz_e", 0}, "PLN", 0, 0},
        // What is left of the home currency is no rate of a foreign one.
        {{"kurz_e", 0}, "EUR", 1, 25.2_d},
        {{"kurz_e", 0}, "PLN", 1, 0},
    };
    for (const auto& each : cases) {
        const DodRow firm = addFirm(db, {each.setting});
        Objednavka order(context, addOrder(db, firm, 0, 0, {{"mena_zak", "USD"}, {"kurz_zak", each.before}}).id);
        currencyTyped(order, customerPrice, each.typed);
        EXPECT_EQ(order.kurz_zak, each.after) << each.typed.toStdString();
        // The sample order brings 10000 from the customer and costs 8000 for the carrier, so a
        // rate of 22 leaves 212000.
        EXPECT_EQ(order.provize, each.after * 10000 - 8000);
    }
}

TEST_F(CardRulesTest, ATypedRateIsRememberedOnlyWhereTheTableHasNone)
{
    Objednavka order(
        context, sample.addOrder({{"mena_zak", "EUR"}, {"kurz_zak", 26}, {"mena_prep", "PLN"}, {"kurz_prep", 6}}).id);
    // Leaving the EUR box keeps 26 in the order and 25.2 in the table. PLN had no rate for the
    // day, so the typed 6 is stored.
    rateLeft(order, customerPrice);
    rateLeft(order, carrierPrice);
    EXPECT_EQ(order.kurz_zak, 26);
    EXPECT_EQ(storedRate(db, order.datum, "EUR"), 25.2_d);
    EXPECT_EQ(storedRate(db, order.datum, "PLN"), 6);
}

TEST_F(CardRulesTest, PassingTheBoxesPairsNoCurrencyWithAnothersRate)
{
    Objednavka order(context, sample.addOrder({{"kurz_vice", 25}}).id);
    currencyLeft(order, extraCosts);
    EXPECT_EQ(order.mena_vice, "");

    // The rate 1 that the home currency leaves behind is no rate of the złoty, and the day has none.
    EXPECT_FALSE(currencyTyped(order, customerPrice, "PLN"));
    rateLeft(order, customerPrice);
    // Zero marks the unknown rate and is not written to the table.
    EXPECT_EQ(order.kurz_zak, 0);
    EXPECT_EQ(db.count<KurzyRow>(where("mena = ?", QString("PLN"))), 0);
}

TEST_F(CardRulesTest, TheCarrierBringsHisVehicleDueDaysAndAccounts)
{
    sample.set({{"voz_dopr", true}, {"splobjzak", true}, {"pov_spl", "14, 29.5"}});
    Objednavka order(context, sample.addOrder().id);
    // 60 is not among the due days of pov_spl, so the third carrier leaves the "30 dní" of the
    // second, for whom 29.5 had counted as 30. The plate repeats the days, which shows whose
    // vehicle arrived.
    for (const auto& [days, text] : {std::pair(60, "14 dní"), {30, "30 dní"}, {60, "30 dní"}}) {
        order.id_dopr = addPartner(db, "Nový", {{"spl_obj", days}}).id;
        addRow<VozidlaRow>(db, {{"id_zakaz", order.id_dopr}, {"spz1", QString::number(days)}});
        addRow<UctyZakRow>(db, {{"id_zakaz", order.id_dopr}, {"ucet", text}});
        carrierChanged(order);
        EXPECT_EQ(order.spl_fa, text);
        EXPECT_EQ(order.spz1.toInt(), days);
        EXPECT_EQ(carriersAccounts(order), QStringList{text});
    }
    order.id_dopr = 0;
    carrierChanged(order);
    // Without a carrier the text returns to the firm's default and the vehicle is cleared, while
    // spl_dopr keeps its 30.
    EXPECT_EQ(std::tuple(order.spl_fa, order.spl_dopr, order.id_voz), std::tuple("dní", 30, 0));
}

TEST_F(CardRulesTest, WithoutAListOfDueDaysTheCarriersOwnCountIfHeHasAny)
{
    sample.set({{"splobjzak", true}});
    Objednavka order(context, sample.addOrder().id);
    // With no pov_spl list, 45 is accepted as it is; a carrier with 0 leaves the firm's bare
    // "dní".
    for (const auto& [days, text] : {std::pair(45, "45 dní"), {0, "dní"}}) {
        order.id_dopr = addPartner(db, "Nový", {{"spl_obj", days}}).id;
        carrierChanged(order);
        EXPECT_EQ(std::tuple(order.spl_dopr, order.spl_fa), std::tuple(days, text));
    }
}

TEST_F(CardRulesTest, ReceivedInvoicesAreCompletedCheckedAndKeptOnceExported)
{
    Objednavka order(context, sample.addOrder().id);
    addReceivedInvoice(order);
    // 100 including tax at 20 % gives a base of 100 / 1.2 = 83.33. Completing from the base must
    // leave 100, although 83.33 x 1.2 is 99.996.
    order.p_prij_fa.set(0, "cast_uhr", 100);
    completeReceivedInvoice(order, 0, "cast_uhr");
    completeReceivedInvoice(order, 0, "castka");
    const Row invoice = order.p_prij_fa[0];
    EXPECT_EQ(std::tuple(invoice.decimal("castka"), invoice.decimal("cast_uhr")), std::tuple(83.33_d, 100));

    EXPECT_FALSE(kontrola(order));
    EXPECT_EQ(prompts.takeSaid().remove("U všech přijatých faktur musíte vyplnit "),
              "datum zdanitelného plnění.\ndatum splatnosti.\núčet platby.");

    order.p_prij_fa.set(0, "export", true);
    // Without this right an exported invoice is closed except for its export mark, and deleting it
    // leaves the row in place.
    context.osecurity.set(Right::EditClosedDocuments, false);
    EXPECT_FALSE(mayEditReceivedInvoice(context.osecurity, invoice, "castka"));
    EXPECT_TRUE(mayEditReceivedInvoice(context.osecurity, invoice, "export"));
    deleteReceivedInvoice(order);
    EXPECT_EQ(order.p_prij_fa.size(), 1);
}

TEST_F(CardRulesTest, AnAttachmentIsCopiedIntoTheStoreOrNotStoredAtAll)
{
    const QString store = office.folder() + "/sklad";
    sample.set({{"adr_pril", store + u'\\'}});
    Prilohy attachment(context);
    attachment.id_dbf = 153;
    // The file does not exist yet, so the first save fails on the copy.
    attachment.soubor = office.folder() + "/Smlouva.pdf";
    EXPECT_FALSE(attachment.Ulozeni());
    EXPECT_TRUE(prompts.takeSaid().contains("nepodařilo zkopírovat"));

    writeFile(attachment.soubor, "text");
    // A file in the folder's place makes the second save fail too; neither failure may leave a row
    // behind.
    writeFile(store + "/OBJ153", "a file where the folder should be");
    EXPECT_FALSE(attachment.Ulozeni());
    EXPECT_EQ(db.count<PrilohyRow>(), 0);
    QFile::remove(store + "/OBJ153");

    ASSERT_TRUE(attachment.Ulozeni());
    // Saving again with the file already in the store must keep its path and content.
    attachment.popis = "smlouva";
    ASSERT_TRUE(attachment.Ulozeni());
    EXPECT_EQ(db.first<PrilohyRow>()->soubor, store + QString("/OBJ153/%1/Smlouva.pdf").arg(attachment.id));
    EXPECT_EQ(readFile(attachment.soubor), "text");
    EXPECT_EQ(QDir(store).entryList(QDir::Files), QStringList());
}

} // namespace
} // namespace kovanta
