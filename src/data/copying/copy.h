#pragma once

#include "data/copying/source.h"

namespace kovanta {

struct CopyOptions
{
    /// For a backup: fields that the dictionary does not know are copied too.
    bool keepUnknownFields = false;
    /// For a snapshot: its file goes into an archive and is removed, so that it need not outlast a crash.
    bool passing = false;
    std::function<void(const Table&, int percent)> onTable;
    /// A table's stored counter is not the one that follows from its highest id.
    std::function<void(const Table&, Id stored, Id derived)> onCounterMismatch;
};

/// Makes every table of `target` anew (those of the dictionary and those registered as the office's data), in their
/// declared structure, and fills it from `source` by field names.
/// Ids, stored order and counters are kept; a missing field takes its default, a changed one is converted.
/// It is one transaction, or a part of the caller's. Backup, restore, repair and take-over are all this.
void copyDatabase(const Source& source, Database& target, const CopyOptions& options = {});

/// Makes one table of `target` anew in its declared structure and fills it from `source`, as `copyDatabase` does
/// each of its tables, in the caller's transaction. The source must not read from the table that is made anew.
void copyTable(const Source& source, Database& target, const Table& table, const CopyOptions& options = {});

/// Copies the data of one moment into a new SQLite database in `folder`.
void saveSnapshot(Database& database, const QString& folder, CopyOptions options = {});

/// The value of a field of the type `from`, as a field of the type `to` stores it. Throws when there is no such value.
Value converted(const Value& value, const Field& from, const Field& to);

} // namespace kovanta
