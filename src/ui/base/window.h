#pragma once

#include "ui/base/focus_rules.h"
#include "ui/form/builder.h"
#include "ui/grid/search_memory.h"

namespace kovanta {

/// What lists, cards and dialogs share: their controls, the focus rules, keys and the status bar.
/// Its object name is the class name in lower case; help topics and saved column layouts go by it.
class Window : public QWidget, public Builder
{
public:
    Window(Context& context, const QString& name);
    ~Window() override;

    /// Shows the present state of every control. It follows every rule and command by itself.
    void refresh();
    /// Runs the leave rules of the focused control, as before every save. False when they refuse.
    bool commitFocused();
    /// Whether the focused box holds what the user is typing.
    bool isTyping() const { return m_focus.current() && m_focus.current()->isTyping(); }
    /// Runs the rules of a control that has just lost the focus, without waiting for the event loop. False when they
    /// have taken the focus back.
    bool followFocus() { return m_focus.settle(); }
    /// Runs a command of the user: commits the focused control, then `run`.
    void perform(const Action& command);
    /// Runs the action, hands an error to `chyba`, and refreshes.
    void run(const Action& action);
    /// `run` for every emission of a signal, such as those of `context().events`.
    template <class Sender, class Signal>
    void on(const Sender& sender, Signal signal, Action action)
    {
        connect(&sender, signal, this, [this, action] { run(action); });
    }

    /// A key of the whole window that has no button. It gets the keys that the focused control does not want.
    void onKey(const QString& key, Action command);
    /// The same for an action that sees to the focus rules itself.
    void addKey(const QString& key, Action action);
    /// Who has a key first: the window's own keys, its focused control, or that control alone.
    enum class KeyRoute { WindowFirst, ControlFirst, ControlOnly };
    /// The window's own keys come before its controls' (`KeyPreview`), as far as `route` lets them.
    void takeKeysFirst(std::function<KeyRoute(const QKeySequence&)> route);

    /// As Tab does.
    void focusNext() { focusNextPrevChild(true); }
    /// Runs a command that may fail without changing anything, and then leaves the user where he was, with nothing
    /// selected: the commit before a command enters the box anew and selects its text, which the next keys would
    /// overwrite.
    void runInPlace(const std::function<bool()>& command);

    /// Writes into the status bar, if the window has one.
    void zapis(const QString& text);
    /// Writes into the window's status bar, or into the main window's where it has none. Empty clears it.
    void tell(const QString& text);

    using Builder::controlHolding;
    /// Takes away the controls that lie in the area, with their widgets, so that a page can lay itself out anew. A
    /// command that does so commits the focused box first, as every command does; the user who was in one of them is
    /// in none until the focus moves on.
    void dropControlsIn(const QWidget& area);
    /// The size to open with, as far as the screen allows; by default what the content asks for.
    QSize preferredSize() const;

    enum class StatusBar { None, Shown };
    void setContent(const Item& content, StatusBar statusBar = StatusBar::None);
    void setPreferredSize(int width, int height) { m_preferredSize = {width, height}; }
    /// The control that has the focus when the window opens; by default the first.
    void startIn(Control& control) { m_firstControl = &control; }
    /// What the interactive search of the grids here remembers: the workspace's, which every grid shares.
    virtual SearchMemory& searchMemory() { return m_ownSearchMemory; }

protected:
    void forEachControl(void (Control::*event)());
    /// Esc, when no control and no key of the window has taken it.
    virtual void escape() {}

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class Builder;
    bool handleKey(const QKeySequence& key);
    /// Runs the window's own key, if it has one and its route lets the window have it at that moment.
    bool runOwnKey(const QKeySequence& key, bool beforeControl);
    void giveAccessKeys();
    QWidget* tabStopAfter(QWidget* from, bool next) const;

    Context& m_context;
    SearchMemory m_ownSearchMemory; ///< for a window outside any workspace
    std::vector<RecordView> m_records;
    std::vector<std::unique_ptr<Control>> m_controls;
    std::vector<std::pair<QKeySequence, Action>> m_keys;
    std::function<KeyRoute(const QKeySequence&)> m_keyRoute;
    FocusRules m_focus{*this};
    QLabel* m_statusBar = nullptr;
    Control* m_firstControl = nullptr;
    QSize m_preferredSize;
    bool m_wasShown = false;
    size_t m_controlsWithKeys = 0;
};

} // namespace kovanta
