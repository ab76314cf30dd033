/*
 * Turns a payment into a PNG file, drawn locally or fetched from an image service. Both public
 * methods pack their account into an Order, and generate removes the old file, has picture supply
 * the bytes and writes them. An Order carries the IBAN for local drawing and the request for the
 * service, because the choice between them is made only in picture.
 */
#include "services/qr/tq_qr_faktura.h"

#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/qr/qr_picture.h"

#include <QImage>

namespace kovanta {
namespace {

QString parameter(const QString& name, const QString& value)
{
    // The closing ampersand lets parameters be joined by plain addition, as in "currency=CZK&";
    // the value is encoded so that its own signs cannot end it.
    return name + u'=' + QUrl::toPercentEncoding(value.trimmed()) + u'&';
}

QString optionalParameter(const QString& name, const QString& value)
{
    return value.trimmed().isEmpty() ? QString() : parameter(name, value);
}

QString sumParameters(const Payment& payment)
{
    return parameter("amount", payment.amount.toString(2)) + parameter("currency", payment.currencyCode());
}

bool written(const QString& path, const QByteArray& content)
{
    // An Error becomes false, so generate reports a failed write just like a failed picture.
    try {
        makeFolder(QFileInfo(path).absolutePath());
        writeFile(path, content);
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace

struct TqQrFaktura::Order
{
    QString iban;
    Payment payment;
    int pixels;
    QString request; ///< for the service: its endpoint, and the parameters before the message
};

bool TqQrFaktura::GenerovaniQrPlatby(const QString& account, const Payment& payment, const QString& file, int pixels)
{
    const CzechAccount parts = CzechAccount::split(account);
    const QString request = "generator/czech/image?" + optionalParameter("accountPrefix", parts.prefix)
                            + parameter("accountNumber", parts.number) + parameter("bankCode", parts.bankCode)
                            + sumParameters(payment) + optionalParameter("vs", payment.variableSymbol);
    // The IBAN is empty when the account cannot be converted. Local drawing then fails, but the
    // service still gets the separate parts.
    return generate({parts.iban(), payment, pixels, request}, file);
}

bool TqQrFaktura::GenerovaniQrPlatbyIBan(const QString& iban, const Payment& payment, const QString& file, int pixels)
{
    const QString request = "generator/image?" + parameter("iban", iban) + sumParameters(payment)
                            + parameter("sendersReference", payment.variableSymbol);
    return generate({iban, payment, pixels, request}, file);
}

bool TqQrFaktura::generate(const Order& order, const QString& file)
{
    const QString path = m_uses.paths.resolve(file);
    // Done before any check, so even a refused amount leaves no earlier picture behind.
    QFile::remove(path);
    // The only failure without a message.
    if (order.payment.amount.rounded(2) <= 0)
        return false;
    if (const QByteArray png = picture(order); !png.isEmpty() && written(path, png))
        return true;
    m_uses.prompts.stop("Během generování QR platby došlo k problému.");
    return false;
}

QByteArray TqQrFaktura::picture(const Order& order)
{
    QString service = m_uses.paths.setting("services/qr");
    if (service.isEmpty()) {
        const auto text = paymentString(order.iban, order.payment);
        // An empty array is the sign of failure that generate looks for.
        return text ? qrPicture(*text, order.pixels) : QByteArray();
    }
    if (!service.endsWith(u'/'))
        service += u'/';
    // The size comes last, as it has no ampersand after it.
    const QUrl address(service + order.request + parameter("message", order.payment.message)
                       + "size=" + QString::number(order.pixels));
    const HttpAnswer answer = m_uses.desktop.http({address});
    // A successful answer may still be something other than a picture, so the body must decode as
    // PNG.
    return answer.isOk() && !QImage::fromData(answer.body, "PNG").isNull() ? answer.body : QByteArray();
}

} // namespace kovanta
