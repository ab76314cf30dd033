/*
 * Saves orders through Ulozeni() and checks what reached the database, then checks the commission
 * arithmetic on its own. The fixture's order starts unsaved; a case fills its fields and lists,
 * saves it and reads the rows back. Where another user's work matters, a second Workstation on the
 * same office writes between loading and saving. Refusals are read from the recorded prompts, and
 * the number series is read again to show that a refused save used up no number.
 */
#include "orders/rules/commission.h"
#include "orders/rules/objednavka.h"
#include "support/failing_statements.h"
#include "support/office.h"
#include "support/sample_data.h"

namespace kovanta {
namespace {

using testing::HasSubstr;

class ObjednavkaTest : public OfficeTest
{
protected:
    ObjednavkaTest()
    {
        order.id_firma = sample.firm.id;
        // The date enters the number: number 12, month 12 and year 24 give the sample firm's cislo
        // 121224.
        order.datum = QDate(2024, 12, 31);
    }

    qint64 nextNumber() { return db.find<CradyRow>(sample.firm.id_crady)->ncislo; }

    SampleData sample{db, {{"sk_spl1", 10}, {"sk_proc1", 3}}};
    Objednavka order{context};
};

TEST_F(ObjednavkaTest, IsNumberedOnceInTheFormOfItsOwnFirm)
{
    ASSERT_TRUE(order.Ulozeni());
    // Moving a saved order into January 2025 must not renumber it, so the next check still finds
    // 12/24 at the end.
    order.datum = QDate(2025, 1, 2);
    ASSERT_TRUE(order.Ulozeni());
    EXPECT_EQ(Objednavka(context, order.id).VratCisloObjednavky(), "OB000012/12/24");

    order.detach();
    // The detached order is stored as a new one. The short form is number and year without the
    // month, and a second 12 while the sample series stands at 13 shows that the number came from
    // another series.
    order.id_firma = addFirm(db, {{"cis_obj", 1}}).id;
    ASSERT_TRUE(order.Ulozeni());
    EXPECT_EQ(Objednavka(context, order.id).VratCisloObjednavky(), "OB12/25");
    EXPECT_EQ(nextNumber(), 13);
}

TEST_F(ObjednavkaTest, AnUnusableSeriesRefusesTheSave)
{
    // Zero and a value too long for the six digits of the number are both refused, and the series
    // must keep the value it had.
    for (const int next : {0, 1000000}) {
        db.update<CradyRow>(sample.firm.id_crady, {{"ncislo", next}});
        EXPECT_FALSE(order.Ulozeni());
        EXPECT_THAT(prompts.takeSaid().toStdString(), HasSubstr("číselné řady objednávek"));
        EXPECT_EQ(nextNumber(), next);
    }
    EXPECT_EQ(order.cislo + db.count<ObjednRow>(), 0);
}

TEST_F(ObjednavkaTest, NumberRowListsAndAttachmentsAreStoredTogetherOrNotAtAll)
{
    const Id own = addRow<PrilohyRow>(db, {}).id;
    // This attachment also belongs to no order but is not in newAttachments, so the save must
    // leave its id_dbf at 0.
    const Id foreign = addRow<PrilohyRow>(db, {}).id;
    order.newAttachments = {own};
    order.skonto = true;
    order.sk_proc_zak = 2;
    order.p_mytne.append({{"castka", 50}});
    order.p_prij_fa.append({{"castka", 100.25_d}});
    order.p_prij_fa.append({{"castka", 200}});

    // The second callback requires that a save which failed leaves the object without id and
    // number. The checks below need the order stored, so the helper has to end with a save that
    // succeeded.
    expectNoTraceOfFailures(
        db, [&] { order.Ulozeni(); }, [&] { EXPECT_EQ(order.id + order.cislo, 0); });
    const auto stored = *db.find<ObjednRow>(order.id);
    EXPECT_EQ(stored.cislo, 121224);
    EXPECT_EQ(stored.prij_cas, 300.25_d);
    // The first two discount values come from the sample settings, the third from the order
    // itself.
    EXPECT_EQ(std::tuple(stored.sk_spl1, stored.sk_proc1, stored.sk_proc_zak), std::tuple(10, 3, 2));
    EXPECT_EQ(db.count<PrijFaRow>(where("id_obj = ? and id_firma = ?", order.id, sample.firm.id)), 2);
    EXPECT_EQ(db.first<MytneRow>()->id_obj, order.id);
    EXPECT_EQ(db.find<PrilohyRow>(own)->id_dbf, order.id);
    EXPECT_EQ(db.find<PrilohyRow>(foreign)->id_dbf, 0);
    EXPECT_FALSE(order.Zmena());
    order.p_prij_fa.remove(0);
    EXPECT_TRUE(order.Zmena());
}

TEST_F(ObjednavkaTest, ASaveKeepsWhatOthersStoredMeanwhile)
{
    const Id id = sample.addOrder().id;
    const Id invoice = addRow<PrijFaRow>(db, {{"id_obj", id}, {"castka", 10}}).id;
    ASSERT_TRUE(order.Nacti(id));

    Workstation colleague(office);
    Database& other = colleague.context.db;
    // The rate changes after the order was loaded. The stored commission must use it together with
    // the local carrier price: 10000 × 2 − 7000 = 13000, not the 3000 that the old rate gives.
    other.update<ObjednRow>(id, {{"id_fa", 90}, {"storno", true}, {"kurz_zak", 2}});
    other.update<PrijFaRow>(invoice, {{"uhrazeno", true}});
    addRow<PrijFaRow>(other, {{"id_obj", id}, {"castka", 5}});

    order.cena_prep = 7000;
    order.VypocetProvize();
    order.p_prij_fa.set(0, "castka", 20);
    ASSERT_TRUE(order.Ulozeni());

    const auto stored = *db.find<ObjednRow>(id);
    EXPECT_TRUE(stored.id_fa == 90 && stored.storno && db.find<PrijFaRow>(invoice)->uhrazeno);
    EXPECT_EQ(stored.provize, 13000);
    // The sum covers the edited invoice and the one the colleague added: 20 + 5.
    EXPECT_EQ(stored.prij_cas, 25);

    // An exported invoice does not block a save that leaves it alone; changing or removing it
    // without the right does.
    other.update<PrijFaRow>(invoice, {{"export", true}});
    context.osecurity.set(Right::EditClosedDocuments, false);
    EXPECT_TRUE(order.Ulozeni());
    order.p_prij_fa.set(0, "castka", 30);
    EXPECT_FALSE(order.Ulozeni());
    EXPECT_THAT(prompts.takeSaid().toStdString(), HasSubstr("Není ji proto možné měnit."));
    order.p_prij_fa.remove(0);
    EXPECT_FALSE(order.Ulozeni());
    EXPECT_THAT(prompts.takeSaid().toStdString(), HasSubstr("exportována"));

    other.remove<ObjednRow>(id);
    EXPECT_FALSE(order.Ulozeni());
    EXPECT_THAT(prompts.takeSaid().toStdString(), HasSubstr("se nepodařilo nalézt"));
}

TEST_F(ObjednavkaTest, AnOrderInvoicedMeanwhileKeepsItsPricesButTakesAReceivedInvoice)
{
    context.osecurity.set(Right::EditClosedDocuments, false);
    const Id id = sample.addOrder().id;
    ASSERT_TRUE(order.Nacti(id));
    Workstation colleague(office);
    colleague.context.db.update<ObjednRow>(id, {{"id_fa", 90}});

    order.cena_zak = 12000;
    order.VypocetProvize();
    // Price and note are locked once the order is invoiced, whereas the second unloading place and
    // the received invoices may still change. Ulozeni() therefore returns true and stores part of
    // the edits while the prompt reports the rest as dropped.
    order.pozn = "Nová poznámka";
    order.popis_vyk2 = "Ostrava";
    order.p_prij_fa.append({{"cislo_fa", "F7"}, {"castka", 8000}});
    ASSERT_TRUE(order.Ulozeni());
    EXPECT_EQ(prompts.takeSaid(), "Objednávka byla mezitím vyfakturována. Změny nebyly uloženy.");

    const auto stored = *db.find<ObjednRow>(id);
    EXPECT_EQ(std::tuple(stored.cena_zak, stored.provize, stored.pozn, stored.id_fa), std::tuple(10000, 2000, "", 90));
    EXPECT_EQ(std::tuple(stored.popis_vyk2, stored.prij_cas), std::tuple("Ostrava", 8000));
    EXPECT_EQ(db.first<PrijFaRow>()->cislo_fa, "F7");
    EXPECT_EQ(order.cena_zak, 10000) << "the card shows what is stored";

    // Only what the user changed is told of, and with the right it all goes through.
    order.p_prij_fa.set(0, "castka", 7000);
    ASSERT_TRUE(order.Ulozeni());
    EXPECT_EQ(prompts.takeSaid(), "");
    context.osecurity.set(Right::EditClosedDocuments, true);
    order.cena_zak = 12000;
    ASSERT_TRUE(order.Ulozeni());
    EXPECT_EQ(db.find<ObjednRow>(id)->cena_zak, 12000);
}

TEST_F(ObjednavkaTest, APartnerDeletedMeanwhileIsRefusedUnlessTheOrderNamedHimBefore)
{
    Workstation colleague(office);
    Database& other = colleague.context.db;
    const ZakazRow gone = addPartner(db, "Zrušený");
    order.id_zakaz = sample.customer.id;
    order.id_dopr = gone.id;
    other.remove<ZakazRow>(gone.id);
    // Read before the attempt, because the partner check has to refuse before a number is drawn.
    const qint64 before = nextNumber();
    EXPECT_FALSE(order.Ulozeni());
    EXPECT_EQ(prompts.takeSaid(),
              "Přepravce objednávky byl mezitím vymazán ze seznamu zákazníků. Objednávka nebyla uložena.");
    EXPECT_EQ(std::tuple(nextNumber(), db.count<ObjednRow>()), std::tuple(before, 0));

    // Deleted long ago, which the partner list allows: the order stays saveable.
    order.id_dopr = sample.carrier.id;
    ASSERT_TRUE(order.Ulozeni());
    other.remove<ZakazRow>(sample.carrier.id);
    order.pozn = "Změna";
    EXPECT_TRUE(order.Ulozeni());

    // A partner named for the first time must still exist, even though the missing carrier stored
    // earlier is tolerated.
    order.id_zakaz = addPartner(db, "Druhý").id;
    other.remove<ZakazRow>(order.id_zakaz);
    EXPECT_FALSE(order.Ulozeni());
    EXPECT_EQ(prompts.takeSaid(),
              "Zákazník objednávky byl mezitím vymazán ze seznamu zákazníků. Objednávka nebyla uložena.");
    EXPECT_EQ(db.find<ObjednRow>(order.id)->id_zakaz, sample.customer.id);
}

TEST_F(ObjednavkaTest, WithoutAFirmItIsStoredUnderTheOneThatNumbersIt)
{
    order.id_firma = 0;
    ASSERT_TRUE(order.Ulozeni());
    EXPECT_EQ(db.find<ObjednRow>(order.id)->id_firma, sample.firm.id);
}

TEST_F(ObjednavkaTest, EmptyMandatoryFieldsAreListed)
{
    // DATUM is filled by the fixture and KM is not mandatory, so neither is listed. An unticked
    // SKONTO counts as empty, and ZRUSENO stays out of the list although it is marked mandatory.
    for (const char* name : {"POPIS_NAKL", "DATUM", "SKONTO", "ZRUSENO"})
        addRow<ObjPovRow>(db, {{"polozka", name}, {"popis", name}, {"povinna", true}});
    addRow<ObjPovRow>(db, {{"polozka", "KM"}, {"popis", "Km"}});
    EXPECT_FALSE(order.PovinnePolozky());
    EXPECT_TRUE(prompts.takeSaid().endsWith("POPIS_NAKL\nSKONTO\n"));
}

TEST(Commission, FollowsQuantitySkontoAndTheAgentsShare)
{
    // First case traced: quantity 0 counts as 1, 301 × 2.5 = 752.50, less 2 % is 737.45, raised to
    // 738. Taking off 250 × 2.5 and 30.50 leaves 82.50; the agent's 10 % is 8.25, raised to 9, so
    // 73.50 remains. In the last case −15.05 goes up to −15.
    const struct
    {
        Decimal quantity, customerPrice;
        bool skontoAllowed;
        Decimal agentPercent, commission, agent;
    } cases[] = {
        {0, 301, true, 10, 73.50_d, 9},
        {1, 301, false, 0, 97, 0},
        {2, 301, false, 0, 224.50_d, 0},
        {1, 202, false, 10, -135.50_d, -15},
    };
    for (const auto& each : cases) {
        DodRow firm;
        firm.sk_zak = each.skontoAllowed;
        ObjednRow order;
        RecordRef(order).assign({{"cena_prep", 250}, {"vicenakl", 30.50_d}, {"kurz_vice", 1}, {"sk_proc_zak", 2}});
        order.kurz_zak = order.kurz_prep = 2.5_d;
        order.mno_prep = each.quantity;
        order.cena_zak = each.customerPrice;
        order.obch_proc = each.agentPercent;
        VypocetProvize(order, firm);
        EXPECT_EQ(order.provize, each.commission);
        EXPECT_EQ(order.obch_prov, each.agent);
    }
}

} // namespace
} // namespace kovanta
