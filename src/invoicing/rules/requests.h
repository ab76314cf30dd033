#pragma once

#include "platform/values/value.h"

#include <QList>
#include <QString>

// What another window opens an invoicing window with: `workspace().open(InvoiceCard{.orders = {id}})`.
namespace kovanta {

/// The window that issues an invoice: for orders, a manual one, or the correction of a stored one.
struct InvoiceCard
{
    Id invoice = 0; ///< the stored invoice to correct
    QList<Id> orders;
    bool collective = false; ///< one invoice for the orders even when there is one
    bool manual = false;

    /// The window is one invoice: for one set of orders, manual, or one stored.
    bool operator==(const InvoiceCard& other) const
    {
        return invoice == other.invoice && orders == other.orders && manual == other.manual;
    }
};

/// The card of one received invoice: the stored `invoice`, or a new one, of `order` when it is for one.
struct ReceivedInvoiceCard
{
    Id invoice = 0;
    Id order = 0;
    QString number; ///< a stored invoice's number, which the caption names

    Id record() const { return invoice; }
    bool operator==(const ReceivedInvoiceCard& other) const { return invoice == other.invoice && order == other.order; }
};

/// The invoices' overviews.
struct InvoiceReports
{
    bool operator==(const InvoiceReports&) const = default;
};

} // namespace kovanta
