/*
 * Answers the program's calls to the outside world with the system clock, Qt's desktop services
 * and the system's mail transport, keeping no state.
 */
#include "app/core/desktop.h"

#include "platform/mail/mail_transport.h"

#include <QDesktopServices>

namespace kovanta {

QDateTime SystemDesktop::now()
{
    return QDateTime::currentDateTime();
}

bool SystemDesktop::open(const QUrl& target)
{
    return QDesktopServices::openUrl(target);
}

bool SystemDesktop::handOver(const MailMessage& mail, MailDelivery delivery)
{
    return MailTransport::ofSystem().handOver(mail, delivery);
}

} // namespace kovanta
