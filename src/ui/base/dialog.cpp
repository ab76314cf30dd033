#include "ui/base/dialog.h"

#include "ui/base/workspace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QScreen>
#include <QWindow>

namespace kovanta {

namespace {

/// The search memory of the window that is active, or of the workspace inside it; null when there is none.
SearchMemory* searchMemoryOf(QWidget* active)
{
    if (auto* window = dynamic_cast<Window*>(active))
        return &window->searchMemory();
    auto* workspace = qobject_cast<Workspace*>(active);
    if (!workspace && active)
        workspace = active->findChild<Workspace*>();
    return workspace ? &workspace->searchMemory() : nullptr;
}

} // namespace

Dialog::Dialog(Context& context, const QString& name, const QString& caption)
    : Window(context, name), m_searchMemory(searchMemoryOf(QApplication::activeWindow()))
{
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void Dialog::closesOnlyByButtons()
{
    m_closable = false;
    setWindowFlag(Qt::WindowCloseButtonHint, false);
}

bool Dialog::exec()
{
    const QPointer<QWidget> owner = QApplication::activeWindow();
    refresh();
    centreOver(owner);
    show();
    activateWindow();

    QEventLoop loop;
    m_loop = &loop;
    const bool accepted = loop.exec(QEventLoop::DialogExec) == 1;
    m_loop = nullptr;
    hide();
    if (owner)
        owner->activateWindow();
    return accepted;
}

void Dialog::centreOver(const QWidget* owner)
{
    // Made first, so that a placement knows the frame's size.
    winId();
    place((owner ? owner->screen() : screen())->availableGeometry());
    // Not its parent, which would delete it; the window manager still keeps it above the owner.
    if (owner)
        windowHandle()->setTransientParent(owner->windowHandle());
}

void Dialog::place(const QRect& room)
{
    resize(preferredSize().boundedTo(room.size() - QSize(20, 60)));
    move(room.center() - rect().center());
}

void Dialog::finish(bool accepted)
{
    if (!m_loop)
        return;
    forEachControl(&Control::windowClosing);
    hide();
    m_loop->exit(accepted ? 1 : 0);
}

void Dialog::escape()
{
    if (m_closable)
        reject();
}

void Dialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
    escape();
}

} // namespace kovanta
