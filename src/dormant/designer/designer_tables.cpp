#include "dormant/designer/designer_tables.h"

#include "data/schema.h"
#include "data/table_registry.h"
#include "platform/sql/connection.h"

namespace kovanta::tq_forms {

const Table& filtryTable()
{
    static const Table& table = registerTable(
        describeTable("filtry", {Field::integer("id"), Field::number("vlastnik", 5), Field::text("tabulka", 30),
                                 Field::text("typ", 1), Field::text("nazev", 100), Field::memo("filtr")}),
        TableScope::OfficeData);
    return table;
}

const Table& pohledyTable()
{
    static const Table& table = registerTable(
        describeTable("pohledy", {Field::integer("id"), Field::number("vlastnik", 5), Field::text("tabulka", 30),
                                  Field::text("typ", 1), Field::text("nazev", 100), Field::memo("vyber"),
                                  Field::memo("tridit"), Field::memo("suma")}),
        TableScope::OfficeData);
    return table;
}

void ensureTable(Database& database, const Table& table)
{
    if (!database.connection().tableNames().contains(table.name))
        createTable(database.connection(), table);
}

namespace {

// Registered with the library, so that a backup, a restore and the structure repair of any program that holds the
// designer keep the saved filters and views.
[[maybe_unused]] const Table* const registeredFilters = &filtryTable();
[[maybe_unused]] const Table* const registeredViews = &pohledyTable();

} // namespace

} // namespace kovanta::tq_forms
