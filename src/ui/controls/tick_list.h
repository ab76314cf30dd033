#pragma once

#include "ui/form/builder.h"

namespace kovanta {

/// `txtinfonv` and `txtvybava`: several items of a code list, kept as an id list. The line ("popis") names the ticked
/// items; the button "V" opens the list, the dialog "txt_vyber" with the grid "grdData".
class TickList : public Compound<TickList>
{
public:
    /// The code list has `id`, `popis` and `poradi`.
    TickList(Window& window, QString& idList, const Table& codeList);

private:
    Item content() override;
    QString tickedItems() const;
    void openList();

    QString& m_idList;
    const Table& m_codeList;
    Rows m_items;
};

} // namespace kovanta
