/*
 * Gives the readers of foreign texts tolerant helpers that answer with a plain default instead of
 * failing.
 */
#include "services/outside_text.h"

#include "platform/error.h"
#include "platform/files/files.h"

#include <QRegularExpression>

namespace kovanta {

QStringList linesOf(const QString& text)
{
    // CR LF must go first, or it would count as two line ends.
    QStringList lines = QString(text).replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

Decimal leadingNumber(const QString& text)
{
    // Only the beginning is taken: "12,5 kg" gives 12.5.
    static const QRegularExpression number("^\\s*([-+]?\\d*[.,]?\\d+)");
    return Decimal::parse(number.match(text).captured(1)).value_or(0);
}

QString withoutBlanks(QString text)
{
    return text.removeIf([](QChar character) { return character.isSpace(); });
}

void keepCopy(const QString& path, const QByteArray& content)
{
    try {
        makeFolder(QFileInfo(path).absolutePath());
        writeFile(path, content);
    } catch (const Error&) {
    }
}

} // namespace kovanta
