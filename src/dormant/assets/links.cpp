/*
 * Turns free text into a URL that may be opened, or into nothing. linkOf settles the kind of text
 * by its scheme, then by an "@", then by the shape of a host, and hands it to mailTo or
 * webAddress, which build the URL. openLink gives the desktop nothing but a URL that came from
 * linkOf.
 */
#include "dormant/assets/links.h"

#include "app/core/desktop.h"

#include <QRegularExpression>

namespace kovanta::tq_zpt {
namespace {

/// A host with at least one dot, then perhaps a port and a path: "www.firma.cz/cenik".
bool beginsWithHost(const QString& text)
{
    static const QRegularExpression host(R"(^[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+(:\d+)?([/?#]\S*)?$)");
    return host.match(text).hasMatch();
}

std::optional<QUrl> mailTo(const QString& address)
{
    // linkOf checks the raw text for line breaks; a "%0A" in a mailto turns into one on decoding
    // and is caught here.
    if (address.isEmpty() || !address.contains(u'@') || address.contains(u'\n'))
        return std::nullopt;
    QUrl url;
    url.setScheme("mailto");
    url.setPath(QString::fromLatin1(QUrl::toPercentEncoding(address, "@")), QUrl::StrictMode);
    return url.isValid() ? std::optional(url) : std::nullopt;
}

std::optional<QUrl> webAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace

std::optional<QUrl> linkOf(const QString& text)
{
    const QString link = text.trimmed();
    if (link.isEmpty() || link.contains(QRegularExpression(R"([\s\x00-\x1f])")))
        return std::nullopt;
    static const QRegularExpression schemed(R"(^([A-Za-z][A-Za-z0-9+.-]*):)");
    if (const auto scheme = schemed.match(link); scheme.hasMatch()) {
        const QString name = scheme.captured(1).toLower();
        if (name == u"http" || name == u"https")
            return webAddress(link);
        if (name == u"mailto")
            return mailTo(QUrl::fromPercentEncoding(link.mid(scheme.capturedLength()).toUtf8()));
        // A host with a port ("www.firma.cz:8080") reads like a scheme too.
        if (!beginsWithHost(link))
            return std::nullopt;
    }
    if (link.contains(u'@'))
        return mailTo(link);
    if (beginsWithHost(link))
        return webAddress("http://" + link);
    return std::nullopt;
}

bool openLink(Desktop& desktop, const QString& text)
{
    const auto link = linkOf(text);
    return link && desktop.open(*link);
}

} // namespace kovanta::tq_zpt
