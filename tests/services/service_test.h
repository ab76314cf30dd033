#pragma once

#include "platform/files/files.h"
#include "platform/files/ini_file.h"
#include "support/loopback.h"
#include "support/office.h"

namespace kovanta {

/// A workstation whose real HTTP client talks to a server on loopback.
class ServiceTest : public OfficeTest
{
protected:
    ServiceTest() { desktop.network = exchangeHttp; }

    void configure(const QString& section, const QString& key, const QString& value)
    {
        IniFile(context.paths.resolve("kovanta.ini")).write(section, key, value);
    }

    /// A server that never answers, and a client that soon gives up.
    void letTimeRunOut()
    {
        server.respond = [](auto) { return QByteArray(); };
        desktop.network = [](HttpRequest request) {
            request.timeLimit = std::chrono::milliseconds(50);
            return exchangeHttp(request);
        };
    }

    static bool hasPeerData() { return qEnvironmentVariableIsSet("KOVANTA_PEER_DATA"); }
    static QByteArray recorded(const QString& name)
    {
        return readFile(qEnvironmentVariable("KOVANTA_PEER_DATA") + u'/' + name);
    }

    LoopbackHttp server;
};

} // namespace kovanta
