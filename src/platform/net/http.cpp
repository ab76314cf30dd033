#include "platform/net/http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace kovanta {
namespace {

constexpr qint64 largestAnswer = 16 << 20;
constexpr qint64 bufferedAnswer = 1 << 20;

QNetworkReply* send(QNetworkAccessManager& network, const HttpRequest& request)
{
    QNetworkRequest message(request.url);
    message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (request.contentType.isEmpty())
        return network.get(message);
    message.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    return network.post(message, request.body);
}

/// Takes the body as it comes, so that Qt buffers no more than `bufferedAnswer`, however long the answer runs on.
QByteArray receive(QNetworkReply& reply, std::chrono::milliseconds timeLimit)
{
    QByteArray body;
    QEventLoop loop;
    const auto take = [&] {
        body += reply.read(largestAnswer + 1 - body.size());
        if (body.size() > largestAnswer)
            loop.quit();
    };
    reply.setReadBufferSize(bufferedAnswer);
    QObject::connect(&reply, &QNetworkReply::readyRead, &loop, take);
    QObject::connect(&reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeLimit, &loop, &QEventLoop::quit);
    if (!reply.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (reply.isFinished())
        take();
    return body;
}

/// Qt numbers the faults of the connection below those that merely echo an HTTP status.
bool connectionFailed(const QNetworkReply& reply)
{
    return reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
}

} // namespace

HttpAnswer exchangeHttp(const HttpRequest& request)
{
    if (request.url.scheme() != u"http" && request.url.scheme() != u"https")
        return {};
    QNetworkAccessManager network;
    const std::unique_ptr<QNetworkReply> reply(send(network, request));
    QByteArray body = receive(*reply, request.timeLimit);
    if (!reply->isFinished() || connectionFailed(*reply) || body.size() > largestAnswer) {
        reply->abort();
        return {};
    }
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), std::move(body)};
}

} // namespace kovanta
