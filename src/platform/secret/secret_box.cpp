/*
 * Turns a password into text and back with libsodium's authenticated secret-key encryption.
 * protect makes the key file if there is none, reads the key back from it, and stores marker,
 * nonce and sealed bytes as one text, which reveal takes apart again. The key is read from its
 * file whenever it is needed; the object keeps only the path.
 */
#include "platform/secret/secret_box.h"

#include "platform/error.h"
#include "platform/files/files.h"

#include <QTemporaryFile>
#include <sodium.h>

namespace kovanta {
namespace {

constexpr QLatin1StringView marker("secretbox:");
constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype sealSize = crypto_secretbox_MACBYTES;

unsigned char* raw(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void startLibrary()
{
    // A repeated start returns 1, so only a negative result is a failure and the call may precede
    // each use.
    if (sodium_init() < 0)
        throw Error(ErrorCode::Internal, "Ochranu hesel se nepodařilo spustit.");
}

QByteArray randomBytes(qsizetype count)
{
    QByteArray bytes(count, 0);
    randombytes_buf(bytes.data(), count);
    return bytes;
}

/// Whoever may write to the folder is a user of the program, and needs the key.
QFile::Permissions keyPermissions(const QString& folder)
{
    const QFile::Permissions ofFolder = QFile::permissions(folder);
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    // A folder of mode 0775 thus gives a key file of 0640.
    permissions.setFlag(QFile::ReadGroup, ofFolder.testFlag(QFile::WriteGroup));
    permissions.setFlag(QFile::ReadOther, ofFolder.testFlag(QFile::WriteOther));
    return permissions;
}

} // namespace

void SecretBox::createKey() const
{
    // Renaming never replaces a file, so of two workstations that make a key at once, both end up using the first.
    QTemporaryFile file(m_keyPath);
    if (file.open() && file.write(randomBytes(crypto_secretbox_KEYBYTES).toBase64()) > 0 && file.flush()) {
        // Set before the rename, so that other users can read the key as soon as it appears under
        // its final name.
        file.setPermissions(keyPermissions(QFileInfo(m_keyPath).absolutePath()));
        // A file that could not be renamed keeps its automatic removal. Failures are not reported
        // here; protect meets them when it reads the key.
        file.setAutoRemove(!file.rename(m_keyPath));
    }
}

std::optional<QByteArray> SecretBox::key() const
{
    const QByteArray bytes = QByteArray::fromBase64(tryReadFile(m_keyPath).value_or(QByteArray()));
    // libsodium takes the key without a length and would read past the end of a shorter one.
    return bytes.size() == crypto_secretbox_KEYBYTES ? std::optional(bytes) : std::nullopt;
}

QString SecretBox::protect(const QString& password) const
{
    if (password.isEmpty())
        return {};
    startLibrary();
    if (!QFile::exists(m_keyPath))
        createKey();
    auto secretKey = key();
    if (!secretKey)
        throw Error(ErrorCode::File, "Klíč pro ochranu hesel v souboru " + m_keyPath + " nelze použít.");

    QByteArray plain = password.toUtf8();
    QByteArray nonce = randomBytes(nonceSize);
    QByteArray sealed(sealSize + plain.size(), 0);
    crypto_secretbox_easy(raw(sealed), raw(plain), plain.size(), raw(nonce), raw(*secretKey));
    // A password of 8 bytes gives 24 + 16 + 8 = 48 bytes, which are 64 characters after the
    // marker. The random nonce makes each text different, even for the same password.
    return marker + QString::fromLatin1((nonce + sealed).toBase64());
}

std::optional<QString> SecretBox::reveal(const QString& stored) const
{
    if (!stored.startsWith(marker))
        return stored;
    startLibrary();
    auto secretKey = key();
    QByteArray bytes = QByteArray::fromBase64(stored.sliced(marker.size()).toLatin1());
    // With fewer bytes than nonce and seal together, the sizes below would be negative.
    if (!secretKey || bytes.size() < nonceSize + sealSize)
        return std::nullopt;

    QByteArray sealed = bytes.sliced(nonceSize);
    QByteArray plain(sealed.size() - sealSize, 0);
    // Only the leading nonceSize bytes of the whole are read here, as the nonce.
    if (crypto_secretbox_open_easy(raw(plain), raw(sealed), sealed.size(), raw(bytes), raw(*secretKey)) != 0)
        return std::nullopt;
    return QString::fromUtf8(plain);
}

} // namespace kovanta
