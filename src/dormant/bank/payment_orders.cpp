/*
 * Turns a batch of payment orders into the text of a bank file, in one of two formats. Each writer
 * first has the whole batch checked, then builds the text in hodnota and writes it out in one go,
 * so a refused batch never touches the file. Account texts are split into prefix, base number and
 * bank code. The parts of the account split last sit in shared members, so whatever is needed of
 * the own account must be used or copied before the first payee is split.
 */
#include "dormant/bank/payment_orders.h"

#include "app/core/prompts.h"
#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/text/code_page.h"

#include <map>

namespace kovanta::bank {
namespace {

// Splits an undivided account number: the last ten digits are the base number, those before them
// the prefix.
constexpr qint64 tenDigits = 10'000'000'000;
constexpr qsizetype groupSize = 15;
constexpr auto lineEnd = "\r\n";

bool allDigits(QStringView text)
{
    // Only ASCII digits pass, so signs, inner blanks and digits of other scripts are refused; an
    // empty part fails too.
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString padded(qint64 number, int digits)
{
    // The width is a minimum: 308 in four places gives "0308", but a longer number would keep all
    // its digits and shift what follows.
    return QStringLiteral("%1").arg(number, digits, 10, QChar(u'0'));
}

QString foreignCurrency(const QString& currency)
{
    const QString code = currency.trimmed().toUpper();
    // An empty result means the payment is in Czech crowns; otherwise the code comes back as it
    // was typed, for the message.
    return code.isEmpty() || code == u"CZK" || code == u"KČ" ? QString() : currency.trimmed();
}

QString row(size_t index)
{
    return "Platební příkaz č. " + QString::number(index + 1);
}

/// Why a symbol does not fit its field of the cursor, `digits` wide, or nothing. The files write the symbols as they
/// stand, so a minus sign or a further digit would run into the next field.
QString symbolRefusal(const char* name, qint64 symbol, int digits)
{
    if (symbol < 0)
        return QString(name) + u' ' + QString::number(symbol) + " je záporný.";
    // Negative numbers are gone by now, so the length of the text is the count of digits. The
    // ending follows Czech plurals: 4 číslice, but 10 číslic.
    if (QString::number(symbol).size() > digits)
        return QString(name) + u' ' + QString::number(symbol) + " má víc než " + QString::number(digits)
               + (digits < 5 ? " číslice." : " číslic.");
    return {};
}

} // namespace

// Works from the right end, where the layout is fixed: a slash and four digits of bank code.
// Faults are gathered in `sound`, and a text with any of them yields the empty, invalid result,
// never a partly filled one.
AccountParts splitAccount(const QString& given)
{
    const QString text = given.trimmed();
    const qsizetype size = text.size();
    if (size < 6 || text[size - 5] != u'/')
        return {};
    AccountParts parts;
    const QString bank = text.right(4);
    QString account = text.first(size - 5);
    bool sound = allDigits(bank);
    parts.bank = bank.toLongLong();
    // 1234567-123/0100 becomes the account 1234567123, and 19-1234567-890/0100 becomes
    // 19-1234567890, whose remaining dash is handled below. A dash in this place is never taken as
    // the end of a prefix: 19-123/0100 is base number 19123 without a prefix.
    if (size >= 9 && text[size - 9] == u'-') {
        // …-ddd/bbbb: the last three digits of the base number stand apart.
        const QString lastDigits = text.mid(size - 8, 3);
        sound = sound && allDigits(lastDigits);
        account = text.first(size - 9) + lastDigits;
    }
    if (const qsizetype dash = account.indexOf(u'-'); dash >= 0) {
        const QString prefix = account.first(dash);
        const QString base = account.mid(dash + 1);
        sound = sound && allDigits(prefix) && allDigits(base) && prefix.size() <= 6 && base.size() <= 10;
        parts.prefix = sound ? prefix.toLongLong() : 0;
        parts.base = sound ? base.toLongLong() : 0;
    } else {
        // Up to 16 digits, six of prefix and ten of base, fit into 64 bits. 191234567890 gives
        // prefix 19 and base 1234567890.
        sound = sound && allDigits(account) && account.size() <= 16;
        const qint64 number = sound ? account.toLongLong() : 0;
        parts.prefix = account.size() > 10 ? number / tenDigits : 0;
        parts.base = account.size() > 10 ? number % tenDigits : number;
    }
    // A base number of 0 names no account, even when every character is in order.
    parts.valid = sound && parts.base != 0;
    return parts.valid ? parts : AccountParts();
}

QString accountNumber(qint64 prefix, qint64 base)
{
    return (prefix != 0 ? QString::number(prefix) + u'-' : QString()) + QString::number(base);
}

void DoBanky::ucet(const QString& text)
{
    const AccountParts parts = splitAccount(text);
    uc_predc = parts.prefix;
    uc_nucet = parts.base;
    uc_kodbanky = parts.bank;
}

// Stops at the first fault found, with the own account checked before the rows. Both writers rely
// on it: after it passes, ucet() cannot fail on an account of the batch.
QString DoBanky::refusal()
{
    if (!splitAccount(kl_ucet).valid)
        return "Vlastní účet „" + kl_ucet.trimmed() + "“ nemá tvar předčíslí-číslo/kód banky.";
    for (size_t index = 0; index < rows.size(); ++index) {
        const PaymentOrder& payment = rows[index];
        if (!splitAccount(payment.ucet).valid)
            return row(index) + ": účet příjemce „" + payment.ucet.trimmed() + "“ nemá tvar předčíslí-číslo/kód banky.";
        if (const QString currency = foreignCurrency(payment.mena); !currency.isEmpty())
            return row(index) + " je v měně " + currency + ". Soubor pro banku může obsahovat jen platby v Kč.";
        // The test is on the rounded amount, so 0.004, which would be written as zero, is refused
        // as well.
        if (payment.castka.rounded(2) <= Decimal())
            return row(index) + " nemá kladnou částku.";
        if (!payment.datum.isValid())
            return row(index) + " nemá datum splatnosti.";
        for (const QString& symbol :
             {symbolRefusal("variabilní symbol", payment.vs, 10), symbolRefusal("konstantní symbol", payment.ks, 4),
              symbolRefusal("specifický symbol", payment.ss, 10)})
            if (!symbol.isEmpty())
                return row(index) + ": " + symbol;
    }
    return {};
}

bool DoBanky::write(Prompts& prompts)
{
    // The failure ends here as a message and false, so both writers can return this result
    // directly.
    try {
        writeFile(exp_soubor, encode(hodnota, CodePage::Windows1250));
        return true;
    } catch (const Error& error) {
        prompts.stop(error.message() + "\nPředchozí obsah souboru zůstal beze změny.", "Upozornění ...");
        return false;
    }
}

bool DoBanky::kb_km(Prompts& prompts, QDate today)
{
    if (const QString reason = refusal(); !reason.isEmpty()) {
        prompts.stop(reason + "\nSoubor s platebními příkazy nebyl zapsán.", "Upozornění ...");
        return false;
    }
    ucet(kl_ucet);
    // Taken now because every payee in the loop overwrites uc_predc and uc_nucet; the "1" line
    // below likewise needs uc_kodbanky while it still holds the own bank.
    const QString own = accountNumber(uc_predc, uc_nucet);
    hodnota = "UHL1" + today.toString(u"ddMMyy") + QString(30, u' ') + "000999000000000000" + lineEnd;
    hodnota += "1 1501 " + padded(uc_soub, 3) + "000 " + padded(uc_kodbanky, 4) + lineEnd;

    // `do_banky1`: the due dates in ascending order, each with its payments in the cursor's order.
    std::map<QDate, std::vector<const PaymentOrder*>> byDate;
    // The pointers refer into rows, which must not change until the file text is complete.
    for (const PaymentOrder& payment : rows)
        byDate[payment.datum].push_back(&payment);
    for (const auto& [date, payments] : byDate) {
        // A date with 32 payments makes three groups, of 15, 15 and 2, each with its own "2" line
        // and closing "3 +".
        for (size_t start = 0; start < payments.size(); start += groupSize) {
            // The "2" line stands before the payments but carries their sum, so they are collected
            // here until the sum is known.
            QString skupina;
            Decimal sum;
            for (size_t index = start; index < std::min<size_t>(payments.size(), start + groupSize); ++index) {
                const PaymentOrder& payment = *payments[index];
                ucet(payment.ucet);
                sum += payment.castka.rounded(2);
                // Amounts are in hundredths: 1250.50 is written as 125050. Bank code and constant
                // symbol share one field without a blank, 0100 and 308 giving "01000308", which is
                // why the symbol may not exceed four digits.
                skupina += accountNumber(uc_predc, uc_nucet) + u' ' + QString::number(payment.castka.units(2)) + u' '
                           + QString::number(payment.vs) + u' ' + padded(uc_kodbanky, 4) + padded(payment.ks, 4) + u' '
                           + QString::number(payment.ss) + lineEnd;
            }
            hodnota += "2 " + own + u' ' + QString::number(sum.units(2)) + u' ' + date.toString(u"ddMMyy") + lineEnd;
            hodnota += skupina + "3 +" + lineEnd;
        }
    }
    // The QString is needed because two character literals cannot be joined with a plus.
    hodnota += QString("5 +") + lineEnd;
    return write(prompts);
}

bool DoBanky::citidirect(Prompts& prompts)
{
    if (const QString reason = refusal(); !reason.isEmpty()) {
        prompts.stop(reason + "\nSoubor s platebními příkazy nebyl zapsán.", "Upozornění ...");
        return false;
    }
    ucet(kl_ucet);
    // Saved before the loop, where ucet() replaces the own account with each payee's.
    const qint64 debit = uc_nucet;
    hodnota.clear();
    // Each tag takes two lines, its number and then its value.
    const auto tag = [this](int number, const QString& value) {
        hodnota += QString::number(number) + lineEnd + value + lineEnd;
    };
    // Payments keep the order of the cursor here, with no grouping by date. Tags 6, 7 and 12 are
    // left out when their value is 0, whereas tag 3 carries the variable symbol even then.
    for (const PaymentOrder& payment : rows) {
        ucet(payment.ucet);
        tag(0, "CZK");
        tag(1, payment.castka.toString(2));
        tag(2, payment.datum.toString(u"dd/MM/yy"));
        tag(3, QString::number(payment.vs));
        tag(4, QString::number(debit));
        if (payment.ss != 0)
            tag(6, QString::number(payment.ss));
        if (payment.vs != 0)
            tag(7, QString::number(payment.vs));
        tag(10, padded(uc_kodbanky, 4));
        tag(11, QString::number(uc_nucet));
        if (uc_predc != 0)
            tag(12, QString::number(uc_predc));
        tag(15, "PRIKAZ");
        tag(16, "11");
        tag(17, QString::number(payment.ks));
        // Closes the tags of one payment; the next starts again at 0.
        hodnota += QString("-1") + lineEnd;
    }
    // Character 26 is the end-of-file mark of DOS; it stands once, after the last payment.
    hodnota += QChar(26);
    return write(prompts);
}

} // namespace kovanta::bank
