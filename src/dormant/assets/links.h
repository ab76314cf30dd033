#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace kovanta {
class Desktop;
}

namespace kovanta::tq_zpt {

/// What a caption or the text of a box may open: a web address (http or https, or one beginning with its host) or a
/// mail address, which becomes a mailto with everything after "mailto:" percent-encoded, so that no header or body
/// can ride along. A file, a program or any other scheme opens nothing. The scheme is read before any "@", so that
/// "https://user@host" is a web address.
std::optional<QUrl> linkOf(const QString& text);

/// Opens the link through the desktop, never through a shell. False when the text is no link or nothing opened it.
bool openLink(Desktop& desktop, const QString& text);

} // namespace kovanta::tq_zpt
