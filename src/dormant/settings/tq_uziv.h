#pragma once

#include "ui/base/dialog_look.h"

namespace kovanta {
class Grid;
}

namespace kovanta::tq_uziv {

/// `tq_nastform`: the look of a small dialog, which the frame's dialogs have too. With `tq_roztah` the dialog fills
/// the screen and its buttons `tq_konec1` and `tq_help1` keep to its right edge.
void tq_nastform(Dialog& form, bool tq_roztah = false);
/// `tq_nastformc`: the same on a darker ground.
void tq_nastformc(Dialog& form, bool tq_roztah = false);

/// `uziv`: saves (`load` false) or restores the widths and order of the columns of the form's grid named `grid`, and
/// the order of its rows, in the user's INI file, in the form's section beside the grids' own layouts. What the file
/// says of another table, or of an order that the table has no tag for, is ignored.
void uziv(Window& form, const QString& grid, bool load);

} // namespace kovanta::tq_uziv
