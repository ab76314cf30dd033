#include "ui/base/child_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QPushButton>

namespace kovanta {

ChildWindow::ChildWindow(Workspace& workspace, const QString& name)
    : Window(workspace.context(), name), m_workspace(workspace)
{
    // A grid takes this key first.
    addKey("Ctrl+F", [this] { prompts().inform("Není aktivní mřížka pro vyhledávání.", "Upozornění ... "); });
}

bool ChildWindow::release_form()
{
    perform([this] {
        if (mayClose())
            Release();
    });
    return m_released;
}

void ChildWindow::Release()
{
    if (std::exchange(m_released, true))
        return;
    forEachControl(&Control::windowClosing);
    m_workspace.logout(*this);
    uklid();
}

void ChildWindow::restore()
{
    if (parentWidget() && parentWidget()->isMinimized())
        parentWidget()->showNormal();
}

void ChildWindow::becameActive()
{
    run([this] {
        forEachControl(&Control::windowActivated);
        activated();
    });
    if (!m_home)
        return;
    // Queued, so that the frame has settled the focus first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (const QWidget* focused = focusWidget(); !focused || qobject_cast<const QAbstractButton*>(focused))
                m_home->focus();
        },
        Qt::QueuedConnection);
}

void ChildWindow::worksFrom(Control& control)
{
    m_home = &control;
    for (QPushButton* each : findChildren<QPushButton*>())
        each->installEventFilter(this);
    // Queued behind the focus rules, which empty the bar when a box with a hint is left.
    const auto restingInHome = [this] {
        if (focusWidget() && m_home->holds(focusWidget()))
            zapis(m_resting);
    };
    connect(qApp, &QApplication::focusChanged, this, [this, restingInHome](QWidget*, const QWidget* now) {
        if (now && m_home->holds(now))
            QMetaObject::invokeMethod(this, restingInHome, Qt::QueuedConnection);
    });
}

void ChildWindow::rest(const QString& text)
{
    m_resting = text;
    zapis(text);
}

bool ChildWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (m_home && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            QMetaObject::invokeMethod(
                this, [this] { m_home->focus(); }, Qt::QueuedConnection);
    }
    return Window::eventFilter(watched, event);
}

void ChildWindow::escape()
{
    // Only the cards that keep edits ask first (they call `leaveOnEscape`); a list closes, whatever its boxes hold. An
    // open search box of the list has taken the key before it comes here.
    if (xx_povol_esc)
        release_form();
}

void ChildWindow::leaveOnEscape()
{
    if ((isTyping() || holdsUserEdits()) && !prompts().confirm(leavingUnsavedQuestion, Answer::No))
        return;
    Release();
}

void ChildWindow::closeEvent(QCloseEvent* event)
{
    // Releasing takes the frame away, so the frame's own closing has nothing left to do.
    event->ignore();
    release_form();
}

CardWindow::CardWindow(Workspace& workspace, const QString& name) : ChildWindow(workspace, name)
{
    xx_povol_esc = false;
}

Item CardWindow::cardButtons(const QString& save, const QString& cancelling)
{
    const auto closeBy = [this](Ending ending) {
        return [this, ending] {
            if (ulozeni_dat(ending))
                Release();
        };
    };
    const auto cancel = [this, closeBy] {
        // What is being typed counts as a change, but a box that refuses it must not hold the card open.
        commitFocused();
        closeBy(Ending::Cancel)();
    };
    return Line{
        Stretch(),
        button(save, "document-save", closeBy(Ending::Save)).hint("Uložit změny").key("Ctrl+S"),
        button(cancelling, "dialog-cancel", cancel).hint("Zrušit změny").skipsRules(),
    };
}

bool CardWindow::mayClose()
{
    return ulozeni_dat(Ending::Close);
}

bool CardWindow::ulozeni_dat(Ending ending)
{
    if (!hasChanges())
        return true;
    Message question{{}, "Uložení dat", Message::Icon::Warning, Message::Buttons::YesNo, Answer::Yes};
    if (ending == Ending::Save) {
        question.text = "Skutečně chcete uložit provedené změny ?";
    } else if (ending == Ending::Cancel) {
        question.text = "Uzavírám formulář. Chcete zrušit změny?";
    } else {
        question.text = "Došlo ke změně dat. Přejete si uložit změny ?";
        question.buttons = Message::Buttons::YesNoCancel;
    }

    const Answer answer = prompts().ask(question);
    if (answer != Answer::Yes)
        return ending == Ending::Close && answer == Answer::No;
    if (ending == Ending::Cancel)
        return true;
    if (!store())
        return false;
    prompts().note("Změny uloženy...");
    return true;
}

} // namespace kovanta
