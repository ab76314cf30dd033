/*
 * Backs up the database and its settings as a set of volumes in a folder, optionally copied on to
 * diskettes, and restores them from either place. Both directions first claim the folder, which
 * also repairs a swap that was cut short, and hold the claim while they work with the set. A
 * backup packs a snapshot into a side folder, tests it and only then swaps it in; a restore
 * unpacks into a scratch folder before it turns to the live data. A step that fails tells the
 * user, and the work ends early.
 */
#include "dormant/volume_backup/tq_zaloha.h"

#include "app/core/context.h"
#include "app/core/maintenance/live_data.h"
#include "app/core/maintenance/maintenance.h"
#include "app/core/maintenance/staging.h"
#include "data/schema.h"
#include "dormant/volume_backup/volume_set.h"
#include "dormant/volume_backup/zaloha_dialogs.h"
#include "platform/files/file_claim.h"
#include "platform/files/files.h"

#include <QDir>
#include <QStorageInfo>

namespace kovanta::dormant {
namespace {

constexpr auto notice = "Upozornění ... ";
constexpr auto question = "Dotaz ... ";
/// Beside the volumes: the new set while it is packed, and the old one while the new one moves in.
constexpr auto newSet = ".zaloha-nova";
constexpr auto oldSet = ".zaloha-stara";

// Lists the volumes first and the description last. `recoverSetAside` depends on that order: if
// putting the old set back is itself cut short, the description is still missing and the next run
// carries on.
QStringList setFiles(const QDir& folder)
{
    QStringList names = folder.entryList({"ZAL_*.CAB"}, QDir::Files);
    if (folder.exists(descriptionName))
        names << descriptionName;
    return names;
}

void moveFile(const QString& from, const QString& to)
{
    // `QFile::rename` does not replace an existing file, so the target has to go first.
    QFile::remove(to);
    if (!QFile::rename(from, to))
        throw Error(ErrorCode::File, "Soubor " + from + " nelze přesunout do " + to + ".");
}

/// A backup that was killed while its new set moved in leaves the old set aside, and no description beside the
/// volumes: the old set goes back. A new set that was not finished is dropped.
void recoverSetAside(const QDir& folder)
{
    QDir(folder.filePath(newSet)).removeRecursively();
    QDir aside(folder.filePath(oldSet));
    if (!aside.exists())
        return;
    // A description beside the volumes means that the swap had either moved nothing yet or was
    // complete, so what was set aside can go. Without one it stopped in between.
    if (!folder.exists(descriptionName)) {
        for (const QString& name : setFiles(aside))
            moveFile(aside.filePath(name), folder.filePath(name));
        // The new set's volumes above the old set's count have moved in too.
        const int count = readDescription(folder.filePath(descriptionName)).count;
        // With an old set of 3 volumes and a new one of 5, volumes 1 to 3 were overwritten above,
        // and 4 and 5 are removed here.
        for (int number = count + 1; folder.exists(volumeName(number)); ++number)
            QFile::remove(folder.filePath(volumeName(number)));
    }
    aside.removeRecursively();
}

/// The new set in place of the old, the description last, so that at every moment one whole set can be found.
void swapIn(const QDir& folder, const std::function<void(const QString& step, const QString& file)>& watch)
{
    const auto move = [&](const QString& from, const QString& to) {
        if (watch)
            watch("move", from);
        moveFile(from, to);
    };
    const QDir fresh(folder.filePath(newSet));
    QDir aside(folder.filePath(oldSet));
    // Emptied so that a later recovery cannot bring back files of an older set.
    aside.removeRecursively();
    makeFolder(aside.path());
    // The description leaves first: from here until the new one arrives, its absence marks the
    // swap as unfinished for `recoverSetAside`.
    for (const QString& name : setFiles(folder))
        if (name == descriptionName)
            move(folder.filePath(name), aside.filePath(name));
    for (const QString& name : setFiles(folder))
        move(folder.filePath(name), aside.filePath(name));
    for (const QString& name : setFiles(fresh))
        if (name != descriptionName)
            move(fresh.filePath(name), folder.filePath(name));
    // This move completes the swap. If the run ends after it, recovery finds a description and
    // just drops both side folders.
    move(fresh.filePath(descriptionName), folder.filePath(descriptionName));
    aside.removeRecursively();
    QDir(fresh.path()).removeRecursively();
}

/// The snapshot's files in the order in which they are packed: the database, then the settings.
QList<QFileInfo> snapshotFiles(const QString& folder)
{
    QList<QFileInfo> files{QFileInfo(QDir(folder).filePath(databaseFileName))};
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.CFG"}, QDir::Files, QDir::Name))
        files << file;
    return files;
}

/// The set in messages, for the damage that the unpacked database shows, which no single volume can be blamed for: by
/// its folder, so that no sound volume is named.
QString setName(const QString& folder)
{
    return "zálohy ve složce " + QDir::cleanPath(folder);
}

bool copyOver(const QString& from, const QString& to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

} // namespace

QString TqZaloha::settledFolder(const QString& backupFolder) const
{
    const QString folder = backupFolder.trimmed().isEmpty() ? m_context.paths.resolve("ZAL")
                                                            : m_context.paths.resolve(backupFolder.trimmed());
    makeFolder(folder);
    return folder;
}

// Returns null, after telling the user, when another station holds the folder. The claim lasts as
// long as the returned object, so callers must keep it until they are done with the set.
std::unique_ptr<FileClaim> TqZaloha::claimed(const QString& folder, const QString& refusal)
{
    // One workstation at a time packs, swaps or reads a set, so none finds another's half-done work.
    std::unique_ptr<FileClaim> claim = claimBackupFolder(folder);
    if (!claim) {
        m_context.prompts.warn(refusal, notice);
        return nullptr;
    }
    // Done only under the claim, because another station's swap in progress looks just like one
    // that was killed.
    recoverSetAside(QDir(folder));
    return claim;
}

QString TqZaloha::chooseDrive(const QString& text, bool warning)
{
    FmZaloha dialog(m_context, text, warning, diskDrives(m_context), help);
    dialog.exec();
    return dialog.dotaz;
}

void TqZaloha::zzqpck(const QString& volume, const QString& file, qint64 done)
{
    // The number is read out of the volume's name: ZAL_3.CAB leaves "3.CAB" behind the underscore,
    // then "3". After packing, the member holds the number of the volume reported last.
    volumeCount = QStringView(volume).mid(volume.lastIndexOf(u'_') + 1).toString().section(u'.', 0, 0).toInt();
    // 512 of 2048 bytes show as 25.0%. A total of 0 counts as done, which avoids dividing by it.
    const double percent = total > 0 ? double(done) * 100 / double(total) : 100;
    const QString progress = QString::number(percent, 'f', 1) + "%   ";
    if (m_progress)
        m_progress->show(file, volume, progress);
}

// Expects the caller to hold the folder's claim. Returns true only once the new set stands in the
// folder; until the swap begins, the last set is untouched.
bool TqZaloha::packInto(const QString& folder)
{
    Prompts& prompts = m_context.prompts;
    const auto refuse = [&](const QString& file, Unrestorable reason) {
        prompts.warn(unrestorableMessage(file, reason) + " Záloha NEBYLA provedena !!!", notice);
        return false;
    };
    if (const auto [file, reason] = unrestorableSettings(m_context.paths.data(), restoresName);
        reason != Unrestorable::No)
        return refuse(file, reason);
    try {
        removeAbandonedStaging(m_context.paths);
        const StagingFolder snapshot(m_context.paths, StagingFolder::Work::Backup);
        saveSnapshotFolder(m_context, snapshot.path(), [](int) {});
        const QList<QFileInfo> files = snapshotFiles(snapshot.path());
        // Must be known before packing, because `zzqpck` divides by it. It is reset here because
        // the member keeps the sum of the previous backup.
        total = 0;
        for (const QFileInfo& file : files)
            total += file.size();
        const VolumePlan plan = planVolumes(files, volumeSize);
        if (plan.size() > size_t(mostVolumes)) {
            prompts.warn("Záloha by zabrala " + QString::number(plan.size()) + " disket, lze jich nejvýše "
                             + QString::number(mostVolumes) + ". Záloha NEBYLA provedena !!!",
                         notice);
            return false;
        }
        const QString fresh = QDir(folder).filePath(newSet);
        QDir(fresh).removeRecursively();
        makeFolder(fresh);
        FmZalp window(m_context);
        // The window lives only in this block. The guard clears the pointer on an error as well,
        // so `zzqpck` does not reach a window that is gone.
        m_progress = &window;
        const auto progressGone = qScopeGuard([this] { m_progress = nullptr; });
        packVolumes(
            plan, fresh, m_context.desktop.now(),
            [this](const QString& volume, const QString& file, qint64 done) {
                zzqpck(volume, file, done);
                if (watch)
                    watch("pack", volume);
            },
            volumeSize);
        // The set as its restore reads it, before it takes the place of the last one.
        if (const auto [file, reason] = unrestorableFile(fresh); reason != Unrestorable::No) {
            QDir(fresh).removeRecursively();
            return refuse(QDir(m_context.paths.data()).filePath(file), reason);
        }
        swapIn(QDir(folder), watch);
        return true;
    } catch (const Error& error) {
        // If the error came in the middle of the swap, the old files remain in the set-aside
        // folder and go back at the next claim.
        QDir(QDir(folder).filePath(newSet)).removeRecursively();
        prompts.warn("Při vytváření záložního souboru došlo k chybě. Záloha NEBYLA provedena !!!\n\n" + error.message(),
                     notice);
        return false;
    }
}

// `fault` counts from 1, so fault 3 picks the question at index 2; 0 means success and must not
// come here.
bool TqZaloha::retry(int fault, const QStringList& questions)
{
    return m_context.prompts.confirm(questions.value(fault - 1), Answer::No, question);
}

bool TqZaloha::copyToDiskettes(const QString& folder, const QString& drive)
{
    const QStringList questions{"Soubor se nevejde na disketu ! Založte novou ! Pokračovat ?",
                                "Na disketu nelze zapisovat ! Založte jinou! Pokračovat ?",
                                "Není založena disketa ! Vložte disketu ! Pokračovat ?"};
    const QDir backup(folder);
    for (int number = 1; backup.exists(volumeName(number)); ++number) {
        const QString name = volumeName(number);
        m_context.prompts.inform("Založte disketu pro soubor " + name + " a stiskněte OK.", notice);
        for (;;) {
            // Asked anew on each attempt, since the user may have changed the diskette.
            const QStorageInfo volume(drive);
            // The description travels on the first diskette, so its size is needed there on top of
            // the volume's.
            const qint64 size = QFileInfo(backup.filePath(name)).size()
                                + (number == 1 ? QFileInfo(backup.filePath(descriptionName)).size() : 0);
            int fault = 0;
            if (!QFileInfo(drive).isDir() || !volume.isValid() || !volume.isReady())
                fault = 3;
            else if (volume.bytesAvailable() < size)
                fault = 1;
            else {
                m_context.prompts.status("Kopírování souboru " + backup.filePath(name) + " na disketu ... ");
                // Volume 1 succeeds only when the description was copied too; a failure of either
                // repeats both.
                if (!copyOver(backup.filePath(name), QDir(drive).filePath(name))
                    || (number == 1
                        && !copyOver(backup.filePath(descriptionName), QDir(drive).filePath(descriptionName))))
                    fault = 2;
            }
            m_context.prompts.status({});
            if (fault == 0)
                break;
            if (!retry(fault, questions)) {
                m_context.prompts.warn("Záloha nebyla uložena na diskety ! Zopakujte zálohování !", notice);
                return false;
            }
        }
    }
    return true;
}

void TqZaloha::zuloz(const QString& backupFolder)
{
    Prompts& prompts = m_context.prompts;
    const QString drive = chooseDrive("Uložení datových souborů na diskety", false);
    if (drive.trimmed().isEmpty()) {
        prompts.warn("Záloha nebyla provedena !", notice);
        return;
    }
    // Declared outside the try block so that the claim lasts through packing, copying and the
    // final message.
    QString folder;
    std::unique_ptr<FileClaim> claim;
    try {
        folder = settledFolder(backupFolder);
        claim = claimed(folder, "Do složky " + folder + " právě zálohuje jiná stanice. Záloha NEBYLA provedena !!!");
    } catch (const Error& error) {
        prompts.warn(error.message(), notice);
        return;
    }
    if (!claim || !packInto(folder))
        return;
    // C stands for leaving the set in the folder. When copying to diskettes fails, the new set
    // remains there all the same.
    if (drive != u"C" && !copyToDiskettes(folder, diskDrives(m_context).value(drive)))
        return;
    // Told while the claim still holds, so that the set in the folder is this one.
    prompts.inform("Záloha dat byla dokončena.", notice);
}

bool TqZaloha::copyFromDiskettes(const QString& drive, int count, const QString& target)
{
    const QDir diskette(drive);
    for (int number = 1; number <= count; ++number) {
        const QString name = volumeName(number);
        m_context.prompts.inform("Založte disketu se souborem " + name + " a stiskněte OK !", notice);
        for (;;) {
            // 1 means that the file is not on the diskette, 2 that copying failed; either is asked
            // about and tried again until the user declines.
            int fault = 1;
            if (diskette.exists(name)) {
                m_context.prompts.status("Kopírování souboru " + diskette.filePath(name) + " z diskety ... ");
                m_context.prompts.status("copy file " + diskette.filePath(name) + " TO " + target);
                fault = copyOver(diskette.filePath(name), QDir(target).filePath(name)) ? 0 : 2;
            }
            m_context.prompts.status({});
            if (fault == 0)
                break;
            const QStringList questions{"Založte disketu č." + QString::number(number) + " se zálohou! Pokračovat?",
                                        "Z diskety nelze číst ! Založte jinou ! Pokračovat ?"};
            if (!retry(fault, questions)) {
                m_context.prompts.warn("Záloha nebyla načtena z disket ! Nelze obnovit !", notice);
                return false;
            }
        }
    }
    return true;
}

// Returns true once the data is restored, even if the settings files have yet to be written, and
// false when the user declines or a step before that fails.
bool TqZaloha::zobnov(const QString& backupFolder)
{
    Prompts& prompts = m_context.prompts;
    const QString drive = chooseDrive("Obnovení datových souborů ze zálohy", true);
    if (drive.trimmed().isEmpty()) {
        prompts.warn("Obnovení dat ze zálohy nebylo provedeno !", notice);
        return false;
    }
    try {
        const QString folder = settledFolder(backupFolder);
        std::unique_ptr<FileClaim> claim = claimed(
            folder, "Záloha ve složce " + folder + " se právě vytváří. Obnovení dat ze zálohy nebylo provedeno.");
        if (!claim)
            return false;
        const bool fromDisk = drive == u"C";
        const QString source = fromDisk ? folder : diskDrives(m_context).value(drive);
        // Read straight from the source, so with diskettes the one holding the description must be
        // in the drive before the first prompt for a volume.
        const VolumeSetDescription description = readDescription(QDir(source).filePath(descriptionName));
        if (description.count == 0) {
            prompts.warn("Nenašel jsem definiční soubor zálohy ! Obnovení dat ze zálohy nebylo provedeno.", notice);
            return false;
        }
        const QString when = description.date.toString("dd.MM.yyyy") + " / " + description.time;
        const QString asked = fromDisk ? "Zaloha ze dne " + when + ". Přejete si obnovit data?"
                                       : "Záloha ze dne " + when + ". Obsahuje " + QString::number(description.count)
                                             + " disket. Přejete si obnovit data?";
        if (!prompts.confirm(asked, Answer::No, question))
            return false;

        removeAbandonedStaging(m_context.paths);
        // The diskettes' volumes wait in the scratch folder, so that the disk's own set stays as it is.
        const StagingFolder volumes(m_context.paths, StagingFolder::Work::Restore);
        if (!fromDisk && !copyFromDiskettes(source, description.count, volumes.path()))
            return false;
        // Unpacking goes to a scratch folder, so a damaged volume shows up before the live data is
        // touched.
        const StagingFolder unpacked(m_context.paths, StagingFolder::Work::Restore);
        const auto damaged = [&](const Error& error) {
            prompts.status({});
            prompts.inform("Během rozbalení zálohovaných dat došlo k chybě !!!\n\n" + error.message(), notice);
            return false;
        };
        try {
            unpackVolumes(fromDisk ? folder : volumes.path(), description, unpacked.path(),
                          [&](const QString& volume) { prompts.status("Rozbaluji " + volume); });
        } catch (const Error& error) {
            return damaged(error);
        }
        prompts.status({});
        // From here on the unpacked copy is enough, so other stations may use the folder while the
        // data is being restored.
        claim.reset();
        // Only a `Format` error is reported as damage; others pass to the outer handler, which
        // says that the data was not restored.
        try {
            restoreSnapshotFolder(m_context, unpacked.path(), setName(source));
        } catch (const Error& error) {
            // What the unpacked database holds is damage of the set as well.
            if (error.code() != ErrorCode::Format)
                throw;
            return damaged(error);
        }
    } catch (const Error& error) {
        prompts.warn("Data nebyla obnovena ze zálohy!\n\n" + error.message(), notice);
        return false;
    }
    // Kept apart from the restore: the data is already in place, so a failure here must not be
    // reported as a failed restore.
    try {
        deliverWaitingFiles(m_context);
    } catch (const Error& error) {
        prompts.warn("Data byla obnovena, soubory nastavení se zapíší při příštím spuštění programu.\n\n"
                         + error.message(),
                     notice);
        return true;
    }
    prompts.inform("Obnova dat ze zálohy byla dokončena.", notice);
    return true;
}

} // namespace kovanta::dormant
