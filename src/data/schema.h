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

} // namespace kovanta
