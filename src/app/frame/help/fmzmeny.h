#pragma once

#include "ui/base/dialog.h"
#include "ui/grid/grid.h"

namespace kovanta {

/// The viewer of the notes on the program's changes.
class FmZmeny : public Dialog
{
public:
    explicit FmZmeny(Context& context);

private:
    Item searchStrip();
    Item listAndText();
    void search();

    Cursor m_news;
    Grid& m_list;
    QString m_sought;
    QString m_searchedColumn = "popis";
};

} // namespace kovanta
