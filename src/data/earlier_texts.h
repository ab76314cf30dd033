#pragma once

#include "data/database.h"

namespace kovanta {

/// The different texts that the field holds in the table, first occurrence first: `poznamka` whole, `popis` as a line.
Rows earlierTexts(Database& db, const Table& table, const QString& field, const Condition& condition = {});

} // namespace kovanta
