/*
 * Cuts the database off while an order card is open and checks that typing goes on silently, that
 * a failed save reports once and keeps the card, and that the same save works after the connection
 * returns.
 */
#include "app/frame/errors/error_handler.h"
#include "driver/window_test.h"
#include "support/sample_data.h"

namespace kovanta {
namespace {

using LostConnectionTest = WindowTest;

TEST_F(LostConnectionTest, TheOrderCardSaysSoKeepsItsEditsAndSavesWhenTheServerIsBack)
{
    if (!onPostgreSql())
        GTEST_SKIP();
    const ErrorHandler errors(workspace);
    const ObjednRow stored = SampleData(db).addOrder();
    const Driver list = workspace.open("FMOBJ");
    const Driver card = workspace.open(OrderCard{.order = stored.id, .copy = true});
    card.fill("popis_nakl", "Kolín");

    office.admitConnections(false);
    card.fill("popis_vykl", "Zlín");
    EXPECT_EQ(prompts.takeSaid(), "");
    prompts.answers = {Answer::Yes};
    card.press("Ctrl+S");
    EXPECT_THAT(prompts.said, testing::ElementsAre(HasText("Nepodařilo se spojit s databázovým serverem")));
    ASSERT_TRUE(card.isOpen());
    EXPECT_EQ(card.text("popis_nakl"), "Kolín");

    office.admitConnections(true);
    prompts.answers = {Answer::Yes};
    card.press("Ctrl+S");
    EXPECT_FALSE(card.isOpen());
    // The list was opened before the copy was saved, so two rows show that it was refreshed
    // without being asked.
    EXPECT_EQ(list.column("tq_grid1", "cislo").size(), 2);
    EXPECT_EQ(db.count<ObjednRow>(where("popis_nakl = 'Kolín' and popis_vykl = 'Zlín'")), 1);
}

} // namespace
} // namespace kovanta
