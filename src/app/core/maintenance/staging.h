#pragma once

#include "platform/files/file_claim.h"

#include <QDir>

namespace kovanta {

struct Paths;

/// A folder in the scratch folder in which a backup or a restore prepares its files, the copy of the database among
/// them, however that copy is made. It is removed with the object; one that a killed program left behind is removed by
/// `removeAbandonedStaging`.
class StagingFolder
{
public:
    enum class Work { Backup, Restore };

    /// Throws when the scratch folder cannot be written.
    StagingFolder(const Paths& paths, Work work);
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;

    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

private:
    QDir m_folder;
    std::unique_ptr<FileClaim> m_claim;
};

/// The claim of the one backup that writes into the backup folder, or of the restore that reads it; null while another
/// workstation holds it. The folder is made when it is missing. Throws when it cannot be.
std::unique_ptr<FileClaim> claimBackupFolder(const QString& folder);

/// Removes the staging folders of backups and restores that did not finish. Those of a backup or restore that still
/// runs stay, and so does everything else in the scratch folder.
void removeAbandonedStaging(const Paths& paths);

} // namespace kovanta
