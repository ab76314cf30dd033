/*
 * Follows one log-in from the proposed user to the context's user. The constructor proposes the
 * one saved in `login.cfg`, `identify` puts another in his place, and `accept` fills the context
 * and saves the next proposal once the password fits. They share `m_user`, the key by which the
 * row is read again for each password test, and `m_attemptsLeft`, which unknown names and wrong
 * passwords both lower.
 */
#include "app/core/users/login.h"

#include "app/core/context.h"
#include "app/core/log/program_log.h"
#include "app/core/users/password.h"
#include "app/core/users/users.h"
#include "platform/error.h"
#include "platform/files/saved_variables.h"
#include "platform/text/czech.h"

#include <QRegularExpression>

namespace kovanta {
namespace {

constexpr char savedFile[] = "login.cfg";

// "12abc" gives 12 and "abc12" gives 0. Digits too many for a `qint64` give 0 as well, so the text
// is then looked up as a name.
qint64 leadingNumber(const QString& text)
{
    static const QRegularExpression digits("^[0-9]+");
    return digits.match(text.trimmed()).captured().toLongLong();
}

bool isNamed(const UzivatelRow& user, const QString& name)
{
    // A blank input matches nobody, not even a row whose own name is blank.
    return !name.trimmed().isEmpty() && sameText(user.jm_uziv, name);
}

} // namespace

Login::Login(Context& context) : m_context(context)
{
    const QJsonObject saved = readVariables(context.paths.resolve(savedFile));
    m_name = saved.value("uz_jmeno").toString().trimmed();
    m_number = saved.value("uz_cislo").toInteger();
    // The saved number counts only while it belongs to a user of the saved name. Otherwise the
    // name is still proposed, but `m_user` stays 0.
    if (const auto user = Users(context).numbered(m_number); user && isNamed(*user, m_name))
        m_user = user->seq;
}

bool Login::identify(const QString& typed)
{
    // A name means the first user of that name in stored order, even when a namesake was proposed: only a number
    // picks one namesake among others.
    const qint64 number = leadingNumber(typed);
    const auto user = number != 0 ? Users(m_context).numbered(number) : userNamed(typed);
    if (!user && number == 0)
        --m_attemptsLeft;
    if (!user || user->jm_zrusen) {
        // Clears the earlier user, so that a password typed next is not tested against him.
        m_user = m_number = 0;
        return false;
    }
    m_user = user->seq;
    m_number = user->jm_cislo;
    m_name = number != 0 ? user->jm_uziv : typed.trimmed();
    return true;
}

bool Login::kontrola_hesla(const QString& password)
{
    // After the fourth failure the count is 0, and even the right password is no longer tested.
    if (attemptsUsedUp())
        return false;
    if (fits(password))
        return true;
    --m_attemptsLeft;
    return false;
}

bool Login::fits(const QString& password)
{
    const auto user = activeUser();
    return user && passwordFits(m_context.db, *user, password);
}

bool Login::accept(const QString& password, QDate workingDate)
{
    const auto user = activeUser();
    // Goes through `kontrola_hesla`, so a wrong password uses an attempt here too.
    if (!user || !kontrola_hesla(password))
        return false;
    m_context.uz_cislo = user->jm_cislo;
    m_context.uz_jmeno = m_name;
    m_context.uz_admin = user->admin;
    m_context.uz_datum = workingDate;
    rememberUser();
    return true;
}

std::optional<UzivatelRow> Login::activeUser() const
{
    // Read anew each time, so a user cancelled since `identify` no longer counts.
    const auto user = m_context.db.find<UzivatelRow>(m_user);
    return user && !user->jm_zrusen ? user : std::nullopt;
}

std::optional<UzivatelRow> Login::userNamed(const QString& name) const
{
    for (const UzivatelRow& user : m_context.db.select<UzivatelRow>())
        if (isNamed(user, name))
            return user;
    return std::nullopt;
}

void Login::rememberUser()
{
    try {
        writeVariables(m_context.paths.resolve(savedFile), {{"uz_jmeno", m_name}, {"uz_cislo", m_number}});
    } catch (const Error& error) {
        // Only the next proposal is lost, which is no reason to turn the user away.
        ProgramLog(m_context).write(errorEntry(error));
    }
}

} // namespace kovanta
