#include "desk.h"

namespace kovanta {

Desk::Desk(const Office& office, const std::vector<FormEntry>& more) : station(office), workspace(context, more) {}

Desk::Desk(const QString& folder) : station(folder), workspace(context) {}

void Desk::show(const QString& key)
{
    show([&] { return workspace.frm_reg(key); });
}

void Desk::show(const std::function<ChildWindow*()>& open)
{
    EXPECT_TRUE(open());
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

Timed Desk::opening(const QString& name, std::function<ChildWindow*()> open)
{
    return {name, [this, open] { show(open); }, [this] { clear(); }};
}

Timed Desk::opening(const QString& name, const QString& key)
{
    return opening(name, [this, key] { return workspace.frm_reg(key); });
}

} // namespace kovanta
