#pragma once

#include "data/record.h"

namespace kovanta {

/// The state of an order, derived from its row in the list. Several of these may hold at once.
class StavObjednavky
{
public:
    explicit StavObjednavky(const Row& order) : m_order(order) {}

    bool cancelled() const { return m_order.flag("storno"); }
    bool invoiced() const { return m_order.integer("faktura") != 0; }
    /// It has both its invoices, or was marked so by hand.
    bool resolved() const;
    /// The firm's term has passed, and the received invoices do not cover what the carrier is to get.
    bool lacksInvoiceAfterTerm(const DodRow& firm, QDate today) const;
    /// The same, where the firm has set a term and the carrier does send invoices.
    bool overdue(const DodRow& firm, QDate today) const;

    /// A colour number, as the settings keep them.
    qint64 colour(const DodRow& firm, QDate today) const;

private:
    Row m_order;
};

} // namespace kovanta
