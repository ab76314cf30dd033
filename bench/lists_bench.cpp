#include "bare_query.h"
#include "big_office.h"
#include "desk.h"
#include "partners/rules/partner_register.h"
#include "ui/grid/search.h"

namespace kovanta {
namespace {

/// A year's orders under the first forty fields of their table.
Query fortyColumns()
{
    QStringList columns;
    for (const Field& field : ObjednRow::table().fields)
        if (columns.size() < 39 && field.name != "popis_nakl")
            columns.append(field.name);
    const int year = GeneratedOffice::lastYear;
    return Query("objedn")
        .columns(columns << "popis_nakl")
        .filter(where("datum between ? and ?", QDate(year, 1, 1), QDate(year, 12, 31)));
}

class WideList : public ChildWindow
{
public:
    explicit WideList(Workspace& workspace) : ChildWindow(workspace, "wide"), rows(db(), fortyColumns())
    {
        Columns columns;
        for (const Field& field : rows.fields())
            columns.push_back({.field = field.name, .sortable = true});
        grid = &add<Grid>("grid", rows, columns);
        setContent(Column{*grid, add<ColumnSearch>(*grid).startsOn(rows.field("popis_nakl"))});
        fillWorkspace();
    }

    Cursor rows;
    Grid* grid;
};

COMPARISON(wideGrid)
{
    Desk desk(bigOffice(), {{"WIDE", [](auto&) { return "Seznam"; },
                             [](Workspace& in, auto&) { return std::make_unique<WideList>(in); }}});
    const Driver window = desk.workspace.open("WIDE");
    auto& list = static_cast<WideList&>(window.window());
    const BareReader bare(bigOffice().location());
    const Timed floor{"its query through bare Qt SQL", [&] { bare.read(fortyColumns()); }};

    const auto sort = [&] {
        list.grid->reorder("popis_nakl");
        QCoreApplication::processEvents();
    };
    bench.compare({"sorting 25,000 rows of 40 columns in Czech", sort, [&] { list.grid->reorder("cislo"); }}, floor,
                  0.5);

    window.focus("hledani");
    bench.compare({"a keystroke of the filter", [&] { window.type("o"); }, [&] { window.press("Backspace"); }}, floor,
                  0.2);
}

COMPARISON(partners)
{
    Desk desk(bigOffice());
    const BareReader bare(bigOffice().location());
    bench.compare(desk.opening("the list of 20,000 partners on screen", "FMZAK"),
                  {"its query through bare Qt SQL", [&] { bare.read(partnerList()); }}, 2.5);
}

} // namespace
} // namespace kovanta
