#pragma once

#include "orders/rules/prilohy.h"
#include "ui/base/child_window.h"

namespace kovanta {

/// The card of one attachment. It reads `id`, and for a new one `owner` and `type`; `onPick` is told the saved id.
class FmPrilohy1 : public ChildWindow
{
public:
    FmPrilohy1(Workspace& workspace, const FormArguments& arguments);

private:
    void chooseFile();
    void save();

    Prilohy loPriloha;
    std::function<void(Id)> m_onSaved;
};

} // namespace kovanta
