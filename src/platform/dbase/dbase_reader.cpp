/*
 * Reads dBase tables with their memo files and turns the cells into the program's values. The
 * constructor checks the header, lists the usable fields and opens the memo file if one is needed;
 * after that, records are fetched by number straight from the file. Fields and slots are two lists
 * in step: a field says what a value is, and the slot of the same index says where its bytes lie.
 */
#include "platform/dbase/dbase_reader.h"

#include "platform/dbase/dbase_format.h"
#include "platform/error.h"
#include "platform/files/files.h"

#include <QtEndian>

#include <cmath>

namespace kovanta {
namespace {

constexpr int mostDecimals = 9; // leaves room for the whole digits in the eight bytes of a cell of `Rows`

void open(QFile& file, const QString& path)
{
    file.setFileName(resolvePath({}, path));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(ErrorCode::File, "Soubor " + path + " se nepodařilo otevřít.");
}

/// Nothing for what the program has no use for: pictures, null flags, and binary types of a wrong width.
std::optional<Field> fieldOf(const QString& name, char type, int width, int decimals)
{
    // The cap applies to N, F and B alike; a currency field (Y) has a fixed 4 places.
    decimals = std::min(decimals, mostDecimals);
    if (type == 'C')
        return Field::text(name, width);
    if (type == 'N' || type == 'F')
        return Field::number(name, width, decimals);
    if (type == 'M')
        return Field::memo(name);
    if (type == 'L')
        return Field::logical(name);
    // A moment (T) is treated as a date, so its time of day is dropped.
    if ((type == 'D' || type == 'T') && width == 8)
        return Field::date(name);
    if (type == 'I' && width == 4)
        return Field::integer(name);
    if ((type == 'Y' || type == 'B') && width == 8)
        return Field::number(name, 20, type == 'Y' ? 4 : decimals);
    return std::nullopt;
}

Decimal fromFloatingPoint(double number, int decimals)
{
    // Infinity and NaN have no decimal form and become an empty Decimal.
    return std::isfinite(number) ? Decimal::fromDouble(number, decimals) : Decimal();
}

/// Blanks, and the asterisks of a number that overflowed when it was written, are 0.
Decimal numberOf(QByteArrayView bytes, int decimals)
{
    const QString text = QString::fromLatin1(bytes).remove(QChar(0));
    if (const auto number = Decimal::parse(text))
        return *number;
    return fromFloatingPoint(text.toDouble(), decimals);
}

// Splits the number by division: 20240315 gives 2024, 3 and 15. Blanks read as 0 and give an empty
// date.
QDate dateOf(QByteArrayView digits)
{
    const int number = digits.toInt();
    return number > 0 ? QDate(number / 10000, number / 100 % 100, number % 100) : QDate();
}

QDate dateOfDay(qint32 julianDay)
{
    const QDate date = QDate::fromJulianDay(julianDay);
    // Day 0, which stands for no date, falls long before year 1 and so comes out empty.
    return date.year() >= 1 && date.year() <= 9999 ? date : QDate();
}

} // namespace

DbaseReader::DbaseReader(const QString& path, CodePage page) : m_page(page)
{
    open(m_table, path);
    readHeader();
    // The header must be read first, as it fills the slots and the table type. A table without
    // memo fields needs no memo file.
    if (std::ranges::count(m_slots, 'M', &Slot::type) > 0)
        openMemoFile();
}

void DbaseReader::require(bool holds) const
{
    if (!holds)
        throw Error(ErrorCode::Format, "Soubor " + m_table.fileName() + " je poškozený, nebo není tabulkou dBase.");
}

void DbaseReader::readHeader()
{
    using namespace dbase;
    const QByteArray header = m_table.read(headerSize);
    require(header.size() == headerSize);
    m_type = header[0];
    require(QList{plainTable, extendedTable, extendedTableWithCounter, tableWithDbt, tableWithFpt}.contains(m_type));

    m_recordCount = qFromLittleEndian<qint32>(header.data() + 4);
    m_headerLength = qFromLittleEndian<quint16>(header.data() + 8);
    m_recordLength = qFromLittleEndian<quint16>(header.data() + 10);
    require(m_recordCount >= 0 && m_headerLength > headerSize);
    // Multiplied in 64 bits, so that a large count cannot overflow. The file may be longer than
    // its records, for instance by an end mark.
    require(m_headerLength + qint64(m_recordCount) * m_recordLength <= m_table.size());
    readFieldDescriptions(m_table.read(m_headerLength - headerSize));
}

void DbaseReader::readFieldDescriptions(QByteArrayView descriptions)
{
    int offset = 1; // after the deletion mark
    for (; descriptions.size() >= dbase::fieldDescriptionSize && descriptions[0] != dbase::endOfHeader;
         descriptions = descriptions.sliced(dbase::fieldDescriptionSize)) {
        // A name ends at its first zero or fills all 11 bytes.
        const QByteArrayView name = descriptions.first(qstrnlen(descriptions.data(), dbase::fieldNameSize));
        const Slot slot{descriptions[11], offset, quint8(descriptions[16])};
        require(!name.isEmpty() && slot.width > 0);
        // Fields that are not kept advance the offset too, or later ones would be read from the
        // wrong place. Widths 10 and 5 give the offsets 1 and 11 and a total of 16.
        offset += slot.width;
        // Later counters are ignored once one has given a value other than 0.
        if (slot.type == 'I' && (descriptions[18] & dbase::autoIncrementFlag) && m_nextId == 0)
            m_nextId = qFromLittleEndian<qint32>(descriptions.data() + 19);
        if (auto field =
                fieldOf(decode(name, m_page).trimmed().toLower(), slot.type, slot.width, quint8(descriptions[17]))) {
            m_fields.push_back(*field);
            m_slots.push_back(slot);
        }
    }
    // The record may be longer than its fields but not shorter, which keeps the slicing in
    // record() within bounds.
    require(!m_fields.empty() && offset <= m_recordLength);
}

void DbaseReader::openMemoFile()
{
    const QFileInfo table(m_table);
    const bool dbt = m_type == dbase::tableWithDbt;
    open(m_memo, table.path() + u'/' + table.completeBaseName() + (dbt ? ".DBT" : ".FPT"));
    if (dbt)
        return;
    const QByteArray header = m_memo.read(8);
    require(header.size() == 8);
    m_memoBlockSize = qFromBigEndian<quint16>(header.data() + 6);
    // memoAt divides by the block size, so 0 is refused here.
    require(m_memoBlockSize > 0);
}

// Record numbers start at 1. With a header of 97 bytes and records of 20, record 3 begins at 97 +
// 2 * 20 = 137.
QByteArray DbaseReader::bytesOf(int number, int length)
{
    require(number >= 1 && number <= m_recordCount);
    require(m_table.seek(m_headerLength + qint64(number - 1) * m_recordLength));
    const QByteArray bytes = m_table.read(length);
    require(bytes.size() == length);
    return bytes;
}

QByteArray DbaseReader::memoAt(qint64 block)
{
    if (block == 0)
        return {};
    // The block is compared by division, so that a huge number from a damaged cell cannot overflow
    // a product.
    require(block > 0 && block <= m_memo.size() / m_memoBlockSize && m_memo.seek(block * m_memoBlockSize));
    if (m_type == dbase::tableWithDbt) {
        QByteArray text;
        // A DBT text has no stated length: blocks are joined until the end mark, which is left
        // out. Reaching the end of the file without one means damage.
        for (QByteArray piece; !(piece = m_memo.read(m_memoBlockSize)).isEmpty(); text += piece)
            if (const qsizetype end = piece.indexOf(dbase::endMark); end >= 0)
                return text + piece.first(end);
        require(false);
    }
    const QByteArray head = m_memo.read(8);
    require(head.size() == 8);
    const qint64 length = qFromBigEndian<quint32>(head.data() + 4);
    // Checked before reading, so that a damaged length does not ask for more than the file holds.
    require(length <= m_memo.size() - m_memo.pos());
    return m_memo.read(length);
}

Value DbaseReader::valueOf(const Slot& slot, const Field& field, QByteArrayView bytes)
{
    switch (slot.type) {
    case 'C':
        return decode(bytes, m_page).replace(QChar(0), u' ');
    case 'M':
        // A cell of width 4 holds the block number in binary, a wider one as digits. Blank digits
        // read as 0, which means no text.
        return decode(memoAt(slot.width == 4 ? qFromLittleEndian<quint32>(bytes.data()) : bytes.trimmed().toLongLong()),
                      m_page);
    case 'L':
        // Any other character, a blank included, is false.
        return QByteArrayView("TtYy").contains(bytes[0]);
    case 'D':
        return dateOf(bytes);
    case 'T':
        return dateOfDay(qFromLittleEndian<qint32>(bytes.data()));
    case 'I':
        return qFromLittleEndian<qint32>(bytes.data());
    case 'Y':
        // The cell counts ten-thousandths: 125000 is 12.5.
        return Decimal::fromUnits(qFromLittleEndian<qint64>(bytes.data()), 4);
    case 'B':
        return fromFloatingPoint(qFromLittleEndian<double>(bytes.data()), field.decimals);
    default:
        return numberOf(bytes, field.decimals);
    }
}

// Reads just the deletion mark of each record. The numbers keep their place in the file: with the
// second of 4 records deleted they are 1, 3 and 4.
std::vector<int> DbaseReader::recordNumbers()
{
    std::vector<int> numbers;
    for (int index = 0; index < m_recordCount; ++index)
        if (bytesOf(index + 1, 1)[0] != dbase::deletedMark)
            numbers.push_back(index + 1);
    return numbers;
}

// Does not look at the deletion mark; recordNumbers() is what leaves deleted records out.
NamedValues DbaseReader::record(int number)
{
    const QByteArray bytes = bytesOf(number, m_recordLength);
    NamedValues values;
    values.reserve(m_fields.size());
    for (size_t index = 0; index < m_fields.size(); ++index) {
        const Field& field = m_fields[index];
        const Slot& slot = m_slots[index];
        const Value value = valueOf(slot, field, QByteArrayView(bytes).sliced(slot.offset, slot.width));
        values.push_back({field.name, field.normalized(value)});
    }
    return values;
}

Rows DbaseReader::rows()
{
    Rows rows(m_fields);
    for (const int number : recordNumbers()) {
        const int row = rows.append();
        int column = 0;
        // Relies on record() giving the values in the order of m_fields, which are the columns of
        // the result.
        for (const NamedValue& cell : record(number))
            rows.set(row, column++, cell.value);
    }
    return rows;
}

} // namespace kovanta
