/*
 * Checks two limits that frm_app applies: the currencies that a firm's list lets through and the
 * dispatchers that a user gets to see.
 */
#include "support/office.h"

namespace kovanta {
namespace {

using FrmAdminTest = OfficeTest;

TEST_F(FrmAdminTest, AllowsOnlyTheListedCurrencies)
{
    DodRow firm;
    // Without a list USD passes. An accepted entry comes back as typed, blanks and case included,
    // a refused one as an empty string.
    EXPECT_EQ(context.frm_app.kontrola_povolenych_men(firm, "USD"), "USD");
    firm.pov_meny = "EUR; CZK";
    EXPECT_EQ(context.frm_app.kontrola_povolenych_men(firm, " czk "), " czk ");
    EXPECT_EQ(prompts.takeSaid(), "");
    // EU is part of EUR but no entry of the list, so whole entries count.
    EXPECT_EQ(context.frm_app.kontrola_povolenych_men(firm, "EU"), "");
    EXPECT_EQ(prompts.takeSaid(), "Zadaná měna nebyla nalezena v seznamu povolených měn (EUR; CZK).");
}

TEST_F(FrmAdminTest, RestrictsTheUserToTheDispatchersThatHisOwnLists)
{
    const Id five = db.insert(DispRow::table(), {{"cislo", 5}, {"pov_disp", "77"}});
    const Id three = db.insert(DispRow::table(), {{"cislo", 3}, {"pov_disp", "3, 9, 5,"}});
    db.insert(DispRow::table(), {{"cislo", 0}});
    const auto visible = [&] { return db.count<DispRow>(context.frm_app.whereDispatcherVisible("id")); };

    EXPECT_EQ(visible(), 3);
    context.osecurity.dispatcher = three;
    // The unknown number 9 and the trailing comma are passed over.
    EXPECT_EQ(context.frm_app.vratpovolenedispecery(), (QList{three, five}));
    EXPECT_EQ(visible(), 2);
    context.osecurity.dispatcher = five;
    EXPECT_EQ(visible(), 3) << "a list that names nobody restricts nothing";
}

} // namespace
} // namespace kovanta
