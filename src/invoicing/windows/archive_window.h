#pragma once

#include "invoicing/rules/archive/archive.h"
#include "ui/base/child_window.h"
#include "ui/grid/grid.h"

namespace kovanta {

/// What the windows of the two invoice archives share.
class ArchiveWindow : public ChildWindow
{
protected:
    using ChildWindow::ChildWindow;

    /// Makes the window's one grid, which fills the main window and stores its ticks at once.
    Grid& addGrid(Archive& archive, Columns columns);
    /// A button after which the grid has the focus again.
    Button& command(const QString& caption, const QString& iconName, const Action& action);
    /// The button that opens the card of the current invoice's order.
    Button& orderButton(const QString& caption);
    /// The list of own firms, bound to a filter that `apply` applies.
    Editor& firmFilter(Id& firm, const Action& apply);
    /// `apply`, and the focus back to the grid.
    Action thenToGrid(const Action& apply);

    /// The column `cislo_obj`, blank for an invoice without an order.
    static GridColumn orderNumberColumn(const DodRow& firm, int width, const QString& caption);
    /// A row colour of the settings, where 0 means none.
    static QColor settingColour(qint64 number);

private:
    Archive* m_archive = nullptr;
    Grid* m_grid = nullptr;
};

} // namespace kovanta
