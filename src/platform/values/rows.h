#pragma once

#include "platform/values/field.h"

#include <QByteArrayView>
#include <QHash>

#include <cstring>
#include <string>

#include <functional>
#include <memory>
#include <vector>

namespace kovanta {

class Rows;

/// One row of `Rows`, read by column name. Valid until rows are removed or the `Rows` is replaced.
class Row
{
public:
    Row(const Rows& rows, int index) : m_rows(&rows), m_index(index) {}

    int index() const { return m_index; }
    Value value(int column) const;
    Value value(const QString& column) const;
    QString text(const QString& column) const { return value(column).text(); }
    Decimal decimal(const QString& column) const { return value(column).decimal(); }
    qint64 integer(const QString& column) const { return value(column).integer(); }
    QDate date(const QString& column) const { return value(column).date(); }
    bool flag(const QString& column) const { return value(column).flag(); }
    NamedValues values() const;

private:
    const Rows* m_rows;
    int m_index;
};

using RowFilter = std::function<bool(const Row&)>;

struct SortKey
{
    QString column;
    Qt::SortOrder order = Qt::AscendingOrder;
    /// As a tag of machine collation orders, or one that writes its numbers as text: by the Windows-1250 codes of the
    /// text, a number's being its digits (12 before 3). Else text is in Czech order and numbers by their value.
    bool byCodes = false;
};
using SortKeys = std::vector<SortKey>;

/// A number as a key by codes compares it: its digits, of a number kept in units of the field's decimals.
QByteArray digitsOf(const Field& field, qint64 stored);

/// The texts of a column, as UTF-8 one after another, each after its length; a cell is the place of its text, and 0
/// for none. A text becomes a `QString` only when it is asked for, so a list holds little more than its bytes.
class TextColumn
{
public:
    int size() const { return static_cast<int>(m_cells.size()); }
    QByteArrayView utf8(int row) const
    {
        const quint32 at = m_cells[row];
        if (at == 0)
            return {};
        // The length is in groups of seven bits, the lowest first; a set high bit says that another follows.
        const auto* bytes = reinterpret_cast<const unsigned char*>(m_bytes.data()) + at;
        qsizetype length = 0;
        for (int shift = 0;; shift += 7) {
            length |= qsizetype(*bytes & 0x7f) << shift;
            if (!(*bytes++ & 0x80))
                break;
        }
        return {reinterpret_cast<const char*>(bytes), length};
    }
    QString text(int row) const { return QString::fromUtf8(utf8(row)); }

    void reserve(int rows) { m_cells.reserve(rows); }
    /// Blanks at the end are left out.
    void append(QByteArrayView utf8);
    /// As `append`; a text equal to the one stored last is not stored again, so that rows of one text share a copy.
    void appendShared(QByteArrayView utf8)
    {
        while (!utf8.isEmpty() && utf8.back() == ' ')
            utf8.chop(1);
        if (utf8.isEmpty())
            m_cells.push_back(0);
        else if (isLast(utf8))
            m_cells.push_back(m_lastAt);
        else
            m_cells.push_back(storedTrimmed(utf8));
    }
    /// The same text as the row before, without a second copy.
    void repeat() { m_cells.push_back(m_cells.back()); }
    void resize(int rows) { m_cells.resize(rows); }
    /// Gives back the room kept for growth.
    void shrink();
    void set(int row, QByteArrayView utf8);
    TextColumn picked(const std::vector<int>& rows) const;

private:
    /// Texts of one length, numbers of a kind or names, differ mostly in their first or their last letter.
    bool isLast(QByteArrayView utf8) const
    {
        const char* last = m_bytes.data() + m_lastText;
        return utf8.size() == m_lastLength && utf8.front() == last[0] && utf8.back() == last[m_lastLength - 1]
               && std::memcmp(last, utf8.data(), m_lastLength) == 0;
    }
    quint32 stored(QByteArrayView utf8);
    /// Of a text without blanks at the end, not empty.
    quint32 storedTrimmed(QByteArrayView utf8);

    std::string m_bytes;
    std::vector<quint32> m_cells;
    // The text stored last: its cell, where its bytes begin, and how many there are (-1 before any).
    quint32 m_lastAt = 0;
    quint32 m_lastText = 0;
    qsizetype m_lastLength = -1;
};

/// Rows that a store of their own keeps in a form of its own, which `Rows` reads without copying them: a long table
/// that another form holds in less room than columns do. It does not change while it is read.
class RowSource
{
public:
    virtual ~RowSource() = default;
    virtual int size() const = 0;
    /// The value of the cell, of its column's type. Called from several threads at once, as `Rows::value` is.
    virtual Value value(int row, int column) const = 0;
};

/// A table in memory: what a query returns, a report prints and an export writes.
/// Values are kept by column, numbers and dates in eight bytes each, so that a whole archive fits; or read through a
/// `RowSource` until a row is changed or added, which first copies them into columns.
class Rows
{
public:
    /// One of the two is used: texts, or numbers as units of the field's scale, dates as days, logicals as 0 and 1.
    struct Cells
    {
        TextColumn texts;
        std::vector<qint64> numbers;
    };

    Rows() = default;
    explicit Rows(const std::vector<Field>& fields);
    /// Takes over whole columns of `size` cells each.
    Rows(const std::vector<Field>& fields, std::vector<Cells> columns, int size);
    /// Reads the rows through the source, one value of each field of a row.
    Rows(const std::vector<Field>& fields, std::shared_ptr<const RowSource> source);

    const std::vector<Field>& fields() const { return m_fields; }
    /// Column names are not case-sensitive. An unknown one throws.
    int column(const QString& name) const;
    bool hasColumn(const QString& name) const;
    const Field& field(const QString& name) const { return m_fields[column(name)]; }
    /// Adds a column that holds what `compute` gives for each row, or empty values.
    void addColumn(const Field& field, const std::function<Value(const Row&)>& compute = {});

    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    Row operator[](int row) const { return {*this, row}; }
    Value value(int row, int column) const;
    /// A text cell as its bytes, without a copy.
    QByteArrayView utf8(int row, int column) const { return columns()[column].texts.utf8(row); }
    /// Any other cell as it is kept: a number in units of its field's decimals, a date as its day (0 for none), a
    /// logical as 0 or 1.
    qint64 number(int row, int column) const { return columns()[column].numbers[row]; }
    /// A column as it is kept, for code that hands values on without looking at them.
    const Cells& cells(int column) const { return columns()[column]; }
    /// Whether the rows are read through a source rather than kept in columns.
    bool isReadThroughSource() const { return m_source != nullptr; }

    /// Appends a row, empty but for the given values, and returns its index.
    int append(const NamedValues& values = {});
    /// The value is normalized to the column's type; its width counts only when it is stored in the database.
    void set(int row, int column, const Value& value);
    void set(int row, const QString& name, const Value& value) { set(row, column(name), value); }

    /// Orders row indexes by the keys, text in Czech order unless a key is by codes; equal rows keep their sequence.
    void sortIndexes(std::vector<int>& indexes, const SortKeys& keys) const;
    /// The given rows, in the given sequence.
    Rows picked(const std::vector<int>& indexes) const;
    Rows sorted(const SortKeys& keys) const;
    Rows filtered(const RowFilter& keep) const;
    Decimal sum(const QString& name) const;

    struct Iterator
    {
        const Rows* rows;
        int index;
        Row operator*() const { return {*rows, index}; }
        void operator++() { ++index; }
        bool operator==(const Iterator&) const = default;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, m_size}; }

private:
    void resize(int column);
    /// The columns, copied from the source first when the rows are read through one.
    const std::vector<Cells>& columns() const
    {
        if (m_source)
            copySource();
        return m_cells;
    }
    /// Copies the source's rows into columns and reads them there from now on. Only what is kept changes, not what
    /// the rows hold, so a reading may do it.
    void copySource() const;
    /// One column of the source's rows, as columns keep it.
    Cells copiedColumn(int column) const;

    std::vector<Field> m_fields;
    mutable std::vector<Cells> m_cells;
    mutable std::shared_ptr<const RowSource> m_source;
    QHash<QString, int> m_columnByName;
    int m_size = 0;
};

} // namespace kovanta
