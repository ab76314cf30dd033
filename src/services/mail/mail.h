#pragma once

#include <QStringList>

namespace kovanta {

struct Context;

/// Opens a new message to an address in the user's mail program, or sends a whole one through an SMTP server.
class Mail
{
public:
    explicit Mail(Context& context) : m_context(context) {}

    /// While subject and body are empty it opens an empty message to the address; else it sends what the properties
    /// hold. False, after a message, when that did not happen.
    bool odesli_mail(const QString& address = {});

    QString xx_ADRESAT;
    QString xx_KOPIE;
    QString xx_PREDMET;
    QString xx_TELO;
    QString xx_MAIL_ODESILATELE;
    QString xx_SMTP;        ///< "host" or "host:port"
    QStringList xx_PRILOHY; ///< paths; empty ones are passed over

private:
    bool openInMailProgram(const QString& address);
    bool sendThroughServer();

    Context& m_context;
};

} // namespace kovanta
