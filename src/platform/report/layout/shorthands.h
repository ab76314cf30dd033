#pragma once

#include "platform/report/layout/statement.h"

// Statements that stand for several others.
namespace kovanta {

/// `pair`, `rule` and `space` in terms of rows, boxes and cells; any other statement as it is.
Statement expanded(const Statement& statement);

/// The headings, the detail, the groups and the totals that a `table` stands for.
std::vector<Statement> bandsOfTable(const Statement& table);

} // namespace kovanta
