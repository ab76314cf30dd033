#pragma once

#include <QString>

#include <optional>

namespace kovanta {

/// What the workstation says of itself. Empty texts and missing numbers are what it does not tell.
struct MachineFacts
{
    QString runtime;                 ///< the libraries that the program runs on, with their versions
    QString processor;               ///< model and count of cores
    QString screens;                 ///< each screen's name and size
    QString system;                  ///< name and version of the operating system
    std::optional<qint64> openFiles; ///< how many files one process may have open
    QString drive;                   ///< the volume that holds the folder
    std::optional<qint64> freeBytes; ///< free on that volume, for this user
    QString hostName;
};

/// Gathers the facts as they are now; `folder` is the folder whose volume is measured.
MachineFacts gatherMachineFacts(const QString& folder);

} // namespace kovanta
