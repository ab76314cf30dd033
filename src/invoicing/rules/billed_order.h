#pragma once

#include "data/database.h"

namespace kovanta {

/// What a new invoice takes over from one of its orders. Nothing is locked while the invoice is being written, so its
/// save compares this with the order as it is stored by then.
struct BilledOrder
{
    BilledOrder(Database& db, const ObjednRow& order);
    bool operator==(const BilledOrder&) const = default;

    /// What happened to the order meanwhile, as a message; empty when nothing that matters to the invoice did.
    QString whyStale(Database& db) const;

    Id id;
    QString number; ///< as people read it
    Id firm;
    Id customer;
    QString currency;
    Decimal price; ///< with the tolls, without VAT, not rounded
    Decimal vatRate;
    bool cancelled;
};

/// Those of the orders that exist.
std::vector<BilledOrder> billedOrders(Database& db, const QList<Id>& orders);

} // namespace kovanta
