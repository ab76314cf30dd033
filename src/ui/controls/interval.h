#pragma once

#include "ui/form/builder.h"

namespace kovanta {

/// `sel_2dat` and `sel_2tbox`: a check box ("zapnuto") that switches a pair of bounds ("od", "do") on.
/// Numbers are kept in order; dates, which have calendars, stay as they are entered.
class Interval : public Compound<Interval>
{
public:
    /// The label is the check box's caption.
    Interval(Window& window, bool& on, QDate& from, QDate& to);
    Interval(Window& window, bool& on, qint64& from, qint64& to, int digits = 10);

private:
    Interval(Window& window, bool& on, Field bound, Binding from, Binding to);
    Item content() override;
    QString labelText() const override { return {}; }
    Editor& bound(const QString& name, const Binding& own, const Binding& other);

    bool& m_on;
    Field m_bound;
    Binding m_from;
    Binding m_to;
};

} // namespace kovanta
