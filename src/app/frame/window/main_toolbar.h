#pragma once

#include "app/core/users/security.h"

#include <QToolBar>

class QComboBox;

namespace kovanta {

class Workspace;

/// The main toolbar: the commands over the open windows, and the four main lists.
class TlbHlavni : public QToolBar
{
public:
    /// Without `mainLists` it has only the window commands and help, for a program of other lists.
    TlbHlavni(Workspace& workspace, std::function<void()> help, bool mainLists = true);
    ~TlbHlavni() override;

    /// Switches off the lists that the user may not open.
    void set_security();
    void addDevelopmentButtons();

protected:
    QAction* addButton(const QString& name, const QString& iconName, const QString& hint, std::function<void()> run);

private:
    void addWindowCommands();
    void addLists();
    void showOpenWindows();

    Workspace& m_workspace;
    QComboBox* m_windows;
    QList<QAction*> m_windowCommands;
    std::vector<std::pair<QAction*, Right>> m_lists;
};

} // namespace kovanta
