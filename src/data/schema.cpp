/*
 * Creates the dictionary's tables in a database and brings an existing database up to the
 * dictionary. `missingParts` compares the two and returns a list of differences, which
 * `upgradeStructure` then works off in one transaction. `soubory` builds a new database in one
 * transaction as well and refuses one that already holds a table of the dictionary. Nothing here
 * drops a table or a column that the dictionary does not know.
 */
#include "data/schema.h"

#include "platform/sql/connection.h"

namespace kovanta {

// A single table of the dictionary is enough.
bool holdsOurTables(SqlConnection& connection)
{
    const QStringList names = connection.tableNames();
    return std::ranges::any_of(dictionary(), [&](const Table& table) { return names.contains(table.name); });
}

void createTable(SqlConnection& connection, const Table& table)
{
    connection.createTable(table.name, table.key, table.firstId, table.fields);
}

void createIndexes(SqlConnection& connection, const Table& table)
{
    for (const QStringList& columns : table.indexes)
        connection.createIndex(table.name, columns);
}

namespace {

// What the database lacks against the dictionary. The pointers lead into the dictionary's own
// tables and fields, so nothing is copied but the index columns.
struct Missing
{
    std::vector<const Table*> tables;
    std::vector<std::pair<const Table*, const Field*>> columns;
    std::vector<std::pair<const Table*, QStringList>> indexes;
    std::vector<std::pair<const Table*, const Field*>> narrow;

    bool isEmpty() const { return tables.empty() && columns.empty() && indexes.empty() && narrow.empty(); }
};

/// Whether the engine holds the column to less than the field declares. A decimal column holds fewer digits before
/// the point, or fewer after it, and a value of the field may not fit.
bool isNarrower(const QHash<QString, SqlConnection::Size>& sizes, const Field& field)
{
    const auto size = sizes.constFind(field.name.toLower());
    // A column for which the engine reports no enforced size cannot be too narrow.
    if (size == sizes.cend())
        return false;
    if (field.isText())
        return size->width < field.width;
    // A field of width 10 with 2 decimals needs 8 digits before the point. A column of width 10
    // with 3 decimals leaves 7, so it counts as narrower although the widths are equal.
    if (field.isNumeric() && field.decimals > 0)
        return size->width - size->decimals < field.width - field.decimals || size->decimals < field.decimals;
    return false;
}

Missing missingParts(SqlConnection& connection)
{
    Missing missing;
    const QStringList tables = connection.tableNames();
    QSet<QString> indexes;
    // Names are compared in lower case on both sides, as the engine may report them in another
    // case.
    for (const QString& name : connection.indexNames())
        indexes.insert(name.toLower());
    for (const Table& table : dictionary()) {
        if (!tables.contains(table.name)) {
            missing.tables.push_back(&table);
            // The whole table will be created with its columns and indexes, so these are not
            // listed one by one.
            continue;
        }
        QSet<QString> columns;
        for (const Field& column : connection.columnsOf(table.name))
            columns.insert(column.name.toLower());
        const QHash<QString, SqlConnection::Size> sizes = connection.enforcedSizes(table.name);
        for (const Field& field : table.fields) {
            if (!columns.contains(field.name.toLower()))
                missing.columns.emplace_back(&table, &field);
            else if (isNarrower(sizes, field))
                missing.narrow.emplace_back(&table, &field);
        }
        for (const QStringList& index : table.indexes)
            if (!indexes.contains(SqlConnection::indexName(table.name, index).toLower()))
                missing.indexes.emplace_back(&table, index);
    }
    return missing;
}

} // namespace

QStringList upgradeStructure(Database& database)
{
    SqlConnection& connection = database.connection();
    // The usual start finds nothing missing and ends here without opening a transaction.
    if (missingParts(connection).isEmpty())
        return {};
    // Another workstation may be starting at the same moment: what is missing is known again under the lock.
    Transaction transaction = database.begin({});
    const Missing missing = missingParts(connection);
    QStringList added;
    for (const Table* table : missing.tables) {
        createTable(connection, *table);
        createIndexes(connection, *table);
        added << table->name;
    }
    // Columns come before indexes, because a missing index may name a column that is only now
    // added.
    for (const auto& [table, field] : missing.columns) {
        connection.addColumn(table->name, *field);
        added << table->name + u'.' + field->name;
    }
    for (const auto& [table, field] : missing.narrow) {
        connection.widen(table->name, *field);
        // A text field of width 40 is reported as "(40)", a number of width 10 with 2 decimals as
        // "(10,2)".
        added << table->name + u'.' + field->name
                     + (field->isText() ? QString("(%1)").arg(field->width)
                                        : QString("(%1,%2)").arg(field->width).arg(field->decimals));
    }
    for (const auto& [table, index] : missing.indexes) {
        connection.createIndex(table->name, index);
        added << SqlConnection::indexName(table->name, index);
    }
    transaction.commit();
    return added;
}

void soubory(const DatabaseLocation& location, const std::function<void(const QString&)>& status)
{
    const auto DisplayStatus = [&](const QString& text) {
        // The callback may be left empty, and calling an empty `std::function` throws.
        if (status)
            status(text);
    };
    DisplayStatus("Creating database...");
    Database database;
    database.openUnchecked(location);
    Transaction transaction = database.begin({});
    // Checked inside the transaction and before the first table is created, so an existing
    // database is left as it was.
    if (holdsOurTables(database.connection()))
        throw Error(ErrorCode::Database, "Databáze již existuje.");
    for (const Table& table : dictionary()) {
        DisplayStatus("Creating table " + table.name.toUpper() + "...");
        createTable(database.connection(), table);
        createIndexes(database.connection(), table);
    }
    transaction.commit();
    DisplayStatus("Finished.");
}

} // namespace kovanta
