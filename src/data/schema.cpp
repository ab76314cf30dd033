#include "data/schema.h"

#include "platform/sql/connection.h"

namespace kovanta {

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

void soubory(const DatabaseLocation& location, const std::function<void(const QString&)>& status)
{
    const auto DisplayStatus = [&](const QString& text) {
        if (status)
            status(text);
    };
    DisplayStatus("Creating database...");
    Database database;
    database.openUnchecked(location);
    Transaction transaction = database.begin({});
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
