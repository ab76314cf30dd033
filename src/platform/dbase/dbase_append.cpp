/*
 * Appends one record to an existing dBase table, with its longer texts going to the FPT file
 * beside it. The field descriptions are read in turn and each value is turned into a cell of the
 * described width. Data are written before the numbers that make them count: the memo text before
 * the next free block, and the record before the record count. A failure in between thus leaves
 * the old numbers in force.
 */
#include "platform/dbase/dbase_append.h"

#include "platform/dbase/dbase_format.h"
#include "platform/error.h"
#include "platform/files/files.h"

#include <QtEndian>

namespace kovanta {
namespace {

constexpr int recordCountAt = 4;

// Callers put the file operations themselves into the condition, so the calls must not be dropped
// as mere checks.
void require(bool holds, const QFile& file)
{
    if (!holds)
        throw Error(ErrorCode::File, "Do tabulky " + file.fileName() + " nelze přidat záznam.");
}

// Takes the endian types of Qt, whose bytes in memory already have the order of the file.
template <class Ordered>
QByteArray bytesOf(Ordered number)
{
    return QByteArray(reinterpret_cast<const char*>(&number), sizeof number);
}

// The flush makes a failed write show here, before the next write relies on it.
void writeAt(QFile& file, qint64 position, const QByteArray& bytes)
{
    require(file.seek(position) && file.write(bytes) == bytes.size() && file.flush(), file);
}

/// Returns the number of the text's first block in the FPT file beside the table.
quint32 appendMemo(const QFileInfo& table, const QByteArray& text)
{
    QFile file(resolvePath(table.absolutePath(), table.completeBaseName() + ".FPT"));
    require(file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) && file.size() >= dbase::memoHeaderSize, file);
    const QByteArray header = file.read(8);
    const quint32 block = qFromBigEndian<quint32>(header.constData());
    const qint64 blockSize = std::max<int>(qFromBigEndian<quint16>(header.constData() + 6), 1);

    // The free block must lie past the header and less than one block past the end. With blocks of
    // 64 bytes and a file of 1000, block 16 (1024) passes, while 17 (1088) and 7 (448) do not.
    require(block * blockSize >= dbase::memoHeaderSize && block * blockSize < file.size() + blockSize, file);
    const QByteArray memo = bytesOf(quint32_be(1)) + bytesOf(quint32_be(text.size())) + text;
    // Rounds up to whole blocks: a text of 100 bytes with its 8 byte head takes 2 blocks of 64,
    // padded with zeros.
    const qint64 blocks = (memo.size() + blockSize - 1) / blockSize;
    writeAt(file, block * blockSize, memo.leftJustified(blocks * blockSize, '\0'));
    writeAt(file, 0, bytesOf(quint32_be(block + blocks)));
    return block;
}

// Gives the bare content of a cell; the caller pads or cuts it to the width. A memo is written to
// its file at once, as a side effect.
QByteArray cellOf(const QFile& table, char type, int width, const QVariant& value, CodePage page)
{
    const QDateTime moment = value.toDateTime();
    const QByteArray text = encode(value.toString(), page);
    switch (type) {
    case 'C':
        return text;
    case 'N':
        // A number that does not fit becomes blank rather than losing digits.
        return text.size() <= width ? text.rightJustified(width) : QByteArray();
    case 'I':
        return bytesOf(quint32_le(value.toInt()));
    case 'D':
        return moment.toString("yyyyMMdd").toLatin1();
    case 'T':
        // The day and the milliseconds since midnight, both 0 when there is no valid moment.
        return bytesOf(quint32_le(moment.isValid() ? moment.date().toJulianDay() : 0))
               + bytesOf(quint32_le(moment.time().msecsSinceStartOfDay()));
    case 'M': {
        // Block 0 stands for no text, as the reader takes it too.
        const quint32 block = text.isEmpty() ? 0 : appendMemo(QFileInfo(table), text);
        return width == 4 ? bytesOf(quint32_le(block)) : QByteArray::number(block).rightJustified(width);
    }
    default:
        return QByteArray(width, type == 'L' || type == 'F' ? ' ' : '\0');
    }
}

} // namespace

void appendToDbase(const QString& path, const QVariantHash& values, CodePage page)
{
    QFile table(path);
    require(table.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) && table.size() > dbase::headerSize, table);
    const QByteArray header = table.read(dbase::headerSize);
    const qint64 count = qFromLittleEndian<quint32>(header.constData() + recordCountAt);
    const int recordLength = qFromLittleEndian<quint16>(header.constData() + 10);
    // Counted from the header, not from the file size, so the new record replaces the old end
    // mark. A header of 97 bytes and 3 records of 20 give 157.
    const qint64 end = qFromLittleEndian<quint16>(header.constData() + 8) + count * recordLength;

    // The blank is the deletion mark of a record that is not deleted.
    QByteArray record = " ";
    while (record.size() < recordLength) {
        const QByteArray field = table.read(dbase::fieldDescriptionSize);
        require(field.size() == dbase::fieldDescriptionSize && field[0] != dbase::endOfHeader, table);
        const QString name = QString(field.first(dbase::fieldNameSize).constData()).toLower();
        const int width = static_cast<quint8>(field[16]);
        record +=
            cellOf(table, field[dbase::fieldNameSize], width, values.value(name), page).leftJustified(width, ' ', true);
    }
    // Field widths that overshoot the record length are refused before the table is touched.
    require(record.size() == recordLength && end <= table.size(), table);
    writeAt(table, end, record + dbase::endMark);
    writeAt(table, recordCountAt, bytesOf(quint32_le(count + 1)));
}

} // namespace kovanta
