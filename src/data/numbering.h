#pragma once

#include "data/database.h"

namespace kovanta {

/// Draws the next number of a series, in the caller's transaction, so that a rolled-back save leaves no gap.
/// Negative for an unknown series and for one whose next number is below 1.
qint64 cisluj_doklad(Database& database, Id series);

/// The prefix of a series; empty for an unknown one.
QString vrat_prefix(Database& database, Id series);

} // namespace kovanta
