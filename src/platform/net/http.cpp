#include "platform/net/http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace kovanta {
namespace {

constexpr qint64 largestAnswer = 16 << 20;

QNetworkReply* send(QNetworkAccessManager& network, const HttpRequest& request)
{
    QNetworkRequest message(request.url);
    message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (request.contentType.isEmpty())
        return network.get(message);
    message.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    return network.post(message, request.body);
}

void waitFor(QNetworkReply& reply, std::chrono::milliseconds timeLimit)
{
    QEventLoop loop;
    QObject::connect(&reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&reply, &QNetworkReply::readyRead, &loop, [&] {
        if (reply.bytesAvailable() > largestAnswer)
            loop.quit();
    });
    QTimer::singleShot(timeLimit, &loop, &QEventLoop::quit);
    if (!reply.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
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
    waitFor(*reply, request.timeLimit);
    if (!reply->isFinished() || connectionFailed(*reply))
        return {};
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

} // namespace kovanta
