/*
 * Turns one user's rights into the text of the `kovanta` memo and back, and moves that text
 * between the object and the users table. The memo is a table of 100 rows: rows 1 to 96 hold
 * rights as 1 or 2, rows 97 to 99 mail, phone and dispatcher. Loading and saving both find the
 * user by `user_id`, so it has to be set first.
 */
#include "app/core/users/security.h"

#include "app/core/prompts.h"
#include "app/core/users/users.h"
#include "app/core/version.h"
#include "platform/files/saved_variables.h"

#include <QJsonArray>

namespace kovanta {
namespace {

constexpr int forbidden = 1;
constexpr int allowed = 2;

constexpr int lastRightSlot = 96;
constexpr int mailSlot = 97;
constexpr int phoneSlot = 98;
constexpr int dispatcherSlot = 99;

} // namespace

Security Security::unrestricted()
{
    Security security;
    security.m_allowed.set();
    security.dispatcher = 0;
    return security;
}

QString Security::toMemo() const
{
    const auto valueOf = [this](int slot) -> QJsonValue {
        switch (slot) {
        case mailSlot:
            return mail;
        case phoneSlot:
            return phone;
        case dispatcherSlot:
            return dispatcher;
        default:
            // Slot 100 fails the range test and is written as forbidden; a right such as
            // DeleteOrder comes from bit 33.
            return slot <= lastRightSlot && m_allowed[slot] ? allowed : forbidden;
        }
    };
    QJsonArray rows;
    for (int slot = 1; slot <= size; ++slot)
        rows.append(QJsonArray{valueOf(slot), ""});
    return variablesText({{"aPrava", rows}});
}

std::optional<Security> Security::fromMemo(const QString& memo)
{
    const QJsonArray rows = parseVariables(memo).value("aPrava").toArray();
    if (rows.size() != size)
        return std::nullopt;
    // Slots count from 1 and rows from 0, so slot 97 is read from row 96; the value is the first
    // of the row's two cells.
    const auto valueOf = [&](int slot) { return rows.at(slot - 1).toArray().at(0); };

    Security security;
    for (int slot = 1; slot <= lastRightSlot; ++slot)
        security.m_allowed[slot] = valueOf(slot).toInt() == allowed;
    security.mail = valueOf(mailSlot).toString().trimmed();
    security.phone = valueOf(phoneSlot).toString().trimmed();
    security.dispatcher = valueOf(dispatcherSlot).toInteger();
    return security;
}

void Security::restore_from_memo(Database& db, Prompts& prompts)
{
    if (user_id == 0)
        prompts.note("Security : není nastaven uživatel, pro kterého chcete práva načíst", NoteStay::UntilKey);
    const auto user = userNumbered(db, user_id);
    if (!user) {
        prompts.note("Security : specifikovaný uživatel nenalezen v tabulce uživatelů", NoteStay::UntilKey);
        return;
    }

    const auto stored = fromMemo(user->kovanta);
    *this = stored.value_or(Security());
    // The assignment above also reset `user_id` to 0, and saving needs it.
    user_id = user->jm_cislo;
    if (stored)
        return;
    save_to_memo(db, prompts);
    // `user` still holds the memo as read before saving: an empty one is filled silently, an
    // unreadable one brings the warning.
    if (!user->kovanta.isEmpty())
        prompts.warn("Nastavení práv bylo ilegálně změněno !\nBylo obnoveno bezpečné nastavení.", programName);
}

bool Security::save_to_memo(Database& db, Prompts& prompts) const
{
    if (user_id == 0)
        prompts.note("Security : není nastaven uživatel, pro kterého chcete práva uložit", NoteStay::UntilKey);
    const auto user = userNumbered(db, user_id);
    if (user && db.update<UzivatelRow>(user->seq, {{"kovanta", toMemo()}}))
        return true;
    prompts.note("Security : specifikovaný uživatel nenalezen", NoteStay::UntilKey);
    return false;
}

} // namespace kovanta
