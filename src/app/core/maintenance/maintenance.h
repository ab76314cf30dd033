#pragma once

// The upkeep of the data, as start-up and the start dialog offer it. Each operation asks its own questions and reports
// its own outcome; it answers true when it was carried out, and otherwise the live data is as it was.
#include <functional>
#include <utility>
#include <vector>

#include <QtGlobal>

class QString;

namespace kovanta {

struct Context;
class Database;
struct Table;

/// Opens `context.db` at start-up. Where there is no database it offers to create one, or to take over the dBase tables
/// that it finds. False when the user gave up; throws when the database cannot be opened.
bool openDatabase(Context& context);

/// Writes KOVANTA.ZIP into the backup folder: a snapshot as one SQLite file, and the data folder's CFG files.
bool backUpData(Context& context);
/// Puts back what `backUpData` saved, on whichever engine.
bool restoreData(Context& context);

/// What `backUpData` packs, into a folder from which it is to be packed: the snapshot `KOVANTA.DB` and the data
/// folder's CFG files. Throws when it cannot; `progress` hears the percentage of the tables copied.
void saveSnapshotFolder(Context& context, const QString& folder, const std::function<void(int percent)>& progress);
/// Puts back a folder as `saveSnapshotFolder` makes one, on whichever engine, checked as a restore checks an archive.
/// It holds the data alone meanwhile and throws, with the live data as it was, when it cannot; the CFG files then wait
/// for `deliverWaitingFiles`. `origin` names the backup in messages.
void restoreSnapshotFolder(Context& context, const QString& folder, const QString& origin);

/// Why a restore refuses a file of a backup, whatever the disk that it unpacks to.
enum class Unrestorable {
    No,
    /// The database unpacks to more than 200 times what it takes packed.
    PacksTooTightly,
    /// A settings file (not the database) of more than 1 MB.
    TooLarge,
    /// The restore refuses its name, or puts it back under another.
    Name,
    /// Two settings files whose names differ only in the case of their letters, which a restore puts into one file.
    SameName,
};
/// What a restore makes of an entry of `size` bytes packed into `packedSize`, `wholeSize` being the whole file when the
/// entry is a piece of it. The backups ask it of what they pack, so that none leaves a set that its restore refuses.
Unrestorable unrestorable(bool database, qint64 size, qint64 packedSize, qint64 wholeSize = 0);
/// The first settings file of the data folder, as a backup takes them, that a restore would refuse however it is
/// packed, with the reason; `restoresName` says whether the restore takes back a file of that name under it. An empty
/// path when there is none; for `SameName`, the two paths joined by " a ".
std::pair<QString, Unrestorable> unrestorableSettings(const QString& dataFolder,
                                                      const std::function<bool(const QString& name)>& restoresName);
/// What a backup says, in a sentence, when its restore would refuse the file for that reason.
QString unrestorableMessage(const QString& file, Unrestorable reason);

/// Refuses, before any of it is unpacked, an entry of a backup that would unpack to more than a backup holds: a
/// database of more than 200 times `packedSize`, a settings file (not the `database`) of more than 1 MB, `wholeSize`
/// being the whole file when the entry is a piece of it, or more than the `room` left on the disk, which it then takes.
void checkUnpackedSize(const QString& entry, bool database, qint64 size, qint64 packedSize, qint64& room,
                       qint64 wholeSize = 0);

/// Rebuilds the indexes of every table, after asking.
bool reindexace(Context& context);
/// The rebuild itself, behind its progress window, for a database that the caller holds exclusively.
void rebuildIndexes(Context& context, Database& database, const std::vector<const Table*>& tables);
/// The same without the question, for callers that have asked their own.
bool reindexAll(Context& context);

/// The structure repair: brings an earlier database, or a folder of dBase tables, into the present structure.
bool oprstru(Context& context);

} // namespace kovanta
