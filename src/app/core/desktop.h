#pragma once

#include "platform/mail/mail_message.h"

#include "platform/net/http.h"

#include <QDateTime>
#include <QUrl>

namespace kovanta {

/// The world outside the program, as far as a test must be able to replace it.
class Desktop
{
public:
    virtual ~Desktop() = default;

    virtual QDateTime now() = 0;
    /// Opens a file or an address with the program that the user has for it, never through a shell.
    virtual bool open(const QUrl& target) = 0;
    /// Asks an outside service and waits for its answer. Never call it while a transaction is open.
    virtual HttpAnswer http(const HttpRequest& request) = 0;
    /// False when no mail program took the message.
    virtual bool handOver(const MailMessage& mail, MailDelivery delivery) = 0;
};

/// The real one.
class SystemDesktop : public Desktop
{
public:
    QDateTime now() override;
    bool open(const QUrl& target) override;
    HttpAnswer http(const HttpRequest& request) override { return exchangeHttp(request); }
    bool handOver(const MailMessage& mail, MailDelivery delivery) override;
};

} // namespace kovanta
