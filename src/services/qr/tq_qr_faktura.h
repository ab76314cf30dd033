#pragma once

#include "app/core/desktop.h"
#include "app/core/paths.h"
#include "app/core/prompts.h"
#include "services/qr/payment_string.h"
#include "services/qr/qr_invoice.h"

namespace kovanta {

/// Makes the QR payment picture of a document: here, or by the image service that `services/qr` names.
/// Each call first removes the file, so that it exists afterwards only as the picture of this very payment.
/// An amount that is not positive gets no picture; any other failure is told to the user.
class TqQrFaktura : public QrInvoice
{
public:
    /// What the QR picture works with. It is made from anything that has these members, such as the workstation.
    struct Uses
    {
        Prompts& prompts;
        Desktop& desktop;
        const Paths& paths;

        template <class From>
        Uses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
            : prompts(from.prompts), desktop(from.desktop), paths(from.paths)
        {
        }
    };

    explicit TqQrFaktura(const Uses& uses) : m_uses(uses) {}

    /// For an account written prefix-number/bank code. True when the PNG file was written.
    bool GenerovaniQrPlatby(const QString& account, const Payment& payment, const QString& file, int pixels);
    /// The same for an IBAN.
    bool GenerovaniQrPlatbyIBan(const QString& iban, const Payment& payment, const QString& file, int pixels);

private:
    struct Order;
    bool generate(const Order& order, const QString& file);
    QByteArray picture(const Order& order);

    Uses m_uses;
};

} // namespace kovanta
