#pragma once

#include "platform/mail/mail_message.h"

namespace kovanta {

/// The way out for a mail: the system's sendmail, or a draft in the desktop's mail program. No shell is involved.
struct MailTransport
{
    /// With the programs that this computer has.
    static MailTransport ofSystem();

    /// A mail that cannot leave at once, for want of a recipient or of sendmail, opens as a draft.
    /// False when no program took it.
    bool handOver(const MailMessage& mail, MailDelivery delivery) const;

    QString sendmail; ///< empty when there is none
    QString composer; ///< takes the arguments of xdg-email
};

} // namespace kovanta
