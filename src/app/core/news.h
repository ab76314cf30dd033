#pragma once

#include "app/core/paths.h"
#include "platform/values/rows.h"

namespace kovanta {

/// The notes on the program's changes, with the columns datum, popis (the title) and detail:
/// from NOVINKY.DBF newest first, else from NOVINKY.XML in the file's order.
Rows readNews(const Paths& paths);

} // namespace kovanta
