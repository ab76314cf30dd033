/*
 * Applies the rules for creating, changing and identifying users in the `uzivatel` table. Creating
 * a user checks its conditions after obtaining the `flock` transaction, so that the check and the
 * insert belong together. Field edits run inside `save`, whose callback returns a refusal text or
 * an empty string. Password changes report an enum value, which `reasonOf` turns into text for the
 * user.
 */
#include "app/core/users/users.h"

#include "app/core/users/password.h"
#include "platform/text/czech.h"

namespace kovanta {
namespace {

bool hasAdministrator(Database& database)
{
    return database.count<UzivatelRow>(where("admin and not jm_zrusen")) > 0;
}

} // namespace

std::optional<UzivatelRow> userNumbered(Database& db, qint64 number)
{
    return db.first<UzivatelRow>(where("jm_cislo = ?", number));
}

std::optional<UzivatelRow> Users::numbered(qint64 number) const
{
    return userNumbered(m_uses.db, number);
}

// The number is only a proposal, since nothing reserves it: with 7 as the highest it gives 8, and
// `add` checks again that it is free.
qint64 Users::nextNumber() const
{
    return m_uses.db.max(UzivatelRow::table(), "jm_cislo").integer() + 1;
}

void Users::createFirst(const QString& name, const QString& password)
{
    auto transaction = m_uses.tq.flock({"uzivatel"});
    if (!transaction || m_uses.db.count<UzivatelRow>() > 0)
        return;
    UzivatelRow user;
    user.jm_cislo = 1;
    user.jm_uziv = name.trimmed();
    user.jm_hash = passwordDigest(password);
    user.admin = true;
    user.kovanta = Security::unrestricted().toMemo();
    m_uses.db.insert(user);
    transaction.commit();
}

bool Users::add(qint64 number)
{
    auto transaction = m_uses.tq.flock({"uzivatel"});
    if (!transaction || number <= 0 || numbered(number))
        return false;
    m_uses.db.insert(UzivatelRow::table(), {{"jm_cislo", number}});
    transaction.commit();
    return true;
}

bool Users::change(Id key, const NamedValue& field)
{
    Database& db = m_uses.db;
    return m_uses.tq.save({"uzivatel"}, [&] {
        // Comparing before and after the update lets a table that already lacks an active
        // administrator still be edited; only the step from some to none is refused.
        const bool hadAdministrator = hasAdministrator(db);
        db.update<UzivatelRow>(key, {field});
        return hadAdministrator && !hasAdministrator(db)
                   ? "Poslednímu správci nelze správcovství odebrat, ani ho vyřadit."
                   : "";
    });
}

PasswordChange Users::ulozeni_hesla(const QString& old, const QString& wanted, const QString& repeated)
{
    if (!m_uses.db.isOpen())
        return PasswordChange::TableClosed;
    const auto user = numbered(m_uses.uz_cislo);
    // Number and name must both match the login, so a number now carried by another name counts as
    // missing.
    if (!user || !sameText(user->jm_uziv, m_uses.uz_jmeno))
        return PasswordChange::UserMissing;
    if (!passwordFits(m_uses.db, *user, old))
        return PasswordChange::WrongPassword;
    // Blanks at either end do not count as a difference here.
    if (wanted.trimmed() != repeated.trimmed())
        return PasswordChange::RepetitionDiffers;
    storePassword(m_uses.db, *user, wanted);
    return PasswordChange::Saved;
}

QString reasonOf(PasswordChange refusal)
{
    switch (refusal) {
    case PasswordChange::TableClosed:
        return "Soubor 'UZIVATEL' není otevřen.";
    case PasswordChange::UserMissing:
        return "Aktuální uživatel nebyl nalezen v souboru 'UZIVATEL'.";
    case PasswordChange::WrongPassword:
        return "Nesprávně zadané původní heslo.";
    case PasswordChange::RepetitionDiffers:
        return "Nové heslo nebylo zadáno 2x stejně.";
    case PasswordChange::Saved:
        break;
    }
    return {};
}

} // namespace kovanta
