#pragma once

#include "ui/base/dialog.h"

#include <QColor>

namespace kovanta {

/// The look of the small dialogs of the frame and of the library (`tq_nastform`).
struct DialogLook
{
    QColor ground = QColor(192, 192, 192);
    /// `tq_roztah`: it fills the screen but for 10 pixels at the top and the sides and 30 at the bottom, and its
    /// buttons `tq_konec1` and `tq_help1` stand 85 and 170 pixels left of its right edge.
    bool fillsScreen = false;
};

/// Makes the dialog modal, always on top and centred, on the look's ground, with tooltips and the program's icon and
/// without minimise and maximise buttons.
void applyDialogLook(Dialog& form, const DialogLook& look = {});

} // namespace kovanta
