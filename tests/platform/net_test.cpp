/*
 * Runs the HTTP, FTP and SMTP clients against servers on the local machine, so no outside network
 * is needed. The HTTP servers answer from a function set by the test or from an endless script,
 * while the FTP and SMTP ones work on a temporary folder whose files show what arrived. Failures
 * are expected as return values: an answer that has not arrived, false, or an SmtpResult.
 */
#include "platform/files/files.h"
#include "platform/net/ftp_client.h"
#include "platform/net/http.h"
#include "platform/net/smtp.h"
#include "support/loopback.h"
#include "support/memory.h"
#include "support/printers.h"

#include <QElapsedTimer>

namespace kovanta {
namespace {

using namespace std::chrono_literals;

TEST(Http, FollowsRedirectsAndGivesErrorStatusesWithTheirBodies)
{
    LoopbackHttp server;
    server.respond = [](const LoopbackHttp::Request& request) {
        return request.target == "/old" ? LoopbackHttp::response(301, {}, "Location: /new\r\n")
                                        : LoopbackHttp::response(request.target == "/new" ? 200 : 500, "body");
    };
    const HttpAnswer moved = exchangeHttp({server.address("/old")});
    EXPECT_TRUE(moved.isOk());
    EXPECT_EQ(moved.body, "body");

    // Giving a content type and a body turns the request into a POST. A status of 500 is still an
    // answer, unlike the cases of the next test.
    EXPECT_EQ(exchangeHttp({server.address("/query"), "text/xml", "<a/>"}).status, 500);
    EXPECT_EQ(server.requests.last().method, "POST");
    EXPECT_EQ(server.requests.last().body, "<a/>");
}

TEST(Http, SilenceAndACutOffBodyAreNoAnswer)
{
    LoopbackHttp server;
    server.respond = [](auto) { return QByteArray(); };
    EXPECT_FALSE(exchangeHttp({.url = server.address(), .timeLimit = 100ms}).arrived());
    // Three of the twelve body bytes are lost, and a status of 200 does not make up for them.
    server.respond = [](auto) { return LoopbackHttp::response(200, "a whole body").chopped(3); };
    EXPECT_FALSE(exchangeHttp({server.address()}).arrived());
    EXPECT_FALSE(exchangeHttp({QUrl::fromLocalFile(QFileInfo("CMakeLists.txt").absoluteFilePath())}).arrived());
}

TEST(Http, AnEndlessAnswerEndsInTimeAndHoldsLittleMemory)
{
    for (const char* endless : {"body", "header"}) {
        SCOPED_TRACE(endless);
        const LoopbackScript server("support/endless_http_server.py", {endless});
        const qint64 before = peakMemorySinceLastCall();
        QElapsedTimer clock;
        clock.start();
        // Data keeps coming here, so a limit on silence alone would never end the exchange; the
        // limit has to cover all of it.
        EXPECT_FALSE(exchangeHttp({.url = QUrl("http://127.0.0.1:" + server.port()), .timeLimit = 2s}).arrived());
        EXPECT_LT(clock.elapsed(), 3000);
        // The peak may grow by less than 64 MiB, so the endless data cannot simply be collected
        // until time runs out.
        EXPECT_LT(peakMemorySinceLastCall() - before, 64 << 20);
    }
}

TEST(Http, TakesAnAnswerUpToSixteenMegabytes)
{
    LoopbackHttp server;
    // Exactly 16777216 bytes are still taken; one more gives an empty body, not a shortened one.
    for (const qint64 size : {3 << 20, 16 << 20, (16 << 20) + 1}) {
        server.answer(200, QByteArray(size, 'a'));
        EXPECT_EQ(exchangeHttp({server.address()}).body.size(), size > 16 << 20 ? 0 : size) << size;
    }
}

TEST(FtpClient, MovesFilesInTheCurrentFolder)
{
    const QTemporaryDir remote;
    const QTemporaryDir local;
    makeFolder(remote.filePath("a/b c"));
    // Mixed line ends and a zero byte would not survive a transfer in text mode.
    const QByteArray content("1\r\n2\n\0", 6);
    writeFile(local.filePath("sent"), content);
    const LoopbackScript server = loopbackFtp(remote.path());

    FtpClient client;
    EXPECT_FALSE(client.connect({"127.0.0.1", server.port(), "jana", "jiné"}));
    EXPECT_EQ(client.lastError(), "67 Server odmítl jméno nebo heslo.");
    ASSERT_TRUE(client.connect({"127.0.0.1", server.port(), "jana", "tajné heslo"}));
    // The failed change must leave the client where it was, since the next line starts from the
    // top folder.
    EXPECT_FALSE(client.changeFolder("none"));
    ASSERT_TRUE(client.changeFolder("a") && client.changeFolder("b c"));

    // In a URL the # and % have a meaning of their own, so the name has to be encoded to arrive as
    // it is.
    EXPECT_TRUE(client.put(local.filePath("sent"), "ř#1%.bin"));
    // A leading slash leads to the server's top folder, so this file must not appear in the list
    // of the current one.
    EXPECT_TRUE(client.put(local.filePath("sent"), "/top"));
    EXPECT_EQ(readFile(remote.filePath("top")), content);
    EXPECT_EQ(client.list(), QStringList{"ř#1%.bin"});
    EXPECT_TRUE(client.get("ř#1%.bin", local.filePath("fetched")));
    EXPECT_EQ(readFile(local.filePath("fetched")), content);

    // The line break would put a second command on the connection; the name is refused and /top
    // must outlive it.
    EXPECT_FALSE(client.remove("ř#1%.bin\r\nDELE /top"));
    EXPECT_TRUE(client.remove("ř#1%.bin"));
    EXPECT_EQ(client.list(), QStringList());
    EXPECT_TRUE(QFile::exists(remote.filePath("top")));
}

TEST(Smtp, TellsSentFromRefusedAndUnreachable)
{
    const QTemporaryDir folder;
    const LoopbackScript server = loopbackSmtp(folder.filePath("mailbox"));
    const QString address = "127.0.0.1:" + server.port();
    // A lone dot ends the data in SMTP, so the client has to double it for the text after it to
    // arrive.
    const QByteArray message = "Subject: a\r\n\r\n.\r\nend\r\n";

    EXPECT_EQ(sendBySmtp({address, "me@a.cz", {"nobody@b.cz"}}, message), SmtpResult::Refused);
    EXPECT_EQ(sendBySmtp({address, "me@a.cz", {"you@b.cz\r\nRCPT TO:c@d.cz"}}, message), SmtpResult::Refused);
    // Nothing is expected to listen on port 1, which tells a failed connection from a refusal by
    // the server.
    EXPECT_EQ(sendBySmtp({"127.0.0.1:1", "me@a.cz", {"you@b.cz"}}, message), SmtpResult::NoConnection);
    EXPECT_EQ(sendBySmtp({address, "me@a.cz", {"you@b.cz"}}, message), SmtpResult::Sent);
    EXPECT_EQ(readFile(folder.filePath("mailbox")), "MAIL FROM:<me@a.cz>\r\nRCPT TO:<you@b.cz>\r\n\r\n" + message);
}

} // namespace
} // namespace kovanta
