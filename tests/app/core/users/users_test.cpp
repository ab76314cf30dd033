/*
 * Tests login, password changes, user numbering and stored rights against a database in which the
 * fixture has already made user 1. Rows are inserted straight into the user table to set up states
 * such as a cancelled user or a plain password; Login, Users and Security then work on them. A
 * successful accept writes the user and the date into the shared context, from which the next
 * Login takes its proposal, so the order of steps within a test matters.
 */
#include "app/core/users/users.h"

#include "app/core/users/login.h"
#include "app/core/users/password.h"
#include "support/office.h"

namespace kovanta {
namespace {

class UsersTest : public OfficeTest
{
protected:
    UsersTest() { users.createFirst("Jana", "tajne"); }

    // Goes past Users, so a test can give columns such as jm_zrusen or jm_heslo at once; number
    // and name are appended to them.
    Id addUser(int number, const QString& name, NamedValues more = {})
    {
        more.insert(more.end(), {{"jm_cislo", number}, {"jm_uziv", name}});
        return db.insert(UzivatelRow::table(), more);
    }

    Users users{context};
    const QDate today{2024, 3, 5};
};

TEST_F(UsersTest, ANumberPicksANamesakeAndANameTheFirstOfItsNameEvenWhenAnotherIsProposed)
{
    // Two users of one name get different passwords, so the password that is accepted tells which
    // row was picked.
    addUser(3, "Jan", {{"jm_hash", passwordDigest("treti")}});
    addUser(8, "Jan", {{"jm_hash", passwordDigest("osmy")}});
    Login login(context);
    ASSERT_TRUE(login.identify("8"));
    EXPECT_EQ(login.ujmeno(), "Jan");
    // The password of number 3 is refused, which proves that identify("8") did not fall back to
    // the first Jan.
    EXPECT_FALSE(login.kontrola_hesla("treti"));
    // The date given to accept is the one that lands in the context: here 2 March 2024, three days
    // before today.
    EXPECT_TRUE(login.accept("osmy", today.addDays(-3)));
    EXPECT_EQ(std::tuple(context.uz_cislo, context.uz_admin, context.uz_datum),
              std::tuple(8, false, today.addDays(-3)));

    Login next(context);
    EXPECT_EQ(next.ucislo(), 8) << "the last user is proposed";
    // Number 8 is still proposed, yet a typed name leads to number 3; case and the trailing space
    // do not count.
    ASSERT_TRUE(next.identify("jan "));
    EXPECT_EQ(next.ucislo(), 3);
    EXPECT_TRUE(next.accept("treti", today));
    EXPECT_EQ(context.uz_cislo, 3);

    // Cancelling number 3 does not hand the name on to number 8, which can then be reached by its
    // number alone.
    db.update(UzivatelRow::table(), {{"jm_zrusen", true}}, where("jm_cislo = 3"));
    Login afterCancelling(context);
    EXPECT_FALSE(afterCancelling.identify("JAN")) << "the first of the name is cancelled";
    EXPECT_TRUE(afterCancelling.identify("8"));
}

TEST_F(UsersTest, OnlyUnknownNamesAndWrongPasswordsUseAttempts)
{
    addUser(2, "Petr", {{"jm_zrusen", true}});
    // The user with an empty name is there so that the blank entry " " would have something to
    // match if it were not refused.
    addUser(3, "");
    Login login(context);
    for (const char* refused : {"Petr", "2", "99", "Nikdo", " "})
        EXPECT_FALSE(login.identify(refused)) << refused;
    ASSERT_TRUE(login.identify(" JANA "));
    // Passwords are compared with regard to case, unlike names. This first wrong one still leaves
    // an attempt; the empty one after it uses up the last.
    EXPECT_FALSE(login.kontrola_hesla("Tajne"));
    EXPECT_FALSE(login.attemptsUsedUp());
    EXPECT_FALSE(login.kontrola_hesla(""));
    EXPECT_TRUE(login.attemptsUsedUp());
    // Once the attempts are gone, even the right password is refused.
    EXPECT_FALSE(login.accept("tajne", today));
}

TEST_F(UsersTest, APlainPasswordBecomesItsDigestAtTheFirstTest)
{
    addUser(2, "Petr", {{"jm_heslo", "abc"}});
    Login login(context);
    login.identify("Petr");
    // A failed test is enough for the change: jm_heslo is emptied and jm_hash filled although the
    // password given was wrong.
    EXPECT_FALSE(login.kontrola_hesla(""));
    EXPECT_EQ(users.numbered(2)->jm_heslo, "");
    EXPECT_EQ(users.numbered(2)->jm_hash, "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(login.kontrola_hesla("abc"));
}

TEST_F(UsersTest, ChangesOnlyTheOwnPasswordAndOnlyWithTheOldOne)
{
    EXPECT_EQ(users.ulozeni_hesla("jine", "a", "a"), PasswordChange::WrongPassword);
    // The old password is right here, so the outcome comes from the repetition, which must agree
    // in case as well.
    EXPECT_EQ(users.ulozeni_hesla("tajne", "a", "A"), PasswordChange::RepetitionDiffers);
    // An empty new password is allowed and leaves the user without one.
    EXPECT_EQ(users.ulozeni_hesla("tajne", "", ""), PasswordChange::Saved);
    EXPECT_FALSE(hasPassword(*users.numbered(1)));
    // The user is looked up by the name in the context. The old password is empty by now, so ""
    // would fit user 1 and only the missing name can cause this outcome.
    context.uz_jmeno = "Petr";
    EXPECT_EQ(users.ulozeni_hesla("", "a", "a"), PasswordChange::UserMissing);
}

TEST_F(UsersTest, NumbersAreUniqueAndTheLastAdministratorStays)
{
    EXPECT_FALSE(users.add(0));
    EXPECT_FALSE(users.add(1));
    EXPECT_TRUE(users.add(12345));
    // The next number follows the highest one, 12345 + 1, and does not fill the gap at 2.
    EXPECT_EQ(users.nextNumber(), 12346);

    const Id first = users.numbered(1)->seq;
    // While user 1 is the sole administrator, neither the flag nor the user can be taken away; as
    // soon as 12345 is an administrator too, user 1 can be cancelled.
    EXPECT_FALSE(users.change(first, {"admin", false}));
    EXPECT_FALSE(users.change(first, {"jm_zrusen", true}));
    EXPECT_TRUE(users.numbered(1)->admin && !users.numbered(1)->jm_zrusen);
    EXPECT_TRUE(users.change(users.numbered(12345)->seq, {"admin", true}));
    EXPECT_TRUE(users.change(first, {"jm_zrusen", true}));
}

TEST_F(UsersTest, DamagedRightsAreReplacedByForbiddenOnesAndToldOnce)
{
    addUser(2, "Petr", {{"kovanta", R"({"aPrava": [2]})"}});
    // Starting from unrestricted rights makes the later refusal of Orders prove that the restore
    // replaced them and did not just leave them alone.
    Security rights = Security::unrestricted();
    rights.user_id = 2;
    rights.restore_from_memo(db, prompts);
    rights.restore_from_memo(db, prompts);
    EXPECT_FALSE(rights.allows(Right::Orders));
    EXPECT_EQ(prompts.takeSaid(), "Nastavení práv bylo ilegálně změněno !\nBylo obnoveno bezpečné nastavení.");
}

TEST_F(UsersTest, TheRightsNotesWaitForAKey)
{
    Security rights;
    rights.user_id = 0;
    rights.restore_from_memo(db, prompts);
    // No row has the number 77. The two calls together leave three notes, and each of them stays
    // until a key is pressed.
    rights.user_id = 77;
    rights.save_to_memo(db, prompts);
    EXPECT_EQ(prompts.notes, (QStringList{"Security : není nastaven uživatel, pro kterého chcete práva načíst",
                                          "Security : specifikovaný uživatel nenalezen v tabulce uživatelů",
                                          "Security : specifikovaný uživatel nenalezen"}));
    EXPECT_EQ(prompts.noteStays, QList<NoteStay>(3, NoteStay::UntilKey));
}

} // namespace
} // namespace kovanta
