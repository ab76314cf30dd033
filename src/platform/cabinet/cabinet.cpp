#include "platform/cabinet/cabinet.h"

#include "platform/error.h"

// GLib's headers use a name that Qt's keywords take.
#undef signals
#include <libgcab.h>
#define signals Q_SIGNALS

#include <memory>

namespace kovanta {
namespace {

template <class T>
struct Unref
{
    void operator()(T* object) const { g_object_unref(object); }
};
template <class T>
using GObjectPointer = std::unique_ptr<T, Unref<T>>;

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

qint64 cabinetOverhead(const QList<qint64>& sizes, const QList<QString>& names)
{
    qint64 total = 0;
    qint64 overhead = headerSize + folderSize;
    for (const QString& name : names)
        overhead += fileSize + name.toUtf8().size() + 1;
    for (const qint64 size : sizes)
        total += size;
    // Blocks run through the files of a folder; one more for each file's edge is ample.
    return overhead + blockHeaderSize * ((total + blockSize - 1) / blockSize + sizes.size() + 1);
}

void writeCabinet(const QString& path, const QList<CabinetEntry>& entries)
{
    ErrorHolder holder;
    const GObjectPointer<GCabCabinet> cabinet(gcab_cabinet_new());
    GCabFolder* folder = gcab_folder_new(GCAB_COMPRESSION_NONE);
    for (const CabinetEntry& entry : entries) {
        GBytes* bytes = g_bytes_new(entry.content.constData(), gsize(entry.content.size()));
        GCabFile* file = gcab_file_new_with_bytes(entry.name.toUtf8().constData(), bytes);
        g_bytes_unref(bytes);
        const bool added = gcab_folder_add_file(folder, file, FALSE, nullptr, &holder.error);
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
    if (!gcab_cabinet_write_simple(cabinet.get(), G_OUTPUT_STREAM(stream.get()), nullptr, nullptr, nullptr,
                                   &holder.error)
        || !g_output_stream_close(G_OUTPUT_STREAM(stream.get()), nullptr, &holder.error))
        fail("Archiv " + path + " nelze zapsat.", holder);
}

QList<CabinetEntry> readCabinet(const QString& path)
{
    ErrorHolder holder;
    const GObjectPointer<GFile> source(g_file_new_for_path(path.toUtf8().constData()));
    const GObjectPointer<GFileInputStream> stream(g_file_read(source.get(), nullptr, &holder.error));
    if (!stream)
        fail("Archiv " + path + " nelze přečíst.", holder);
    const GObjectPointer<GCabCabinet> cabinet(gcab_cabinet_new());
    // Without a folder to extract to, the contents stay in memory.
    if (!gcab_cabinet_load(cabinet.get(), G_INPUT_STREAM(stream.get()), nullptr, &holder.error)
        || !gcab_cabinet_extract(cabinet.get(), nullptr, nullptr, nullptr, nullptr, nullptr, &holder.error))
        throw Error(ErrorCode::Format, "Archiv " + path + " je poškozen."
                                           + (holder.text().isEmpty() ? QString() : " (" + holder.text() + ")"));

    QList<CabinetEntry> entries;
    GPtrArray* folders = gcab_cabinet_get_folders(cabinet.get());
    for (guint index = 0; index < folders->len; ++index) {
        GSList* files = gcab_folder_get_files(GCAB_FOLDER(g_ptr_array_index(folders, index)));
        for (GSList* item = files; item; item = item->next) {
            GCabFile* file = GCAB_FILE(item->data);
            GBytes* bytes = gcab_file_get_bytes(file);
            gsize size = 0;
            const auto* data = bytes ? static_cast<const char*>(g_bytes_get_data(bytes, &size)) : nullptr;
            entries.append({QString::fromUtf8(gcab_file_get_name(file)), QByteArray(data, qsizetype(size))});
        }
        g_slist_free(files);
    }
    return entries;
}

} // namespace kovanta
