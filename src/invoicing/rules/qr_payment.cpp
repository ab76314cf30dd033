/*
 * Draws the QR payment into a scratch file named after `name`, and returns its path only when the
 * service reports success.
 */
#include "invoicing/rules/qr_payment.h"

#include "services/qr/tq_qr_faktura.h"

namespace kovanta {

// A slash in `ucet` keeps that account even when `iban` is filled; without one a filled `iban`
// wins. The slash then also decides which of the two generators runs.
QString qrPayment(const TqQrFaktura::Uses& uses, const DodRow& firm, qint64 name, const QString& ucet,
                  const QString& iban, Payment payment)
{
    constexpr int longestMessage = 30;
    constexpr int usualPixels = 100;
    // Without any account the picture fails and says so, as any other failure does.
    const QString account = QString(ucet.contains(u'/') || iban.trimmed().isEmpty() ? ucet : iban).remove(u' ');
    payment.message.truncate(longestMessage);
    const QString file = uses.paths.scratch(QString("QR%1.PNG").arg(name));
    const int pixels = firm.qrsize != 0 ? static_cast<int>(firm.qrsize) : usualPixels;

    TqQrFaktura service(uses);
    const bool written = account.contains(u'/') ? service.GenerovaniQrPlatby(account, payment, file, pixels)
                                                : service.GenerovaniQrPlatbyIBan(account, payment, file, pixels);
    return written ? file : QString();
}

} // namespace kovanta
