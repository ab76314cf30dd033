#pragma once

#include "ui/grid/grid.h"

namespace kovanta::tq_forms {

/// Ctrl+Up and Ctrl+Down on the grid move its current entry, before the grid itself takes them as moves to the ends.
void moveWithCtrlArrows(Grid& grid, std::function<void(int by)> move);

} // namespace kovanta::tq_forms
