#pragma once

class QMainWindow;

namespace kovanta {

class Workspace;

/// Gives the main window its menu bar.
void mnkovanta(QMainWindow& window, Workspace& workspace);

} // namespace kovanta
