#pragma once

#include <QStringList>

#include <functional>

struct zip;

namespace kovanta {

/// A file on the disk, and the name it has in an archive.
struct ZipEntry
{
    QString name;
    QString path;
};

/// Packs the files at the highest compression. An archive at `path` is replaced only by a complete one. Throws.
void writeZip(const QString& path, const QList<ZipEntry>& entries);

/// Reads a zip archive. A missing, cut-off or foreign file throws, and so does an entry whose checksum is wrong.
class ZipReader
{
public:
    explicit ZipReader(const QString& path);
    ZipReader(const ZipReader&) = delete;
    ~ZipReader();

    /// As they stand in the archive: never use one as a path unchecked.
    QStringList names() const;
    /// Writes one entry to the file `target`, wholly or not at all.
    void extract(const QString& name, const QString& target) const;
    /// Unpacks every entry, keeping nothing.
    void verify() const;

private:
    void unpack(const QString& name, const std::function<void(QByteArrayView)>& take) const;

    QString m_path;
    struct zip* m_archive;
};

} // namespace kovanta
