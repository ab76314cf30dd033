#include "platform/net/http.h"

#include "platform/error.h"
#include "platform/net/curl_session.h"

#include <QEventLoop>
#include <QThread>

namespace kovanta {
namespace {

using namespace std::chrono_literals;

constexpr qint64 largestAnswer = 16 << 20;
/// libcurl itself refuses a header line of more than 100 kB; this bounds the lines together.
constexpr qint64 largestHead = 256 << 10;

/// What has arrived so far.
struct Arrival
{
    QByteArray body;
    qint64 head = 0;
};

/// Answering less than `count` ends the exchange.
size_t takeBody(char* bytes, size_t, size_t count, void* arrival)
{
    QByteArray& body = static_cast<Arrival*>(arrival)->body;
    if (body.size() + qint64(count) > largestAnswer)
        return 0;
    body.append(bytes, qsizetype(count));
    return count;
}

size_t takeHeader(char*, size_t, size_t count, void* arrival)
{
    qint64& head = static_cast<Arrival*>(arrival)->head;
    head += qint64(count);
    return head > largestHead ? 0 : count;
}

/// Runs on its own thread; libcurl keeps to the time limit and to the sizes above.
HttpAnswer exchange(const HttpRequest& request)
{
    CurlSession session(std::chrono::ceil<std::chrono::seconds>(request.timeLimit));
    session.prepare(request.url.toEncoded());
    Arrival arrival;
    session.set(CURLOPT_TIMEOUT_MS, long(request.timeLimit.count()));
    session.set(CURLOPT_WRITEFUNCTION, takeBody);
    session.set(CURLOPT_WRITEDATA, &arrival);
    session.set(CURLOPT_HEADERFUNCTION, takeHeader);
    session.set(CURLOPT_HEADERDATA, &arrival);
    session.set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Never from an encrypted address to a plain one.
    session.set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.scheme() == u"https" ? "https" : "http,https");
    session.set(CURLOPT_FOLLOWLOCATION, 1L);
    session.set(CURLOPT_MAXREDIRS, 10L);
    // Without waiting for a "100 Continue" that not every server sends.
    QStringList lines{"Content-Type: " + QString::fromLatin1(request.contentType), "Expect:"};
    // A line break in a value would start another header.
    for (const auto& [name, value] : request.headers)
        lines << QString::fromLatin1(name + ": " + QByteArray(value).replace('\r', "").replace('\n', ""));
    const CurlList headers(lines);
    if (!request.headers.isEmpty())
        session.set(CURLOPT_HTTPHEADER, headers.get());
    if (!request.contentType.isEmpty()) {
        session.set(CURLOPT_HTTPHEADER, headers.get());
        session.set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        session.set(CURLOPT_POSTFIELDS, request.body.constData());
    }
    if (session.perform() != CURLE_OK)
        return {};
    return {int(session.responseCode()), std::move(arrival.body)};
}

} // namespace

HttpAnswer exchangeHttp(const HttpRequest& request)
{
    if (request.url.scheme() != u"http" && request.url.scheme() != u"https")
        return {};
    HttpAnswer answer;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            answer = exchange(request);
        } catch (const Error&) {
            answer = {};
        }
    }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    return answer;
}

} // namespace kovanta
