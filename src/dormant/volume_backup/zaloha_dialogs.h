#pragma once

#include "dormant/buttons/tq_but.h"
#include "ui/base/dialog.h"

namespace kovanta::dormant {

/// `fm_zaloha`: the choice of the drive, "A", "B" or "C", or a blank when the user gives up. The diskette drives are
/// folders that `backup/drives` of kovanta.ini names; one that it does not name cannot be chosen.
class FmZaloha : public Dialog
{
public:
    FmZaloha(Context& context, const QString& text, bool warning, const QMap<QString, QString>& drives,
             const tq_but::HelpRoutines& help = {});

    QString dotaz; ///< the answer
};

/// `fm_zalp`: the progress of a backup while its volumes are packed. It stays on top and cannot be closed.
class FmZalp : public Window
{
public:
    explicit FmZalp(Context& context);

    /// The file being packed, the volume being written, the progress text.
    void show(const QString& file, const QString& volume, const QString& progress);

private:
    QString m_file;
    QString m_volume;
    QString m_progress;
};

/// The diskette drives of kovanta.ini: "A=/media/floppy;B=/media/floppy2", letter to folder.
QMap<QString, QString> diskDrives(const Context& context);

} // namespace kovanta::dormant
