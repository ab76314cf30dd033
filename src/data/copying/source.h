#pragma once

#include "data/database.h"

namespace kovanta {

/// One table of the data that is being copied, in whatever structure it was stored.
struct SourceTable
{
    std::vector<Field> fields;
    Id nextKey = 0; ///< its counter; 0 when it has none
    /// The next rows in stored order, some at a time; none at the end.
    std::function<Rows()> readMore;
    /// The connection through which it reads, if any: a copy reads its next rows while it writes the last ones
    /// only where it writes through another connection.
    const SqlConnection* connection = nullptr;
};

/// Finds the stored table that answers to one of the dictionary.
using Source = std::function<std::optional<SourceTable>(const Table&)>;

/// A database of ours, of the present structure or of an earlier one. It must stay open.
Source databaseSource(Database& database);

/// A data folder of dBase tables in Windows-1250. Deleted rows are left out.
Source dbaseSource(const QString& folder);
bool holdsDbaseTables(const QString& folder);

} // namespace kovanta
