/*
 * Turns the rows of one sheet into the bytes of a BIFF8 workbook. `bytes` encodes the cells first,
 * into a buffer of their own, because that fills the text table which must stand before them in
 * the stream. It then writes the shared part, fills in the offset at which the sheet begins, and
 * appends the sheet. Cells name their style by number, so `styleOf` must agree with the order in
 * which `addStyles` writes.
 */
#include "platform/xls/workbook.h"

#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/values/mask.h"
#include "platform/xls/compound_file.h"
#include "platform/xls/little_endian.h"

// The workbook stream is a sequence of BIFF8 records: first what the sheets share, then the sheet.
namespace kovanta {
namespace {

enum RecordKind {
    End = 0x0A,
    DateSystem = 0x22,
    Font = 0x31,
    Continuation = 0x3C,
    BookWindow = 0x3D,
    CodePageNumber = 0x42,
    ColumnInfo = 0x7D,
    SheetEntry = 0x85,
    CellStyle = 0xE0,
    StringTable = 0xFC,
    TextCell = 0xFD,
    Dimensions = 0x200,
    NumberCell = 0x203,
    LogicalCell = 0x205,
    SheetWindow = 0x23E,
    NumberFormat = 0x41E,
    Begin = 0x809,
};

constexpr int longestRecord = 8224;
constexpr int longestText = 32767;
constexpr int wideCharacters = 1;

// Each look is a number format, and has a plain and a bold cell style after the styles that every workbook must have.
constexpr int mostDecimals = 8;
constexpr int dateLook = mostDecimals + 1;
constexpr int generalLook = dateLook + 1;
constexpr int firstOwnFormat = 164;
constexpr int reservedStyles = 16;
constexpr int boldFont = 1;

// Look 2 in bold is 16 + 2 * 2 + 1 = 21. This holds as long as `addStyles` writes the reserved
// styles and then a plain and a bold one for each look.
int styleOf(int look, bool bold)
{
    return reservedStyles + 2 * look + bold;
}

// The length field has 16 bits and nothing is split here, so the content must already be within
// `longestRecord`.
void addRecord(LittleEndian& stream, RecordKind kind, const LittleEndian& content = {})
{
    stream.u16(kind).u16(content.bytes.size()).bytes += content.bytes;
}

void addBegin(LittleEndian& stream, bool ofSheet)
{
    addRecord(stream, Begin, LittleEndian().u16(0x600).u16(ofSheet ? 0x10 : 0x05).u16(0xDBB).u16(0x7CC).u32(0).u32(6));
}

void addStyle(LittleEndian& stream, int font, int format, bool ofCell)
{
    LittleEndian style;
    style.u16(font)
        .u16(format)
        .u16(ofCell ? 0x0001 : 0xFFF5)
        .u8(0x20)
        .u16(0)
        .u8(ofCell ? 0x0C : 0)
        .zeros(8)
        .u16(0x20C0);
    addRecord(stream, CellStyle, style);
}

void addStyles(LittleEndian& stream)
{
    for (int font = 0; font < 4; ++font) {
        LittleEndian face;
        face.u16(200).u16(0).u16(0x7FFF).u16(font == boldFont ? 700 : 400).zeros(6);
        addRecord(stream, Font, face.u8(5).u8(wideCharacters).utf16(u"Arial"));
    }
    for (int look = 0; look < generalLook; ++look) {
        // Look 2 gives "0.00". The general look has no format of its own, so the loop ends before
        // it.
        const QString format = look == dateLook ? "dd\\.mm\\.yyyy" : look == 0 ? "0" : "0." + QString(look, u'0');
        addRecord(stream, NumberFormat,
                  LittleEndian().u16(firstOwnFormat + look).u16(format.size()).u8(wideCharacters).utf16(format));
    }
    // The last reserved style, number 15, is the cell style that the column records refer to.
    for (int style = 1; style <= reservedStyles; ++style)
        addStyle(stream, 0, 0, style == reservedStyles);
    for (int look = 0; look <= generalLook; ++look)
        for (const int font : {0, boldFont})
            addStyle(stream, font, look == generalLook ? 0 : firstOwnFormat + look, true);
}

/// The table in which each text of the sheet stands once.
class Strings
{
public:
    // The map holds the index plus one, because a text not met before comes out of it as 0. The
    // first text is kept as 1 and returned as 0.
    int indexOf(const QString& text)
    {
        ++m_uses;
        int& index = m_numbers[text];
        if (index == 0) {
            // When the cut would fall inside a surrogate pair, one more unit goes and 32,766
            // remain.
            m_texts.append(text.size() > longestText ? text.left(longestText - text[longestText].isLowSurrogate())
                                                     : text);
            index = m_texts.size();
        }
        return index - 1;
    }

    void addTo(LittleEndian& stream) const
    {
        RecordKind kind = StringTable;
        LittleEndian record;
        record.u32(m_uses).u32(m_texts.size());
        // Writes what has been gathered and starts an empty record, which from then on is a
        // continuation.
        const auto flush = [&] { addRecord(stream, std::exchange(kind, Continuation), std::exchange(record, {})); };

        for (QStringView text : m_texts) {
            // A text takes 3 bytes and 2 for each UTF-16 unit. With 8,000 bytes in the record, 110
            // units still fit (8,223), while 111 would come to 8,225 and start a new one.
            if (record.bytes.size() + 3 + 2 * text.size() > longestRecord && record.bytes.size() > 8)
                flush();
            record.u16(text.size()).u8(wideCharacters);
            // Only a text longer than a whole record is divided.
            for (qsizetype room; (room = (longestRecord - record.bytes.size()) / 2) < text.size();) {
                // A surrogate pair stays in one record. From an empty record, 5,000 units leave
                // (8,224 - 3) / 2 = 4,110 here and 890 in the next, after a new width byte.
                room -= text[room].isLowSurrogate();
                record.utf16(text.left(room));
                text = text.mid(room);
                flush();
                record.u8(wideCharacters);
            }
            record.utf16(text);
        }
        flush();
    }

private:
    QStringList m_texts;
    QHash<QString, int> m_numbers;
    int m_uses = 0;
};

void addCell(LittleEndian& stream, int row, int column, const SheetCell& cell, Strings& strings)
{
    // Day numbers are wrong before this day, because the format takes 1900 for a leap year.
    const QDate firstDay(1900, 3, 1);
    const Value& value = cell.value;
    const auto start = [&](int look) { return LittleEndian().u16(row).u16(column).u16(styleOf(look, cell.bold)); };

    // A number shows at most 8 decimals, though the double is not rounded to them. 1 March 1900
    // becomes day 61 and the day after it 62; an earlier date passes on and is written as text. An
    // empty value leaves no record.
    if (value.isNumber())
        addRecord(stream, NumberCell,
                  start(std::min(value.decimal().scale(), mostDecimals)).f64(value.decimal().toDouble()));
    else if (value.date() >= firstDay)
        addRecord(stream, NumberCell, start(dateLook).f64(61 + firstDay.daysTo(value.date())));
    else if (value.isFlag())
        addRecord(stream, LogicalCell, start(generalLook).u8(value.flag()).u8(0));
    else if (!value.isEmpty())
        addRecord(stream, TextCell, start(generalLook).u32(strings.indexOf(formatValue(value))));
}

} // namespace

Workbook::Workbook(const Rows& rows)
{
    const int columns = static_cast<int>(rows.fields().size());
    std::vector<SheetCell> headings;
    for (const Field& field : rows.fields()) {
        // A field 60 wide with a heading of 12 letters gets 40 + 2 = 42 characters.
        const int width = field.type == FieldType::Memo ? 40 : std::min(field.width, 40);
        setColumnWidth(headings.size(), std::max<int>(width, field.heading().size()) + 2);
        headings.push_back({field.heading(), true});
    }
    // The headings take one of the 65,536 rows, and too many fields throw here, before any row is
    // read.
    addRow(headings);
    for (const Row row : rows) {
        std::vector<SheetCell> cells(columns);
        for (int column = 0; column < columns; ++column)
            cells[column].value = row.value(column);
        addRow(std::move(cells));
    }
}

// Both limits are tested before the row is kept, so a refused row leaves the workbook as it was.
// Rows may differ in length.
void Workbook::addRow(std::vector<SheetCell> cells)
{
    if (m_rows.size() == maxRows)
        throw Error(ErrorCode::Overflow, "Do souboru XLS se vejde nejvýše 65 536 řádků.");
    if (cells.size() > maxColumns)
        throw Error(ErrorCode::Overflow, "Do souboru XLS se vejde nejvýše 256 sloupců.");
    m_rows.push_back(std::move(cells));
}

void Workbook::setColumnWidth(int column, int characters)
{
    // The file keeps widths in 1/256 of a character, and 255 * 256 = 65,280 still fits its 16
    // bits.
    m_widths[column] = std::clamp(characters, 1, 255);
}

QByteArray Workbook::bytes() const
{
    Strings strings;
    LittleEndian cells;
    size_t columns = 0;
    for (size_t row = 0; row < m_rows.size(); ++row) {
        columns = std::max(columns, m_rows[row].size());
        for (size_t column = 0; column < m_rows[row].size(); ++column)
            addCell(cells, row, column, m_rows[row][column], strings);
    }

    LittleEndian stream;
    addBegin(stream, false);
    addRecord(stream, CodePageNumber, LittleEndian().u16(1200));
    addRecord(stream, BookWindow, LittleEndian().u32(0).u16(0x4000).u16(0x2000).u16(0x38).u32(0).u16(1).u16(600));
    addRecord(stream, DateSystem, LittleEndian().u16(0));
    addStyles(stream);
    // The offset is the first field after the 4 bytes of kind and length. It is filled in below,
    // once the size of the shared part is known.
    const qsizetype placeOfSheetOffset = stream.bytes.size() + 4;
    addRecord(stream, SheetEntry, LittleEndian().u32(0).u16(0).u8(5).u8(wideCharacters).utf16(u"List1"));
    strings.addTo(stream);
    addRecord(stream, End);
    stream.bytes.replace(placeOfSheetOffset, 4, LittleEndian().u32(stream.bytes.size()).bytes);

    addBegin(stream, true);
    for (const auto& [column, width] : m_widths)
        addRecord(stream, ColumnInfo, LittleEndian().u16(column).u16(column).u16(width * 256).u16(15).u32(0));
    addRecord(stream, Dimensions, LittleEndian().u32(0).u32(m_rows.size()).u16(0).u16(columns).u16(0));
    stream.bytes += cells.bytes;
    addRecord(stream, SheetWindow, LittleEndian().u16(0x6B6).u32(0).u32(64).zeros(8));
    addRecord(stream, End);
    return compoundFile("Workbook", stream.bytes);
}

void Workbook::save(const QString& path) const
{
    writeFile(path, bytes());
}

} // namespace kovanta
