#pragma once

#include "data/cursor.h"
#include "ui/form/builder.h"

namespace kovanta {

class Grid;

/// `txtinfonv` and `txtvybava`: several items of a code list, kept as an id list. The line ("popis") names the ticked
/// items; the button "V" shows the list, the grid "grdData", below the line and gives it the focus, or hides it again.
class TickList : public Compound<TickList>
{
public:
    /// The code list has `id`, `popis` and `poradi`.
    TickList(Window& window, QString& idList, const Table& codeList);

private:
    Item content() override;
    QString tickedItems() const;
    void showOrHideList();
    /// `grddataclick_vyber`: the id list of the ticked rows, in the order of the list.
    void takeTicks();

    QString& m_idList;
    const Table& m_codeList;
    Rows m_items;
    Cursor m_ticks;
    Grid* m_grid = nullptr;
    Control* m_button = nullptr;
    bool m_open = false;
};

} // namespace kovanta
