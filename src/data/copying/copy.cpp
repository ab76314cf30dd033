#include "data/copying/copy.h"

#include "data/schema.h"
#include "data/table_registry.h"
#include "platform/sql/connection.h"
#include "platform/values/dates.h"

#include <future>

namespace kovanta {
namespace {

QString textOf(const Value& value, const Field& from, const Field& to)
{
    if (from.isNumeric()) {
        // Right-aligned as in the old field, but never so that a narrower field would cut digits off.
        const int width = to.type == FieldType::Text ? std::min(from.width, to.width) : from.width;
        return value.decimal().toString().rightJustified(width);
    }
    if (from.type == FieldType::Logical)
        return value.flag() ? "T" : "F";
    return value.isDate() ? dateText(value.date()) : value.text();
}

std::optional<Value> ofOtherType(const Value& value, const Field& from, const Field& to)
{
    if (to.isText())
        return textOf(value, from, to);
    if (value.isEmpty())
        return Value();
    if (to.isNumeric())
        return value.isFlag() ? Decimal(1) : Decimal::parse(value.text().remove(u' '));
    if (to.type == FieldType::Logical)
        return !value.isText() || QStringView(u"TYA1").contains(value.text().remove(u'.').trimmed().left(1).toUpper());
    if (const QDate date = QDate::fromString(value.text(), Qt::ISODate); date.isValid())
        return date;
    return value.isText() ? parseDate(value.text(), {}) : std::nullopt;
}

/// Whether a stored text goes unchanged into a text field: `converted` would take it as it is.
bool keepsText(QByteArrayView utf8, const Field& to)
{
    // A QString drops a leading byte-order mark, and replaces what is not UTF-8.
    return (to.type != FieldType::Text || utf8.size() <= to.width) && !utf8.contains('\0')
           && !utf8.startsWith("\xEF\xBB\xBF") && utf8.isValidUtf8();
}

/// A value, as a field of `to` holds it in rows.
void put(Rows::Cells& cells, const Field& to, const Value& value)
{
    if (to.isText())
        cells.texts.append(value.text().toUtf8());
    else if (to.isNumeric())
        cells.numbers.push_back(value.decimal().units(to.decimals));
    else if (to.type == FieldType::Date)
        cells.numbers.push_back(value.date().isValid() ? value.date().toJulianDay() : 0);
    else
        cells.numbers.push_back(value.flag());
}

/// A column of a reading, as a column of the field `to`: each cell what `converted` makes of it. Throws as it does.
Rows::Cells convertedColumn(const Rows& rows, int column, const Field& from, const Field& to)
{
    Rows::Cells cells;
    const Rows::Cells& stored = rows.cells(column);
    const int size = rows.size();
    if (from.isText() && to.isText()) {
        cells.texts.reserve(size);
        const char* previous = nullptr;
        for (int row = 0; row < size; ++row) {
            const QByteArrayView text = stored.texts.utf8(row);
            if (!keepsText(text, to))
                put(cells, to, converted(rows.value(row, column), from, to));
            else if (row > 0 && text.data() == previous) // the same text as in the row before
                cells.texts.repeat();
            else
                cells.texts.append(text);
            previous = text.data();
        }
        return cells;
    }
    cells.numbers.reserve(size);
    if (from.isNumeric() && to.isNumeric()) {
        for (const qint64 units : stored.numbers)
            cells.numbers.push_back(to.fitted(Decimal::fromUnits(units, from.decimals)).decimal().units(to.decimals));
    } else if (from.type == to.type && !from.isText()) {
        for (const qint64 number : stored.numbers)
            cells.numbers.push_back(from.type == FieldType::Logical ? number != 0 : number);
    } else {
        for (int row = 0; row < size; ++row)
            put(cells, to, converted(rows.value(row, column), from, to));
    }
    return cells;
}

/// Fills one new table, a reading at a time. A reading is converted column by column, and its rows inserted together.
class TableFiller
{
public:
    TableFiller(SqlConnection& target, const Table& table, const std::vector<Field>& stored)
        : m_target(target), m_table(table), m_stored(stored), m_fields{table.key}
    {
        QStringList names{sqlName(table.key.name)};
        for (int column = 0; column < std::ssize(stored); ++column) {
            const auto field = std::ranges::find(table.fields, stored[column].name, &Field::name);
            if (stored[column].name == table.key.name) {
                m_keyColumn = column;
            } else if (field != table.fields.end()) {
                m_columns.emplace_back(column, &*field);
                m_fields.push_back(*field);
                names << sqlName(field->name);
            }
        }
        m_insert = "insert into " + sqlName(table.name) + " (" + names.join(", ") + ") values (?"
                   + QString(", ?").repeated(names.size() - 1) + ")";
    }

    void add(const Rows& rows)
    {
        std::vector<Rows::Cells> columns;
        columns.reserve(m_fields.size());
        try {
            columns.push_back(m_keyColumn < 0 ? Rows::Cells{{}, std::vector<qint64>(rows.size())}
                                              : convertedColumn(rows, m_keyColumn, m_stored[m_keyColumn], m_table.key));
            for (const auto& [column, field] : m_columns)
                columns.push_back(convertedColumn(rows, column, m_stored[column], *field));
        } catch (const Error&) {
            // Row by row, it fails at the row where it fails, and says which.
            for (const Row row : rows)
                add(row);
            return;
        }

        std::vector<int> kept;
        kept.reserve(rows.size());
        for (int row = 0; row < rows.size(); ++row) {
            ++m_rowNumber;
            if (isNewKey(columns.front().numbers[row]))
                kept.push_back(row);
            else
                m_withoutKey.push_back(valuesOf(rows[row]));
        }
        if (std::ssize(kept) < rows.size()) {
            for (Rows::Cells& cells : columns)
                cells = Rows::Cells{cells.texts.picked(kept), pick(cells.numbers, kept)};
        }
        m_target.insertRows(m_table.name, Rows(m_fields, std::move(columns), static_cast<int>(kept.size())));
    }

    Id highestKey() const { return m_highestKey; }

    /// Rows that had no key, or that of an earlier row, get new ones. Returns the counter's next value.
    Id finish(Id storedCounter)
    {
        Id next = std::max(storedCounter, m_highestKey + 1);
        for (std::vector<Value>& values : m_withoutKey) {
            values.front() = next++;
            m_target.execute(m_insert, values);
        }
        return next;
    }

private:
    void add(const Row& row)
    {
        ++m_rowNumber;
        std::vector<Value> values = valuesOf(row);
        if (!isNewKey(values.front().integer()))
            return m_withoutKey.push_back(std::move(values));
        m_target.execute(m_insert, values);
    }

    /// Takes a key that is new.
    bool isNewKey(Id key)
    {
        if (key < 1 || m_keys.contains(key))
            return false;
        m_keys.insert(key);
        m_highestKey = std::max(m_highestKey, key);
        return true;
    }

    static std::vector<qint64> pick(const std::vector<qint64>& numbers, const std::vector<int>& rows)
    {
        std::vector<qint64> picked;
        if (!numbers.empty())
            for (const int row : rows)
                picked.push_back(numbers[row]);
        return picked;
    }

    std::vector<Value> valuesOf(const Row& row) const
    {
        std::vector<Value> values;
        values.reserve(m_columns.size() + 1);
        try {
            values.push_back(m_keyColumn < 0 ? Value()
                                             : converted(row.value(m_keyColumn), m_stored[m_keyColumn], m_table.key));
            for (const auto& [column, field] : m_columns)
                values.push_back(converted(row.value(column), m_stored[column], *field));
        } catch (const Error& error) {
            throw Error(error.code(), QString("Tabulka %1, řádek %2: ").arg(m_table.name.toUpper()).arg(m_rowNumber)
                                          + error.message());
        }
        return values;
    }

    SqlConnection& m_target;
    const Table& m_table;
    const std::vector<Field>& m_stored;
    int m_keyColumn = -1;
    std::vector<std::pair<int, const Field*>> m_columns; ///< a column of the source, and the field it goes to
    std::vector<Field> m_fields;                         ///< the key's and those of `m_columns`
    QString m_insert;

    int m_rowNumber = 0;
    QSet<Id> m_keys;
    Id m_highestKey = 0;
    std::vector<std::vector<Value>> m_withoutKey;
};

Table withUnknownFields(Table table, const std::vector<Field>& stored)
{
    constexpr int widestNumber = 19;
    for (Field field : stored) {
        field.width = widestNumber;
        if (!table.hasField(field.name))
            table.fields.push_back(field);
    }
    return table;
}

/// Returns the counter's next value.
Id fill(SqlConnection& target, const Table& table, const SourceTable& stored, const CopyOptions& options)
{
    TableFiller filler(target, table, stored.fields);
    // While the engine of the source finds the next rows, the target stores the last ones.
    const auto policy = stored.connection == &target ? std::launch::deferred : std::launch::async;
    const auto readMore = [&stored] { return stored.readMore(); };
    std::future<Rows> next = std::async(policy, readMore);
    for (Rows rows; !(rows = next.get()).isEmpty();) {
        next = std::async(policy, readMore);
        filler.add(rows);
    }
    if (options.onCounterMismatch && table.hasId() && stored.nextKey != filler.highestKey() + 1)
        options.onCounterMismatch(table, stored.nextKey, filler.highestKey() + 1);
    return filler.finish(stored.nextKey);
}

void copyTable(const Source& source, SqlConnection& target, const Table& declared, const CopyOptions& options)
{
    const std::optional<SourceTable> stored = source(declared);
    const Table table = stored && options.keepUnknownFields ? withUnknownFields(declared, stored->fields) : declared;
    target.dropTable(table.name);
    createTable(target, table);
    target.setNextKey(table.name, table.key.name, stored ? fill(target, table, *stored, options) : 1);
    createIndexes(target, table);
}

} // namespace

Value converted(const Value& value, const Field& from, const Field& to)
{
    if (from.type == to.type || (from.isNumeric() && to.isNumeric()))
        return to.fitted(value);
    if (const auto other = ofOtherType(value, from, to))
        return to.fitted(*other);
    throw Error(ErrorCode::Format,
                "Hodnotu " + textOf(value, from, to).trimmed() + " nelze převést do položky " + to.heading() + ".");
}

void copyDatabase(const Source& source, Database& target, const CopyOptions& options)
{
    Transaction transaction = target.begin({});
    int done = 0;
    const std::vector<const Table*> tables = officeTables();
    for (const Table* table : tables) {
        if (options.onTable)
            options.onTable(*table, done++ * 100 / static_cast<int>(tables.size()));
        copyTable(source, target.connection(), *table, options);
    }
    transaction.commit();
}

void copyTable(const Source& source, Database& target, const Table& table, const CopyOptions& options)
{
    if (!target.inTransaction())
        throw Error(ErrorCode::Internal, "Tabulku " + table.name + " lze kopírovat jen v transakci.");
    copyTable(source, target.connection(), table, options);
}

/// Leaves in a copy only the tables and indexes that the program declares, and no free space after others.
void keepDeclared(SqlConnection& copy)
{
    QStringList tables, indexes;
    for (const Table* table : officeTables()) {
        tables << table->name;
        for (const QStringList& columns : table->indexes)
            indexes << table->name + "_by_" + columns.join(u'_'); // as SqlConnection::createIndex names them
    }
    bool dropped = false;
    for (const auto& [kind, name] : copy.storedObjects()) {
        if (kind == u"table" ? tables.contains(name) : kind == u"index" && indexes.contains(name))
            continue;
        // Dropping a table takes its indexes and triggers along.
        const auto objects = copy.storedObjects();
        if (kind == u"table")
            copy.dropTable(name);
        else if (std::ranges::find(objects, std::pair(kind, name)) != objects.end())
            copy.command("drop " + kind + u' ' + sqlName(name));
        dropped = true;
    }
    if (dropped)
        copy.compact();
}

void saveSnapshot(Database& database, const QString& folder, CopyOptions options)
{
    // A file copies itself page by page, many times quicker than row by row.
    if (options.onTable)
        options.onTable(dictionary().front(), 0);
    if (database.connection().copyInto(QDir(folder).filePath(databaseFileName))) {
        Database copy;
        copy.openUnchecked({folder});
        keepDeclared(copy.connection());
        return;
    }
    Database copy;
    copy.openUnchecked({folder});
    if (options.passing)
        copy.connection().writeWithoutSafety();
    options.keepUnknownFields = true;
    const Transaction moment = database.snapshot();
    copyDatabase(databaseSource(database), copy, options);
}

} // namespace kovanta
