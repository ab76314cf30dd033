#pragma once

#include "app/core/code_list.h"
#include "partners/windows/code_lists/code_list_kinds.h"
#include "ui/base/child_window.h"
#include "ui/grid/grid.h"

namespace kovanta {

/// The window of any code list: a bar of buttons over a grid that edits the table directly.
class CodeListWindow : public ChildWindow
{
public:
    CodeListWindow(Workspace& workspace, const CodeListKind& kind);

private:
    Items buttons();
    Item keyPrompt();
    Button& command(const QString& caption, const QString& iconName, Action action);
    void addRow();
    void addTypedKey();
    void removeRow();
    void import(QWidget* anchor);

    const CodeListKind& m_kind;
    CodeList m_list;
    Grid& m_grid;
    Editor* m_keyBox = nullptr;
    Value m_key;
    bool m_askingKey = false;
};

} // namespace kovanta
