#pragma once

#include "data/database.h"

namespace kovanta::tq_forms {

/// `FILTRY`: the query designer's saved filters, one row each, shared by the office.
const Table& filtryTable();
/// `POHLEDY`: the query designer's column views.
const Table& pohledyTable();

/// Creates the table when the database has not got it yet.
void ensureTable(Database& database, const Table& table);

/// Private ("S") and public ("V") filters and views, as the type drop-downs show them.
inline constexpr char privateType[] = "Soukromý";
inline constexpr char publicType[] = "Veřejný";

} // namespace kovanta::tq_forms
