/*
 * Turns table rows into drop-down entries and settles which entry a stored id selects.
 */
#include "ui/controls/option_lists.h"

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

Options vehicleTypeOptions(Database& db)
{
    return optionsOf(db.fetch(Query("typy_voz").filter(where("not vyrazeno")).orderBy({{"poradi"}})), "popis",
                     "Bez výběru");
}

// An id that the list lacks, for instance that of a retired vehicle type, falls back to the front
// entry: 0 for vehicleTypeOptions(), whose list starts with "Bez výběru". An empty list gives 0
// too.
Id idOrFirst(const Options& options, Id wanted)
{
    if (std::ranges::find(options, Value(wanted), &Option::value) != options.end())
        return wanted;
    return options.empty() ? 0 : options.front().value.integer();
}

} // namespace kovanta
