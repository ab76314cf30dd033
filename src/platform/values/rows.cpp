/*
 * Keeps a table by columns, each column either texts packed into one byte string or 64-bit
 * numbers, and sorts, filters and sums it. The rows are read through a RowSource until a change or
 * a reading of raw cells copies them into m_cells; from then on m_source is null and the columns
 * alone count. Sorting and filtering first make a list of row indexes, which picked turns into a
 * new table with columns of its own. The name lookup, the fields and the cells run in parallel, so
 * they have to grow together.
 */
#include "platform/values/rows.h"

#include "platform/error.h"
#include "platform/text/code_page.h"
#include "platform/text/czech.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

namespace kovanta {
namespace {

QByteArrayView withoutEndBlanks(QByteArrayView utf8)
{
    while (utf8.endsWith(' '))
        utf8.chop(1);
    return utf8;
}

// A column fills only one of its two stores, so the unused one comes here empty and must stay so
// instead of being indexed.
template <class T>
std::vector<T> pick(const std::vector<T>& cells, const std::vector<int>& indexes)
{
    std::vector<T> picked;
    if (cells.empty())
        return picked;
    picked.reserve(indexes.size());
    for (const int index : indexes)
        picked.push_back(cells[index]);
    return picked;
}

// The views point into the column's own bytes and hold only until a text is added to it.
std::vector<QByteArrayView> utf8Texts(const TextColumn& texts)
{
    std::vector<QByteArrayView> views(texts.size());
    for (int row = 0; row < texts.size(); ++row)
        views[row] = texts.utf8(row);
    return views;
}

/// Orders the indexes by their rows' ranks, which lie between 0 and the number of rows, keeping the sequence of equals.
/// Counting the ranks takes a fraction of comparing them.
void placeByRanks(std::vector<int>& indexes, const std::vector<qint64>& ranks, bool ascending)
{
    const qint64 highest = ranks.empty() ? 0 : *std::ranges::max_element(ranks);
    // Descending order mirrors the ranks instead of reversing the result, which would turn round
    // the sequence of equals.
    const auto slot = [&](int row) { return ascending ? ranks[row] : highest - ranks[row]; };
    // After the sums, starts holds the first place of each rank. Ranks 2, 0, 2, 1 of rows 0 to 3
    // give starts 0, 1, 2, 4, and the rows are placed as 1, 3, 0, 2, with row 0 still before row
    // 2.
    std::vector<int> starts(highest + 2);
    for (const int row : indexes)
        ++starts[slot(row) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<int> placed(indexes.size());
    for (const int row : indexes)
        placed[starts[slot(row)]++] = row;
    indexes = std::move(placed);
}

/// A value of any type but text as columns keep it.
qint64 storedNumber(const Field& field, const Value& value)
{
    // With two decimals, 12.5 is kept as 1250. An empty date becomes 0, which Rows::value turns
    // back into an empty date.
    if (field.isNumeric())
        return value.decimal().units(field.decimals);
    if (field.type == FieldType::Date)
        return value.date().isValid() ? value.date().toJulianDay() : 0;
    return value.flag();
}

} // namespace

quint32 TextColumn::stored(QByteArrayView utf8)
{
    // A text of nothing but blanks becomes empty here and so takes cell 0 without using any bytes.
    utf8 = withoutEndBlanks(utf8);
    return utf8.isEmpty() ? 0 : storedTrimmed(utf8);
}

// The text must not lie in this column's own m_bytes, as writing its length first may move them.
quint32 TextColumn::storedTrimmed(QByteArrayView utf8)
{
    // Ten groups of seven bits are enough for any 64-bit length.
    constexpr qsizetype longestLength = 10;
    if (m_bytes.empty())
        m_bytes.push_back('\0'); // so that no text is at 0
    // Cells are 32-bit places in m_bytes, so the limit is checked before the new text is written
    // or remembered as the last.
    if (m_bytes.size() + utf8.size() + longestLength > std::numeric_limits<quint32>::max())
        throw Error(ErrorCode::Internal, "Texty jednoho sloupce se nevejdou do paměti.");
    m_lastAt = static_cast<quint32>(m_bytes.size());
    m_lastLength = utf8.size();
    if (utf8.size() <= 0x7f) { // nearly every text, whose length is one byte
        m_bytes.push_back(static_cast<char>(utf8.size()));
    } else {
        std::array<char, longestLength> length{};
        int lengthBytes = 0;
        // A length of 300 is written as 0xAC, its low seven bits 44 with the high bit set, and
        // then 0x02; utf8() reads it back in that order.
        for (auto rest = static_cast<quint64>(utf8.size());; rest >>= 7) {
            length[lengthBytes++] = static_cast<char>((rest & 0x7f) | (rest > 0x7f ? 0x80 : 0));
            if (rest <= 0x7f)
                break;
        }
        m_bytes.append(length.data(), lengthBytes);
    }
    // Taken after the length is written, so that isLast compares letters and not length bytes.
    m_lastText = static_cast<quint32>(m_bytes.size());
    m_bytes.append(utf8.data(), utf8.size());
    return m_lastAt;
}

void TextColumn::append(QByteArrayView utf8)
{
    m_cells.push_back(stored(utf8));
}

void TextColumn::shrink()
{
    m_bytes.shrink_to_fit();
    m_cells.shrink_to_fit();
}

void TextColumn::set(int row, QByteArrayView utf8)
{
    // The replaced text's bytes stay in m_bytes, where other cells may share them.
    m_cells[row] = stored(utf8);
}

TextColumn TextColumn::picked(const std::vector<int>& rows) const
{
    TextColumn result;
    // A column of numbers has no text cells, and the given rows would be out of range in it.
    if (m_cells.empty())
        return result;
    result.m_cells.reserve(rows.size());
    for (size_t index = 0; index < rows.size(); ++index) {
        // Compares places, not letters: neighbours that shared a copy, or were both empty, share
        // one again, while equal texts stored apart are copied apart.
        if (index > 0 && m_cells[rows[index]] == m_cells[rows[index - 1]])
            result.repeat();
        else
            result.append(utf8(rows[index]));
    }
    return result;
}

Value Row::value(int column) const
{
    return m_rows->value(m_index, column);
}

// Looks the name up at each call; a loop over many rows does better to find the index once, as
// Rows::sum does.
Value Row::value(const QString& column) const
{
    return value(m_rows->column(column));
}

NamedValues Row::values() const
{
    NamedValues values;
    // The number of pairs gathered so far is the index of the column whose turn it is.
    for (const Field& field : m_rows->fields())
        values.push_back({field.name, value(static_cast<int>(values.size()))});
    return values;
}

Rows::Rows(const std::vector<Field>& fields)
{
    for (const Field& field : fields)
        addColumn(field);
}

// The columns must match the fields in number and sequence and hold `size` cells each; they
// replace the empty ones that the delegated constructor made.
Rows::Rows(const std::vector<Field>& fields, std::vector<Cells> columns, int size) : Rows(fields)
{
    m_cells = std::move(columns);
    m_size = size;
}

Rows::Rows(const std::vector<Field>& fields, std::shared_ptr<const RowSource> source) : Rows(fields)
{
    // The size is read before the move, which leaves `source` null.
    m_size = source->size();
    m_source = std::move(source);
}

void Rows::copySource() const
{
    // Row by row, as a source reads its rows most cheaply.
    std::vector<Cells> cells(m_fields.size());
    for (size_t column = 0; column < m_fields.size(); ++column) {
        if (m_fields[column].isText())
            cells[column].texts.reserve(m_size);
        else
            cells[column].numbers.reserve(m_size);
    }
    for (int row = 0; row < m_size; ++row) {
        for (size_t column = 0; column < m_fields.size(); ++column) {
            const Value value = m_source->value(row, int(column));
            if (m_fields[column].isText())
                cells[column].texts.appendShared(value.text().toUtf8());
            else
                cells[column].numbers.push_back(storedNumber(m_fields[column], value));
        }
    }
    // The columns are swapped in only when the copy is complete, so a source that throws midway
    // leaves the table reading through it as before.
    m_cells = std::move(cells);
    m_source.reset();
}

Rows::Cells Rows::copiedColumn(int column) const
{
    Cells cells;
    const Field& field = m_fields[column];
    for (int row = 0; row < m_size; ++row) {
        const Value value = m_source->value(row, column);
        if (field.isText())
            cells.texts.appendShared(value.text().toUtf8());
        else
            cells.numbers.push_back(storedNumber(field, value));
    }
    return cells;
}

int Rows::column(const QString& name) const
{
    // The keys are kept in lower case, so a name already written that way is found without making
    // a lowered copy.
    int index = m_columnByName.value(name, -1);
    if (index < 0)
        index = m_columnByName.value(name.toLower(), -1);
    if (index < 0)
        throw Error(ErrorCode::Internal, "Sloupec " + name + " neexistuje.");
    return index;
}

bool Rows::hasColumn(const QString& name) const
{
    return m_columnByName.contains(name.toLower());
}

void Rows::addColumn(const Field& field, const std::function<Value(const Row&)>& compute)
{
    // A source knows nothing of the new column, so its rows must be in columns before the field is
    // added.
    if (m_source)
        copySource();
    const int added = static_cast<int>(m_fields.size());
    // A second column of the same name takes the name over; the first can then be reached only by
    // its index.
    m_columnByName.insert(field.name.toLower(), added);
    m_fields.push_back(field);
    m_cells.emplace_back();
    // The cells must exist before set writes to them. While `compute` runs, the new column still
    // reads as empty for the rows not yet reached.
    resize(added);
    for (int row = 0; compute && row < m_size; ++row)
        set(row, added, compute((*this)[row]));
}

// New cells are 0, which reads back as no text, the number 0, no date or false.
void Rows::resize(int column)
{
    if (m_fields[column].isText())
        m_cells[column].texts.resize(m_size);
    else
        m_cells[column].numbers.resize(m_size);
}

Value Rows::value(int row, int column) const
{
    if (m_source)
        return m_source->value(row, column);
    const Field& field = m_fields[column];
    if (field.isText())
        return m_cells[column].texts.text(row);
    const qint64 number = m_cells[column].numbers[row];
    if (field.isNumeric())
        return Decimal::fromUnits(number, field.decimals);
    if (field.type == FieldType::Date)
        return number == 0 ? QDate() : QDate::fromJulianDay(number);
    return number != 0;
}

int Rows::append(const NamedValues& values)
{
    if (m_source)
        copySource();
    // The row is counted first, as resize stretches each column to m_size and set needs the cell
    // to be there.
    const int row = m_size++;
    for (int column = 0; column < std::ssize(m_fields); ++column)
        resize(column);
    for (const auto& [name, value] : values)
        set(row, name, value);
    return row;
}

void Rows::set(int row, int column, const Value& value)
{
    if (m_source)
        copySource();
    const Field& field = m_fields[column];
    Cells& cells = m_cells[column];
    if (field.isText())
        cells.texts.set(row, value.text().toUtf8());
    else
        cells.numbers[row] = storedNumber(field, value);
}

// The indexes may be just some of the rows, but ranks and numbers are looked up by row number, so
// they are made for the whole column.
void Rows::sortIndexes(std::vector<int>& indexes, const SortKeys& keys) const
{
    // Stable passes from the least significant key give the order of all the keys together.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        const int index = column(key->column);
        // A source's column is copied for the sorting alone, so that a sorted view of it costs one column.
        const Cells copied = m_source ? copiedColumn(index) : Cells();
        const Cells& cells = m_source ? copied : m_cells[index];
        const bool ascending = key->order == Qt::AscendingOrder;
        if (key->byCodes && m_fields[index].isNumeric()) {
            std::vector<QByteArray> digits;
            // The digits must outlive the ranking, which sees them only through views.
            digits.reserve(m_size);
            for (const qint64 number : cells.numbers)
                digits.push_back(digitsOf(m_fields[index], number));
            placeByRanks(indexes, codeRanks({digits.begin(), digits.end()}), ascending);
            continue;
        }
        if (m_fields[index].isText()) {
            if (key->byCodes) {
                placeByRanks(indexes, codeRanks(utf8Texts(cells.texts)), ascending);
                continue;
            }
            placeByRanks(indexes, czechRanks(utf8Texts(cells.texts)), ascending);
            continue;
        }
        // Dates and logicals come here even when the key is by codes. An empty date, being 0,
        // stands before later days in ascending order.
        const std::vector<qint64>& numbers = cells.numbers;
        const auto precedes = [&](int left, int right) {
            return ascending ? numbers[left] < numbers[right] : numbers[right] < numbers[left];
        };
        // Rows are mostly read in the order of their numbers already, and one look at each tells so.
        if (!std::ranges::is_sorted(indexes, precedes))
            std::ranges::stable_sort(indexes, precedes);
    }
}

// Without decimals the stored units are the number itself, so no Decimal is needed.
QByteArray digitsOf(const Field& field, qint64 stored)
{
    if (field.decimals == 0)
        return QByteArray::number(stored);
    return Decimal::fromUnits(stored, field.decimals).toString().toUtf8();
}

// An index may be repeated or left out. The result has columns of its own even when this table
// reads through a source.
Rows Rows::picked(const std::vector<int>& indexes) const
{
    Rows result(m_fields);
    result.m_size = static_cast<int>(indexes.size());
    if (m_source) {
        for (const int index : indexes) {
            for (size_t column = 0; column < m_fields.size(); ++column) {
                const Value value = m_source->value(index, int(column));
                if (m_fields[column].isText())
                    result.m_cells[column].texts.appendShared(value.text().toUtf8());
                else
                    result.m_cells[column].numbers.push_back(storedNumber(m_fields[column], value));
            }
        }
        return result;
    }
    // Both stores of each column are picked; the unused one gives an empty result.
    for (size_t column = 0; column < m_cells.size(); ++column)
        result.m_cells[column] = {m_cells[column].texts.picked(indexes), pick(m_cells[column].numbers, indexes)};
    return result;
}

Rows Rows::sorted(const SortKeys& keys) const
{
    std::vector<int> indexes(m_size);
    // Starting from the table's own sequence makes rows with equal keys keep it.
    std::iota(indexes.begin(), indexes.end(), 0);
    sortIndexes(indexes, keys);
    return picked(indexes);
}

Rows Rows::filtered(const RowFilter& keep) const
{
    std::vector<int> indexes;
    for (const Row row : *this)
        if (keep(row))
            indexes.push_back(row.index());
    return picked(indexes);
}

Decimal Rows::sum(const QString& name) const
{
    // Found before the loop, so an unknown name throws even when there are no rows.
    const int index = column(name);
    Decimal total;
    for (const Row row : *this)
        total += row.value(index).decimal();
    return total;
}

} // namespace kovanta
