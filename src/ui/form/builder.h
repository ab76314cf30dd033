#pragma once

#include "app/core/context.h"
#include "ui/form/button.h"
#include "ui/form/editor.h"
#include "ui/form/layout.h"

namespace kovanta {

template <class T>
concept Bindable = std::same_as<T, QString> || std::same_as<T, Decimal> || std::same_as<T, QDate> || std::integral<T>;

template <Bindable T>
Binding bindingTo(T& variable)
{
    return {[&variable] { return Value(variable); }, [&variable](const Value& value) { variable = value.as<T>(); }};
}

/// The words in which a form is declared. Windows have them, and so has any page or compound control that derives
/// from this class. Whatever an editor is bound to must live as long as the window is open.
class Builder
{
public:
    explicit Builder(Window& window) : m_host(window) {}

    Window& host() const { return m_host; }
    Context& context() const;
    Database& db() const { return context().db; }
    Prompts& prompts() const { return context().prompts; }

    /// Makes the record's members known to `field`, `choice` and `optionGroup`.
    void bind(RecordView record);

    /// A box for a member of a bound record; kind, caption, mask and width come from the dictionary.
    template <Bindable T>
    Editor& field(T& member)
    {
        return field(describe(&member), bindingTo(member));
    }
    /// A box for any other variable: `field(year, Field::number("rok", 4, 0, "Rok"))`.
    template <Bindable T>
    Editor& field(T& variable, const Field& description)
    {
        return field(description, bindingTo(variable));
    }
    Editor& field(const Field& description, Binding binding);
    /// A read-only box for a value that is computed anew at every refresh.
    Editor& display(const Field& description, std::function<Value()> value);

    /// A drop-down list, for a member of a bound record or for any variable (then give it a name and a label).
    template <Bindable T>
    Editor& choice(T& variable, Options options)
    {
        return choice(variable, [options] { return options; });
    }
    /// The same with options that change; they are asked for at every refresh.
    template <Bindable T>
    Editor& choice(T& variable, std::function<Options()> options)
    {
        return choice(describe(&variable, bindingTo(variable).get()), bindingTo(variable), std::move(options));
    }
    Editor& choice(const Field& description, Binding binding, std::function<Options()> options);

    template <Bindable T>
    Editor& optionGroup(T& variable, Options options, Qt::Orientation orientation = Qt::Horizontal)
    {
        return optionGroup(describe(&variable, Value(variable)), bindingTo(variable), std::move(options), orientation);
    }
    Editor& optionGroup(const Field& description, Binding binding, Options options, Qt::Orientation orientation);

    /// Its object name is its trimmed caption, or the icon's name when it has no caption.
    Button& button(const QString& caption, const QString& iconName, Action action);
    Label& text(const QString& text);
    Label& text(std::function<QString()> text);

    /// A whole arrangement that comes and goes, or is switched off.
    Item shownIf(Test test, const Item& item);
    Item usableIf(Test test, const Item& item);
    /// An arrangement whose boxes can be read and copied from but not changed, and whose buttons are off.
    Item lockedIf(bool locked, const Item& item);

    /// Any other control: `add<Grid>("Tq_grid1", cursor, columns)`. Its constructor takes the window first.
    template <std::derived_from<Control> C, class... Arguments>
    C& add(Arguments&&... arguments)
    {
        return static_cast<C&>(adopt(std::make_unique<C>(m_host, std::forward<Arguments>(arguments)...)));
    }

protected:
    Control* controlHolding(const QWidget* widget) const;

private:
    /// The dictionary's field of the member. For another variable, one that suits `sample`, or an error without it.
    Field describe(const void* member, const std::optional<Value>& sample = {}) const;
    Control& adopt(std::unique_ptr<Control> control);

    Window& m_host;
};

/// A control made of other controls. The focus rules are theirs.
template <class Self>
class Compound : public Declared<Self>, protected Builder
{
public:
    explicit Compound(Window& window) : Declared<Self>(window), Builder(window) {}
    bool holds(const QWidget*) const override { return false; }
    /// Its first box takes the focus.
    void focus() override
    {
        for (const QWidget* member : this->widget()->template findChildren<QWidget*>())
            if (Control* control = member->focusPolicy() & Qt::TabFocus ? controlHolding(member) : nullptr)
                return control->focus();
    }

protected:
    virtual Item content() = 0;

private:
    QWidget* createWidget() override { return content().toWidget(); }
};

} // namespace kovanta
