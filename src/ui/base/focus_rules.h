#pragma once

#include "ui/form/control.h"

namespace kovanta {

/// The one mechanism of entering, leaving and refusing to be left. A control is left when the focus moves to another
/// place of the same window or a command is given; a pop-up, a dialog or another window does not make it so.
class FocusRules : public QObject
{
public:
    explicit FocusRules(Window& window);

    /// The control that the user is in, if any.
    Control* current() const { return m_current; }
    /// Catches up with the focus: leaves the control that lost it and enters the one that has it.
    bool settle();
    /// Runs the leave rules of the current control. False, with the focus back in it, when they refuse.
    bool leave();
    /// The control is going away: the user is in none until the focus moves on.
    void forget(const Control& control)
    {
        if (m_current == &control)
            m_current = nullptr;
    }

private:
    void enterFocused();

    Window& m_window;
    Control* m_current = nullptr;
    bool m_leaving = false;
};

} // namespace kovanta
