#pragma once

#include "data/dictionary.h"

namespace kovanta {

/// Whether a table beside the dictionary belongs to the office's data. Backup, restore, the structure repair and the
/// restore checks take such tables along; a private one (a lock table, a test's fixture) they leave alone.
enum class TableScope { Private, OfficeData };

/// A description built from fields alone, for a table that has no record type. A field `id` is its key; without one
/// the table gets the hidden sequence column. Tags of a single field mark that field as tagged; tags that do not begin
/// with the key are looked up by, as in the dictionary.
Table describeTable(QString name, std::vector<Field> fields, std::vector<Tag> tags = {}, Id firstId = 1);

/// Registers a table for the life of the program, so that `tableNamed` finds it and `Query`, `Cursor`, copying and
/// repair take it like one of the dictionary. Registering a name again with the same description returns the first
/// registration; a different description, or a name of the dictionary, throws. Creating the table is the caller's.
const Table& registerTable(Table table, TableScope scope = TableScope::Private);

/// The registered table of that name, in any letter case, or null.
const Table* registeredTable(const QString& name);
/// The table of that name in the dictionary or registered beside it, or null.
const Table* findTable(const QString& name);

/// The tables that backup, restore and the structure repair handle: the dictionary's, then those registered as
/// the office's data, in the order of their registration.
std::vector<const Table*> officeTables();

/// A number that names the table among all tables, alike in every program of the office: its place in the dictionary,
/// else one that follows from its name. Advisory locks are keyed by it.
qint64 tableNumber(const Table& table);

} // namespace kovanta
