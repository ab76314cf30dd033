#pragma once

#include "platform/values/decimal.h"

#include <QDate>
#include <QString>

#include <vector>

namespace kovanta {
class Prompts;
}

namespace kovanta::bank {

/// One domestic payment of a batch: a row of the cursor `do_banky`.
struct PaymentOrder
{
    QDate datum; ///< due date
    Decimal castka;
    QString mena;  ///< only CZK is paid; empty, "CZK" and "Kč" say so
    QString ucet;  ///< the payee's account, prefix-number/bank
    qint64 vs = 0; ///< at most 10 digits
    qint64 ks = 0; ///< at most 4 digits
    qint64 ss = 0; ///< at most 10 digits
};

/// An account split into its parts.
struct AccountParts
{
    qint64 prefix = 0;
    qint64 base = 0;
    qint64 bank = 0;
    bool valid = false;
};

/// `do_banky`: writes a batch of payment orders into a file for the bank. A batch that a bank could not pay as it
/// stands is refused whole, with a message that names its row; a file that cannot be written stays as it was.
class DoBanky
{
public:
    DoBanky() = default;

    QString hodnota;    ///< the text of the file being built
    QString kl_ucet;    ///< the own account to be debited, prefix-number/bank
    QString exp_soubor; ///< the file to write
    qint64 uc_soub = 0; ///< the number of the accounting file of the Komerční banka file
    qint64 uc_predc = 0;
    qint64 uc_nucet = 0;
    qint64 uc_kodbanky = 0;
    /// The cursor `do_banky`.
    std::vector<PaymentOrder> rows;

    /// The Komerční banka file of the compatible medium, headed "UHL1" and dated `today`. False after telling the
    /// user why it was not written.
    bool kb_km(Prompts& prompts, QDate today);
    /// The tag file of CitiDirect. False after telling the user why it was not written.
    bool citidirect(Prompts& prompts);

    /// Splits an account text into `uc_predc`, `uc_nucet` and `uc_kodbanky`; all three 0 when it cannot.
    void ucet(const QString& text);

private:
    /// The reason why the batch cannot be paid, or nothing.
    QString refusal();
    bool write(Prompts& prompts);
};

/// The parts of an account text: 19-123457/0800, 1234567-123/0100, 19-1234567-890/0100, 1234/0100.
AccountParts splitAccount(const QString& text);
/// The account as both files write it: the base number, or the prefix, "-" and the base number.
QString accountNumber(qint64 prefix, qint64 base);

} // namespace kovanta::bank
