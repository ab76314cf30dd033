#pragma once

#include "app/frame/window/main_toolbar.h"
#include "ui/base/workspace.h"

#include <QMainWindow>

namespace kovanta {

/// The program's one main window: menu, toolbar, the workspace with its background, and the help key.
class MainWindow : public QMainWindow
{
public:
    MainWindow(Context& context, std::vector<FormEntry> forms);

    Workspace& workspace() const { return *m_workspace; }
    TlbHlavni& tool() const { return *m_tool; }
    /// Menu and toolbar are switched off until this is called.
    void enableCommands();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void helpForActiveWindow();

    Workspace* m_workspace;
    TlbHlavni* m_tool;
};

} // namespace kovanta
