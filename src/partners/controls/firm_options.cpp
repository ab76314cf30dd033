/*
 * Turns the rows of own firms and number series into drop-down options captioned by `nazev1` or
 * `popis`; the series list always holds an entry, if only the placeholder.
 */
#include "partners/controls/firm_options.h"

#include "partners/rules/look_ups.h"

namespace kovanta {

Options firmOptions(Database& db, FirmOrder order, bool withAll)
{
    const Rows firms = ownFirms(db, order);
    return withAll ? optionsOf(firms, "nazev1", "Všechny firmy") : optionsOf(firms, "nazev1");
}

Options seriesOptions(Database& db, bool forInvoices, const DodRow& firm)
{
    const Options series = optionsOf(offeredSeries(db, forInvoices, firm), "popis");
    return series.empty() ? Options{{"Číselná řada nebyla nalezena", 0}} : series;
}

} // namespace kovanta
