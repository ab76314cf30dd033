#pragma once

#include "ui/base/workspace.h"

namespace kovanta {

/// Every window that `frm_reg` can open.
std::vector<FormEntry> launcherTable();

} // namespace kovanta
