#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kovanta {

/// The absolute path that `path` means from the folder `base`. It takes \ and / alike, and each name that exists in
/// another letter case is spelled as it is on the disk.
QString resolvePath(const QString& base, const QString& path);

/// The whole file, or nothing when it cannot be read.
std::optional<QByteArray> tryReadFile(const QString& path);
/// The whole file. Throws when it cannot be read.
QByteArray readFile(const QString& path);

/// Writes under a temporary name and renames, so that the file is the old one or the new one, never a part. Throws.
void writeFile(const QString& path, const QByteArray& content);

/// Copies a file piece by piece, never holding it whole, and as `writeFile` writes. Throws.
void copyFile(const QString& from, const QString& to);

/// Creates the folder and its parents when they are missing. Throws.
void makeFolder(const QString& path);

/// A text made fit to be one file name: reserved and control characters become "_".
QString safeFileName(const QString& name);

} // namespace kovanta
