#pragma once

#include "orders/rules/objednavka.h"

// The surcharges and the received invoices of an order, as its card edits them. Nothing here is stored before the
// order.
namespace kovanta {

/// These two ask first; they act on the list's current row, if there is one.
void deleteSurcharge(Objednavka& order);
void deleteReceivedInvoice(Objednavka& order);

void addReceivedInvoice(Objednavka& order);
/// An exported invoice is closed, and its export mark has a right of its own.
bool mayEditReceivedInvoice(const Security& osecurity, const Row& invoice, const QString& field);
/// Fills what follows from the cell that was left and is still empty: the due date, or the other amount. A currency
/// passes the allowed currencies, as in `surchargeLeft`.
void completeReceivedInvoice(Objednavka& order, int position, const QString& field);
/// `kontrola_meny_priplatky`: a currency cell that is left, changed or not, keeps only an allowed currency. One that
/// is not allowed, and an empty one while the firm has a list, is told and becomes empty.
void surchargeLeft(Objednavka& order, int position, const QString& field);
/// One line for each kind of thing that some received invoice lacks.
QStringList receivedInvoiceFaults(const Objednavka& order);

/// The accounts to which the carrier can be paid.
QStringList carriersAccounts(const Objednavka& order);

} // namespace kovanta
