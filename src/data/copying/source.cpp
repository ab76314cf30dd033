/*
 * Finds the stored form of a dictionary table, either in an SQL database or as a dBase file in a
 * folder, and hands back its fields, its next key and a function that gives the rows in portions.
 * The place reached lives inside that function, so a result is read through once, and an empty
 * portion means the end.
 */
#include "data/copying/source.h"

#include "platform/dbase/dbase_reader.h"
#include "platform/files/files.h"
#include "platform/sql/connection.h"

namespace kovanta {
namespace {

constexpr int rowsAtATime = 2000;
constexpr int dbaseNameWidth = 10;

// The returned function refers to `connection` and, when it reads by pages, to `table`, so both
// must outlive it; the SQL text and the fields are copied into it.
std::function<Rows()> storedRows(SqlConnection& connection, const Table& table, const std::vector<Field>& fields)
{
    QStringList columns;
    for (const Field& field : fields)
        columns << sqlName(field.name);
    const QString select = "select " + columns.join(", ") + " from " + sqlName(table.name);
    const QString key = sqlName(table.key.name);
    if (!columns.contains(key))
        return [=, &connection, done = false]() mutable {
            return std::exchange(done, true) ? Rows() : connection.fetch(select, {}, fields);
        };

    // A page starts after the last key seen instead of at an offset: 4500 rows come as 2000, 2000
    // and 500, then none. That works only while the key orders the rows without ties.
    const QString sql = select + " where " + key + " > ? order by " + key + " limit " + QString::number(rowsAtATime);
    return [=, &connection, &table, last = -std::numeric_limits<Id>::max()]() mutable {
        Rows rows = connection.fetchPage(sql, {last}, fields);
        if (!rows.isEmpty())
            last = rows[rows.size() - 1].integer(table.key.name);
        return rows;
    };
}

QString dbaseFile(const QString& folder, const Table& table)
{
    return resolvePath(folder, table.name.toUpper() + ".DBF");
}

std::vector<Field> withFullNames(std::vector<Field> fields, const Table& table)
{
    // A name that the table lacks is matched by its first ten characters, so a declared
    // `description` answers to `descriptio`. The first match wins, as the field then bears a name
    // the table knows.
    for (Field& field : fields)
        for (const Field& declared : table.fields)
            if (!table.hasField(field.name) && declared.name.left(dbaseNameWidth) == field.name)
                field.name = declared.name;
    return fields;
}

std::shared_ptr<DbaseReader> openDbaseTable(const QString& path)
{
    try {
        return std::make_shared<DbaseReader>(path, CodePage::Windows1250);
    } catch (const Error& error) {
        throw Error(error.code(), "Nepodařilo se otevřít tabulku databáze '" + path + "' !\n" + error.message());
    }
}

std::function<Rows()> dbaseRows(std::shared_ptr<DbaseReader> reader, const std::vector<Field>& fields)
{
    // The function shares ownership of the reader, which keeps it open. Cells are placed by
    // position, so a record must give them in the order of `fields`.
    return [=, numbers = reader->recordNumbers(), next = size_t(0)]() mutable {
        Rows rows(fields);
        while (next < numbers.size() && rows.size() < rowsAtATime) {
            const int row = rows.append();
            int column = 0;
            for (const NamedValue& cell : reader->record(numbers[next++]))
                rows.set(row, column++, cell.value);
        }
        return rows;
    };
}

} // namespace

Source databaseSource(Database& database)
{
    return [&database](const Table& table) -> std::optional<SourceTable> {
        SqlConnection& connection = database.connection();
        const std::vector<Field> fields = connection.columnsOf(table.name);
        if (fields.empty())
            return std::nullopt;
        // A stored table without the key column is still a source: its counter is 0 and its rows
        // come in one go.
        const bool hasKey = std::ranges::count(fields, table.key.name, &Field::name) > 0;
        return SourceTable{fields, hasKey ? connection.nextKey(table.name, table.key.name) : 0,
                           storedRows(connection, table, fields), &connection};
    };
}

Source dbaseSource(const QString& folder)
{
    return [folder](const Table& table) -> std::optional<SourceTable> {
        const QString path = dbaseFile(folder, table);
        if (!QFileInfo::exists(path))
            return std::nullopt;
        const auto reader = openDbaseTable(path);
        const std::vector<Field> fields = withFullNames(reader->fields(), table);
        return SourceTable{fields, reader->nextId(), dbaseRows(reader, fields)};
    };
}

bool holdsDbaseTables(const QString& folder)
{
    return std::ranges::any_of(dictionary(),
                               [&](const Table& table) { return QFileInfo::exists(dbaseFile(folder, table)); });
}

} // namespace kovanta
