#pragma once

#include "platform/values/decimal.h"

namespace kovanta {

/// A Czech bank account, written prefix-number/bank code; the prefix and the bank code may be missing.
struct CzechAccount
{
    static CzechAccount split(const QString& text);
    /// Empty when a part is missing, too long or not made of digits.
    QString iban() const;

    QString prefix;
    QString number;
    QString bankCode;
};

/// What a QR payment asks for, apart from the account.
struct Payment
{
    Decimal amount;
    QString currency; ///< as a document has it
    QString variableSymbol;
    QString message;

    /// The three-letter code: "Kč" and the empty currency are CZK, "€" is EUR.
    QString currencyCode() const;
};

/// The text that a bank's application reads from a QR payment. Nothing when the IBAN, the currency or the amount is
/// one that no bank would take. A variable symbol that is not up to ten digits is left out.
std::optional<QString> paymentString(const QString& iban, const Payment& payment);

} // namespace kovanta
