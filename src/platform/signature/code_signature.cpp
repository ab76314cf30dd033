/*
 * Has the osslsigncode program verify a file's signature against the hash of the publisher's
 * certificate. Exit code 0 is the only yes; a failed start, a timeout or a crash counts as no.
 */
#include "platform/signature/code_signature.h"

#include <QProcess>

namespace kovanta {

bool isSignedBy(const QString& program, const Publisher& publisher)
{
    constexpr int sha256Bytes = 32;
    // fromHex skips colons, and toHex below writes the bytes without them.
    const QByteArray fingerprint = QByteArray::fromHex(publisher.fingerprint.toLatin1());
    if (fingerprint.size() != sha256Bytes)
        return false;

    QStringList arguments{"verify", "-require-leaf-hash", "sha256:" + fingerprint.toHex(), "-in", program};
    if (!publisher.authorities.isEmpty())
        arguments << "-CAfile" << publisher.authorities;
    QProcess check;
    check.start("osslsigncode", arguments);
    return check.waitForFinished() && check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0;
}

} // namespace kovanta
