#pragma once

#include "ui/base/window.h"

class QEventLoop;

namespace kovanta {

/// A modal window (`fmmodal`). Build it on the stack, `exec` it, then read its results.
class Dialog : public Window
{
public:
    Dialog(Context& context, const QString& name, const QString& caption);

    /// Shows it until it is accepted (true) or rejected.
    bool exec();
    void accept() { finish(true); }
    void reject() { finish(false); }
    /// It has no close box and ignores Esc: only its own buttons and keys end it.
    void closesOnlyByButtons();
    /// That of the window over which it was built.
    SearchMemory& searchMemory() override { return m_searchMemory ? *m_searchMemory : Window::searchMemory(); }

protected:
    void escape() override;
    void closeEvent(QCloseEvent* event) override;
    /// Sizes and places the window in the screen's room as it opens: by default at its preferred size, centred.
    virtual void place(const QRect& room);

private:
    void finish(bool accepted);
    void centreOver(const QWidget* owner);

    SearchMemory* m_searchMemory = nullptr;
    QEventLoop* m_loop = nullptr;
    bool m_closable = true;
};

} // namespace kovanta
