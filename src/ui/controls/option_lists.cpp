#include "ui/controls/option_lists.h"

#include "partners/rules/look_ups.h"

namespace kovanta {

Options optionsOf(const Rows& rows, const QString& textColumn)
{
    Options options;
    for (const Row row : rows)
        options.push_back({row.text(textColumn).trimmed(), row.value("id")});
    return options;
}

Options optionsOf(const Rows& rows, const QString& textColumn, const QString& none)
{
    Options options = optionsOf(rows, textColumn);
    options.insert(options.begin(), {{none, 0}, Option::separator()});
    return options;
}

Options firmOptions(Database& db, bool withAll)
{
    const Rows firms = db.fetch(Query("dod").columns({"id", "nazev1"}).orderBy({{"nazev1"}}));
    return withAll ? optionsOf(firms, "nazev1", "Všechny firmy") : optionsOf(firms, "nazev1");
}

Options vehicleTypeOptions(Database& db)
{
    return optionsOf(db.fetch(Query("typy_voz").filter(where("not vyrazeno")).orderBy({{"poradi"}})), "popis",
                     "Bez výběru");
}

Options seriesOptions(Database& db, bool forInvoices, const DodRow& firm)
{
    const Options series = optionsOf(offeredSeries(db, forInvoices, firm), "popis");
    return series.empty() ? Options{{"Číselná řada nebyla nalezena", 0}} : series;
}

Id idOrFirst(const Options& options, Id wanted)
{
    if (std::ranges::find(options, Value(wanted), &Option::value) != options.end())
        return wanted;
    return options.empty() ? 0 : options.front().value.integer();
}

} // namespace kovanta
