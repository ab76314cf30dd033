/*
 * Provides servers on this machine for tests of network code. The HTTP server lives in the test's
 * own event loop: a new connection is watched for data, `serve` waits until a request is complete,
 * records it and sends what `respond` returns. The FTP and SMTP servers are Python scripts in
 * their own processes, which the constructor starts and the destructor kills.
 */
#include "support/loopback.h"

#include <QRegularExpression>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace kovanta {

QByteArray LoopbackHttp::response(int status, const QByteArray& body, const QByteArray& headers)
{
    // The last CR LF before the body makes the blank line that ends the head, so `headers` must be
    // empty or end with its own.
    return "HTTP/1.1 " + QByteArray::number(status) + " Answer\r\nConnection: close\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n" + headers + "\r\n" + body;
}

LoopbackHttp::LoopbackHttp()
{
    // Sets `respond` before the first request can arrive; a test may replace it later.
    answer(404, {});
    // Without a given port the system picks a free one, which `address` reads back.
    EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        QTcpSocket* socket = m_server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(*socket); });
    });
}

QString LoopbackHttp::address(const QString& path) const
{
    return "http://127.0.0.1:" + QString::number(m_server.serverPort()) + path;
}

void LoopbackHttp::answer(int status, const QByteArray& body)
{
    respond = [=](const Request&) { return response(status, body); };
}

void LoopbackHttp::serve(QTcpSocket& socket)
{
    // A request may arrive in pieces. Peeking leaves them in the socket, so the next signal sees
    // the request from its start again.
    const QByteArray received = socket.peek(socket.bytesAvailable());
    const qsizetype endOfHead = received.indexOf("\r\n\r\n");
    if (endOfHead < 0)
        return;
    const QByteArray head = received.first(endOfHead);
    const QByteArray body = received.sliced(endOfHead + 4);
    static const QRegularExpression length("(?i)content-length: (\\d+)");
    // Without a Content-Length the capture is empty and counts as 0, so the request is complete at
    // its blank line.
    if (body.size() < length.match(QString::fromLatin1(head)).captured(1).toInt())
        return;

    // Takes the request out of the socket, or later data would have it served again.
    socket.readAll();
    const QByteArrayList words = head.split(' ');
    // "GET /a HTTP/1.1" gives the method GET and the target /a.
    requests.append({words.value(0), words.value(1), head, body});
    if (const QByteArray bytes = respond(requests.last()); !bytes.isEmpty()) {
        socket.write(bytes);
        // Closes after the written bytes have been sent.
        socket.disconnectFromHost();
    }
}

LoopbackScript::LoopbackScript(const QString& script, const QStringList& arguments)
{
    m_process.setStandardErrorFile(QProcess::nullDevice());
    // `-u` turns off Python's output buffering, so the port line arrives while the script keeps
    // running.
    m_process.start("/usr/bin/python3", QStringList{"-u", script} + arguments);
    // Ends with a whole line, or when the script stops or stays silent too long; the port is then
    // empty and the test fails.
    while (!m_process.canReadLine() && m_process.waitForReadyRead()) {
    }
    m_port = QString::fromLatin1(m_process.readLine().trimmed());
    EXPECT_FALSE(m_port.isEmpty()) << script.toStdString() << " did not start";
}

LoopbackScript::~LoopbackScript()
{
    m_process.kill();
    m_process.waitForFinished();
}

LoopbackScript loopbackFtp(const QString& folder)
{
    // The path is relative, so the tests must run in the folder that holds `support`.
    return {"support/ftp_server.py", {folder}};
}

LoopbackScript loopbackSmtp(const QString& file)
{
    return {"support/smtp_server.py", {file}};
}

} // namespace kovanta
