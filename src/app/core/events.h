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
    /// An issued invoice was stored or cancelled.
    void invoiceSaved(kovanta::Id id);
    void receivedInvoiceSaved(kovanta::Id id);
};

} // namespace kovanta
