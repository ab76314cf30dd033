#include "platform/xls/compound_reader.h"

#include "platform/xls/byte_reader.h"

namespace kovanta {
namespace {

constexpr int linksInHeader = 109;
constexpr int entrySize = 128;
constexpr int smallSectorSize = 64;
/// A shorter stream lies in small sectors, which lie in the stream of the root.
constexpr int shortestLargeStream = 4096;

qint32 numberAt(QByteArrayView bytes, qint64 position)
{
    return ByteReader(bytes, position).i32();
}

/// Sectors of one size, and the table that says which one follows each. A negative link ends a chain.
struct Storage
{
    /// Some writers do not fill the last one.
    QByteArray sector(qint64 number) const
    {
        requireOfWorkbook(number >= 0 && number * sectorSize < bytes.size());
        return bytes.mid(number * sectorSize, sectorSize);
    }

    QByteArray chain(qint64 first) const
    {
        QByteArray content;
        for (qint64 number = first; number >= 0; number = numberAt(links, 4 * number)) {
            content += sector(number);
            requireOfWorkbook(content.size() <= bytes.size()); // else the chain runs in a circle
        }
        return content;
    }

    QByteArray bytes;
    qsizetype sectorSize;
    QByteArray links;
};

struct Entry
{
    Entry(QByteArrayView directory, qint64 number)
    {
        const QByteArrayView bytes = ByteReader(directory, number * entrySize).take(entrySize);
        for (ByteReader letters(bytes.first(64)); letters.left() > 0;)
            name += QChar(letters.u16());
        name = name.section(QChar(0), 0, 0);
        siblings = {numberAt(bytes, 68), numberAt(bytes, 72)};
        child = numberAt(bytes, 76);
        firstSector = numberAt(bytes, 116);
        size = numberAt(bytes, 120);
    }

    QString name;
    QList<qint32> siblings;
    qint32 child;
    qint32 firstSector;
    qint32 size;
};

Storage largeSectorsOf(const QByteArray& file)
{
    const int shift = ByteReader(file, 30).u16();
    requireOfWorkbook(file.startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1")) && (shift == 9 || shift == 12));
    Storage storage{file.mid(1 << shift), 1 << shift};

    // The table's sectors are listed in the header, and then in a chain whose sectors each end with the next one's
    // number.
    const qint64 tableSectors = numberAt(file, 44);
    requireOfWorkbook(tableSectors * storage.sectorSize <= file.size());
    QByteArray list = file.mid(76, 4 * linksInHeader);
    for (qint32 next = numberAt(file, 68); list.size() < 4 * tableSectors;) {
        const QByteArray sector = storage.sector(next);
        next = numberAt(sector, storage.sectorSize - 4);
        list += sector.chopped(4);
    }
    for (qint64 index = 0; index < tableSectors; ++index)
        storage.links += storage.sector(numberAt(list, 4 * index));
    return storage;
}

/// Only among the root's own children: a document embedded deeper has streams of the same names.
std::optional<Entry> entryNamed(const QByteArray& directory, const QString& name)
{
    QList<qint32> waiting{Entry(directory, 0).child};
    for (qsizetype seen = 0; !waiting.isEmpty();) {
        if (const qint32 number = waiting.takeLast(); number >= 0) {
            requireOfWorkbook(++seen <= directory.size() / entrySize);
            const Entry entry(directory, number);
            if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
                return entry;
            waiting += entry.siblings;
        }
    }
    return std::nullopt;
}

} // namespace

QByteArray streamOfCompoundFile(const QByteArray& file, const QStringList& names)
{
    Storage storage = largeSectorsOf(file);
    const QByteArray directory = storage.chain(numberAt(file, 48));
    std::optional<Entry> entry;
    for (const QString& name : names)
        entry = entry ? entry : entryNamed(directory, name);
    requireOfWorkbook(entry.has_value());

    if (entry->size < shortestLargeStream)
        storage = {storage.chain(Entry(directory, 0).firstSector), smallSectorSize, storage.chain(numberAt(file, 60))};
    return ByteReader(storage.chain(entry->firstSector)).take(entry->size).toByteArray();
}

} // namespace kovanta
