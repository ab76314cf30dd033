#pragma once

#include "app/core/context.h"
#include "services/qr/payment_string.h"

namespace kovanta {

/// Makes the picture PRAC\QR<name>.PNG of a payment to a Czech account or an IBAN, in the size that the firm has set.
/// Its path, or nothing when there is no picture.
QString qrPayment(Context& context, const DodRow& firm, qint64 name, QString account, Payment payment);

} // namespace kovanta
