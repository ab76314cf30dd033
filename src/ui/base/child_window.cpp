#include "ui/base/child_window.h"

#include <QCloseEvent>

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
}

void ChildWindow::escape()
{
    if (xx_povol_esc)
        release_form();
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

Item CardWindow::cardButtons()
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
        button(" Uložit změny", "document-save", closeBy(Ending::Save)).hint("Uložit změny"),
        button(" Ukončení bez uložení", "dialog-cancel", cancel).hint("Zrušit změny").skipsRules(),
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
