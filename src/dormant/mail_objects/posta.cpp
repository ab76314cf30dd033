#include "dormant/mail_objects/posta.h"

#include "app/core/context.h"

#include <QDir>
#include <QFile>

namespace kovanta::dormant {
namespace {

/// Whether the mail dialog chose Outlook: "mail = outlook" in any case counts.
bool choosesOutlook(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromLatin1(file.read(512)).toUpper();
    text.remove(u' ');
    return text.contains("MAIL=OUTLOOK");
}

} // namespace

Posta::Posta(Context& context, Kind kind) : m_context(context), m_kind(kind)
{
    outlook = choosesOutlook(context.paths.resolve("MAIL.CFG"));
    new_();
}

void Posta::new_()
{
    from.clear();
    to.clear();
    cc.clear();
    body.clear();
    subject.clear();
    att_nr = 0;
    attachments.clear();
}

void Posta::att_add(const QString& path)
{
    attachments = attachments.mid(0, att_nr) << path;
    ++att_nr;
}

QStringList Posta::attachmentPaths() const
{
    // Folder and name are joined by one separator, whether the folder ends in one or not.
    QStringList paths;
    for (const QString& name : attachments.mid(0, att_nr))
        paths << (att_path.trimmed().isEmpty() ? name.trimmed()
                                               : QDir::cleanPath(QDir::fromNativeSeparators(att_path.trimmed()) + u'/'
                                                                 + QDir::fromNativeSeparators(name.trimmed())));
    return paths;
}

bool Posta::send()
{
    if (outlook) {
        if (sendTheOutlookWay())
            return true;
        // As when the mail program cannot be started: the other way, without a word.
        outlook = false;
    }
    return sendTheMapiWay();
}

bool Posta::sendTheOutlookWay()
{
    MailMessage mail{
        .to = to.trimmed(), .subject = subject, .body = body, .attachments = attachmentPaths(), .cc = cc.trimmed()};
    const MailDelivery delivery = m_kind == Kind::Posta1 ? MailDelivery::AtOnce : MailDelivery::Draft;
    return m_context.desktop.handOver(mail, delivery);
}

bool Posta::sendTheMapiWay()
{
    // With no recipient the draft waits for the user to fill one in.
    const MailMessage mail{.to = to.trimmed(), .subject = subject, .body = body, .attachments = attachmentPaths()};
    if (m_context.desktop.handOver(mail, MailDelivery::Draft))
        return true;
    m_context.prompts.stop(
        m_kind == Kind::Posta ? "MAPIS nebo MAPIM není objekt." : "Nepodařilo se vytvořit instanci MAPI.", "Oznámení");
    return false;
}

} // namespace kovanta::dormant
