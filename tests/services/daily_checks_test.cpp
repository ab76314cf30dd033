/*
 * Runs the daily checks against a test database: converting the accounts of firms into rows of
 * their own, filling missing colours and warning of inspections that end. Where two workstations
 * could collide, a statement watcher lets the other one act just as the first begins its
 * transaction.
 */
#include "services/startup/daily_checks.h"
#include "support/office.h"

namespace kovanta {
namespace {

class DailyChecksTest : public OfficeTest
{
protected:
    Id addFirm(const NamedValues& values) { return db.insert(DodRow::table(), values); }

    QStringList accounts()
    {
        QStringList texts;
        for (const UctyRow& account : db.select<UctyRow>())
            texts.append(db.find<DodRow>(account.id_firma)->nazev1 + u'|' + account.ucet + u'|' + account.iban);
        return texts;
    }
};

TEST_F(DailyChecksTest, AccountsAreConvertedOnceAndOnlyWhenTheFirstFirmHasOne)
{
    // Only ucet1 is filled here, and that does not start the conversion, even though the second
    // firm has an account.
    const Id first = addFirm({{"nazev1", "A"}, {"ucet1", "2/0100"}, {"iban", "CZ65 0800 0000 1920 0014 5399"}});
    addFirm({{"nazev1", "B"}, {"ucet", "3/0300"}, {"iban", "PL61 1090 1014 0000 0712 1981 2874"}});
    Konverze_Uctu(context);
    EXPECT_EQ(accounts(), QStringList());

    db.update<DodRow>(first, {{"ucet", "1/0800"}});
    Konverze_Uctu(context);
    Konverze_Uctu(context);
    // The IBAN goes with the account from ucet and not the one from ucet1, and the second call
    // adds no rows.
    EXPECT_EQ(accounts(), (QStringList{"A|1/0800|CZ65 0800 0000 1920 0014 5399", "A|2/0100|",
                                       "B|3/0300|PL61109010140000071219812874"}));
}

TEST_F(DailyChecksTest, AWorkstationThatIsOvertakenAddsNoAccounts)
{
    addFirm({{"nazev1", "A"}, {"ucet", "1/0800"}});
    Workstation other(office);
    bool overtaken = false;
    // The other workstation converts everything at the first one's begin, so the first must notice
    // the new rows or the account would stand twice.
    db.watchStatements([&](const QString& sql) {
        if (sql.startsWith("begin", Qt::CaseInsensitive))
            overtaken = Konverze_Uctu(other.context);
    });
    Konverze_Uctu(context);
    db.watchStatements({});
    EXPECT_TRUE(overtaken);
    EXPECT_EQ(accounts(), QStringList{"A|1/0800|"});
}

TEST_F(DailyChecksTest, OnlyTheFirstFirmsMissingColoursAreFilled)
{
    const Id first = addFirm({{"b_fa_st", 255}});
    const Id second = addFirm({{"nazev1", "B"}});
    fillDefaultColours(context);
    EXPECT_EQ(db.find<DodRow>(first)->b_fa_st, 255);
    EXPECT_EQ(db.find<DodRow>(first)->b_obj_st, 0x00C0C0);
    EXPECT_EQ(db.find<DodRow>(first)->b_pfa_neu, 0xDCDCFF);
    EXPECT_EQ(db.find<DodRow>(second)->b_obj_st, 0);
}

TEST_F(DailyChecksTest, AColourChosenMeanwhileOnAnotherWorkstationStays)
{
    const Id firm = addFirm({});
    Workstation other(office);
    // Whatever was read before the begin is out of date after this update: the chosen 5 must
    // survive while the colours still missing are filled.
    db.watchStatements([&](const QString& sql) {
        if (sql.startsWith("begin", Qt::CaseInsensitive))
            other.context.db.update<DodRow>(firm, {{"b_obj_st", 5}});
    });
    fillDefaultColours(context);
    db.watchStatements({});
    EXPECT_EQ(db.find<DodRow>(firm)->b_obj_st, 5);
    EXPECT_EQ(db.find<DodRow>(firm)->b_obj_vy, 0xDCFFDC);
}

TEST_F(DailyChecksTest, WarnsOfInspectionsThatEndWithinTheDays)
{
    const Id firm = addFirm({{"nazev1", "A"}});
    // With a limit of 30 days the thirtieth still counts, the next does not, and an inspection
    // that ended a week ago is reported too.
    for (const int days : {30, 31, -7})
        db.insert(TypyVozRow::table(),
                  {{"popis", "Tahač"}, {"spz", "1A2 3456"}, {"stk_do", desktop.clock.date().addDays(days)}});
    db.insert(TypyVozRow::table(), {{"popis", "Bez STK"}});
    UpozorneniKonciciStk(context);
    EXPECT_EQ(prompts.takeSaid(), "");

    db.update<DodRow>(firm, {{"dny_upoz", 30}});
    UpozorneniKonciciStk(context);
    EXPECT_EQ(prompts.takeSaid(), "U následujících vozidel bude končit STK.\n\n"
                                  "Tahač, SPZ: 1A2 3456, konec platnosti STK: 04.04.2024\n"
                                  "Tahač, SPZ: 1A2 3456, konec platnosti STK: 27.02.2024");

    context.osecurity.set(Right::InspectionWarning, false);
    UpozorneniKonciciStk(context);
    EXPECT_EQ(prompts.takeSaid(), "");
}

} // namespace
} // namespace kovanta
