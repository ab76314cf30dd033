#pragma once

#include "orders/rules/card/order_start.h"
#include "ui/base/child_window.h"

namespace kovanta {

/// A page of the order card, or a part of one. Which boxes it has is decided by the firm that the order opens with.
class OrderPage : protected Builder
{
public:
    OrderPage(ChildWindow& card, Objednavka& order) : Builder(card), m_card(card), m_order(order), m_firm(order.firm())
    {
    }
    virtual ~OrderPage() = default;

    virtual Item content() = 0;

protected:
    /// The item, read-only on an invoiced order unless the user may edit those.
    Item lockedWhenInvoiced(const Item& item) { return lockedIf(isClosedToUser(m_order), item); }
    /// A rule of the order as the action of a control.
    Action rule(void (*function)(Objednavka&))
    {
        return [this, function] { function(m_order); };
    }

    ChildWindow& m_card;
    Objednavka& m_order;
    const DodRow& m_firm; ///< it follows the choice of the own firm
};

} // namespace kovanta
