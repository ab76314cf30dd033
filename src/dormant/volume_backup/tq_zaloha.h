#pragma once

#include "dormant/buttons/tq_but.h"
#include "dormant/volume_backup/volume_set.h"

#include <QString>

#include <functional>

namespace kovanta {
struct Context;
class FileClaim;
} // namespace kovanta

namespace kovanta::dormant {

class FmZalp;

/// `zuloz` and `zobnov` of `tq`: the office's data backed up into volumes that each fit on a diskette, in the backup
/// folder or on to diskettes, and restored from them on whichever engine.
class TqZaloha
{
public:
    explicit TqZaloha(Context& context) : m_context(context) {}

    /// Backs the data up into the folder, `ZAL` of the working folder when it is empty. It tells every outcome itself.
    void zuloz(const QString& backupFolder = {});
    /// Restores the data from the folder's volumes or from diskettes. False when nothing was restored.
    bool zobnov(const QString& backupFolder = {});

    /// The packer's report: the volume being written, the file being packed and the bytes done of `total`.
    void zzqpck(const QString& volume, const QString& file, qint64 done);

    int volumeCount = 0;
    qint64 total = 0;
    /// The largest volume; a smaller one lets a test reach the count's limit without that much data.
    qint64 volumeSize = volumeLimit;
    /// Hears each volume's report while packing ("pack" and the volume) and each file as the new set moves in ("move"
    /// and the file), before it is moved; a test stops the backup there.
    std::function<void(const QString& step, const QString& file)> watch;
    /// What the help button of the drive dialog opens the topic "ZALOHA" with.
    tq_but::HelpRoutines help;

private:
    QString settledFolder(const QString& backupFolder) const;
    std::unique_ptr<FileClaim> claimed(const QString& folder, const QString& refusal);
    QString chooseDrive(const QString& text, bool warning);
    bool packInto(const QString& folder);
    bool copyToDiskettes(const QString& folder, const QString& drive);
    bool copyFromDiskettes(const QString& drive, int count, const QString& target);
    bool retry(int fault, const QStringList& questions);

    Context& m_context;
    FmZalp* m_progress = nullptr;
};

} // namespace kovanta::dormant
