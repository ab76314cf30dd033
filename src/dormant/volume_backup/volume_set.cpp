#include "dormant/volume_backup/volume_set.h"

#include "app/core/maintenance/maintenance.h"
#include "data/schema.h"
#include "platform/cabinet/cabinet.h"
#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/files/saved_variables.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QStorageInfo>

namespace kovanta::dormant {
namespace {

/// Less room than this in a volume is not worth a piece.
constexpr qint64 smallestPiece = 4096;

QString pieceName(const QString& name, int piece)
{
    return name + '.' + QString::number(piece).rightJustified(3, u'0');
}

qint64 overheadOf(const std::vector<VolumePart>& parts, const VolumePart& more)
{
    QList<qint64> sizes{more.size};
    QList<QString> names{more.name};
    for (const VolumePart& part : parts) {
        sizes << part.size;
        names << part.name;
    }
    return cabinetOverhead(sizes, names);
}

qint64 contentOf(const std::vector<VolumePart>& parts)
{
    qint64 content = 0;
    for (const VolumePart& part : parts)
        content += part.size;
    return content;
}

bool fits(const std::vector<VolumePart>& parts, const VolumePart& more, qint64 limit)
{
    return contentOf(parts) + more.size + overheadOf(parts, more) <= limit;
}

QByteArray partOf(const VolumePart& part)
{
    QFile file(part.path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(part.offset))
        throw Error(ErrorCode::File, "Soubor " + part.path + " nelze přečíst.");
    QByteArray content = file.read(part.size);
    if (content.size() != part.size)
        throw Error(ErrorCode::File, "Soubor " + part.path + " nelze přečíst celý.");
    return content;
}

/// The name under which an entry belongs into the snapshot folder, with the number of its piece or 0 for a whole
/// file; empty for an entry that a backup does not hold. A name that would reach outside the folder throws.
std::pair<QString, int> expectedEntry(const QString& entry, const QString& volume)
{
    if (entry.isEmpty() || entry.contains(u'/') || entry.contains(u'\\') || entry.contains(u':') || entry == u"."
        || entry == u"..")
        throw Error(ErrorCode::Format, "Archiv " + volume + " obsahuje nepřípustný soubor " + entry + ".");
    static const QRegularExpression piece(R"(^(.+)\.(\d{3})$)");
    QString name = entry;
    int number = 0;
    if (const auto match = piece.match(entry); match.hasMatch()) {
        name = match.captured(1);
        number = match.captured(2).toInt();
    }
    if (name.compare(databaseFileName, Qt::CaseInsensitive) == 0)
        return {databaseFileName, number};
    if (name.endsWith(".CFG", Qt::CaseInsensitive))
        return {safeFileName(name), number};
    return {};
}

} // namespace

QString volumeName(int number)
{
    return "ZAL_" + QString::number(number) + ".CAB";
}

VolumePlan planVolumes(const QList<QFileInfo>& files, qint64 limit)
{
    VolumePlan plan(1);
    for (const QFileInfo& file : files) {
        const VolumePart whole{file.filePath(), file.fileName(), 0, file.size()};
        if (fits(plan.back(), whole, limit)) {
            plan.back().push_back(whole);
            continue;
        }
        if (fits({}, whole, limit)) {
            plan.emplace_back().push_back(whole);
            continue;
        }
        // Larger than a volume: in pieces, the first in what is left of this volume.
        // A small volume takes smaller pieces, so that an empty one always takes one.
        const qint64 smallest = std::min(smallestPiece, limit / 4);
        qint64 offset = 0;
        for (int piece = 1; offset < file.size(); ++piece) {
            VolumePart part{file.filePath(), pieceName(file.fileName(), piece), offset, 0};
            part.size = std::min(file.size() - offset, limit - contentOf(plan.back()));
            part.size = std::min(part.size, limit - contentOf(plan.back()) - overheadOf(plan.back(), part));
            if (part.size <= 0 || part.size < std::min(smallest, file.size() - offset)) {
                if (plan.back().empty())
                    throw Error(ErrorCode::Internal, "Do archivního souboru o " + QString::number(limit)
                                                         + " bajtech se nevejde ani část souboru " + file.filePath()
                                                         + ".");
                plan.emplace_back();
                --piece;
                continue;
            }
            plan.back().push_back(part);
            offset += part.size;
        }
    }
    if (plan.back().empty() && plan.size() > 1)
        plan.pop_back();
    return plan;
}

QString checksumOf(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

void packVolumes(const VolumePlan& plan, const QString& folder, const QDateTime& moment,
                 const PackingProgress& progress, qint64 limit)
{
    QJsonObject checksums;
    qint64 done = 0;
    for (size_t index = 0; index < plan.size(); ++index) {
        const QString name = volumeName(int(index) + 1);
        const QString path = QDir(folder).filePath(name);
        QList<CabinetEntry> entries;
        for (const VolumePart& part : plan[index]) {
            entries.append({part.name, partOf(part)});
            done += part.size;
            if (progress)
                progress(name, part.path, done);
        }
        writeCabinet(path, entries);
        if (QFileInfo(path).size() > limit)
            throw Error(ErrorCode::Internal,
                        "Archivní soubor " + name + " je větší než " + QString::number(limit) + " bajtů.");
        checksums[name] = checksumOf(path);
    }
    writeVariables(QDir(folder).filePath(descriptionName), {{"ZAL_POC", int(plan.size())},
                                                            {"ZAL_DAT", moment.date().toString(Qt::ISODate)},
                                                            {"ZAL_TIM", moment.time().toString("HH:mm:ss")},
                                                            {"ZAL_KONTROLA", checksums}});
}

VolumeSetDescription readDescription(const QString& path)
{
    // It holds a checksum for each of at most 999 volumes.
    constexpr qint64 largestDescription = 1 << 20;
    if (QFileInfo(path).size() > largestDescription)
        throw Error(ErrorCode::Format, "Definiční soubor zálohy " + path + " je poškozen.");
    const QJsonObject variables = readVariables(path);
    const int count = variables.value("ZAL_POC").toInt();
    if (count > mostVolumes)
        throw Error(ErrorCode::Format, "Definiční soubor zálohy " + path + " udává " + QString::number(count)
                                           + " disket, lze jich nejvýše " + QString::number(mostVolumes) + ".");
    return {std::max(count, 0), QDate::fromString(variables.value("ZAL_DAT").toString(), Qt::ISODate),
            variables.value("ZAL_TIM").toString(), variables.value("ZAL_KONTROLA").toObject()};
}

namespace {

/// An entry that the restore takes: the file it belongs to and the number of its piece, 0 for a whole file.
struct Taken
{
    CabinetContent content;
    QString file;
    int piece = 0;
};
using VolumeContents = std::vector<Taken>;

Error damagedVolume(const QString& path)
{
    return {ErrorCode::Format, "Archivní soubor " + path + " je poškozen nebo chybí."};
}

/// Whether the volumes are held against the description's checksums, or were just made from them.
enum class Checksums { Compared, Trusted };

/// What the restore takes of one volume, after its checksum and its size.
VolumeContents takenOf(const QString& path, const QString& checksum, Checksums checksums = Checksums::Compared)
{
    if (checksums == Checksums::Compared && checksumOf(path) != checksum)
        throw damagedVolume(path);
    if (QFileInfo(path).size() > volumeLimit)
        throw Error(ErrorCode::Format,
                    "Archivní soubor " + path + " je větší než " + QString::number(volumeLimit) + " bajtů.");
    VolumeContents taken;
    const CabinetReader reader(path);
    for (const CabinetContent& content : reader.contents())
        if (const auto [file, piece] = expectedEntry(content.name, path); !file.isEmpty())
            taken.push_back({content, file, piece});
    return taken;
}

/// Appends one file to another a part at a time, and removes it.
void appendTo(const QString& target, const QString& part)
{
    QFile from(part);
    QFile to(target);
    if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::Append))
        throw Error(ErrorCode::File, "Soubor " + target + " nelze zapsat.");
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (qint64 length; (length = from.read(buffer.data(), buffer.size())) > 0;)
        if (to.write(buffer.constData(), length) != length)
            throw Error(ErrorCode::File, "Soubor " + target + " nelze zapsat.");
    from.close();
    QFile::remove(part);
}

/// Reads the directories of the set as the restore checks them, one volume at a time, and throws at the first volume
/// that it refuses or whose pieces do not follow on; `onEntry` hears each entry that the restore takes, with the bytes
/// of its file so far.
std::vector<VolumeContents> readSet(const QString& folder, const VolumeSetDescription& description, Checksums checksums,
                                    const std::function<void(const Taken& taken, qint64 fileSoFar)>& onEntry)
{
    std::vector<VolumeContents> volumes;
    std::map<QString, int> lastPiece;
    std::map<QString, qint64> sizes;
    for (int number = 1; number <= description.count; ++number) {
        const QString path = QDir(folder).filePath(volumeName(number));
        volumes.push_back(takenOf(path, description.checksums.value(volumeName(number)).toString(), checksums));
        for (const Taken& taken : volumes.back()) {
            const auto last = lastPiece.find(taken.file);
            if (taken.piece > 1 ? last == lastPiece.end() || last->second != taken.piece - 1 : last != lastPiece.end())
                throw Error(ErrorCode::Format, "Archiv " + path + " nenavazuje na předchozí disketu.");
            lastPiece[taken.file] = taken.piece;
            sizes[taken.file] += taken.content.size;
            onEntry(taken, sizes[taken.file]);
        }
    }
    return volumes;
}

} // namespace

bool restoresName(const QString& name)
{
    try {
        return expectedEntry(name, name) == std::pair(name, 0);
    } catch (const Error&) {
        return false;
    }
}

std::pair<QString, Unrestorable> unrestorableFile(const QString& folder)
{
    std::pair<QString, Unrestorable> found;
    // The packing has just taken each volume's checksum from its bytes; reading them all once more costs more than the
    // rest of the check.
    const VolumeSetDescription description = readDescription(QDir(folder).filePath(descriptionName));
    readSet(folder, description, Checksums::Trusted, [&](const Taken& taken, qint64 soFar) {
        const Unrestorable reason =
            unrestorable(taken.file == databaseFileName, taken.content.size, taken.content.packedSize, soFar);
        if (found.first.isEmpty() && reason != Unrestorable::No)
            found = {taken.file, reason};
    });
    return found;
}

void unpackVolumes(const QString& folder, const VolumeSetDescription& description, const QString& target,
                   const std::function<void(const QString& volume)>& onVolume)
{
    const auto pathOf = [&](int number) { return QDir(folder).filePath(volumeName(number)); };
    const auto checksumOfVolume = [&](int number) {
        return description.checksums.value(volumeName(number)).toString();
    };

    // The whole set is checked first, one volume at a time, before anything is unpacked.
    qint64 room = QStorageInfo(target).bytesAvailable();
    const std::vector<VolumeContents> volumes =
        readSet(folder, description, Checksums::Compared, [&](const Taken& taken, qint64 soFar) {
            checkUnpackedSize(taken.content.name, taken.file == databaseFileName, taken.content.size,
                              taken.content.packedSize, room, soFar);
        });

    // Then each volume in turn, its files straight to the disk and the pieces joined to their files.
    const QDir parts(QDir(target).filePath("svazek"));
    makeFolder(parts.path());
    for (int number = 1; number <= description.count; ++number) {
        const QString path = pathOf(number);
        if (onVolume)
            onVolume(path);
        const VolumeContents& checked = volumes[size_t(number - 1)];
        const VolumeContents taken = takenOf(path, checksumOfVolume(number));
        if (taken.size() != checked.size()
            || !std::equal(taken.begin(), taken.end(), checked.begin(),
                           [](const Taken& one, const Taken& other) { return one.content == other.content; }))
            throw damagedVolume(path);
        QMap<QString, QString> names;
        for (size_t index = 0; index < taken.size(); ++index)
            names[taken[index].content.name] = QString::number(index);
        CabinetReader(path).extract(parts.path(), names);
        for (size_t index = 0; index < taken.size(); ++index) {
            const QString part = parts.filePath(QString::number(index));
            const QString file = QDir(target).filePath(taken[index].file);
            if (taken[index].piece > 1)
                appendTo(file, part);
            else if (!QFile::rename(part, file))
                throw Error(ErrorCode::File, "Soubor " + file + " nelze zapsat.");
        }
    }
    QDir(parts.path()).removeRecursively();
}

} // namespace kovanta::dormant
