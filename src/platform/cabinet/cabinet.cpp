/*
 * Writes cabinet archives from contents in memory and reads them back from disk. Writing is left
 * to libgcab, while the reader first goes through the header, the folders with their blocks and
 * the file entries itself. The sizes found there are kept and later compared with what the library
 * reports and unpacks in extract. Failures of GLib calls are collected in an ErrorHolder and leave
 * as a thrown Error.
 */
#include "platform/cabinet/cabinet.h"

#include "platform/error.h"

// GLib's headers use a name that Qt's keywords take.
#undef signals
#include <libgcab.h>
// Gives the Qt keyword back after the GLib headers, for the Qt code that follows.
#define signals Q_SIGNALS

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace kovanta {
namespace {

template <class T>
struct Unref
{
    // Drops one reference only; the object lives on while something else holds it. A null pointer
    // does not get here, as unique_ptr skips its deleter then.
    void operator()(T* object) const { g_object_unref(object); }
};
template <class T>
using GObjectPointer = std::unique_ptr<T, Unref<T>>;

// Owns the GError that a failing GLib call allocates and frees it when the scope is left, also by
// an exception. GLib wants the pointer null on entry, so one holder can serve several calls in a
// row only because the first failure ends the function.
struct ErrorHolder
{
    ~ErrorHolder()
    {
        if (error)
            g_error_free(error);
    }
    QString text() const { return error ? QString::fromUtf8(error->message) : QString(); }

    GError* error = nullptr;
};

// The library's text is copied into the message before the unwinding destroys the holder.
[[noreturn]] void fail(const QString& message, const ErrorHolder& holder)
{
    throw Error(ErrorCode::File, message + (holder.text().isEmpty() ? QString() : " (" + holder.text() + ")"));
}

constexpr qint64 blockSize = 32768;
constexpr qint64 headerSize = 36;
constexpr qint64 folderSize = 8;
constexpr qint64 fileSize = 16;
constexpr qint64 blockHeaderSize = 8;

} // namespace

// Works out an upper estimate for a single folder. One file of 40000 bytes named a.txt gives 36 +
// 8 + 16 + 5 + 1 = 66 bytes of directory and (2 + 1 + 1) * 8 = 32 for block headers, 98 in all.
qint64 cabinetOverhead(const QList<qint64>& sizes, const QList<QString>& names)
{
    qint64 total = 0;
    qint64 overhead = headerSize + folderSize;
    // Names count in UTF-8 bytes, not characters, plus the zero that ends each.
    for (const QString& name : names)
        overhead += fileSize + name.toUtf8().size() + 1;
    for (const qint64 size : sizes)
        total += size;
    // Blocks run through the files of a folder; one more for each file's edge is ample.
    return overhead + blockHeaderSize * ((total + blockSize - 1) / blockSize + sizes.size() + 1);
}

// Puts all entries into one folder, adds it to the cabinet and only then opens the target, so a
// failure while assembling leaves an existing file at the path untouched.
void writeCabinet(const QString& path, const QList<CabinetEntry>& entries, CabinetCompression compression)
{
    ErrorHolder holder;
    const GObjectPointer<GCabCabinet> cabinet(gcab_cabinet_new());
    // A plain pointer, so it has to be released by hand before each fail, which throws.
    GCabFolder* folder =
        gcab_folder_new(compression == CabinetCompression::Mszip ? GCAB_COMPRESSION_MSZIP : GCAB_COMPRESSION_NONE);
    for (const CabinetEntry& entry : entries) {
        // Copies the content, so the bytes no longer depend on the entry.
        GBytes* bytes = g_bytes_new(entry.content.constData(), gsize(entry.content.size()));
        GCabFile* file = gcab_file_new_with_bytes(entry.name.toUtf8().constData(), bytes);
        g_bytes_unref(bytes);
        const bool added = gcab_folder_add_file(folder, file, FALSE, nullptr, &holder.error);
        // The folder holds its own reference. Releasing ours before the check covers both
        // outcomes.
        g_object_unref(file);
        if (!added) {
            g_object_unref(folder);
            fail("Soubor " + entry.name + " nelze vložit do archivu " + path + ".", holder);
        }
    }
    const bool added = gcab_cabinet_add_folder(cabinet.get(), folder, &holder.error);
    g_object_unref(folder);
    if (!added)
        fail("Archiv " + path + " nelze sestavit.", holder);

    const GObjectPointer<GFile> target(g_file_new_for_path(path.toUtf8().constData()));
    const GObjectPointer<GFileOutputStream> stream(
        g_file_replace(target.get(), nullptr, FALSE, G_FILE_CREATE_NONE, nullptr, &holder.error));
    if (!stream)
        fail("Archiv " + path + " nelze zapsat.", holder);
    // The stream is closed explicitly because closing can fail too, and an error from it would be
    // lost if the stream were merely released.
    if (!gcab_cabinet_write_simple(cabinet.get(), G_OUTPUT_STREAM(stream.get()), nullptr, nullptr, nullptr,
                                   &holder.error)
        || !g_output_stream_close(G_OUTPUT_STREAM(stream.get()), nullptr, &holder.error))
        fail("Archiv " + path + " nelze zapsat.", holder);
}

namespace {

/// The parts of the format that a reader needs, little-endian as the format has them.
class Bytes
{
public:
    explicit Bytes(const QString& path) : m_file(path), m_path(path)
    {
        if (!m_file.open(QIODevice::ReadOnly))
            throw Error(ErrorCode::File, "Archiv " + path + " nelze přečíst.");
    }

    qint64 size() const { return m_file.size(); }

    // Gives exactly the requested bytes or throws. The range is checked against the file first, so
    // a damaged length does not lead to a huge read.
    QByteArray at(qint64 offset, qint64 length)
    {
        if (offset < 0 || length < 0 || offset + length > m_file.size() || !m_file.seek(offset))
            throw damaged(m_path);
        QByteArray bytes = m_file.read(length);
        if (bytes.size() != length)
            throw damaged(m_path);
        return bytes;
    }

    // Goes from the highest byte down: the bytes 34 12 (hex) with width 2 give 0x12, then 0x1234.
    // Widths up to 4 fit the result, and the caller makes sure that the bytes are there.
    static quint32 number(const QByteArray& bytes, int at, int width)
    {
        quint32 value = 0;
        for (int index = width - 1; index >= 0; --index)
            value = value << 8 | quint8(bytes[at + index]);
        return value;
    }

    // Returned rather than thrown, so that extract can take its message and add the library's
    // text.
    static Error damaged(const QString& path)
    {
        return {ErrorCode::Format, "Archiv " + path + " je poškozený nebo ho nelze přečíst."};
    }

private:
    QFile m_file;
    QString m_path;
};

constexpr quint16 continuesAnother = 0x1;
constexpr quint16 continuesInAnother = 0x2;
constexpr quint16 hasReserve = 0x4;
constexpr quint32 largestBlock = 32768;
constexpr quint16 nameIsUtf8 = 0x80;
constexpr int longestName = 256;

// The start is not kept: a block begins where the one before it ends, and the first at 0.
struct Block
{
    qint64 end = 0; ///< in the unpacked data of its folder
    qint64 packed = 0;
};

// Carries data through the library's C callback. The targets are borrowed and must outlive the
// extraction. A mismatch is noted in a flag, because an exception must not pass through C code.
struct FileCallback
{
    const QMap<QString, QString>* targets;
    QMap<QString, qint64> sizes;
    bool differs = false;
};

// Called for each file of the cabinet; FALSE leaves the file out.
gboolean take(GCabFile* file, gpointer data)
{
    auto* callback = static_cast<FileCallback*>(data);
    const QString name = QString::fromUtf8(gcab_file_get_name(file));
    const auto target = callback->targets->find(name);
    if (target == callback->targets->end())
        return FALSE;
    // A name that the constructor did not see yields -1, which no real size equals, so it counts
    // as different too.
    if (qint64(gcab_file_get_size(file)) != callback->sizes.value(name, -1))
        callback->differs = true;
    // The file is written under the caller's name, not the one stored in the cabinet.
    gcab_file_set_extract_name(file, target->toUtf8().constData());
    return TRUE;
}

} // namespace

CabinetReader::CabinetReader(const QString& path) : m_path(path)
{
    Bytes bytes(path);
    const QByteArray header = bytes.at(0, 36);
    const auto number = [](const QByteArray& from, int at, int width) { return Bytes::number(from, at, width); };
    const quint16 flags = quint16(number(header, 30, 2));
    // The stated length must match the file exactly, so a cut off file and one with something
    // appended are both refused.
    if (!header.startsWith("MSCF") || number(header, 8, 4) != quint32(bytes.size())
        || (flags & (continuesAnother | continuesInAnother)))
        throw Bytes::damaged(path);
    qint64 offset = 36;
    int folderReserve = 0;
    int blockReserve = 0;
    // The reserve sizes are present only with this flag. With a header reserve of 20 bytes the
    // folders begin at 36 + 4 + 20 = 60. Names of neighbouring cabinets cannot stand in between,
    // as such cabinets were refused above.
    if (flags & hasReserve) {
        const QByteArray reserve = bytes.at(offset, 4);
        offset += 4 + number(reserve, 0, 2);
        folderReserve = quint8(reserve[2]);
        blockReserve = quint8(reserve[3]);
    }

    // Each folder's blocks, which a file's part of the unpacked data is found in.
    std::vector<std::vector<Block>> folders(number(header, 26, 2));
    for (std::vector<Block>& blocks : folders) {
        const QByteArray folder = bytes.at(offset, 8);
        offset += 8 + folderReserve;
        // The low four bits hold the method; the others are parameters of it.
        const quint32 compression = number(folder, 6, 2) & 0x0f;
        if (compression != GCAB_COMPRESSION_NONE && compression != GCAB_COMPRESSION_MSZIP)
            throw Bytes::damaged(path);
        qint64 at = number(folder, 0, 4);
        for (quint32 count = number(folder, 4, 2); count > 0; --count) {
            const QByteArray block = bytes.at(at, 8);
            const quint32 packed = number(block, 4, 2);
            const quint32 unpacked = number(block, 6, 2);
            // A stored block must be as long packed as unpacked.
            if (unpacked == 0 || unpacked > largestBlock
                || (compression == GCAB_COMPRESSION_NONE && packed != unpacked))
                throw Bytes::damaged(path);
            // Reading the block's header proved only that those 8 bytes exist; the check below
            // covers its data.
            at += 8 + blockReserve + packed;
            if (at > bytes.size())
                throw Bytes::damaged(path);
            // Ends add up: blocks of 32768 and 7232 bytes end at 32768 and 40000.
            blocks.push_back({(blocks.empty() ? 0 : blocks.back().end) + unpacked, packed});
        }
    }

    // The header states where the file entries begin; they need not follow the folders directly.
    offset = number(header, 16, 4);
    for (quint32 count = number(header, 28, 2); count > 0; --count) {
        const QByteArray file = bytes.at(offset, 16);
        // The length of a name is not known beforehand, so enough for the longest one is read, or
        // less near the end of the file.
        const QByteArray rest = bytes.at(offset + 16, std::min<qint64>(longestName + 1, bytes.size() - offset - 16));
        const qsizetype end = rest.indexOf('\0');
        // Covers a missing end (-1) as well as an empty name (0).
        if (end < 1)
            throw Bytes::damaged(path);
        offset += 16 + end + 1;
        CabinetContent content;
        content.name = number(file, 14, 2) & nameIsUtf8 ? QString::fromUtf8(rest.first(end))
                                                        : QString::fromLatin1(rest.first(end));
        content.size = number(file, 0, 4);
        const qint64 start = number(file, 4, 4);
        const quint32 folder = number(file, 8, 2);
        if (folder >= folders.size())
            throw Bytes::damaged(path);
        const std::vector<Block>& blocks = folders[folder];
        // A file that would unpack to more than its folder's blocks hold is not what it states.
        if (start + content.size > (blocks.empty() ? 0 : blocks.back().end))
            throw Bytes::damaged(path);
        // Adds up each block that overlaps the file. A file at 30000 with 5000 bytes touches both
        // blocks that end at 32768 and 40000, so both count in full.
        qint64 blockStart = 0;
        for (const Block& block : blocks) {
            if (block.end > start && blockStart < start + content.size)
                content.packedSize += block.packed;
            blockStart = block.end;
        }
        // Names must be unique because extract finds targets and sizes by name.
        for (const CabinetContent& earlier : std::as_const(m_contents))
            if (earlier.name == content.name)
                throw Bytes::damaged(path);
        m_contents.append(content);
    }
}

void CabinetReader::extract(const QString& folder, const QMap<QString, QString>& targets) const
{
    ErrorHolder holder;
    const GObjectPointer<GFile> source(g_file_new_for_path(m_path.toUtf8().constData()));
    const GObjectPointer<GFileInputStream> stream(g_file_read(source.get(), nullptr, &holder.error));
    if (!stream)
        fail("Archiv " + m_path + " nelze přečíst.", holder);
    FileCallback callback{&targets, {}};
    // The file is opened anew here, so the sizes from the constructor also reveal a cabinet that
    // has changed since.
    for (const CabinetContent& content : m_contents)
        callback.sizes[content.name] = content.size;
    const GObjectPointer<GCabCabinet> cabinet(gcab_cabinet_new());
    const GObjectPointer<GFile> target(g_file_new_for_path(folder.toUtf8().constData()));
    // Given a folder, the library writes each file there as it unpacks it.
    if (!gcab_cabinet_load(cabinet.get(), G_INPUT_STREAM(stream.get()), nullptr, &holder.error)
        || !gcab_cabinet_extract(cabinet.get(), target.get(), take, nullptr, &callback, nullptr, &holder.error)
        || callback.differs)
        throw Error(ErrorCode::Format, Bytes::damaged(m_path).message()
                                           + (holder.text().isEmpty() ? QString() : " (" + holder.text() + ")"));
    // Catches what the callback cannot: a wanted name that the cabinet lacks, for which the
    // expected size is -1, and a file that came out shorter or longer.
    for (auto wanted = targets.begin(); wanted != targets.end(); ++wanted)
        if (QFileInfo(QDir(folder).filePath(wanted.value())).size() != callback.sizes.value(wanted.key(), -1))
            throw Bytes::damaged(m_path);
}

} // namespace kovanta
