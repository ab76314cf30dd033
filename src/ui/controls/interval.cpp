/*
 * Lets the user switch a range on with a check box and type its two ends. Both public constructors
 * reduce dates or numbers to one field description and two bindings, so content() and bound()
 * build either kind alike. Only numbers get a rule for leaving a box.
 */
#include "ui/controls/interval.h"

#include "ui/base/window.h"

namespace kovanta {

Interval::Interval(Window& window, bool& on, QDate& from, QDate& to)
    : Interval(window, on, Field::date({}), bindingTo(from), bindingTo(to))
{
}

Interval::Interval(Window& window, bool& on, qint64& from, qint64& to, int digits)
    : Interval(window, on, Field::number({}, digits), bindingTo(from), bindingTo(to))
{
}

Interval::Interval(Window& window, bool& on, Field bound, Binding from, Binding to)
    : Compound(window), m_on(on), m_bound(std::move(bound)), m_from(std::move(from)), m_to(std::move(to))
{
    named("interval").label("Interval:");
}

Item Interval::content()
{
    const auto toggleAndPassOn = [this] {
        m_on = !m_on;
        host().refresh();
        host().focusNext();
    };
    return Line{
        wide(field(m_on, Field::logical("zapnuto", m_label)).onKey("Return", toggleAndPassOn)),
        bound("od", m_from, m_to),
        text("-"),
        bound("do", m_to, m_from),
    };
}

Editor& Interval::bound(const QString& name, const Binding& own, const Binding& other)
{
    Editor& box = field(m_bound.named(name), own).enabledIf([this] { return m_on; });
    if (m_bound.type == FieldType::Date)
        return box.calendar();
    // The end just left wins: with 10 to 20 shown, typing 30 into "od" sets "do" to 30 as well.
    // Equal ends stay untouched.
    return box.onLeave([&] {
        if (m_from.get().decimal() > m_to.get().decimal())
            other.set(own.get());
    });
}

} // namespace kovanta
