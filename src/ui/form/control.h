#pragma once

#include <QKeySequence>
#include <QLabel>
#include <QPointer>

#include <functional>

namespace kovanta {

class Window;

/// A key as windows and controls declare it: "Return", "Esc", "Ctrl+N". Every window declares its keys again as it
/// opens, and reading a name is slow, so each is read once.
QKeySequence keyNamed(const QString& name);

using Action = std::function<void()>;
using Test = std::function<bool()>;

/// Something on a form: a box, a button, a grid or a compound of them. Its window owns it and keeps it up to date.
class Control : public QObject
{
public:
    explicit Control(Window& window);
    ~Control() override;

    Window& window() const { return m_window; }
    /// Made on first use, so that the declaration can first say what kind of widget it is to be.
    QWidget* widget();
    /// Null for a control without a label.
    QLabel* labelWidget();
    const QString& hintText() const { return m_hint; }
    bool isEnabled() const { return !m_enabledIf || m_enabledIf(); }
    bool isVisible() const { return !m_visibleIf || m_visibleIf(); }
    bool liesIn(const QWidget& area) const { return area.isAncestorOf(m_widget); }
    /// Gives it the focus, turning to its page if need be.
    virtual void focus();

    /// Shows the present state of whatever it is bound to. It never changes a value.
    virtual void refresh();

    // What the focus mechanism and the window call.
    /// Whether the user is in this control while that widget has the focus.
    virtual bool holds(const QWidget* focused) const;
    virtual void entered() {}
    /// Takes over what was typed and runs the rules. False keeps the focus here.
    virtual bool leave() { return true; }
    /// Whether it holds what the user has typed and not yet left.
    virtual bool isTyping() const { return false; }
    /// A key that the focused widget did not want. True when it was used.
    virtual bool handleKey(const QKeySequence& key);
    /// From now on it only shows.
    virtual void lock() {}
    virtual void windowActivated() {}
    virtual void windowClosing() {}
    /// Passes its captions through the hook, for good: what it shows from now on is the hook's result.
    virtual void passCaptions(const std::function<QString(const QString&)>& hook) { m_label = hook(m_label); }

protected:
    virtual QWidget* createWidget() = 0;
    bool hasWidget() const { return !m_widget.isNull(); }
    /// What its label says, for controls that have one.
    virtual QString labelText() const { return m_label; }

    QString m_label;
    QString m_hint;
    Test m_enabledIf;
    Test m_visibleIf;
    std::vector<std::pair<QKeySequence, Action>> m_keys;

private:
    Window& m_window;
    QPointer<QWidget> m_widget;
    QPointer<QLabel> m_labelWidget;
};

/// The properties that every kind of control has, each returning the control so that a declaration can go on.
template <class Self>
class Declared : public Control
{
public:
    using Control::Control;

    /// The object name by which tests find it.
    Self& named(const QString& name)
    {
        setObjectName(name);
        return self();
    }
    /// In place of the field's caption; an empty text means no label.
    Self& label(const QString& text) { return set(m_label, text); }
    /// The tooltip, also shown in the status bar while the control has the focus.
    Self& hint(const QString& text) { return set(m_hint, text); }
    Self& enabledIf(Test test) { return set(m_enabledIf, std::move(test)); }
    Self& enabledIf(bool enabled)
    {
        return enabledIf([enabled] { return enabled; });
    }
    Self& visibleIf(Test test) { return set(m_visibleIf, std::move(test)); }
    Self& visibleIf(bool visible)
    {
        return visibleIf([visible] { return visible; });
    }
    /// A key of its own while it has the focus: "Return", "Esc", "Ctrl+N". The action runs after the leave rules,
    /// but for Esc.
    Self& onKey(const QString& key, Action action)
    {
        m_keys.emplace_back(keyNamed(key), std::move(action));
        return self();
    }

protected:
    Self& self() { return static_cast<Self&>(*this); }

    template <class Property, class Argument>
    Self& set(Property& property, Argument&& value)
    {
        property = std::forward<Argument>(value);
        return self();
    }
};

} // namespace kovanta
