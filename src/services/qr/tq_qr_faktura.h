#pragma once

#include "services/qr/payment_string.h"
#include "services/qr/qr_invoice.h"

namespace kovanta {

struct Context;

/// Makes the QR payment picture of a document: here, or by the image service that `services/qr` names.
/// Each call first removes the file, so that it exists afterwards only as the picture of this very payment.
/// An amount that is not positive gets no picture; any other failure is told to the user.
class TqQrFaktura : public QrInvoice
{
public:
    explicit TqQrFaktura(Context& context) : m_context(context) {}

    /// For an account written prefix-number/bank code. True when the PNG file was written.
    bool GenerovaniQrPlatby(const QString& account, const Payment& payment, const QString& file, int pixels);
    /// The same for an IBAN.
    bool GenerovaniQrPlatbyIBan(const QString& iban, const Payment& payment, const QString& file, int pixels);

private:
    struct Order;
    bool generate(const Order& order, const QString& file);
    QByteArray picture(const Order& order);

    Context& m_context;
};

} // namespace kovanta
