/*
 * Supplies the two related tables that the designer's tests work on, the rights under which they
 * are offered, and a helper that creates them in a database. The functions are inline, so the test
 * files that include them share one registered description of each table.
 */
#pragma once

#include "data/schema.h"
#include "data/table_registry.h"
#include "dormant/designer/access.h"

namespace kovanta::tq_forms {

/// A small schema that declares a relation: consignments, each of a firm.
inline const Table& firms()
{
    static const Table& table =
        registerTable(describeTable("t_firmy", {Field::integer("id"), Field::text("nazev", 30, "Název firmy"),
                                                Field::text("mesto", 20, "Město"), Field::date("datzal", "Založeno")}));
    return table;
}

inline const Table& consignments()
{
    // The lambda completes the description first, because the relation and the comment have to be
    // in place when the table is registered.
    static const Table& table = [] {
        Table described =
            describeTable("t_zasilky", {Field::integer("id"), Field::number("cislo", 6, 0, "Číslo"),
                                        Field::date("datum", "Datum"), Field::text("popis", 30, "Popis"),
                                        Field::number("vaha", 8, 2, "Váha"), Field::logical("hotovo", "Hotovo"),
                                        Field::integer("id_firma", "Firma"), Field::memo("poznamka", "Poznámka")});
        // This relation lets filters and views of consignments use fields such as T_FIRMY.NAZEV.
        described.relations = {{"id_firma", "t_firmy"}};
        described.comment = "Zásilky";
        return registerTable(std::move(described));
    }();
    return table;
}

inline std::vector<OfferedTable> fixtureTables()
{
    return {{"t_zasilky", Right::Orders}, {"t_firmy", Right::Partners}};
}

inline void createFixture(Database& database)
{
    for (const Table* table : {&firms(), &consignments()})
        createTable(database.connection(), *table);
}

} // namespace kovanta::tq_forms
