#pragma once

#include <QDateTime>
#include <QStringList>

namespace kovanta {

/// One e-mail. An address field may hold several addresses, divided by commas or semicolons.
struct MailMessage
{
    QString to;
    QString subject;
    QString body;
    QStringList attachments; ///< absolute paths
    QString cc;
    QString from; ///< empty: the transport fills it in
};

enum class MailDelivery {
    Draft,  ///< opens in the user's mail program
    AtOnce, ///< leaves without being shown
};

/// The bare addresses in a field: "Jan <jan@a.cz>; eva@b.cz" gives two. Whatever is not an address is left out.
QStringList mailAddresses(const QString& field);

/// The text without line breaks and other control characters, so that it cannot start another header.
QString headerText(const QString& text);

/// The message in MIME form, in ASCII with CR LF line ends. Throws when an attachment cannot be read.
QByteArray composeMail(const MailMessage& mail, const QDateTime& date);

} // namespace kovanta
