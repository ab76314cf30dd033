/*
 * Exercises the loading of a partner and of dispatchers, and the VAT mapping, directly on the
 * fixture's database with no window open. Rows are added first, then the objects under test read
 * them. Messages meant for the user land in `prompts`, where `takeSaid` shows whether a load
 * stayed silent.
 */
#include "partners/rules/dispecer.h"
#include "partners/rules/own_firm.h"
#include "partners/rules/zakaznik.h"
#include "support/office.h"
#include "support/sample_data.h"

namespace kovanta {
namespace {

using DocumentPartiesTest = OfficeTest;

TEST_F(DocumentPartiesTest, ABranchLendsItsAddressAndEachLoadForgetsThePreviousCountry)
{
    const Id czechia = addRow<StatyRow>(db, {{"ozn", "CZ"}}).id;
    const Id first = addPartner(db, "Alfa", {{"id_stat", czechia}, {"mail", "a@alfa.example"}}).id;
    const Id branch = addRow<PobockyRow>(db, {{"nazev1", "Alfa sklad"}, {"mesto", "Zlín"}, {"mail", "x"}}).id;

    Zakaznik partner(db, prompts, first, branch);
    // Name and city come from the branch, but the mail stays the partner's own: the branch's "x"
    // is ignored.
    EXPECT_EQ(partner.nazev1 + partner.mesto + partner.mail + partner.loStat.ozn, "Alfa skladZlína@alfa.exampleCZ");
    // Branch 999 does not exist, yet the load succeeds and says nothing.
    EXPECT_TRUE(partner.Nacti(db, prompts, addPartner(db, "Beta").id, 999));
    EXPECT_EQ(partner.nazev1 + partner.mesto + partner.loStat.ozn, "BetaBrno");
    EXPECT_EQ(Zakaznik(db, prompts, 0).id + Dispecer(db, prompts, 0).id, 0);
    EXPECT_EQ(prompts.takeSaid(), "");

    // A failed load leaves the fields of the previous partner in place.
    EXPECT_FALSE(partner.Nacti(db, prompts, 999));
    EXPECT_EQ(partner.nazev1, "Beta");
    EXPECT_EQ(prompts.takeSaid(), "Zákazník ID = 999 nebyl nalezen v seznamu zákazníků.");
}

TEST_F(DocumentPartiesTest, OnlyActiveDispatchersAreListed)
{
    addDispatcher(db, "Jana");
    addDispatcher(db, "Karel", {{"aktivni", false}});
    addDispatcher(db, "Ota", {{"tel", "1"}});
    EXPECT_EQ(Dispecer::Vrat_Popis_Akt_Disp(db), "Jana: 602 100 200\r\nOta: 1");
}

TEST_F(DocumentPartiesTest, VatRatesAreMappedAcrossTheChangeOver)
{
    EXPECT_EQ(firmOf(db, 5).mena, "Kč");
    const QDate last(2023, 12, 31);
    const DodRow firm = addFirm(db, {{"dph1_k", 15}, {"dph2_k", 20}, {"dat_dph_k", last}});
    // A missing date counts as before the change-over, so 21 gives 20. Rates outside the mapping,
    // such as 0 and 19, pass through unchanged.
    const struct
    {
        Decimal rate;
        QDate date;
        Decimal inForce;
    } cases[] = {{12, last, 15}, {21, {}, 20}, {20, last, 20}, {15, last.addDays(1), 12}, {0, last, 0}, {19, last, 19}};
    for (const auto& each : cases)
        EXPECT_EQ(vatRateInForce(firm, each.rate, each.date), each.inForce);
}

} // namespace
} // namespace kovanta
