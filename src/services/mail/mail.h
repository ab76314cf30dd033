#pragma once

#include "app/core/desktop.h"
#include "app/core/paths.h"
#include "app/core/prompts.h"

#include <QStringList>

namespace kovanta {

/// Opens a new message to an address in the user's mail program, or sends a whole one through an SMTP server.
class Mail
{
public:
    /// What a mail works with. It is made from anything that has these members, such as the workstation.
    struct Uses
    {
        Prompts& prompts;
        Desktop& desktop;
        const Paths& paths;

        template <class From>
        Uses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
            : prompts(from.prompts), desktop(from.desktop), paths(from.paths)
        {
        }
    };

    explicit Mail(const Uses& uses) : m_uses(uses) {}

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

    Uses m_uses;
};

} // namespace kovanta
