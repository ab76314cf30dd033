#pragma once

#include "orders/rules/list/order_list.h"

// The commands of the order list. They act on its current row, if there is one, and their guards test the stored order,
// since the row may be stale.
namespace kovanta {

/// False, after a message, when the order is invoiced or gone.
bool mayCancel(OrderList& list);

// Each of these asks first.
void toggleCancelled(OrderList& list);
void deleteOrder(OrderList& list);
void toggleResolved(OrderList& list);

/// What an invoice is to be issued for.
struct OrdersToInvoice
{
    QList<Id> orders; ///< none after a refusal
    bool collective = false;
};

/// The marked rows that are shown and have no invoice, oldest first; without any, the current row.
OrdersToInvoice ordersToInvoice(OrderList& list);

} // namespace kovanta
