/*
 * Compares passwords by digest, and turns a plain `jm_heslo` into a `jm_hash` when it is first
 * tested.
 */
#include "app/core/users/password.h"

#include "platform/text/code_page.h"

#include <QCryptographicHash>

namespace kovanta {

QString passwordDigest(const QString& password)
{
    // The code page is part of the stored format: other bytes for an accented letter would give
    // another digest, and stored ones would stop matching.
    const QByteArray bytes = encode(password.trimmed(), CodePage::Windows1250);
    return bytes.isEmpty() ? QString() : QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

bool hasPassword(const UzivatelRow& user)
{
    return !user.jm_heslo.isEmpty() || !user.jm_hash.isEmpty();
}

bool passwordFits(Database& database, const UzivatelRow& user, const QString& typed)
{
    if (user.jm_heslo.isEmpty())
        return passwordDigest(typed) == user.jm_hash.trimmed();
    // Done whether or not the typed password fits; `user` still holds the plain text for the
    // comparison below.
    storePassword(database, user, user.jm_heslo);
    return passwordDigest(typed) == passwordDigest(user.jm_heslo);
}

void storePassword(Database& database, const UzivatelRow& user, const QString& password)
{
    database.update<UzivatelRow>(user.seq, {{"jm_heslo", ""}, {"jm_hash", passwordDigest(password)}});
}

} // namespace kovanta
