#include "app/core/context.h"
#include "app/core/maintenance/live_data.h"
#include "app/core/maintenance/maintenance.h"
#include "app/core/maintenance/staging.h"
#include "data/schema.h"
#include "platform/files/files.h"
#include "platform/sql/connection.h"
#include "platform/zip/zip.h"

namespace kovanta {
namespace {

constexpr auto archiveName = "KOVANTA.ZIP";
constexpr auto archiveFolder = "DATA/";

QString archivePath(const Context& context)
{
    return context.paths.in(context.paths.ccfzal, archiveName);
}

void writeArchive(Context& context)
{
    const auto progress = context.prompts.progress("Zálohování dat");
    removeAbandonedStaging(context.paths);
    const StagingFolder work(context.paths, StagingFolder::Work::Backup);
    saveSnapshot(context.db, work.path(), {.onTable = [&](const Table& table, int percent) {
                     progress->show(percent, "Zálohování dat - tabulka " + table.name.toUpper() + " ... ");
                 }});

    progress->show(100, "Zálohování dat - CFG soubory ... ");
    QList<ZipEntry> entries{{archiveFolder + QString(databaseFileName), work.filePath(databaseFileName)}};
    for (const QFileInfo& file : QDir(context.paths.data()).entryInfoList({"*.CFG"}, QDir::Files))
        entries.append({archiveFolder + file.fileName(), file.filePath()});
    const QString packed = work.filePath(archiveName);
    writeZip(packed, entries);

    progress->show(100, "Dokončení ... ");
    ZipReader(packed).verify();
    makeFolder(context.paths.in(context.paths.ccfzal));
    writeFile(archivePath(context), readFile(packed));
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

/// Unpacks the database into `work`, and returns the settings files.
QMap<QString, QByteArray> unpack(const ZipReader& archive, const QDir& work, Progress& progress)
{
    QMap<QString, QByteArray> settings;
    const QStringList entries = archive.names();
    for (int index = 0; index < entries.size(); ++index) {
        const QString name = expectedName(entries[index]);
        if (name.isEmpty())
            continue;
        progress.show(index * 100 / static_cast<int>(entries.size()), "Rozbaluji soubor: " + entries[index].trimmed());
        archive.extract(entries[index], work.filePath(name));
        if (name != databaseFileName)
            settings[name] = readFile(work.filePath(name));
    }
    return settings;
}

void restoreArchive(Context& context, ExclusiveData& live)
{
    const auto progress = context.prompts.progress("Rozbalení dat ze zálohy");
    removeAbandonedStaging(context.paths);
    const StagingFolder work(context.paths, StagingFolder::Work::Restore);
    const auto settings = unpack(ZipReader(archivePath(context)), work.path(), *progress);

    Database saved;
    saved.openUnchecked({work.path()});
    if (saved.connection().isDamaged() || !holdsOurTables(saved.connection()))
        throw Error(ErrorCode::Format, "Archiv " + archivePath(context) + " neobsahuje nepoškozenou databázi.");
    live.replaceWith(saved, settings, {.onTable = [&](const Table& table, int percent) {
                         progress->show(percent, "Obnovuji tabulku " + table.name.toUpper());
                     }});
}

} // namespace

bool backUpData(Context& context)
{
    if (!context.prompts.confirm("Opravdu chcete provést zálohu dat?\n\nV programu nesmí nikdo pracovat!"))
        return false;
    try {
        writeArchive(context);
    } catch (const Error& error) {
        context.prompts.stop("Nepodařilo se vytvořit soubor " + archivePath(context)
                             + ". Záloha dat nebude provedena.\n\n" + error.message());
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
