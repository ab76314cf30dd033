#pragma once

#include "data/database.h"

namespace kovanta {

/// Every stored row as text, to compare the database before and after.
QString dumpOf(Database& database);

/// Runs `save` with its first statement failing, then its second, and so on, and expects each failed run to leave the
/// data as it was. The last run is undisturbed. `save` may throw the `Error` or report it in its own way;
/// `afterFailure` may check what else must not have changed.
void expectNoTraceOfFailures(Database& database, const std::function<void()>& save,
                             const std::function<void()>& afterFailure = {});

} // namespace kovanta
