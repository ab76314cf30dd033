#pragma once

#include "ui/form/control.h"

namespace kovanta {

/// One entry of a pop-up menu; `{}` is a separator.
struct MenuEntry
{
    QString text;
    Action action;
    bool enabled = true;
    QString iconName;
};

/// Shows the menu under `anchor`, or at the pointer without one, and runs the chosen action. False when dismissed.
bool popupMenu(const std::vector<MenuEntry>& entries, QWidget* anchor = nullptr);
bool popupMenu(const std::vector<MenuEntry>& entries, QPoint place);

} // namespace kovanta
