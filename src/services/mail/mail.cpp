/*
 * Sends a mail in one of two ways, chosen by odesli_mail from the subject and body alone. With
 * either filled in, the properties are trimmed into a message and go through the SMTP server;
 * otherwise the address is opened in the mail program. Both ways turn a failure into a warning and
 * false.
 */
#include "services/mail/mail.h"

#include "platform/error.h"
#include "platform/mail/mail_message.h"
#include "platform/net/smtp.h"

namespace kovanta {
namespace {

const QString title = "Upozornění ... ";

MailMessage messageOf(const Mail& mail, const Paths& paths)
{
    MailMessage message{.to = mail.xx_ADRESAT.trimmed(),
                        .subject = mail.xx_PREDMET.trimmed(),
                        .body = mail.xx_TELO.trimmed(),
                        .cc = mail.xx_KOPIE.trimmed(),
                        .from = mail.xx_MAIL_ODESILATELE.trimmed()};
    for (const QString& attachment : mail.xx_PRILOHY)
        if (!attachment.trimmed().isEmpty())
            message.attachments.append(paths.resolve(attachment.trimmed()));
    return message;
}

} // namespace

bool Mail::odesli_mail(const QString& address)
{
    // Attachments do not count as content, and the address argument is used only when there is
    // none.
    const bool hasContent = !xx_PREDMET.trimmed().isEmpty() || !xx_TELO.trimmed().isEmpty();
    return hasContent ? sendThroughServer() : openInMailProgram(address);
}

bool Mail::openInMailProgram(const QString& address)
{
    // The at sign and the comma stay unencoded, so several addresses remain separate: "a b@c,d@e"
    // becomes "a%20b@c,d@e".
    const QByteArray encoded = QUrl::toPercentEncoding(headerText(address).trimmed(), "@,");
    if (m_uses.desktop.open(QUrl::fromEncoded("mailto:" + encoded)))
        return true;
    m_uses.prompts.warn("Poštovní program se nepodařilo spustit.", title);
    return false;
}

bool Mail::sendThroughServer()
{
    const MailMessage message = messageOf(*this, m_uses.paths);
    // Copy recipients join the envelope here, since the server delivers by the envelope and not by
    // the headers.
    const SmtpEnvelope envelope{xx_SMTP.trimmed(), mailAddresses(message.from).value(0),
                                mailAddresses(message.to) + mailAddresses(message.cc)};
    // Refused stands until the server says otherwise, so a missing main recipient or a thrown
    // Error ends in the last warning below, the latter with its reason.
    SmtpResult result = SmtpResult::Refused;
    QString reason;
    try {
        if (!mailAddresses(message.to).isEmpty())
            result = sendBySmtp(envelope, composeMail(message, m_uses.desktop.now()));
    } catch (const Error& error) {
        reason = "\n\n" + error.message();
    }

    if (result == SmtpResult::Sent)
        m_uses.prompts.inform("Zpráva byla odeslána na adresu " + message.to + " .", title);
    else if (result == SmtpResult::NoConnection)
        m_uses.prompts.warn("Nezdařilo se spojení s SMTP serverem " + envelope.server + " !", title);
    else
        m_uses.prompts.warn("Zpráva NEBYLA odeslána na adresu " + message.to + " !" + reason, title);
    return result == SmtpResult::Sent;
}

} // namespace kovanta
