#pragma once

#include "app/core/maintenance/maintenance.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QList>

#include <functional>
#include <vector>

// A backup in volumes that each fit on a diskette: cabinet files "ZAL_" + number + ".CAB", and the description ZAL.CFG
// beside them. A file larger than a volume is stored in numbered pieces, "KOVANTA.DB.001" and on.
namespace kovanta::dormant {

inline constexpr qint64 volumeLimit = 1'200'000;
inline constexpr int mostVolumes = 999;
inline constexpr auto descriptionName = "ZAL.CFG";

QString volumeName(int number);

/// A part of a file in a volume.
struct VolumePart
{
    QString path; ///< of the file
    QString name; ///< in the volume: the file's own, or with the piece's number
    qint64 offset = 0;
    qint64 size = 0;
};
using VolumePlan = std::vector<std::vector<VolumePart>>;

/// Divides the files among volumes of at most `limit` bytes, in their order.
VolumePlan planVolumes(const QList<QFileInfo>& files, qint64 limit = volumeLimit);

/// What the packing reports after each part: the volume being written, the file being packed, the bytes done.
using PackingProgress = std::function<void(const QString& volume, const QString& file, qint64 done)>;

/// Writes the volumes of the plan into the folder, each checked against the limit, and ZAL.CFG with the count, the
/// moment and each volume's checksum. Throws when one cannot be written or comes out too large.
void packVolumes(const VolumePlan& plan, const QString& folder, const QDateTime& moment,
                 const PackingProgress& progress, qint64 limit = volumeLimit);

/// What ZAL.CFG says.
struct VolumeSetDescription
{
    int count = 0; ///< 0 when there is no description
    QDate date;
    QString time;
    QJsonObject checksums; ///< volume name to SHA-256 in hex
};
VolumeSetDescription readDescription(const QString& path);

/// The SHA-256 of a file in hex; empty when it cannot be read.
QString checksumOf(const QString& path);

/// Whether a restore takes a file of that name back under it.
bool restoresName(const QString& name);

/// The first file of the set in the folder, by its name in the set, that the restore refuses for what it unpacks to,
/// and why; an empty name when there is none. The set is read as the restore reads it, its checksums taken as they
/// stand, and what the restore refuses besides throws as it does there.
std::pair<QString, Unrestorable> unrestorableFile(const QString& folder);

/// Unpacks the volumes 1 to the description's count from the folder into `target`, joining the pieces. Only the
/// database file and CFG files are taken. The whole set is checked first, a volume at a time: a volume that differs
/// from its checksum, is larger than a volume can be or cannot be read, an entry that is not a plain file name, pieces
/// out of order, or an entry that would unpack to more than a backup holds (as a restore of an archive checks it)
/// throw before anything is unpacked. Then each volume in turn is unpacked straight to the disk, so that the memory
/// held does not grow with the set. `onVolume` hears each volume's path as it is unpacked.
void unpackVolumes(const QString& folder, const VolumeSetDescription& description, const QString& target,
                   const std::function<void(const QString& volume)>& onVolume = {});

} // namespace kovanta::dormant
