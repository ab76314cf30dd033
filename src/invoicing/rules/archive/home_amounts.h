#pragma once

#include "data/database.h"

namespace kovanta {

/// Adds to issued invoices (with `castka`, `mena`, `kurs` and `id_firma`) a column of their totals in the home
/// currency.
void addHomeAmounts(Database& db, Rows& invoices, const QString& column);
/// The same with the settings of the firms as the caller knows them; firm 0 is the first one.
void addHomeAmounts(Rows& invoices, const QString& column, const std::function<const DodRow&(Id firm)>& firmOf);

} // namespace kovanta
