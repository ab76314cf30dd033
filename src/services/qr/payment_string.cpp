/*
 * Builds the text of a QR payment from an IBAN and a payment, and an IBAN from a Czech account.
 * The same remainder calculation serves to make check digits and to test them. Wrong required
 * parts yield an empty result, while an unsuitable variable symbol is merely left out.
 */
#include "services/qr/payment_string.h"

#include "services/outside_text.h"

#include <QRegularExpression>
#include <QUrl>

namespace kovanta {
namespace {

bool hasForm(const QString& text, const QString& pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

/// ISO 7064: the first four characters go last and letters count from 10; a right IBAN leaves 1.
int remainderOf(const QString& iban)
{
    int remainder = 0;
    for (const QChar character : QString(iban.sliced(4) + iban.first(4)))
        remainder = character.isDigit() ? (remainder * 10 + character.digitValue()) % 97
                                        : (remainder * 100 + character.unicode() - u'A' + 10) % 97;
    return remainder;
}

/// Upper case, without accents, and at most 60 characters once the format's own signs are encoded.
QString messageItem(const QString& message)
{
    QString item;
    // The decomposition splits an accented letter into its base and a mark, and the mark is then
    // dropped as outside printable ASCII.
    for (const QChar character : message.simplified().toUpper().normalized(QString::NormalizationForm_KD)) {
        if (character.unicode() < u' ' || character.unicode() > u'~')
            continue;
        const QString piece =
            QStringView(u"*+%").contains(character) ? QString(QUrl::toPercentEncoding(character)) : character;
        // Checked before appending, so that an encoded sign such as "%2A" is never cut in half.
        if (item.size() + piece.size() > 60)
            break;
        item += piece;
    }
    return item.trimmed();
}

} // namespace

CzechAccount CzechAccount::split(const QString& text)
{
    const QString account = text.trimmed();
    const QString number = account.section(u'/', 0, 0);
    const QString bankCode = account.section(u'/', 1);
    if (!number.contains(u'-'))
        return {{}, number, bankCode};
    return {number.section(u'-', 0, 0), number.section(u'-', 1), bankCode};
}

QString CzechAccount::iban() const
{
    const QString digits = withoutBlanks(bankCode) + withoutBlanks(prefix).rightJustified(6, u'0')
                           + withoutBlanks(number).rightJustified(10, u'0');
    // The bank code is not padded, so its length is checked on its own: three digits with a
    // seven-digit prefix would also add up to 20.
    if (withoutBlanks(bankCode).size() != 4 || number.trimmed().isEmpty() || !hasForm(digits, "[0-9]{20}"))
        return {};
    // For 19-2000145399/0800 the remainder with "00" in place is 33, and 98 - 33 gives CZ65.
    return "CZ" + QString::number(98 - remainderOf("CZ00" + digits)).rightJustified(2, u'0') + digits;
}

QString Payment::currencyCode() const
{
    const QString code = currency.trimmed().toUpper();
    if (code.isEmpty() || code == u"KČ" || code == u"KC")
        return "CZK";
    return code == u"€" ? "EUR" : code;
}

std::optional<QString> paymentString(const QString& iban, const Payment& payment)
{
    const QString account = withoutBlanks(iban).toUpper();
    const QString amount = payment.amount.toString(2);
    // The form is tested first because remainderOf relies on it. The amount is judged as rounded,
    // so 0.004 counts as zero, and 9999999.99 is the longest that fits.
    if (!hasForm(account, "[A-Z]{2}[0-9]{2}[A-Z0-9]{11,30}") || remainderOf(account) != 1
        || !hasForm(payment.currencyCode(), "[A-Z]{3}") || payment.amount.rounded(2) <= 0 || amount.size() > 10)
        return std::nullopt;

    QString text = "SPD*1.0*ACC:" + account + "*AM:" + amount + "*CC:" + payment.currencyCode();
    if (const QString message = messageItem(payment.message); !message.isEmpty())
        text += "*MSG:" + message;
    if (const QString symbol = payment.variableSymbol.trimmed(); hasForm(symbol, "[0-9]{1,10}"))
        text += "*X-VS:" + symbol;
    return text;
}

} // namespace kovanta
