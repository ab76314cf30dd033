#pragma once

#include "app/core/print/user_variants.h"
#include "ui/base/child_window.h"

namespace kovanta {

class Grid;

/// The users' own variants of the standard reports. Closing it without "Uložení změn" drops the changes of the list.
class FmUzivSestavy : public ChildWindow
{
public:
    explicit FmUzivSestavy(Workspace& workspace);

private:
    Grid& variantGrid();
    Item notes();
    Item commands();
    void editLayout();

    UserVariants m_variants;
    Grid& m_grid;
};

} // namespace kovanta
