#pragma once

#include "orders/rules/prilohy.h"
#include "orders/rules/requests.h"
#include "ui/base/child_window.h"

namespace kovanta {

/// The card of one attachment; `onSaved` of its request is told the stored id.
class FmPrilohy1 : public ChildWindow
{
public:
    FmPrilohy1(Workspace& workspace, const AttachmentCard& request);

private:
    void chooseFile();
    void save();

    Prilohy loPriloha;
    std::function<void(Id)> m_onSaved;
};

} // namespace kovanta
