#pragma once

#include <QProcess>
#include <QTcpServer>
#include <QUrl>

#include <functional>

namespace kovanta {

/// An HTTP server on loopback. It runs in the event loop in which the client waits.
/// To reach it from a workstation: `desktop.network = exchangeHttp`.
class LoopbackHttp
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray target; ///< path and query, as they were sent
        QByteArray head;
        QByteArray body;
    };

    /// A whole response; `headers` are further lines, each ended by CR LF.
    static QByteArray response(int status, const QByteArray& body, const QByteArray& headers = {});

    LoopbackHttp();

    QString address(const QString& path = "/") const;
    /// Gives this answer to every request.
    void answer(int status, const QByteArray& body);

    /// The bytes to send before closing the connection. With none the client is left waiting.
    std::function<QByteArray(const Request&)> respond;
    QList<Request> requests;

private:
    void serve(QTcpSocket& socket);

    QTcpServer m_server;
};

/// A server written in Python that prints its port when it listens. It is stopped with this object.
class LoopbackScript
{
public:
    LoopbackScript(const QString& script, const QStringList& arguments);
    ~LoopbackScript();

    QString port() const { return m_port; }

private:
    QProcess m_process;
    QString m_port;
};

/// An FTP server over the folder for the user "jana" with the password "tajné heslo". A file whose name begins with
/// "cut", or any file of a folder that holds a file "cut-all", is broken off in the middle; a folder that holds a file
/// "listing" is listed as that file's lines.
LoopbackScript loopbackFtp(const QString& folder);

/// An SMTP server that writes each mail it takes, after its envelope, to the file. It refuses "nobody@…".
LoopbackScript loopbackSmtp(const QString& file);

} // namespace kovanta
