#pragma once

class QWidget;

namespace kovanta {

/// The program's icon and name, as they head its opening dialogs.
QWidget* programBanner();

} // namespace kovanta
