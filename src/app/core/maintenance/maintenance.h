#pragma once

// The upkeep of the data, as start-up and the start dialog offer it. Each operation asks its own questions and reports
// its own outcome; it answers true when it was carried out, and otherwise the live data is as it was.
#include <vector>

namespace kovanta {

struct Context;
class Database;
struct Table;

/// Opens `context.db` at start-up. Where there is no database it offers to create one, or to take over the dBase tables
/// that it finds. False when the user gave up; throws when the database cannot be opened.
bool openDatabase(Context& context);

/// Writes KOVANTA.ZIP into the backup folder: a snapshot as one SQLite file, and the data folder's CFG files.
bool backUpData(Context& context);
/// Puts back what `backUpData` saved, on whichever engine.
bool restoreData(Context& context);

/// Rebuilds the indexes of every table.
bool reindexace(Context& context);
/// The rebuild itself, behind its progress window, for a database that the caller holds exclusively.
void rebuildIndexes(Context& context, Database& database, const std::vector<const Table*>& tables);

/// The structure repair: brings an earlier database, or a folder of dBase tables, into the present structure.
bool oprstru(Context& context);

} // namespace kovanta
