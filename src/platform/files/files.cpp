/*
 * Finds files whatever the letter case of their paths, and reads, writes and copies them, with
 * failures turned into an `Error` that names the path. Only `tryReadFile` reports a failure by an
 * empty result, and `readFile` builds on it. Writing and copying go through QSaveFile, which gives
 * the new content its final name at the commit.
 */
#include "platform/files/files.h"

#include "platform/error.h"

#include <QDir>
#include <QSaveFile>

namespace kovanta {
namespace {

// An exact match wins over one in another case. A name that matches nothing comes back unchanged,
// so a path to a file yet to be created can be resolved too.
QString spellingOnDisk(const QDir& folder, const QString& name)
{
    if (folder.exists(name))
        return name;
    for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return name;
}

} // namespace

QString resolvePath(const QString& base, const QString& path)
{
    // Backslashes are replaced first, since on this system they would count as part of a name.
    const QString absolute = QDir::cleanPath(QDir(base).absoluteFilePath(QString(path).replace(u'\\', u'/')));
    if (QFileInfo::exists(absolute))
        return absolute;
    // The path begins with a slash, so the first part is empty: "/data/a.dbf" gives "", "data" and
    // "a.dbf". The slash added in the loop makes the first folder the root; without it an empty
    // name would mean the current folder.
    QStringList names = absolute.split(u'/');
    QString resolved = names.takeFirst();
    for (const QString& name : names)
        resolved += u'/' + spellingOnDisk(QDir(resolved + u'/'), name);
    return resolved;
}

std::optional<QByteArray> tryReadFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    // `readAll` returns what it got even when reading breaks off, so only the error state tells a
    // cut-off file from a whole one.
    return file.error() == QFile::NoError ? std::optional(content) : std::nullopt;
}

QByteArray readFile(const QString& path)
{
    if (auto content = tryReadFile(path))
        return *content;
    throw Error(ErrorCode::File, "Soubor " + path + " se nepodařilo přečíst.");
}

void writeFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    // A write that fails is only known when the buffer is flushed, and the commit would rename even then.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush() || !file.commit())
        throw Error(ErrorCode::File, "Soubor " + path + " se nepodařilo zapsat.");
}

void copyFile(const QString& from, const QString& to)
{
    constexpr qint64 piece = 1 << 20;
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        throw Error(ErrorCode::File, "Soubor " + from + " se nepodařilo přečíst.");
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        throw Error(ErrorCode::File, "Soubor " + to + " se nepodařilo zapsat.");
    QByteArray buffer(piece, Qt::Uninitialized);
    // Zero is the end of the source and a negative number a failure. A throw from this loop comes
    // before the commit, so the target keeps its old content.
    for (qint64 read; (read = source.read(buffer.data(), piece)) != 0;) {
        if (read < 0)
            throw Error(ErrorCode::File, "Soubor " + from + " se nepodařilo přečíst.");
        if (target.write(buffer.constData(), read) != read)
            throw Error(ErrorCode::File, "Soubor " + to + " se nepodařilo zapsat.");
    }
    if (!target.commit())
        throw Error(ErrorCode::File, "Soubor " + to + " se nepodařilo zapsat.");
}

void makeFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw Error(ErrorCode::File, "Adresář " + path + " se nepodařilo vytvořit.");
}

QString safeFileName(const QString& name)
{
    QString safe = name.trimmed();
    for (QChar& character : safe)
        if (character.category() == QChar::Other_Control || QStringView(u"\\/:*?\"<>|").contains(character))
            character = u'_';
    // Names made only of dots are replaced, since "." and ".." mean folders. The comparison also
    // holds for an empty name, where both counts are 0.
    return safe.count(u'.') == safe.size() ? "_" : safe;
}

} // namespace kovanta
