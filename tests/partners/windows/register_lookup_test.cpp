/*
 * Looks companies up by their IČO from the partner card and from the firm's settings, with a local
 * HTTP server playing the register. The fixture points the configured address at that server and
 * lets it answer with one company; a test changes the answer before it presses the button. What
 * the boxes then show is checked apart from what is stored, because a look-up fills the form and
 * leaves storing to the save.
 */
#include "driver/window_test.h"
#include "platform/files/ini_file.h"
#include "support/loopback.h"
#include "support/sample_data.h"

#include <QLineEdit>

namespace kovanta {
namespace {

/// The register's answer for a company with a long name and a city district.
const QByteArray company = R"({"ico": "26185610", "obchodniJmeno": "Mezinárodní kamionová doprava Novák a syn, s.r.o.",
    "sidlo": {"nazevObce": "Praha", "nazevMestskeCastiObvodu": "Praha 11", "nazevCastiObce": "Chodov",
    "nazevUlice": "Pyšelská", "cisloDomovni": 2327, "cisloOrientacni": 2, "psc": 14900}})";

class RegisterLookUpTest : public WindowTest
{
protected:
    // The members are built before this body runs, so the server already has its address when it
    // is written to the ini file. The address has to be there before a window looks anything up.
    RegisterLookUpTest()
    {
        desktop.network = exchangeHttp;
        IniFile(context.paths.resolve("kovanta.ini")).write("services", "registers", server.address("/rest/"));
        server.answer(200, company);
    }

    /// Presses the search button beside the IČO box.
    void lookUp(const Driver& window, const QString& ico)
    {
        window.fill("ico", ico);
        window.click("rejstrik");
    }

    QStringList shown(const Driver& window, const QStringList& boxes)
    {
        QStringList texts;
        for (const QString& box : boxes)
            texts.append(window.text(box));
        return texts;
    }

    LoopbackHttp server;
    SampleData sample{db};
};

TEST_F(RegisterLookUpTest, ThePartnerCardIsFilledButStoresOnlyWhenSaved)
{
    const Driver card = workspace.open(PartnerCard{sample.customer.id, 1});
    lookUp(card, "");
    EXPECT_EQ(prompts.takeSaid(), "Pro načtení informací o partnerovi musíte zadat IČO partnera.");
    EXPECT_EQ(card.focused(), "ico");
    // An empty IČO is refused before anything is sent.
    EXPECT_TRUE(server.requests.isEmpty());

    lookUp(card, "26185610");
    EXPECT_EQ(prompts.takeSaid(), "");
    // The long name is split at a space between the two name boxes. The house numbers 2327 and 2
    // are joined as 2327/2, and the town is made of the city district and the part of the town,
    // Praha 11 - Chodov.
    EXPECT_EQ(
        shown(card, {"nazev1", "nazev2", "ulice", "mesto"}),
        (QStringList{"Mezinárodní kamionová doprava", "Novák a syn, s.r.o.", "Pyšelská 2327/2", "Praha 11 - Chodov"}));
    // The form is filled, but the database still has the old name until the save.
    EXPECT_EQ(db.find<ZakazRow>(sample.customer.id)->nazev1, sample.customer.nazev1);
    card.screenshot("fmzak1_ares");

    prompts.answers = {Answer::Yes};
    card.click("Uložit změny");
    const ZakazRow stored = *db.find<ZakazRow>(sample.customer.id);
    EXPECT_EQ((QStringList{stored.nazev1, stored.nazev2, stored.ulice, stored.mesto, stored.psc}),
              (QStringList{"Mezinárodní kamionová doprava", "Novák a syn, s.r.o.", "Pyšelská 2327/2",
                           "Praha 11 - Chodov", "14900"}));
}

TEST_F(RegisterLookUpTest, AnUnknownCompanyLeavesTheOwnFirmAsItWas)
{
    const Driver settings = workspace.open("FMNASTAV");
    // A 404 replaces the answer set by the fixture. The message is shown and the firm's name
    // stays.
    server.answer(404, "{}");
    lookUp(settings, "26185610");
    EXPECT_EQ(prompts.takeSaid(), "Informace o partnerovi nebylo možné podle zadaného IČO zjistit.");
    EXPECT_EQ(settings.text("nazev1"), sample.firm.nazev1);

    // The same window is used again, so a failed look-up must not spoil the next one.
    server.answer(200, company);
    lookUp(settings, "26185610");
    EXPECT_EQ(shown(settings, {"ulice", "mesto"}), (QStringList{"Pyšelská 2327/2", "Praha 11 - Chodov"}));
    EXPECT_THAT(settings.text("psc"), HasText("149"));
}

TEST_F(RegisterLookUpTest, AfterAFailedLookUpTheFocusStaysWhereItWasWithNothingSelected)
{
    const Driver card = workspace.open(PartnerCard{sample.customer.id, 1});
    server.answer(404, "{}");
    const auto selected = [&](const QString& box) { return card.find<QLineEdit>(box).selectedText(); };

    card.fill("ico", "26185610");
    card.focus("nazev2");
    // End clears the selection that a box may get with the focus. Text selected afterwards would
    // be the doing of the look-up.
    card.press("End");
    card.click("rejstrik");
    EXPECT_EQ(prompts.takeSaid(), "Informace o partnerovi nebylo možné podle zadaného IČO zjistit.");
    EXPECT_EQ(card.focused(), "nazev2");
    EXPECT_EQ(selected("nazev2"), "");

    card.focus("ico");
    card.press("End");
    // F2 starts the same look-up as the button, here with the focus in the IČO box itself.
    card.press("F2");
    EXPECT_EQ(prompts.takeSaid(), "Informace o partnerovi nebylo možné podle zadaného IČO zjistit.");
    EXPECT_EQ(card.focused(), "ico");
    EXPECT_EQ(selected("ico"), "");
    // With the caret at the end and nothing selected, the digit is appended to the eight already
    // there.
    card.type("9");
    EXPECT_EQ(card.text("ico"), "261856109") << "the next key does not overwrite the box";
}

} // namespace
} // namespace kovanta
