#pragma once

#include "ui/base/dialog.h"
#include "ui/grid/grid.h"

namespace kovanta {

/// The viewer of a program log. It asks for the file as it opens.
class FmChyby : public Dialog
{
public:
    explicit FmChyby(Context& context);

private:
    void napln_cursor();
    void applyFilter();

    Cursor m_entries;
    Grid& m_grid;
    int m_kind = 0;
};

} // namespace kovanta
