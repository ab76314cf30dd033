#pragma once

#include "platform/net/http.h"

#include <QDateTime>

namespace kovanta {

enum class Register { Business, Trade };

/// A company as a register gives it.
struct RegisterRecord
{
    QString lcNazev;
    QString lcIco;
    QString lcObec1;     ///< municipality
    QString lcObec2;     ///< city district
    QString lcObec_cast; ///< part of the municipality
    QString lcUlice1;    ///< street name
    QString lcCP;        ///< house number
    QString lcCOR;       ///< orientation number
    QString lcPSC;
};

struct RegisterAnswer
{
    enum class Kind { Found, NotFound, Unreadable };

    Kind kind;
    RegisterRecord record;
};

/// Today's service, which answers in JSON.
namespace ares_json {
HttpRequest request(const QString& address, Register which, const QString& ico);
RegisterAnswer read(Register which, const HttpAnswer& answer);
} // namespace ares_json

/// The older service, which takes and answers XML documents.
namespace ares_xml {
struct Sender
{
    QString schemaHost;
    QString mailbox; ///< may be empty
    QDateTime now;
};
HttpRequest request(const QString& address, Register which, const QString& ico, const Sender& sender);
RegisterAnswer read(Register which, const HttpAnswer& answer);
} // namespace ares_xml

} // namespace kovanta
