#pragma once

#include "platform/values/rows.h"

namespace kovanta {

/// Puts a result into `Rows` cell by cell, as an engine's own interface hands the cells over. A cell is taken in the
/// column's field type: text trimmed on the right, a number in units of the field's decimals (rounded half away from
/// zero), a date as its day, a logical as 0 or 1. NULL is the empty value of the type.
class ResultBuilder
{
public:
    explicit ResultBuilder(const std::vector<Field>& fields);

    int columnCount() const { return static_cast<int>(m_fields.size()); }
    // Each fills the next cell of the row.
    void null(int column);
    // The usual cells take the quick way, in line: a text into a text column, a whole number into a number column.
    void text(int column, QByteArrayView utf8)
    {
        if (m_kept[column].kind == Kind::Text)
            m_columns[column].texts.appendShared(utf8); // neighbouring rows often share a text, and its copy
        else
            convertedText(column, utf8);
    }
    void integer(int column, qint64 number)
    {
        if (const Kept& kept = m_kept[column]; kept.kind == Kind::Number)
            m_columns[column].numbers.push_back(number * kept.scale);
        else
            convertedInteger(column, number);
    }
    void real(int column, double number);
    void endRow() { ++m_size; }

    Rows take();

private:
    void convertedText(int column, QByteArrayView utf8);
    void convertedInteger(int column, qint64 number);

    enum class Kind : quint8 { Text, Number, Date, Logical };
    /// What a column's cells become, worked out once for all its rows.
    struct Kept
    {
        Kind kind;
        int decimals;
        qint64 scale; ///< 10 to the power of the decimals
    };

    std::vector<Field> m_fields;
    std::vector<Rows::Cells> m_columns;
    std::vector<Kept> m_kept;
    int m_size = 0;
};

/// A field that can hold what a column of this declared SQL type holds. Its width is unknown, and 0.
Field fieldOfSqlType(const QString& name, const QString& sqlType);

} // namespace kovanta
