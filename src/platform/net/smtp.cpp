#include "platform/net/smtp.h"

#include "platform/net/curl_session.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QUrl>

namespace kovanta {

SmtpResult sendBySmtp(const SmtpEnvelope& envelope, const QByteArray& message, std::chrono::seconds patience)
{
    const QUrl server("smtp://" + envelope.server, QUrl::StrictMode);
    if (server.host().isEmpty())
        return SmtpResult::NoConnection;
    static const QRegularExpression breaksCommand("[\\x00-\\x1f<>]");
    if (envelope.recipients.isEmpty() || (envelope.sender + envelope.recipients.join(u' ')).contains(breaksCommand))
        return SmtpResult::Refused;

    QBuffer source;
    source.setData(message);
    source.open(QIODevice::ReadOnly);
    const CurlList recipients(envelope.recipients);
    CurlSession curl(patience);
    curl.prepare(server.toEncoded());
    curl.set(CURLOPT_MAIL_FROM, envelope.sender.toUtf8().constData());
    curl.set(CURLOPT_MAIL_RCPT, recipients.get());
    curl.sendFrom(source);

    switch (curl.perform()) {
    case CURLE_OK:
        return SmtpResult::Sent;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
        return SmtpResult::NoConnection;
    default:
        return SmtpResult::Refused;
    }
}

} // namespace kovanta
