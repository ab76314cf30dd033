#pragma once

#include "platform/text/code_page.h"
#include "platform/values/rows.h"

#include <QFile>

namespace kovanta {

/// Reads a dBase table (types 0x03, 0x30, 0x31, 0x83, 0xF5) with its DBT or FPT memo file, and changes neither.
/// A missing, cut-off or foreign file throws. Fields are named in lower case; those that hold pictures are left out.
class DbaseReader
{
public:
    /// The table and its memo file are found whatever the case of their names.
    DbaseReader(const QString& path, CodePage page);

    const std::vector<Field>& fields() const { return m_fields; }
    /// The deleted records count too.
    int recordCount() const { return m_recordCount; }
    /// The value that the table's auto-increment field would give next; 0 when it has none.
    qint64 nextId() const { return m_nextId; }
    /// The numbers, from 1, of the records that are not deleted: those of `rows()`, in its order.
    std::vector<int> recordNumbers();
    /// One record by its number, for tables too large to hold at once.
    NamedValues record(int number);
    /// All records that are not deleted.
    Rows rows();

private:
    /// Where a field lies in a record, and how it is stored there.
    struct Slot
    {
        char type;
        int offset;
        int width;
    };

    void readHeader();
    void readFieldDescriptions(QByteArrayView descriptions);
    void openMemoFile();
    QByteArray bytesOf(int number, int length);
    Value valueOf(const Slot& slot, const Field& field, QByteArrayView bytes);
    QByteArray memoAt(qint64 block);
    void require(bool holds) const;

    CodePage m_page;
    QFile m_table;
    QFile m_memo;
    quint8 m_type = 0;
    int m_headerLength = 0;
    int m_recordLength = 0;
    int m_recordCount = 0;
    qint64 m_nextId = 0;
    int m_memoBlockSize = 512;
    std::vector<Field> m_fields;
    std::vector<Slot> m_slots;
};

} // namespace kovanta
