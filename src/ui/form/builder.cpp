/*
 * Turns the calls that declare a form into controls of the host window. Each kind of control goes
 * through `add`, which makes it and passes it to `adopt`, so that the window's m_controls owns it
 * and the caller gets a reference for further properties. Boxes for record members first take
 * their field from `describe`, which looks through m_records, so `bind` must come before them.
 * `lockedIf` and `controlHolding` search the same m_controls later.
 */
#include "ui/form/builder.h"

#include "platform/error.h"
#include "ui/base/window.h"
#include "ui/form/choice.h"

namespace kovanta {
namespace {

class Panel : public Compound<Panel>
{
public:
    Panel(Window& window, const Item& content) : Compound(window), m_content(content) {}

private:
    Item content() override { return m_content; }

    Item m_content;
};

Field fieldFor(const Value& sample)
{
    if (sample.isNumber())
        return Field::number({}, 18, 4);
    if (sample.isDate())
        return Field::date({});
    return sample.isFlag() ? Field::logical({}) : Field::memo({});
}

} // namespace

Context& Builder::context() const
{
    return m_host.m_context;
}

void Builder::bind(RecordView record)
{
    m_host.m_records.push_back(record);
}

Field Builder::describe(const void* member, const std::optional<Value>& sample) const
{
    // Records go before the sample, so a bound member keeps its dictionary field in a `choice` or
    // `optionGroup` too. The first record that has the member wins.
    for (const RecordView& record : m_host.m_records)
        if (const int index = record.fieldAt(member); index >= 0)
            return record.table().fields[index];
    if (!sample)
        throw Error(ErrorCode::Internal, "Pole formuláře nepatří k žádnému připojenému záznamu.");
    return fieldFor(*sample);
}

Control* Builder::controlHolding(const QWidget* widget) const
{
    // A compound answers false to `holds`, so the search passes it by and ends at the box inside
    // it.
    for (const auto& control : m_host.m_controls)
        if (widget && control->holds(widget))
            return control.get();
    return nullptr;
}

Control& Builder::adopt(std::unique_ptr<Control> control)
{
    // The container holds pointers, so the reference stays good while more controls are added.
    return *m_host.m_controls.emplace_back(std::move(control));
}

Editor& Builder::field(const Field& description, Binding binding)
{
    return add<Editor>(description, std::move(binding));
}

Editor& Builder::display(const Field& description, std::function<Value()> value)
{
    return field(description, {std::move(value)});
}

Editor& Builder::choice(const Field& description, Binding binding, std::function<Options()> options)
{
    return add<DropDown>(description, std::move(binding), std::move(options));
}

Editor& Builder::optionGroup(const Field& description, Binding binding, Options options, Qt::Orientation orientation)
{
    return add<OptionGroup>(description, std::move(binding), std::move(options), orientation);
}

Button& Builder::button(const QString& caption, const QString& iconName, Action action)
{
    return add<Button>(caption, iconName, std::move(action));
}

Label& Builder::text(const QString& text)
{
    return add<Label>([text] { return text; });
}

Label& Builder::text(std::function<QString()> text)
{
    return add<Label>(std::move(text));
}

Item Builder::shownIf(Test test, const Item& item)
{
    // The panel takes over the item's shares, so that wrapping does not change how the layout
    // divides its room.
    return sized(add<Panel>(item).visibleIf(std::move(test)), item.widthShare, item.heightShare);
}

Item Builder::usableIf(Test test, const Item& item)
{
    // Qt keeps the children of a disabled panel disabled, even where their own test says yes.
    return sized(add<Panel>(item).enabledIf(std::move(test)), item.widthShare, item.heightShare);
}

Item Builder::lockedIf(bool locked, const Item& item)
{
    if (!locked)
        return item;
    // The area must be built before the search: `liesIn` goes by the widget tree, and widgets are
    // made on first use.
    QWidget* area = item.toWidget();
    for (const auto& control : m_host.m_controls)
        if (control->liesIn(*area))
            control->lock();
    return sized(area, item.widthShare, item.heightShare);
}

} // namespace kovanta
