/*
 * Reads the own firms and works out which of a firm's two sets of VAT rates applies on a date;
 * `dat_dph_k` is the last day of the ending set.
 */
#include "partners/rules/own_firm.h"

#include "platform/text/czech.h"

namespace kovanta {

Rows ownFirms(Database& database, FirmOrder order)
{
    Query firms = Query("dod").columns({"id", "nazev1"});
    if (order == FirmOrder::ByName)
        firms.orderBy({{"nazev1"}});
    return database.fetch(firms);
}

DodRow firstFirm(Database& database)
{
    return database.first<DodRow>().value_or(withDefaults<DodRow>());
}

DodRow firmOf(Database& database, Id firm)
{
    const auto found = database.find<DodRow>(firm);
    return found ? *found : firstFirm(database);
}

bool isHomeCurrency(const DodRow& firm, const QString& currency)
{
    return sameText(currency, firm.mena);
}

bool endingVatRatesApply(const DodRow& firm, QDate date)
{
    return firm.dat_dph_k.isValid() && date <= firm.dat_dph_k;
}

std::array<Decimal, 3> vatRatesOn(const DodRow& firm, QDate date)
{
    if (endingVatRatesApply(firm, date))
        return {0, firm.dph1_k, firm.dph2_k};
    return {0, firm.dph1, firm.dph2};
}

Decimal vatRateInForce(const DodRow& firm, const Decimal& rate, QDate date)
{
    const auto inForce = vatRatesOn(firm, date);
    if (firm.dat_dph_k.isNull() || std::ranges::count(inForce, rate) > 0)
        return rate;
    // Takes the set from the other side of the change-over and keeps the position. With ending
    // rates 10 and 20 and later ones 12 and 21, a rate of 20 after the change is found at index 2
    // and becomes 21; a rate of 15 is in neither set and stays.
    const auto others = vatRatesOn(firm, firm.dat_dph_k.addDays(endingVatRatesApply(firm, date) ? 1 : 0));
    const auto other = std::ranges::find(others, rate);
    return other == others.end() ? rate : inForce[other - others.begin()];
}

} // namespace kovanta
