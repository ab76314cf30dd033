#pragma once

#include <QList>
#include <QUrl>

#include <chrono>

namespace kovanta {

/// A GET, or a POST when it has a content type.
struct HttpRequest
{
    QUrl url;
    QByteArray contentType;
    QByteArray body;
    /// Further header lines, name and value, such as {"SOAPAction", "..."}.
    QList<std::pair<QByteArray, QByteArray>> headers;
    std::chrono::milliseconds timeLimit = std::chrono::seconds(6); ///< for the whole exchange
};

struct HttpAnswer
{
    int status = 0; ///< 0 when no whole answer came: no connection, a bad certificate, a time-out, a cut-off body
    QByteArray body;

    bool arrived() const { return status != 0; }
    bool isOk() const { return status == 200; }
};

/// Sends the request, follows redirects and waits for the answer. Meanwhile windows are painted but take no input.
/// The program calls it through `Desktop::http`.
HttpAnswer exchangeHttp(const HttpRequest& request);

} // namespace kovanta
