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
    bool stored = false; ///< as it is, without compression
};

inline constexpr int highestCompression = 9;
/// zlib's own default: an archive hardly larger than at the highest, in a fraction of the time.
inline constexpr int usualCompression = 6;

/// Packs the files, at the highest compression unless told otherwise. An archive at `path` is replaced only by a
/// complete one. Throws.
void writeZip(const QString& path, const QList<ZipEntry>& entries, int compression = highestCompression);

/// An entry as the archive states it.
struct ZipContent
{
    QString name; ///< as it stands in the archive: never use one as a path unchecked
    qint64 size = 0;
    qint64 packedSize = 0;
};

/// Reads a zip archive. A missing, cut-off or foreign file throws, and so does an entry whose checksum is wrong.
class ZipReader
{
public:
    explicit ZipReader(const QString& path);
    ZipReader(const ZipReader&) = delete;
    ~ZipReader();

    /// In the archive's order.
    QList<ZipContent> contents() const;
    /// Writes the entry of that place in `contents` to the file `target`, wholly or not at all. An entry that unpacks
    /// to more or less than its stated size is damaged: no more than that size is ever unpacked, and none is kept.
    void extract(int index, const QString& target) const;
    void extract(const QString& name, const QString& target) const;
    /// Unpacks every entry, keeping nothing.
    void verify() const;

private:
    void unpack(qint64 index, const std::function<void(QByteArrayView)>& take) const;

    QString m_path;
    struct zip* m_archive;
};

} // namespace kovanta
