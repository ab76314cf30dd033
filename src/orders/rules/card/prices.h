#pragma once

#include "orders/rules/objednavka.h"

// The amounts of an order with their currencies and rates.
namespace kovanta {

/// Where one of the three amounts lies in an order.
struct Price
{
    Decimal ObjednRow::*amount;
    QString ObjednRow::*currency;
    Decimal ObjednRow::*rate;

    bool operator==(const Price&) const = default;
};

inline constexpr Price customerPrice{&ObjednRow::cena_zak, &ObjednRow::mena_zak, &ObjednRow::kurz_zak};
inline constexpr Price carrierPrice{&ObjednRow::cena_prep, &ObjednRow::mena_prep, &ObjednRow::kurz_prep};
inline constexpr Price extraCosts{&ObjednRow::vicenakl, &ObjednRow::mena_vice, &ObjednRow::kurz_vice};

/// Fills the rate of a currency that has just been set: 1 at home, the firm's fixed rate of the euro, or, unless a rate
/// is there already, that of the order's date. A foreign currency at exactly 1 has no rate yet: that is what is left
/// of the home currency. False when the rate is still missing because the day has none.
bool dopln_kurz(Objednavka& order, const Price& price);
/// What the user is told once when the day has no rate for these currencies.
QString missingRatesMessage(const Objednavka& order, const QList<Price>& prices);

/// The user has typed a currency. One that the firm does not allow, like none, becomes the home currency, which keeps
/// the spelling of the settings however it was typed. False when the day has no rate for the new one.
bool currencyTyped(Objednavka& order, const Price& price, const QString& typed);
/// The user has passed the currency's box: an empty one takes the home currency, unless its rate is a foreign one.
void currencyLeft(Objednavka& order, const Price& price);
/// The user has passed the rate's box: a missing rate is looked up, and one that the table of rates lacks is kept
/// there.
void rateLeft(Objednavka& order, const Price& price);

/// The VAT rates to offer: those in force on the date, and the stored one when it is not among them.
QList<Decimal> vatChoices(const DodRow& firm, QDate date, const Decimal& stored);

} // namespace kovanta
