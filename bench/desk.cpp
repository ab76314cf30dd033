#include "desk.h"

namespace kovanta {

Desk::Desk(const Office& office, const std::vector<FormEntry>& more) : station(office), workspace(context, more) {}

Desk::Desk(const QString& folder) : station(folder), workspace(context) {}

void Desk::show(const QString& key, const FormArguments& arguments)
{
    EXPECT_TRUE(workspace.frm_reg(key, arguments));
    QCoreApplication::processEvents();
    workspace.repaint();
}

void Desk::clear()
{
    for (ChildWindow* window : workspace.windows())
        window->Release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

Timed Desk::opening(const QString& name, const QString& key, const FormArguments& arguments)
{
    return {name, [this, key, arguments] { show(key, arguments); }, [this] { clear(); }};
}

} // namespace kovanta
