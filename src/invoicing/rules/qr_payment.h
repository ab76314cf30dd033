#pragma once

#include "data/database.h"
#include "services/qr/payment_string.h"
#include "services/qr/tq_qr_faktura.h"

namespace kovanta {

/// Makes the picture PRAC\QR<name>.PNG of a payment in the size that the firm has set. `ucet` is a Czech account or an
/// IBAN; `iban` stands in for one that has no bank code. Its path, or nothing when there is no picture.
QString qrPayment(const TqQrFaktura::Uses& uses, const DodRow& firm, qint64 name, const QString& ucet,
                  const QString& iban, Payment payment);

} // namespace kovanta
