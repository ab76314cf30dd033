/*
 * Builds a whole dBase table in memory: a header, then one fixed-width record for each row, with
 * the memo texts gathered in an FPT image at its side. The header and the cells take their widths
 * from the same function, so that offsets, record length and data agree. A memo cell holds only
 * the number of a block, so the memo file's bytes are complete only after the last row is turned
 * into cells. The files are written last, and a value that throws before that leaves the disk as
 * it was.
 */
#include "platform/dbase/dbase_writer.h"

#include "platform/dbase/dbase_format.h"
#include "platform/files/files.h"

#include <QtEndian>

namespace kovanta {
namespace {

/// The contents of an FPT file.
class MemoFile
{
public:
    /// The number of the block at which the text starts.
    int add(const QByteArray& text)
    {
        // Taken before the text is appended, because afterwards `nextBlock` already points behind
        // it.
        const int block = nextBlock();
        QByteArray head(8, 0);
        qToBigEndian<quint32>(1, head.data()); // a text, not a picture
        qToBigEndian<quint32>(text.size(), head.data() + 4);
        m_bytes += head + text;
        // Zeros fill the last block, so that the next text starts on a boundary: 8 + 100 bytes get
        // 20 zeros and take two blocks of 64.
        m_bytes.append(nextBlock() * blockSize - m_bytes.size(), 0);
        return block;
    }

    // The next free block is known only after the last `add`, so the header is filled in here, in
    // a copy.
    QByteArray bytes() const
    {
        QByteArray file = m_bytes;
        qToBigEndian<quint32>(nextBlock(), file.data());
        qToBigEndian<quint16>(blockSize, file.data() + 6);
        return file;
    }

private:
    static constexpr int blockSize = 64;
    // Rounds up: 129 bytes give block 3, and 128 give block 2.
    int nextBlock() const { return int((m_bytes.size() + blockSize - 1) / blockSize); }

    QByteArray m_bytes = QByteArray(dbase::memoHeaderSize, 0);
};

// The width goes into one byte of the field description, hence the upper bound of 254. A memo
// takes 10 characters for its block number, and 11 leave room for -2147483648.
int storedWidth(const Field& field)
{
    switch (field.type) {
    case FieldType::Memo:
        return 10;
    case FieldType::Integer:
        return 11;
    case FieldType::Date:
        return 8;
    case FieldType::Logical:
        return 1;
    default:
        return std::clamp(field.width, 1, 254);
    }
}

bool hasMemo(const std::vector<Field>& fields)
{
    return std::ranges::count(fields, FieldType::Memo, &Field::type) > 0;
}

char codePageMark(CodePage page)
{
    if (page == CodePage::Windows1250)
        return char(0xC8);
    return page == CodePage::Dos852 ? 0x64 : 0x68;
}

QByteArray describe(const Field& field, int offset, CodePage page)
{
    // The cut counts encoded bytes and leaves room for at least one zero behind the name.
    QByteArray description = encode(field.name.toUpper(), page).left(dbase::fieldNameSize - 1);
    description = description.leftJustified(dbase::fieldDescriptionSize, 0);
    // Numbers are stored as decimal text whatever their type here, so they are all declared as
    // Number.
    description[11] = char(field.isNumeric() ? FieldType::Number : field.type);
    qToLittleEndian<quint32>(offset, description.data() + 12);
    description[16] = char(storedWidth(field));
    description[17] = char(field.decimals);
    return description;
}

QByteArray headerOf(const Rows& rows, CodePage page, QDate today)
{
    QByteArray header(dbase::headerSize, 0);
    // Starts at 1, so fields of widths 10 and 8 lie at 1 and 11, and the record is 19 bytes long.
    int recordLength = 1; // the deletion mark
    for (const Field& field : rows.fields()) {
        header += describe(field, recordLength, page);
        recordLength += storedWidth(field);
    }
    header += dbase::endOfHeader;

    header[0] = char(hasMemo(rows.fields()) ? dbase::tableWithFpt : dbase::plainTable);
    header[1] = char(today.year() - 1900);
    header[2] = char(today.month());
    header[3] = char(today.day());
    qToLittleEndian<quint32>(rows.size(), header.data() + 4);
    // The field descriptions and the end mark are already in, so this length is also the offset of
    // the first record.
    qToLittleEndian<quint16>(header.size(), header.data() + 8);
    qToLittleEndian<quint16>(recordLength, header.data() + 10);
    header[29] = codePageMark(page);
    return header;
}

QByteArray cellOf(const Field& field, const Value& value, CodePage page, MemoFile& memos)
{
    const int width = storedWidth(field);
    switch (field.type) {
    case FieldType::Text:
        // The cut comes after encoding, because the width counts bytes of the code page.
        return encode(value.text(), page).leftJustified(width, ' ', true);
    case FieldType::Memo:
        // An empty memo is a blank cell and takes no block.
        if (value.text().isEmpty())
            return QByteArray(width, ' ');
        return QByteArray::number(memos.add(encode(value.text(), page))).rightJustified(width);
    case FieldType::Date:
        // An invalid date formats as an empty text and so becomes eight spaces.
        return value.date().toString(u"yyyyMMdd").toLatin1().leftJustified(width, ' ', true);
    case FieldType::Logical:
        return value.flag() ? "T" : "F";
    default:
        // The padding does not cut, so the record keeps its length only if the number's text is no
        // longer than the width.
        return field.fitted(value).decimal().toString(field.decimals).toLatin1().rightJustified(width);
    }
}

} // namespace

void writeDbase(const QString& path, const Rows& rows, CodePage page, QDate today)
{
    QByteArray table = headerOf(rows, page, today);
    MemoFile memos;
    for (const Row row : rows) {
        // A space marks a record that is not deleted.
        table += ' ';
        int column = 0;
        for (const Field& field : rows.fields())
            table += cellOf(field, row.value(column++), page, memos);
    }
    table += dbase::endMark;

    const QFileInfo file(path);
    // `resolvePath` reuses a memo file spelled in another case, such as "orders.fpt", instead of
    // putting a second one beside it. If this write throws, the table is not written.
    if (hasMemo(rows.fields()))
        writeFile(resolvePath(file.absolutePath(), file.completeBaseName() + ".FPT"), memos.bytes());
    writeFile(path, table);
}

} // namespace kovanta
