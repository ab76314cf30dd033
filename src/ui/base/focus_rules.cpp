#include "ui/base/focus_rules.h"

#include "ui/base/window.h"

#include <QApplication>
#include <QScopedValueRollback>

namespace kovanta {

FocusRules::FocusRules(Window& window) : m_window(window)
{
    // Qt is in the middle of moving the focus when it says so, which is no time to open a dialog.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (m_window.isAncestorOf(now))
            QMetaObject::invokeMethod(this, &FocusRules::settle, Qt::QueuedConnection);
    });
}

bool FocusRules::settle()
{
    if (m_leaving || !m_window.isVisible() || (m_current && m_current->holds(m_window.focusWidget())))
        return true;
    if (!leave())
        return false;
    enterFocused();
    return true;
}

bool FocusRules::leave()
{
    if (m_leaving || !m_current)
        return true;
    // Before the rules, which may have something of their own to say there.
    if (!m_current->hintText().isEmpty())
        m_window.zapis({});
    bool left = false;
    {
        const QScopedValueRollback guard(m_leaving, true);
        m_window.run([&] { left = m_current->leave(); });
    }
    // Its rules may have laid its page out anew, and it is gone.
    if (!m_current)
        return true;
    if (!left) {
        m_current->focus();
        if (!m_current->hintText().isEmpty())
            m_window.zapis(m_current->hintText());
        return false;
    }
    m_current = nullptr;
    return true;
}

void FocusRules::enterFocused()
{
    m_current = m_window.controlHolding(m_window.focusWidget());
    if (!m_current)
        return;
    m_current->entered();
    if (!m_current->hintText().isEmpty())
        m_window.zapis(m_current->hintText());
}

} // namespace kovanta
