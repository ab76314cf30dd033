#pragma once

#include "data/database.h"

namespace kovanta {

/// The SQLite database of a data folder.
inline constexpr auto databaseFileName = "KOVANTA.DB";

/// Whether any table of the dictionary is there.
bool holdsOurTables(SqlConnection& connection);

/// Creates the empty table as the dictionary declares it.
void createTable(SqlConnection& connection, const Table& table);
/// Creates those of the table's indexes that are missing.
void createIndexes(SqlConnection& connection, const Table& table);

/// Brings an existing database up to the dictionary where that needs no copying: it creates the tables, columns and
/// indexes that are missing, and widens text and decimal columns that the engine holds to a smaller size. It runs at
/// every start-up, and changes nothing when there is nothing to add; whatever else changed in the structure is for the
/// structure repair. Returns what it added, for the program log.
QStringList upgradeStructure(Database& database);

} // namespace kovanta
