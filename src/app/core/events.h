#pragma once

#include "platform/values/value.h"

#include <QObject>

namespace kovanta {

/// How windows hear of each other's work. Each is emitted after its transaction has committed.
class Events : public QObject
{
    Q_OBJECT

signals:
    void partnerSaved(kovanta::Id id);
    void orderSaved(kovanta::Id id);
    void attachmentSaved(kovanta::Id id);
    /// An issued invoice was stored, for these orders.
    void invoiceSaved(kovanta::Id id, const QList<kovanta::Id>& orders);
    /// An issued invoice was cancelled by a credit note, and these orders were freed of it.
    void invoiceCancelled(kovanta::Id id, const QList<kovanta::Id>& orders);
    void receivedInvoiceSaved(kovanta::Id id, kovanta::Id order);
};

} // namespace kovanta
