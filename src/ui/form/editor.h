#pragma once

#include "platform/values/field.h"
#include "ui/form/control.h"

namespace kovanta {

/// Where an editor's value lives.
struct Binding
{
    std::function<Value()> get;
    std::function<void(const Value&)> set; ///< empty for a value that is only shown
};

/// One entry of a drop-down list or an option group.
struct Option
{
    QString text;
    Value value;

    static Option separator() { return {}; }
    bool operator==(const Option&) const = default;
};
using Options = std::vector<Option>;

/// A box bound to one value. It writes only what the user edited, when he leaves it (at once for a list or a tick).
class Editor : public Declared<Editor>
{
public:
    Editor(Window& window, Field field, Binding binding);

    Editor& mask(const QString& mask) { return set(m_field.mask, mask); }
    /// For a box whose value changes its type or mask with what it edits: from now on it is typed as this field.
    void retype(const Field& field);
    /// A fixed width, in characters, in place of the one that the field implies.
    Editor& chars(int count) { return set(m_chars, count); }
    /// The least height of a text of several lines; 1 makes a memo a plain line.
    Editor& lines(int count) { return set(m_lines, count); }
    /// Shown and selectable, but not in the tab order.
    Editor& readOnly(bool readOnly = true)
    {
        return readOnlyIf([readOnly] { return readOnly; });
    }
    Editor& readOnlyIf(Test test) { return set(m_readOnlyIf, std::move(test)); }
    /// `tq_heslo`: shows asterisks and takes only digits and English letters.
    Editor& password() { return set(m_password, true); }
    /// Entering the box empties it, so that a password is always typed whole.
    Editor& emptiedOnEntry() { return set(m_emptiedOnEntry, true); }
    /// A date box with a calendar to drop down (click or Alt+Down).
    Editor& calendar() { return set(m_calendar, true); }
    /// Enter on this check box passes on to the next control, as it does in every other box.
    Editor& lldalsiprvek() { return set(m_enterPassesOn, true); }

    /// Runs after the user's new value has been written.
    Editor& onChange(Action rule) { return add(m_onChange, std::move(rule)); }
    /// Runs whenever the box is left, changed or not, after `onChange`.
    Editor& onLeave(Action rule) { return add(m_onLeave, std::move(rule)); }
    /// Sees a changed value before it is written and may alter it. False writes the value as altered all the same
    /// (so put back `entryValue()` or an empty value), runs `onChange` if that is a change, and keeps the focus.
    Editor& check(std::function<bool(Value&)> rule) { return set(m_check, std::move(rule)); }
    /// Runs whenever the box is left, changed or not, before `onLeave`. False keeps the focus.
    Editor& leavesIf(Test rule) { return set(m_leavesIf, std::move(rule)); }
    /// In place of the box's own menu.
    Editor& onRightClick(Action action) { return set(m_onRightClick, std::move(action)); }
    /// Runs at every keystroke with the text so far.
    Editor& onTyping(std::function<void(const QString&)> rule) { return set(m_onTyping, std::move(rule)); }
    /// Also on F2, for those who work without the mouse.
    Editor& onDoubleClick(Action action);

    const Field& field() const { return m_field; }
    Value value() const { return m_binding.get(); }
    /// The value when the box was entered.
    const Value& entryValue() const { return m_entryValue; }
    /// Takes a value as if the user had typed it and left the box. False when the check refuses it.
    bool take(const Value& value);
    /// Forgets what was typed and not yet written.
    void dropTyping();

    /// With its text selected, so that after a refusal the user simply types anew.
    void focus() override;
    void refresh() override;
    void lock() override { readOnly(); }
    void entered() override;
    bool leave() override;
    bool isTyping() const override { return m_typing; }
    bool handleKey(const QKeySequence& key) override;

protected:
    QWidget* createWidget() override;
    QString labelText() const override;
    bool isReadOnly() const { return !m_binding.set || (m_readOnlyIf && m_readOnlyIf()); }
    /// For widgets whose every change counts at once.
    void chosen(const Value& value);
    void runChangeRules();
    bool eventFilter(QObject* watched, QEvent* event) override;

    int m_chars = 0;

private:
    Editor& add(std::vector<Action>& rules, Action rule)
    {
        rules.push_back(std::move(rule));
        return *this;
    }

    QWidget* createLine();
    QWidget* createLines();
    QWidget* createTick();
    void dropCalendar();
    void typed(const QString& text);
    void tellOverflow();
    QString typedText();
    void showValue();

    Field m_field;
    Binding m_binding;
    Value m_entryValue;
    bool m_typing = false;
    bool m_toldOverflow = false;
    bool m_inside = false;
    int m_lines = 0;
    bool m_password = false;
    bool m_emptiedOnEntry = false;
    bool m_calendar = false;
    bool m_enterPassesOn = false;
    Test m_readOnlyIf;
    Test m_leavesIf;
    std::vector<Action> m_onChange;
    std::vector<Action> m_onLeave;
    std::function<bool(Value&)> m_check;
    std::function<void(const QString&)> m_onTyping;
    Action m_onDoubleClick;
    Action m_onRightClick;
};

} // namespace kovanta
