#pragma once

#include "app/core/context.h"
#include "services/qr/payment_string.h"

namespace kovanta {

/// Makes the picture PRAC\QR<name>.PNG of a payment in the size that the firm has set. `ucet` is a Czech account or an
/// IBAN; `iban` stands in for one that has no bank code. Its path, or nothing when there is no picture.
QString qrPayment(Context& context, const DodRow& firm, qint64 name, const QString& ucet, const QString& iban,
                  Payment payment);

} // namespace kovanta
