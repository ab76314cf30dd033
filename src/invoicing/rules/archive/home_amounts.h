#pragma once

#include "data/database.h"

namespace kovanta {

/// Adds to issued invoices (with `castka`, `mena`, `kurs` and `id_firma`) a column of their totals in the home
/// currency.
void addHomeAmounts(Database& db, Rows& invoices, const QString& column);

} // namespace kovanta
