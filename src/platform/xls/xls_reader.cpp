/*
 * Reads the cells of a workbook's first sheet into rows of texts. `SheetReader` walks the stream
 * twice: over the shared part for the version, the sheet's position and the shared texts, then
 * over the sheet, whose cells refer to those texts. `Record` joins a record with its
 * continuations, so that a text can be read across their borders. Both passes leave what they find
 * in members, so one reader serves one workbook.
 */
#include "platform/xls/xls_reader.h"

#include "platform/files/files.h"
#include "platform/text/code_page.h"
#include "platform/xls/byte_reader.h"
#include "platform/xls/compound_reader.h"

#include <QLocale>

#include <bit>

// Written here because FreeXL reads beyond its buffers when a file is damaged.
namespace kovanta {
namespace {

enum RecordType {
    Formula = 0x06,
    End = 0x0A,
    Password = 0x2F,
    Continuation = 0x3C,
    SheetEntry = 0x85,
    PackedNumbers = 0xBD,
    RichText = 0xD6,
    SharedTexts = 0xFC,
    SharedText = 0xFD,
    Number = 0x203,
    Text = 0x204,
    FormulaText = 0x207,
    PackedNumber = 0x27E,
    Beginning = 0x809,
};
constexpr int excel95 = 0x500;
constexpr int excel97 = 0x600;

/// One record of the workbook's stream, with the continuations that follow it.
class Record
{
public:
    explicit Record(ByteReader& stream) : type(stream.u16()), m_parts{ByteReader(stream.take(stream.u16()))}
    {
        // The type is looked at through a copy, so a record that is no continuation stays in the
        // stream.
        while (stream.left() >= 2 && ByteReader(stream).u16() == Continuation) {
            stream.u16();
            m_parts.emplace_back(stream.take(stream.u16()));
        }
    }

    /// The part that is being read.
    ByteReader& body()
    {
        if (m_parts[m_current].left() == 0 && hasMoreParts())
            ++m_current;
        return m_parts[m_current];
    }

    QString unicodeText()
    {
        enum Flags { Wide = 1, Phonetic = 4, Formatted = 8 };
        const int length = body().u16();
        int flags = body().u8();
        // Each formatting run takes 4 bytes after the letters, so 3 runs add 12 to what is skipped
        // below. The sum is made now, because a later part overwrites `flags`.
        qint64 trailer = flags & Formatted ? 4 * body().u16() : 0;
        trailer += flags & Phonetic ? body().i32() : 0;
        QString text;
        while (text.size() < length) {
            // A text that goes on in the next part says anew how wide its letters are.
            if (m_parts[m_current].left() == 0)
                flags = body().u8();
            text += letters(length - text.size(), flags & Wide);
        }
        // Skipped through `body` byte by byte, because the trailer too may run on into the next
        // part.
        for (; trailer > 0; --trailer)
            body().u8();
        return text;
    }

    // Must stay declared before `m_parts`: members are initialised in this order, and the type
    // stands before the length in the stream.
    const int type;

private:
    /// As many of them as the current part holds.
    QString letters(qsizetype wanted, bool wide)
    {
        ByteReader& part = m_parts[m_current];
        const QByteArrayView bytes = part.take(std::min(wanted * (wide ? 2 : 1), part.left()));
        if (!wide)
            return QString::fromLatin1(bytes);
        QString text(bytes.size() / 2, Qt::Uninitialized);
        qFromLittleEndian<char16_t>(bytes.data(), text.size(), text.data());
        return text;
    }

    bool hasMoreParts() const { return m_current + 1 < m_parts.size(); }

    std::vector<ByteReader> m_parts;
    size_t m_current = 0;
};

QString digitsOf(double number)
{
    // 1500.5 gives "1500,5": the fewest digits that read back as the same number, without an
    // exponent.
    return QString::number(number, 'f', QLocale::FloatingPointShortest).replace(u'.', u',');
}

/// Thirty bits of an integer or of a double's upper half, and a flag for hundredths.
double unpacked(qint32 packed)
{
    // 4939 has both low bits set: 4939 >> 2 = 1234, and the hundredths make it 12.34. Without the
    // flag 2, the thirty bits become the top of a double whose other bits are zero.
    const double number = packed & 2 ? packed >> 2 : std::bit_cast<double>(quint64(packed & ~3) << 32);
    return packed & 1 ? number / 100 : number;
}

class SheetReader
{
public:
    explicit SheetReader(int columns) : m_columns(columns) {}

    std::vector<QStringList> read(const QByteArray& workbook)
    {
        readSection(ByteReader(workbook), &SheetReader::takeGlobal);
        readSection(ByteReader(workbook, m_firstSheet), &SheetReader::takeCell);
        return std::move(m_rows);
    }

private:
    /// The records from a beginning to its end, without those of the charts within.
    void readSection(ByteReader stream, void (SheetReader::*take)(Record&))
    {
        Record first(stream);
        requireOfWorkbook(first.type == Beginning);
        if (m_version == 0)
            m_version = first.body().u16();
        requireOfWorkbook(m_version == excel95 || m_version == excel97);
        for (int depth = 1; depth > 0;) {
            Record record(stream);
            // A beginning within the section raises the depth to 2 and its end lowers it again, so
            // the records between are passed over. The inner end itself does reach `take`, which
            // ignores it.
            depth += (record.type == Beginning) - (record.type == End);
            if (depth == 1)
                (this->*take)(record);
        }
    }

    void takeGlobal(Record& record)
    {
        requireOfWorkbook(record.type != Password);
        if (record.type == SheetEntry && m_firstSheet < 0) {
            const qint32 position = record.body().i32();
            // The second byte is the kind of sheet, 0 for one with cells. For another kind the
            // position stays -1, so the next entry is tried.
            const bool holdsCells = record.body().take(2)[1] == 0;
            m_firstSheet = holdsCells ? position : -1;
        } else if (record.type == SharedTexts) {
            record.body().take(8); // two counts, which not every writer gets right
            while (record.body().left() > 0)
                m_sharedTexts << record.unicodeText();
        }
    }

    void takeCell(Record& record)
    {
        // This record has no position of its own: its text goes to the row and column kept from
        // the formula before it, in place of the empty text stored there.
        if (record.type == FormulaText)
            return store(textOf(record));
        if (!QList<int>{Formula, PackedNumbers, RichText, SharedText, Number, Text, PackedNumber}.contains(record.type))
            return;
        ByteReader& body = record.body();
        m_row = body.u16();
        m_column = body.u16();
        if (record.type != PackedNumbers) {
            body.u16(); // the format
            return store(contentOf(record));
        }
        // Each cell takes 6 bytes, 2 of format and 4 of number. The 2 bytes at the end, the last
        // column's number, are too few for another round.
        for (; body.left() >= 6; ++m_column)
            store(digitsOf(unpacked(ByteReader(body.take(6), 2).i32())));
    }

    QString contentOf(Record& cell) const
    {
        ByteReader& body = cell.body();
        switch (cell.type) {
        case SharedText:
            // An index outside the table gives an empty text.
            return m_sharedTexts.value(body.i32());
        case PackedNumber:
            return digitsOf(unpacked(body.i32()));
        case Number:
        case Formula: {
            // A formula's result that is no number is a NaN here; a text follows in a record of its own.
            const double number = body.f64();
            return std::isfinite(number) ? digitsOf(number) : QString();
        }
        default:
            return textOf(cell);
        }
    }

    QString textOf(Record& record) const
    {
        if (m_version == excel97)
            return record.unicodeText();
        const int length = record.body().u16();
        return decode(record.body().take(length), CodePage::Windows1250);
    }

    void store(const QString& text)
    {
        // A cell past the wanted columns adds no row either.
        if (m_column >= m_columns)
            return;
        // Rows without cells are filled in: a first cell in row 4, counted from 0, makes five rows
        // of `m_columns` texts.
        if (m_row >= std::ssize(m_rows))
            m_rows.resize(m_row + 1, QStringList(m_columns));
        m_rows[m_row][m_column] = text;
    }

    int m_columns;
    int m_version = 0;
    qint32 m_firstSheet = -1;
    QStringList m_sharedTexts;
    int m_row = 0;
    int m_column = 0;
    std::vector<QStringList> m_rows;
};

} // namespace

std::vector<QStringList> readXlsSheet(const QString& path, int columns)
{
    // Whichever step fails with an `Error`, the caller gets one kind of error that names the file.
    try {
        return SheetReader(columns).read(streamOfCompoundFile(readFile(path), {"Workbook", "Book"}));
    } catch (const Error&) {
        throw Error(ErrorCode::Format, "Soubor " + path + " se nepodařilo přečíst jako sešit XLS.");
    }
}

} // namespace kovanta
