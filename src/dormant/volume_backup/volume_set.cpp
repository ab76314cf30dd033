#include "dormant/volume_backup/volume_set.h"

#include "data/schema.h"
#include "platform/cabinet/cabinet.h"
#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/files/saved_variables.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>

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
    if (name.endsWith(".CFG", Qt::CaseInsensitive) && number == 0)
        return {safeFileName(name), 0};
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
    const QJsonObject variables = readVariables(path);
    return {std::clamp(variables.value("ZAL_POC").toInt(), 0, mostVolumes),
            QDate::fromString(variables.value("ZAL_DAT").toString(), Qt::ISODate),
            variables.value("ZAL_TIM").toString(), variables.value("ZAL_KONTROLA").toObject()};
}

void unpackVolumes(const QString& folder, const VolumeSetDescription& description, const QString& target,
                   const std::function<void(const QString& volume)>& onVolume)
{
    std::map<QString, int> lastPiece;
    for (int number = 1; number <= description.count; ++number) {
        const QString name = volumeName(number);
        const QString path = QDir(folder).filePath(name);
        if (onVolume)
            onVolume(path);
        if (checksumOf(path) != description.checksums.value(name).toString())
            throw Error(ErrorCode::Format, "Archivní soubor " + path + " je poškozen nebo chybí.");
        for (const CabinetEntry& entry : readCabinet(path)) {
            const auto [file, piece] = expectedEntry(entry.name, path);
            if (file.isEmpty())
                continue;
            QFile written(QDir(target).filePath(file));
            const bool joined = piece > 1;
            if ((piece > 0 && piece != lastPiece[file] + 1) || (piece <= 1 && written.exists()))
                throw Error(ErrorCode::Format, "Archiv " + path + " nenavazuje na předchozí disketu.");
            lastPiece[file] = piece;
            if (!written.open(joined ? QIODevice::Append : QIODevice::WriteOnly)
                || written.write(entry.content) != entry.content.size())
                throw Error(ErrorCode::File, "Soubor " + written.fileName() + " nelze zapsat.");
        }
    }
}

} // namespace kovanta::dormant
