/*
 * Writes and reads ZIP archives through libzip, turning its failures into an `Error` that names
 * the file. `writeZip` builds a whole archive in one call. `ZipReader` holds an archive open from
 * constructor to destructor; extraction and `verify` both go through `unpack`, which checks the
 * size of what comes out.
 */
#include "platform/zip/zip.h"

#include "platform/error.h"

#include <QFile>
#include <QSaveFile>

#include <zip.h>

namespace kovanta {
namespace {

Error unwritable(const QString& path)
{
    return {ErrorCode::File, "Soubor " + path + " se nepodařilo zapsat."};
}

Error unreadable(const QString& path)
{
    return {ErrorCode::Format, "Archiv " + path + " je poškozený nebo ho nelze přečíst."};
}

bool add(zip_t* archive, const ZipEntry& entry, int compression)
{
    // The source covers the file from 0 to its end (-1). Its data is read when the archive is
    // closed, so the file must still be there then.
    zip_source_t* source = zip_source_file(archive, QFile::encodeName(entry.path).constData(), 0, -1);
    const zip_int64_t index =
        source ? zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
    // The archive takes the source over once the entry is added; if that fails, it has to be freed
    // here.
    if (index < 0)
        zip_source_free(source);
    return index >= 0
           && zip_set_file_compression(archive, index, entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                       entry.stored ? 0 : compression)
                  == 0;
}

} // namespace

void writeZip(const QString& path, const QList<ZipEntry>& entries, int compression)
{
    // libzip writes under a temporary name when the archive is closed, and renames.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive)
        throw unwritable(path);
    const bool added =
        std::ranges::all_of(entries, [&](const ZipEntry& entry) { return add(archive, entry, compression); });
    // The tests run from left to right, so the archive is closed only after every entry was added.
    // A failed close leaves it open, so it must be discarded then too.
    if (entries.isEmpty() || !added || zip_close(archive) != 0) {
        zip_discard(archive);
        throw unwritable(path);
    }
}

ZipReader::ZipReader(const QString& path)
    : m_path(path), m_archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr))
{
    if (!m_archive)
        throw unreadable(path);
}

ZipReader::~ZipReader()
{
    zip_discard(m_archive);
}

QList<ZipContent> ZipReader::contents() const
{
    QList<ZipContent> contents;
    for (zip_int64_t index = 0; index < zip_get_num_entries(m_archive, 0); ++index) {
        zip_stat_t stat;
        if (zip_stat_index(m_archive, index, 0, &stat) != 0)
            throw unreadable(m_path);
        // The position in the list is the index that `unpack` and `extract` take.
        contents.append({QString::fromUtf8(stat.name), qint64(stat.size), qint64(stat.comp_size)});
    }
    return contents;
}

void ZipReader::unpack(qint64 index, const std::function<void(QByteArrayView)>& take) const
{
    zip_stat_t stat;
    if (zip_stat_index(m_archive, index, 0, &stat) != 0)
        throw unreadable(m_path);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(m_archive, index, 0), zip_fclose);
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    zip_uint64_t unpacked = 0;
    // A length of 0 ends the loop; an entry that did not open gives -1 and throws inside it.
    while (const zip_int64_t length = entry ? zip_fread(entry.get(), buffer.data(), buffer.size()) : -1) {
        // More than the stated size is refused before it reaches `take`; less is found after the
        // loop.
        if (length < 0 || unpacked + length > stat.size)
            throw unreadable(m_path);
        unpacked += length;
        take({buffer.constData(), length});
    }
    if (unpacked != stat.size)
        throw unreadable(m_path);
}

void ZipReader::extract(int index, const QString& target) const
{
    // Written under a temporary name until `commit`, so an exception on the way leaves an earlier
    // file at `target` as it was.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        throw unwritable(target);
    unpack(index, [&](QByteArrayView bytes) {
        if (file.write(bytes.data(), bytes.size()) != bytes.size())
            throw unwritable(target);
    });
    if (!file.commit())
        throw unwritable(target);
}

void ZipReader::extract(const QString& name, const QString& target) const
{
    const zip_int64_t index = zip_name_locate(m_archive, name.toUtf8().constData(), 0);
    // A missing name is reported like a damaged archive.
    if (index < 0)
        throw unreadable(m_path);
    extract(int(index), target);
}

void ZipReader::verify() const
{
    // The bytes are dropped, but reading an entry to its end makes libzip compare its checksum.
    for (zip_int64_t index = 0; index < zip_get_num_entries(m_archive, 0); ++index)
        unpack(index, [](QByteArrayView) {});
}

} // namespace kovanta
