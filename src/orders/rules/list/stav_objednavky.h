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

    /// The row's colour number in the order list.
    qint64 colour(const DodRow& firm, QDate today) const;
    /// That on a partner's card, which shows as late also the orders of a carrier who sends no invoices.
    qint64 archiveColour(const DodRow& firm, QDate today) const;

private:
    qint64 warningColour(bool late) const;

    Row m_order;
};

} // namespace kovanta
