/*
 * Gives a backup or a restore a private folder with a random name and clears away those left by
 * killed programs. A lock file inside the folder, held as long as its StagingFolder lives, tells
 * the two cases apart: whoever can take the claim knows that the owner is gone.
 */
#include "app/core/maintenance/staging.h"

#include "app/core/paths.h"
#include "platform/error.h"
#include "platform/files/files.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace kovanta {
namespace {

/// Held for as long as the folder is in use, and released by the system when its program dies.
constexpr auto claimName = "probiha.lock";
// Shared by randomName and isStagingName, which must agree, or abandoned folders would no longer
// be recognised.
constexpr int nameLength = 6;

QString prefixOf(StagingFolder::Work work)
{
    return work == StagingFolder::Work::Backup ? "zaloha-" : "obnova-";
}

// The whole name must fit: zaloha-a1b2c3 does, zaloha-a1b2 does not and is left alone.
bool isStagingName(const QString& name)
{
    static const QRegularExpression staging(QString("^(zaloha|obnova)-[a-z0-9]{%1}$").arg(nameLength));
    return staging.match(name).hasMatch();
}

QString randomName(StagingFolder::Work work)
{
    static constexpr QStringView letters = u"abcdefghijklmnopqrstuvwxyz0123456789";
    QString name = prefixOf(work);
    for (int index = 0; index < nameLength; ++index)
        name += letters[QRandomGenerator::global()->bounded(int(letters.size()))];
    return name;
}

Error unwritable(const Paths& paths)
{
    return {ErrorCode::File, "Do adresáře " + paths.scratch() + " nelze zapisovat."};
}

} // namespace

StagingFolder::StagingFolder(const Paths& paths, Work work)
{
    makeFolder(paths.scratch());
    QDir scratch(paths.scratch());
    QString name;
    // mkdir fails for a name already taken as well as for a folder that cannot be written, so only
    // a hundred failures in a row count as unwritable.
    for (int tries = 0; tries < 100 && name.isEmpty(); ++tries)
        if (const QString candidate = randomName(work); scratch.mkdir(candidate))
            name = candidate;
    if (name.isEmpty())
        throw unwritable(paths);
    m_folder.setPath(scratch.filePath(name));
    m_claim = FileClaim::tryTake(m_folder.filePath(claimName));
    if (!m_claim) {
        // A constructor that throws gets no destructor call, so the new folder has to be removed
        // here.
        m_folder.removeRecursively();
        throw unwritable(paths);
    }
}

StagingFolder::~StagingFolder()
{
    m_folder.removeRecursively();
}

std::unique_ptr<FileClaim> claimBackupFolder(const QString& folder)
{
    // The file stays: removing it would let a second holder lock a new file of the same name.
    makeFolder(folder);
    return FileClaim::tryTake(QDir(folder).filePath(".zaloha.lock"));
}

void removeAbandonedStaging(const Paths& paths)
{
    const QDir scratch(paths.scratch());
    for (const QFileInfo& folder : scratch.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        // Links are passed over, since a recursive removal would empty the folder that they point
        // to.
        if (folder.isSymLink() || !isStagingName(folder.fileName()))
            continue;
        // No claim means that a running program still uses the folder.
        if (const auto claim = FileClaim::tryTake(QDir(folder.filePath()).filePath(claimName)))
            QDir(folder.filePath()).removeRecursively();
    }
}

} // namespace kovanta
