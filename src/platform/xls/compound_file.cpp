/*
 * Wraps one stream in a compound file by computing the layout first and then writing the parts one
 * after another. Sectors gives the number of every sector that the header, the table and the index
 * refer to, so compoundFile must write the parts in just that sequence and each must fill whole
 * sectors.
 */
#include "platform/xls/compound_file.h"

#include "platform/xls/little_endian.h"

// The sectors lie in this sequence: the stream, the directory, the allocation table, the table's index.
namespace kovanta {
namespace {

constexpr int sectorSize = 512;
constexpr int linksPerSector = sectorSize / 4;
constexpr int linksInHeader = 109;
/// A shorter stream would have to go into a second allocation scheme.
constexpr int shortestStream = 4096;

enum Link { Free = -1, EndOfChain = -2, TableSector = -3, IndexSector = -4 };
enum EntryKind { Unused = 0, Stream = 2, Root = 5 };

// Rounds up: 513 bytes need two sectors of 512.
qsizetype partsFor(qsizetype amount, qsizetype perPart)
{
    return (amount + perPart - 1) / perPart;
}

struct Sectors
{
    explicit Sectors(qsizetype streamSize) : stream(partsFor(streamSize, sectorSize))
    {
        // The table lists its own sectors too.
        while (table * linksPerSector < firstIndex() + index) {
            ++table;
            // The header lists 109 table sectors. Each index sector lists 127 more, its last link
            // being kept for the next index sector. Both counts grow until the table covers
            // everything: a stream of 8 sectors needs one table sector, whose 128 links cover the
            // 10 in use.
            index = partsFor(std::max<qsizetype>(table - linksInHeader, 0), linksPerSector - 1);
        }
    }

    qsizetype directory() const { return stream; }
    qsizetype firstTable() const { return stream + 1; }
    qsizetype firstIndex() const { return firstTable() + table; }
    // Places past the last table sector are filled with Free.
    qint64 tableLink(qsizetype number) const { return number < table ? firstTable() + number : qint64(Free); }

    qsizetype stream;
    qsizetype table = 0;
    qsizetype index = 0;
};

void addHeader(LittleEndian& file, const Sectors& sectors)
{
    file.bytes += QByteArray::fromHex("d0cf11e0a1b11ae1");
    // The 9 gives the sector size as a power of two and must agree with sectorSize.
    file.zeros(16).u16(0x3E).u16(3).u16(0xFFFE).u16(9).u16(6).zeros(10);
    file.u32(sectors.table).u32(sectors.directory()).u32(0).u32(shortestStream).u32(EndOfChain).u32(0);
    file.u32(sectors.index > 0 ? sectors.firstIndex() : qint64(EndOfChain)).u32(sectors.index);
    for (int link = 0; link < linksInHeader; ++link)
        file.u32(sectors.tableLink(link));
}

// An entry takes 128 bytes. The name's length counts its closing zero, so "Root Entry" gives 22.
// The root's child is entry 1, the stream, which starts at sector 0.
void addEntry(LittleEndian& file, EntryKind kind, const QString& name = {}, qsizetype size = 0)
{
    file.utf16(name).zeros(64 - 2 * name.size()).u16(name.isEmpty() ? 0 : 2 * (name.size() + 1));
    file.u8(kind).u8(kind != Unused).u32(Free).u32(Free).u32(kind == Root ? 1 : Free).zeros(36);
    file.u32(kind == Root ? EndOfChain : 0).u32(size).u32(0);
}

void addTable(LittleEndian& file, const Sectors& sectors)
{
    // With 8 stream sectors, links 0 to 6 name the next sector, 7 and 8 end the stream and the
    // directory, 9 marks the table and the rest are free.
    for (qsizetype sector = 0; sector < sectors.table * linksPerSector; ++sector) {
        if (sector + 1 < sectors.stream)
            file.u32(sector + 1);
        else if (sector < sectors.firstTable())
            file.u32(EndOfChain);
        else if (sector < sectors.firstIndex())
            file.u32(TableSector);
        else
            file.u32(sector < sectors.firstIndex() + sectors.index ? IndexSector : Free);
    }
}

void addIndex(LittleEndian& file, const Sectors& sectors)
{
    // Goes on where the header's list stopped.
    qsizetype listed = linksInHeader;
    for (qsizetype next = 1; next <= sectors.index; ++next) {
        for (int link = 1; link < linksPerSector; ++link)
            file.u32(sectors.tableLink(listed++));
        file.u32(next < sectors.index ? sectors.firstIndex() + next : qint64(EndOfChain));
    }
}

} // namespace

QByteArray compoundFile(const QString& streamName, QByteArray stream)
{
    const Sectors sectors(std::max<qsizetype>(stream.size(), shortestStream));
    // The entry below gives the padded size, at least 4096, since a reader looks for a shorter
    // stream in small sectors.
    stream.append(sectors.stream * sectorSize - stream.size(), 0);

    LittleEndian file;
    addHeader(file, sectors);
    file.bytes += stream;
    addEntry(file, Root, "Root Entry");
    addEntry(file, Stream, streamName, stream.size());
    // Four entries fill the directory's sector, so that the table begins on a sector boundary.
    addEntry(file, Unused);
    addEntry(file, Unused);
    addTable(file, sectors);
    addIndex(file, sectors);
    return file.bytes;
}

} // namespace kovanta
