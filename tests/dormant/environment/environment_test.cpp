/*
 * Checks that a named array of values can be saved for a user and read back, and that the
 * environment dialog shows its figures. The array tests share a fixture that stores user 7 and
 * builds objects for that user, so whatever is saved through one object can be read through
 * another. Messages are collected by prompts, and takeSaid compares them at the end of a test. The
 * dialog test registers its handler first, then opens the window, and the handler makes its checks
 * while the window is open.
 */
#include "data/record.h"
#include "dormant/environment/parametrs.h"
#include "dormant/environment/prostrw.h"
#include "driver/window_test.h"

namespace kovanta::dormant {
namespace {

class ParametrsTest : public OfficeTest
{
protected:
    ParametrsTest()
    {
        // Row 7 is the user that made() logs in. Two of its text columns are filled so that an
        // unwanted write to them would show.
        UzivatelRow user;
        user.jm_cislo = 7;
        user.jm_uziv = "Jana";
        user.kovanta = R"({"prava": [1, 2, 3]})";
        user.p_kovanta = R"({"okno": "FMOBJ"})";
        db.insert(user);
    }

    UzivatelRow stored() { return *db.first<UzivatelRow>(whereEqual(UzivatelRow::table(), "jm_cislo", 7)); }

    Parametrs made(const QString& name)
    {
        Parametrs parameters(context);
        parameters.logged_user = 7;
        parameters.cApplication = name;
        parameters.size = 3;
        return parameters;
    }
};

TEST_F(ParametrsTest, ParametersComeBackWithTheirTypesAndNeverTouchTheUsersRow)
{
    const UzivatelRow before = stored();
    // Three of these names match columns of the user's row and one carries a quote and an SQL
    // statement. A name used as a column or pasted into SQL would damage the row compared below.
    for (const QString name : {"kovanta", "p_kovanta", "jm_heslo", "KOVANTA", "x'); drop table uzivatel; --"}) {
        Parametrs parameters = made(name);
        parameters.aparametrs = {{Value(Decimal::parse(u"12345678.125").value()), Value(QDate(2024, 2, 29))},
                                 {Value("text s háčky"), Value(true)}};
        parameters.save_to_mem();
        Parametrs again = made(name);
        again.restore_from_memo();
        // Two rows were saved but size is 3, so restoring pads the array and the third row holds
        // false.
        ASSERT_EQ(again.aparametrs.size(), 3u);
        EXPECT_EQ(again.aparametrs[0][0].decimal().toString(), "12345678.125");
        EXPECT_TRUE(again.aparametrs[0][0].isNumber());
        EXPECT_EQ(again.aparametrs[0][1], Value(QDate(2024, 2, 29)));
        EXPECT_EQ(again.aparametrs[1][0], Value("text s háčky"));
        EXPECT_EQ(again.aparametrs[1][1], Value(true));
        EXPECT_EQ(again.aparametrs[2][0], Value(false));
        const UzivatelRow after = stored();
        EXPECT_EQ(after.kovanta, before.kovanta);
        EXPECT_EQ(after.p_kovanta, before.p_kovanta);
        EXPECT_EQ(after.jm_heslo, before.jm_heslo);
    }
    EXPECT_EQ(prompts.takeSaid(), "");
}

TEST_F(ParametrsTest, TwoNamesKeepTwoArraysAndAnEmptyOneIsFalse)
{
    Parametrs first = made("okna");
    first.aparametrs = {{Value("první"), Value(Decimal(1))}};
    first.save_to_mem();
    Parametrs second = made("tisky");
    second.aparametrs = {{Value("druhý"), Value(Decimal(2))}};
    second.save_to_mem();
    // Saving under a name already in use replaces its array: three saves under two names leave two
    // records, as the count below shows.
    first.aparametrs = {{Value("první znovu"), Value(Decimal(3))}};
    first.save_to_mem();

    Parametrs read = made("tisky");
    read.restore_from_memo();
    EXPECT_EQ(read.aparametrs[0][0], Value("druhý"));
    read.cApplication = "okna";
    read.restore_from_memo();
    EXPECT_EQ(read.aparametrs[0][0], Value("první znovu"));
    EXPECT_EQ(db.count(Parametrs::table()), 2);

    Parametrs fresh = made("nove");
    // A name with nothing saved still yields an array of the requested size, filled with false.
    fresh.size = 100;
    fresh.restore_from_memo();
    ASSERT_EQ(fresh.aparametrs.size(), 100u);
    for (const auto& row : fresh.aparametrs)
        EXPECT_TRUE(row[0] == Value(false) && row[1] == Value(false));
}

TEST_F(ParametrsTest, WithoutNameUserOrUsersRowNothingChanges)
{
    // The four calls fail for different reasons: save and restore without a name, save with user
    // 0, and restore for user 8, whom the fixture never stored. The messages must come in that
    // order.
    Parametrs parameters = made("");
    parameters.aparametrs = {{Value("zůstává"), Value(true)}};
    parameters.save_to_mem();
    parameters.restore_from_memo();
    parameters.cApplication = "okna";
    parameters.logged_user = 0;
    parameters.save_to_mem();
    parameters.logged_user = 8;
    parameters.restore_from_memo();
    EXPECT_EQ(prompts.takeSaid(), "Parametrs : není uveden název pole pro uložení\n"
                                  "Parametrs : není uveden název pole pro načtení\n"
                                  "Parametrs : není nastaven uživatel\n"
                                  "Parametrs : specifikovaný uživatel nenalezen v tabulce uživatelů");
    // One row, not the three that size asks for, shows that a failed restore leaves the array
    // alone.
    EXPECT_EQ(parameters.aparametrs.size(), 1u);
    EXPECT_EQ(parameters.aparametrs[0][0], Value("zůstává"));
}

class EnvironmentWindowTest : public WindowTest
{
};

TEST_F(EnvironmentWindowTest, ShowsTheMomentItOpenedAndClosesByItsButton)
{
    modals.onDialog("fm_prostrw", [&](const Driver& driver) {
        EXPECT_EQ(driver.text("datum"), "05.03.2024");
        EXPECT_EQ(driver.text("cas"), "09:30:00");
        // The clock moves on to 10:30:00 and the window is updated, yet the field must keep the
        // time of opening.
        desktop.clock = desktop.clock.addSecs(3600);
        driver.window().update();
        EXPECT_EQ(driver.text("cas"), "09:30:00");
        EXPECT_EQ(driver.text("adresar"), QDir::toNativeSeparators(QDir::currentPath()).toUpper());
        EXPECT_TRUE(driver.text("misto").endsWith(" kB"));
        EXPECT_NE(driver.text("procesor"), "");
        EXPECT_FALSE(driver.find("procesor").focusPolicy() & Qt::TabFocus);
        driver.screenshot("fm_prostrw");
        expectDialogLook(driver);
        driver.press("Esc");
    });
    prostrw(context);
    EXPECT_EQ(prompts.takeSaid(), "");
}

} // namespace
} // namespace kovanta::dormant
