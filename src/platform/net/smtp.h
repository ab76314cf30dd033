#pragma once

#include <QStringList>

#include <chrono>

namespace kovanta {

/// Where a mail goes, apart from what its headers say.
struct SmtpEnvelope
{
    QString server; ///< "host" or "host:port"; port 25 unless given
    QString sender;
    QStringList recipients;
};

enum class SmtpResult { Sent, NoConnection, Refused };

/// Hands a finished message to a server that relays without a log-in. An address with a line break is refused.
SmtpResult sendBySmtp(const SmtpEnvelope& envelope, const QByteArray& message,
                      std::chrono::seconds patience = std::chrono::seconds(15));

} // namespace kovanta
