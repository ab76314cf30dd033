/*
 * Keeps the currency and rate of an order's amounts in step, reaching the fields through the
 * member pointers of a Price. Lookups go through dopln_kurz, which tries the firm's fixed rates
 * first and then the stored rate of the order's date. The handlers of the card's boxes change the
 * order in place and recompute the commission when a rate may have moved. A rate of zero means
 * missing, and its amount then counts as nothing in the commission.
 */
#include "orders/rules/card/prices.h"

#include "partners/rules/own_firm.h"
#include "platform/text/czech.h"
#include "platform/values/dates.h"
#include "services/rates/rates.h"

namespace kovanta {
namespace {

std::optional<Decimal> fixedRate(const DodRow& firm, const QString& currency)
{
    const bool fixedEuro = !firm.kurz_e.isZero();
    // The home test comes first. With kurz_e at 25, "Kč" gives 1 and "EUR" or "€" gives 25,
    // whatever the date.
    if (isHomeCurrency(firm, currency) || (fixedEuro && sameText(currency, "Kč")))
        return 1;
    if (fixedEuro && (sameText(currency, "EUR") || sameText(currency, "€")))
        return firm.kurz_e;
    return std::nullopt;
}

void fillMissingRate(Objednavka& order, const Price& price)
{
    if ((order.*price.rate).isZero()) {
        // A rate that stays zero leaves the commission as it was, so it is recomputed only after a
        // find.
        dopln_kurz(order, price);
        if (!(order.*price.rate).isZero())
            order.VypocetProvize();
    }
}

} // namespace

bool dopln_kurz(Objednavka& order, const Price& price)
{
    Decimal& rate = order.*price.rate;
    const QString& currency = order.*price.currency;
    if (const auto fixed = fixedRate(order.firm(), currency))
        rate = *fixed;
    else if (rate.isZero() || rate == 1)
        rate = storedRate(order.uses().db, order.datum, currency).value_or(0);
    // Without a currency or a valid date there is nothing to ask the user for, so this counts as
    // success.
    return !rate.isZero() || currency.trimmed().isEmpty() || !order.datum.isValid();
}

QString missingRatesMessage(const Objednavka& order, const QList<Price>& prices)
{
    QStringList currencies;
    for (const Price& price : prices) {
        if (const QString currency = (order.*price.currency).trimmed(); !currencies.contains(currency))
            currencies.append(currency);
    }
    return QString("Ke dni %1 není znám kurz %2 %3. Zadejte jej, prosím.")
        .arg(dateText(order.datum), currencies.size() == 1 ? "měny" : "měn", currencies.join(", "));
}

bool currencyTyped(Objednavka& order, const Price& price, const QString& typed)
{
    const DodRow& firm = order.firm();
    const QString allowed = order.uses().frm_app.kontrola_povolenych_men(firm, typed.trimmed());
    // The box types in capitals; the home currency keeps the spelling of the settings, in which an empty box takes it
    // and in which the invoices written by hand carry it.
    const bool home = allowed.isEmpty() || isHomeCurrency(firm, allowed);
    const QString before = std::exchange(order.*price.currency, home ? firm.mena.trimmed() : allowed);
    bool found = true;
    if (!sameText(before, order.*price.currency)) {
        // Without this, dopln_kurz would keep the rate of the previous currency.
        if (firm.fa_cnb)
            order.*price.rate = 0;
        found = dopln_kurz(order, price);
    }
    order.VypocetProvize();
    return found;
}

void currencyLeft(Objednavka& order, const Price& price)
{
    const Decimal& rate = order.*price.rate;
    if ((order.*price.currency).trimmed().isEmpty() && (rate.isZero() || rate == 1)) {
        order.*price.currency = order.firm().mena.trimmed();
        // The currency is the home one by now, so a zero rate becomes 1.
        fillMissingRate(order, price);
    }
}

void rateLeft(Objednavka& order, const Price& price)
{
    if ((order.*price.currency).trimmed().isEmpty() || order.datum.isNull())
        return;
    fillMissingRate(order, price);
    // A foreign currency at 1 is what is left of the home one; in the table it would misprice that day's documents.
    if (order.*price.rate == 1 && !isHomeCurrency(order.firm(), order.*price.currency))
        return;
    rememberRate(order.uses().db, order.uses().tq, order.datum, order.*price.currency, order.*price.rate);
}

QList<Decimal> vatChoices(const DodRow& firm, QDate date, const Decimal& stored)
{
    QList<Decimal> choices;
    for (const Decimal& rate : vatRatesOn(firm, date)) {
        if (!choices.contains(rate))
            choices.append(rate);
    }
    // Added last, so that a rate no longer in force can still be shown as the order's own.
    if (!choices.contains(stored))
        choices.append(stored);
    return choices;
}

} // namespace kovanta
