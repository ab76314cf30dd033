/*
 * Opens, raises and closes windows in a test workspace so that a benchmark can time them up to the
 * finished painting. `opening` joins the two halves: `show` is the timed call, and `clear` runs
 * untimed ahead of it, so that each opening starts without windows.
 */
#include "desk.h"

#include <QAbstractEventDispatcher>
#include <QThread>

namespace kovanta {

Desk::Desk(const Office& office, const std::vector<FormEntry>& more) : station(office), workspace(context, more) {}

Desk::Desk(const QString& folder, const std::vector<FormEntry>& more) : station(folder), workspace(context, more) {}

void Desk::show(const QString& key)
{
    show([&] { return workspace.frm_reg(key); });
}

namespace {

/// Counts the paints of one window and its insides.
class PaintCounter : public QObject
{
public:
    // Installed on the application, the filter sees the events of all widgets in this thread and
    // counts those of the window and its descendants.
    explicit PaintCounter(QWidget& window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }

    int count = 0;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && (watched == &m_window || m_window.isAncestorOf(static_cast<QWidget*>(watched))))
            ++count;
        return false;
    }

    QWidget& m_window;
};

} // namespace

void Desk::show(const std::function<ChildWindow*()>& open)
{
    // What the user waits for: the window's work, and its painting once, as the event loop does it.
    const PaintCounter paints(workspace);
    EXPECT_TRUE(open());
    // Repeats until a round handles nothing, since handling one event may post others.
    while (QThread::currentThread()->eventDispatcher()->processEvents(QEventLoop::AllEvents))
        ;
    // Forces a painting if none came by itself, so that the time includes at least one.
    if (paints.count == 0)
        workspace.repaint();
}

void Desk::bringForward(ChildWindow& window)
{
    workspace.activate(window);
    while (QThread::currentThread()->eventDispatcher()->processEvents(QEventLoop::AllEvents))
        ;
}

void Desk::clear()
{
    for (ChildWindow* window : workspace.windows())
        window->Release();
    // Deferred deletions are sent explicitly because processEvents does not deliver them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

Timed Desk::opening(const QString& name, std::function<ChildWindow*()> open)
{
    // The functions hold `this`, so the desk must outlive the Timed.
    return {name, [this, open] { show(open); }, [this] { clear(); }};
}

Timed Desk::opening(const QString& name, const QString& key)
{
    return opening(name, [this, key] { return workspace.frm_reg(key); });
}

} // namespace kovanta
