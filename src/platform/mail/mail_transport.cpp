/*
 * Hands a mail to another program, either as finished MIME text on the input of sendmail or as
 * arguments to a composer that opens a draft. `handOver` picks the way. Sending waits for the
 * program's verdict, while a draft is watched only long enough to notice an early failure.
 */
#include "platform/mail/mail_transport.h"

#include <QProcess>
#include <QStandardPaths>

namespace kovanta {
namespace {

bool endedWell(const QProcess& process)
{
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool send(const QString& sendmail, const MailMessage& mail)
{
    // On its input sendmail expects the system's own line ends. The line ends inside the body are
    // hidden in base64 and stay CR LF.
    const QByteArray text = composeMail(mail, QDateTime::currentDateTime()).replace("\r\n", "\n");
    QProcess process;
    // With `-i` a line holding a single dot does not end the message, and `--` ends the options.
    // The recipients are given as arguments, so sendmail need not look for them in the headers.
    process.start(sendmail, QStringList{"-i", "--"} + mailAddresses(mail.to) + mailAddresses(mail.cc));
    process.write(text);
    // Sendmail reads to the end of its input, so without this it would wait for more.
    process.closeWriteChannel();
    return process.waitForFinished() && endedWell(process);
}

QStringList draftArguments(const MailMessage& mail)
{
    QStringList arguments{"--utf8"};
    const auto option = [&](const char* name, const QString& value) {
        if (!value.isEmpty())
            arguments << name << value;
    };
    option("--subject", headerText(mail.subject));
    option("--body", mail.body);
    // Each address, and below each attachment, needs its own option.
    for (const QString& address : mailAddresses(mail.cc))
        option("--cc", address);
    for (const QString& path : mail.attachments)
        option("--attach", path);
    return arguments + mailAddresses(mail.to);
}

bool openDraft(const QString& composer, const MailMessage& mail)
{
    // A failure shows at once. A composer that is still running after this time is the mail program itself.
    constexpr int millisecondsToFail = 1500;
    auto process = std::make_unique<QProcess>();
    // Nothing here reads the composer's output, so it goes to this program's own output instead of
    // piling up in memory.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(composer, draftArguments(mail));
    if (!process->waitForStarted())
        return false;
    if (process->waitForFinished(millisecondsToFail))
        return endedWell(*process);
    // Destroying a QProcess kills its program, so the object must outlive this function. It is set
    // to delete itself at the end before the pointer lets go of it.
    QObject::connect(process.get(), &QProcess::finished, process.get(), &QObject::deleteLater);
    process.release();
    return true;
}

} // namespace

MailTransport MailTransport::ofSystem()
{
    QString sendmail = QStandardPaths::findExecutable("sendmail");
    // A second look, since these folders are often not in a user's search path.
    if (sendmail.isEmpty())
        sendmail = QStandardPaths::findExecutable("sendmail", {"/usr/sbin", "/usr/lib"});
    return {sendmail, "xdg-email"};
}

bool MailTransport::handOver(const MailMessage& mail, MailDelivery delivery) const
{
    // Only the main recipients count: a mail with nothing but copies opens as a draft.
    const bool canLeave = !sendmail.isEmpty() && !mailAddresses(mail.to).isEmpty();
    return delivery == MailDelivery::AtOnce && canLeave ? send(sendmail, mail) : openDraft(composer, mail);
}

} // namespace kovanta
