#include "app/core/context.h"
#include "app/core/maintenance/live_data.h"
#include "app/core/maintenance/maintenance.h"
#include "app/core/maintenance/staging.h"
#include "data/schema.h"
#include "platform/files/files.h"
#include "platform/sql/connection.h"
#include "platform/zip/zip.h"

#include <QRegularExpression>
#include <QStorageInfo>

namespace kovanta {
namespace {

constexpr auto archiveName = "KOVANTA.ZIP";
constexpr auto archiveFolder = "DATA/";
constexpr qint64 largestSettings = 1 << 20;

QString archivePath(const Context& context)
{
    return context.paths.in(context.paths.ccfzal, archiveName);
}

/// The name under which an entry belongs into the data folder; empty for one that a backup does not hold.
QString expectedName(const QString& entry)
{
    const QStringList parts = QString(entry).replace(u'\\', u'/').split(u'/');
    if (parts.contains("..") || parts.first().isEmpty() || entry.contains(u':'))
        throw Error(ErrorCode::Format, "Archiv obsahuje nepřípustný soubor " + entry + ".");
    if (parts.last().toUpper() == databaseFileName)
        return databaseFileName;
    return parts.last().endsWith(".CFG", Qt::CaseInsensitive) ? safeFileName(parts.last()) : QString();
}

/// Whether the restore puts the entry back as the data folder's file of that name.
bool restoresAs(const QString& entry, const QString& name)
{
    try {
        return expectedName(entry) == name;
    } catch (const Error&) {
        return false;
    }
}

QString settingsEntry(const QString& name)
{
    return archiveFolder + name;
}

/// The first entry of the archive that its restore refuses, and why.
std::pair<QString, Unrestorable> firstRefused(const QString& packed)
{
    for (const ZipContent& content : ZipReader(packed).contents()) {
        const bool database = expectedName(content.name) == databaseFileName;
        if (const Unrestorable reason = unrestorable(database, content.size, content.packedSize);
            reason != Unrestorable::No)
            return {content.name, reason};
    }
    return {};
}

/// Writes the archive into the backup folder, or answers why its restore would refuse it, before the last archive is
/// replaced.
QString writeArchive(Context& context)
{
    const auto restoresName = [](const QString& name) { return restoresAs(settingsEntry(name), name); };
    if (const auto [file, reason] = unrestorableSettings(context.paths.data(), restoresName);
        reason != Unrestorable::No)
        return unrestorableMessage(file, reason);

    const auto progress = context.prompts.progress("Zálohování dat");
    removeAbandonedStaging(context.paths);
    const StagingFolder work(context.paths, StagingFolder::Work::Backup);
    saveSnapshot(context.db, work.path(),
                 {.passing = true, .onTable = [&](const Table& table, int percent) {
                      progress->show(percent, "Zálohování dat - tabulka " + table.name.toUpper() + " ... ");
                  }});

    progress->show(100, "Zálohování dat - CFG soubory ... ");
    QList<ZipEntry> entries{{archiveFolder + QString(databaseFileName), work.filePath(databaseFileName)}};
    QMap<QString, QString> files{{entries.front().name, context.paths.data(databaseFileName)}};
    for (const QFileInfo& file : QDir(context.paths.data()).entryInfoList({"*.CFG"}, QDir::Files)) {
        entries.append({settingsEntry(file.fileName()), file.filePath()});
        files[entries.back().name] = file.filePath();
    }
    const QString packed = work.filePath(archiveName);
    writeZip(packed, entries, usualCompression);
    auto refused = firstRefused(packed);
    if (refused.first == entries.front().name && refused.second == Unrestorable::PacksTooTightly) {
        // No backup can do without the database, and the restore takes a stored entry whole.
        entries.front().stored = true;
        writeZip(packed, entries, usualCompression);
        refused = firstRefused(packed);
    }
    if (refused.second != Unrestorable::No)
        return unrestorableMessage(files.value(refused.first), refused.second);

    progress->show(100, "Dokončení ... ");
    ZipReader(packed).verify();
    makeFolder(context.paths.in(context.paths.ccfzal));
    copyFile(packed, archivePath(context));
    return {};
}

/// Unpacks the database into `work`, and returns the paths of the settings files by their names.
QMap<QString, QString> unpack(const ZipReader& archive, const QDir& work, Progress& progress)
{
    QList<std::pair<int, QString>> wanted;
    qint64 room = QStorageInfo(work.path()).bytesAvailable();
    const QList<ZipContent> entries = archive.contents();
    for (int index = 0; index < entries.size(); ++index)
        if (const QString name = expectedName(entries[index].name); !name.isEmpty()) {
            checkUnpackedSize(entries[index].name, name == databaseFileName, entries[index].size,
                              entries[index].packedSize, room);
            wanted.append({index, name});
        }

    QMap<QString, QString> settings;
    for (const auto& [index, name] : wanted) {
        progress.show(index * 100 / static_cast<int>(entries.size()),
                      "Rozbaluji soubor: " + entries[index].name.trimmed());
        archive.extract(index, work.filePath(name));
        if (name != databaseFileName)
            settings[name] = work.filePath(name);
    }
    return settings;
}

Error noSoundDatabase(const QString& archive)
{
    return {ErrorCode::Format, "Archiv " + archive + " neobsahuje nepoškozenou databázi."};
}

/// Whether the statement that made a table makes it as the program does: stored, with no computed column and no check,
/// which the file's integrity check would compute.
bool isPlainTable(SqlConnection& saved, const QString& name, QString sql)
{
    static const QRegularExpression quoted(R"('[^']*'|"[^"]*")");
    static const QRegularExpression check(R"((?i)\bcheck\s*\()");
    sql.remove(quoted);
    return !sql.simplified().startsWith("create virtual", Qt::CaseInsensitive) && !check.match(sql).hasMatch()
           && saved.fetchInteger("select count(*) from pragma_table_xinfo(?) where hidden > 1", {name}) == 0;
}

/// Refuses, before anything else reads it, a database whose reading could run code or make up rows: only tables may
/// stand in it, and the indexes that the program makes.
void checkStructure(SqlConnection& saved, const QString& archive)
{
    QStringList indexes;
    for (const Table& table : dictionary())
        for (const QStringList& columns : table.indexes)
            indexes << table.name + "_by_" + columns.join(u'_'); // as SqlConnection::createIndex names them
    const std::vector<Field> fields{Field::memo("type"), Field::memo("name"), Field::memo("sql")};
    Rows objects;
    try {
        objects = saved.fetch("select type, name, coalesce(sql, '') from sqlite_master", {}, fields);
    } catch (const Error&) {
        throw noSoundDatabase(archive);
    }
    for (const Row object : objects) {
        const QString type = object.text("type");
        const QString name = object.text("name");
        const bool allowed = type == u"table"
                                 ? isPlainTable(saved, name, object.text("sql"))
                                 : type == u"index" && (indexes.contains(name) || name.startsWith("sqlite_autoindex_"));
        if (!allowed)
            throw Error(ErrorCode::Format,
                        "Archiv " + archive + " obsahuje v databázi nepřípustný objekt " + name + ".");
    }
}

/// Puts the snapshot that lies in the folder in the place of the live data.
void putBack(ExclusiveData& live, const QString& folder, const QMap<QString, QString>& settings, const QString& origin,
             Progress& progress)
{
    Database saved;
    saved.openUnchecked({folder});
    checkStructure(saved.connection(), origin);
    if (saved.connection().isDamaged() || !holdsOurTables(saved.connection()))
        throw noSoundDatabase(origin);
    live.replaceWith(saved, settings, {.onTable = [&](const Table& table, int percent) {
                         progress.show(percent, "Obnovuji tabulku " + table.name.toUpper());
                     }});
}

void restoreArchive(Context& context, ExclusiveData& live)
{
    const auto progress = context.prompts.progress("Rozbalení dat ze zálohy");
    removeAbandonedStaging(context.paths);
    const StagingFolder work(context.paths, StagingFolder::Work::Restore);
    const auto settings = unpack(ZipReader(archivePath(context)), work.path(), *progress);
    putBack(live, work.path(), settings, archivePath(context), *progress);
}

} // namespace

Unrestorable unrestorable(bool database, qint64 size, qint64 packedSize, qint64 wholeSize)
{
    // A settings file is bounded by its size, and the unpacking by the size that the archive declares, so it is taken
    // however tightly it packs: a file of blanks packs far tighter than a database ever does.
    if (!database)
        return std::max(size, wholeSize) > largestSettings ? Unrestorable::TooLarge : Unrestorable::No;
    // The database has no such bound. Packed tighter than this, it is more likely made to fill the disk than a file of
    // an office; a backup stores its database rather than pack it so.
    constexpr qint64 tightestPacking = 200;
    if (size > tightestPacking * packedSize)
        return Unrestorable::PacksTooTightly;
    return Unrestorable::No;
}

std::pair<QString, Unrestorable> unrestorableSettings(const QString& dataFolder,
                                                      const std::function<bool(const QString& name)>& restoresName)
{
    // A file is found whatever the case of its name, so a restore puts two names that differ only in it into one file.
    QMap<QString, QString> byFoldedName;
    for (const QFileInfo& file : QDir(dataFolder).entryInfoList({"*.CFG"}, QDir::Files)) {
        if (const QString twin = byFoldedName.value(file.fileName().toCaseFolded()); !twin.isEmpty())
            return {twin + " a " + file.filePath(), Unrestorable::SameName};
        byFoldedName[file.fileName().toCaseFolded()] = file.filePath();
    }
    for (const QFileInfo& file : QDir(dataFolder).entryInfoList({"*.CFG"}, QDir::Files)) {
        if (!restoresName(file.fileName()))
            return {file.filePath(), Unrestorable::Name};
        if (const Unrestorable reason = unrestorable(false, file.size(), file.size()); reason != Unrestorable::No)
            return {file.filePath(), reason};
    }
    return {};
}

QString unrestorableMessage(const QString& file, Unrestorable reason)
{
    if (reason == Unrestorable::SameName)
        return "Soubory " + file + " se liší jen velikostí písmen, ze zálohy by se data nedala obnovit.";
    const QString why = reason == Unrestorable::TooLarge          ? " je větší než 1 MB"
                        : reason == Unrestorable::PacksTooTightly ? " se zabalí víc než 200krát"
                                                                  : " má jméno, pod kterým ho obnova nevrátí";
    return "Soubor " + file + why + ", ze zálohy by se data nedala obnovit.";
}

void checkUnpackedSize(const QString& entry, bool database, qint64 size, qint64 packedSize, qint64& room,
                       qint64 wholeSize)
{
    switch (unrestorable(database, size, packedSize, wholeSize)) {
    case Unrestorable::PacksTooTightly:
        throw Error(ErrorCode::Format, "Archiv obsahuje soubor " + entry + ", který se nedá rozbalit.");
    case Unrestorable::TooLarge:
        throw Error(ErrorCode::Format, "Archiv obsahuje soubor " + entry + " větší než 1 MB.");
    case Unrestorable::Name:
    case Unrestorable::SameName:
    case Unrestorable::No:
        break;
    }
    if (size > room)
        throw Error(ErrorCode::File, "Na disku není dost místa pro rozbalení souboru " + entry + ".");
    room -= size;
}

void saveSnapshotFolder(Context& context, const QString& folder, const std::function<void(int)>& progress)
{
    saveSnapshot(context.db, folder,
                 {.passing = true, .onTable = [&](const Table&, int percent) { progress(percent); }});
    for (const QFileInfo& file : QDir(context.paths.data()).entryInfoList({"*.CFG"}, QDir::Files))
        if (!QFile::copy(file.filePath(), QDir(folder).filePath(file.fileName())))
            throw Error(ErrorCode::File, "Soubor " + file.filePath() + " se nepodařilo zkopírovat.");
}

void restoreSnapshotFolder(Context& context, const QString& folder, const QString& origin)
{
    QMap<QString, QString> settings;
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.CFG"}, QDir::Files)) {
        if (file.size() > largestSettings)
            throw Error(ErrorCode::Format, "Archiv obsahuje soubor " + file.fileName() + " větší než 1 MB.");
        settings[safeFileName(file.fileName())] = file.filePath();
    }
    ExclusiveData live(context);
    if (!live)
        throw Error(ErrorCode::LockTimeout, ExclusiveData::refusal);
    const auto progress = context.prompts.progress("Obnovení dat ze zálohy");
    putBack(live, folder, settings, origin, *progress);
}

bool backUpData(Context& context)
{
    if (!context.prompts.confirm("Opravdu chcete provést zálohu dat?\n\nV programu nesmí nikdo pracovat!"))
        return false;
    // One backup at a time, told while it still holds the folder, so that the archive there is its own.
    std::unique_ptr<FileClaim> claim;
    QString refusal;
    try {
        claim = claimBackupFolder(context.paths.in(context.paths.ccfzal));
        if (claim)
            refusal = writeArchive(context);
    } catch (const Error& error) {
        context.prompts.stop("Nepodařilo se vytvořit soubor " + archivePath(context)
                             + ". Záloha dat nebude provedena.\n\n" + error.message());
        return false;
    }
    if (!claim) {
        context.prompts.stop("Zálohu dat právě provádí jiná stanice. Záloha dat nebude provedena.");
        return false;
    }
    if (!refusal.isEmpty()) {
        context.prompts.stop(refusal + " Záloha dat nebude provedena.");
        return false;
    }
    context.prompts.inform("Záloha dat byla dokončena.");
    return true;
}

bool restoreData(Context& context)
{
    Prompts& prompts = context.prompts;
    if (!prompts.confirm("Opravdu chcete obnovit data ze zálohy?\n\nBUDOU NENÁVRATNĚ PŘEPSÁNA VŠECHNA STÁVAJÍCÍ DATA!"))
        return false;
    if (!QFileInfo::exists(archivePath(context))) {
        prompts.stop("Soubor " + archivePath(context) + " nebyl nalezen. Obnovení dat ze zálohy nebude provedeno.");
        return false;
    }
    try {
        ExclusiveData live(context);
        if (!live)
            throw Error(ErrorCode::LockTimeout, ExclusiveData::refusal);
        restoreArchive(context, live);
    } catch (const Error& error) {
        prompts.warn("Data nebyla obnovena ze zálohy!\n\n" + error.message());
        return false;
    }
    try {
        deliverWaitingFiles(context);
    } catch (const Error& error) {
        prompts.warn("Data byla obnovena, soubory nastavení se zapíší při příštím spuštění programu.\n\n"
                     + error.message());
        return true;
    }
    prompts.inform("Rozbalení dat bylo dokončeno.");
    return true;
}

} // namespace kovanta
