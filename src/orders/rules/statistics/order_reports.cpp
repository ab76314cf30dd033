/*
 * Builds the print jobs of the order reports: one journal that lists the orders singly, and
 * summaries that group them. orderReport() turns the selection into a query and reportOver() looks
 * the report up in two tables of summaries, falling back to the journal. Each builder joins and
 * fetches what its layout prints, adds computed columns or groups the rows, and sorts them. The
 * conditions' text and the firm's name are set on the finished job, whichever builder made it.
 */
#include "orders/rules/statistics/order_reports.h"

#include "orders/rules/list/order_rows.h"
#include "orders/rules/statistics/grouping.h"
#include "partners/rules/own_firm.h"

namespace kovanta {
namespace {

// Quantity times price times rate, not rounded here: 24 at 10.5 with a rate of 25 gives 6300. A
// rate of zero makes the amount zero.
Decimal customerAmount(const Row& order)
{
    return order.decimal("mno_prep") * order.decimal("cena_zak") * order.decimal("kurz_zak");
}

Decimal carrierAmount(const Row& order)
{
    return order.decimal("mno_prep") * order.decimal("cena_prep") * order.decimal("kurz_prep");
}

/// A summary by one of the parties to an order.
struct PartySummary
{
    OrderReport report;
    // The columns whose values together make a group. "spz1" or "id_dopr" among them also switches
    // parts of the report on.
    QStringList groupedBy;
    // The joined column that is copied to "popis", under which the groups are named and sorted.
    QString name;
    Decimal (*amount)(const Row&);
    QString lcDoplnek;
    QString lcPopis_Castka;
};

// The invoice series is grouped by its name, not its id, because two different groups have no
// series id: orders without an invoice, and invoices without a series. nameMissingSeries() tells
// them apart by name.
const PartySummary partySummaries[] = {
    {OrderReport::ByDispatcher, {"id_disp"}, "disp_popis", customerAmount, "DISPEČEŘI", "Od zákazníků"},
    {OrderReport::ByCustomer, {"id_zakaz"}, "zakaz_naz1", customerAmount, "ZÁKAZNÍCI", "Za přepravy"},
    {OrderReport::ByCarrier, {"id_dopr"}, "dopr_naz1", carrierAmount, "DOPRAVCI", "Za přepravy"},
    {OrderReport::ByInvoiceSeries, {"popis_rada"}, "popis_rada", customerAmount, "Číselná řada", "Od zákazníků"},
    {OrderReport::ByCarrierAndPlate, {"id_dopr", "spz1"}, "dopr_naz1", carrierAmount, "DOPRAVCI, SPZ", "Za přepravy"},
};

/// A summary of the own vehicles and drivers. Its rows are ordered by the first two of its columns.
struct FleetSummary
{
    OrderReport report;
    QString layout;
    QStringList groupedBy;
    // Each entry must have the form "source as name", since the name is cut out again to carry and
    // sort the column. At least two are needed, because the sort reads the first two.
    QStringList columns;
};

// clang-format off
const FleetSummary fleetSummaries[] = {
    {OrderReport::ByVehicle, "RVYHSPZ", {"id_typvoz"}, {"typ.popis as popis", "typ.spotreba as spotreba"}},
    {OrderReport::ByDriver, "RVYHRID", {"id_ridic"}, {"ridic.jmeno as popis", "ridic.kc_km as kc_km"}},
    {OrderReport::ByVehicleAndDriver, "RVYHSPZR", {"id_typvoz", "id_ridic"},
     {"typ.popis as popis_spz", "ridic.jmeno as popis_r", "typ.spotreba as spotreba"}},
    {OrderReport::ByDriverAndVehicle, "RVYHRIDS", {"id_ridic", "id_typvoz"},
     {"ridic.jmeno as popis_r", "typ.popis as popis_spz", "ridic.kc_km as kc_km"}},
};
// clang-format on

Field amountField(const QString& name)
{
    return Field::number(name, 17, 2);
}

// The term keeps its own copy of the field's name, so it does not depend on the argument, which
// may be a temporary.
Total sumOf(const Field& field)
{
    return {field, [name = field.name](const Row& order) { return order.decimal(name); }};
}

/// Joins in the names of the parties and the series of the order's invoice.
Query dopln_data(Query orders)
{
    // The series is reached through the invoice, so "fa" has to be joined before "rada".
    return orders.join("disp", "disp", "disp.id = objedn.id_disp")
        .join("zakaz", "dopr", "dopr.id = objedn.id_dopr")
        .join("zakaz", "zak", "zak.id = objedn.id_zakaz")
        .join("faktury", "fa", "fa.id = objedn.id_fa")
        .join("crady", "rada", "rada.id = fa.id_crada")
        .columns({"disp.popis as disp_popis", "dopr.nazev1 as dopr_naz1", "zak.nazev1 as zakaz_naz1"})
        .columns({"fa.id_crada", "rada.popis as popis_rada"});
}

// Expects the columns that dopln_data() adds, and "id_fa" as well. With no series id, an order
// whose id_fa is 0 is named as not invoiced, and one whose id_fa is 12 as belonging to the
// standard series.
void nameMissingSeries(Rows& orders)
{
    for (const Row order : orders) {
        // The leading blank makes the orders without an invoice come first.
        if (order.integer("id_crada") == 0)
            orders.set(order.index(), "popis_rada",
                       order.integer("id_fa") == 0 ? " Nevyfakturováno" : "Standardní řada");
    }
}

// The journal keeps one row per order. Amounts and the number's label are computed after the
// fetch, from the columns that "*" brings in.
PrintJob denik(Database& db, Query selected)
{
    Rows orders =
        db.fetch(dopln_data(selected.columns({"*"}))
                     .join("staty", "nakl", "nakl.id = objedn.id_stat_n")
                     .join("staty", "vykl", "vykl.id = objedn.id_stat_v")
                     .columns({"dopr.nazev2 as dopr_naz2", "dopr.ulice as dopr_uli", "dopr.mesto as dopr_mes"})
                     .columns({"zak.nazev2 as zakaz_naz2", "zak.ulice as zakaz_uli", "zak.mesto as zakaz_mes"})
                     .computed(Field::text("dopr_psc", 6), "substr(dopr.psc, 1, 6)")
                     .computed(Field::text("zakaz_psc", 6), "substr(zak.psc, 1, 6)")
                     .columns({"nakl.popis as nakl_stat", "nakl.ozn as nakl_ozn", "vykl.popis as vykl_stat",
                               "vykl.ozn as vykl_ozn"}));
    orders.addColumn(amountField("kc_zak"), customerAmount);
    orders.addColumn(amountField("kc_prep"), carrierAmount);
    orders.addColumn(Field::text("cislo_text", 15), std::bind_front(&OrderNumbers::labelOf, OrderNumbers(db)));

    // The sum is zero when no order has a series. Ids of 0, 0 and 7 add up to 7, so the whole
    // journal is then arranged by series, including the orders that have none.
    const bool bySeries = !orders.sum("id_crada").isZero();
    orders.addColumn(Field::logical("dle_rad"), [&](const Row&) { return bySeries; });
    if (bySeries) {
        nameMissingSeries(orders);
        orders = orders.sorted({{"popis_rada"}, {"datum"}, {"cislo"}});
    }
    return {"REPORTS\\RDENIK", {std::move(orders)}};
}

// Takes the query by value, as it adds its own columns to it. The missing series must be named
// before "popis" is copied and the rows are grouped, or those orders would lack a name to be
// grouped under.
PrintJob vyhodnoceni(Database& db, Query selected, const PartySummary& summary)
{
    selected.columns({"id_disp", "id_zakaz", "id_dopr", "id_fa", "spz1", "mno_prep", "cena_zak", "kurz_zak"})
        .columns({"cena_prep", "kurz_prep", "obch_prov", "provize", "km"});
    Rows orders = db.fetch(dopln_data(selected));
    nameMissingSeries(orders);
    orders.addColumn(Field::text("popis", 50), [&](const Row& order) { return order.value(summary.name); });

    const bool byPlate = summary.groupedBy.contains("spz1");
    // The count is a sum of ones over the group's rows. The plate is carried only where it is a
    // key, since otherwise the orders of one group may differ in it.
    Rows groups = grouped(orders, summary.groupedBy, byPlate ? QStringList{"popis", "spz1"} : QStringList{"popis"},
                          {{Field::integer("pocet"), [](const Row&) { return Decimal(1); }},
                           {amountField("castka"), summary.amount},
                           sumOf(amountField("obch_prov")),
                           sumOf(amountField("provize")),
                           sumOf(Field::number("km", 15))});
    // Without plates the column is still added, with no function to fill it, because the sort
    // below names it in every case.
    if (!byPlate)
        groups.addColumn(orders.field("spz1"));

    // The parties with the most orders come first; equal counts are ordered by name, then by
    // plate.
    PrintJob job{"REPORTS\\RVYH", {groups.sorted({{"pocet", Qt::DescendingOrder}, {"popis"}, {"spz1"}})}};
    job.data.set("lcDoplnek", summary.lcDoplnek);
    job.data.set("lcPopis_Castka", summary.lcPopis_Castka);
    // True for both carrier summaries, with and without the plate.
    job.data.set("llKm", summary.groupedBy.contains("id_dopr"));
    job.data.set("llSpz", byPlate);
    return job;
}

// The fleet summaries differ in layout, keys and described columns, but share their totals. Keys
// and described columns are both fetched and carried, so the sort can use either.
PrintJob vyhodnoceni(Database& db, Query selected, const FleetSummary& summary)
{
    const Rows orders = db.fetch(selected.join("typy_voz", "typ", "typ.id = objedn.id_typvoz")
                                     .join("ridici", "ridic", "ridic.id = objedn.id_ridic")
                                     .columns({"cena_zak", "kurz_zak", "provize", "cena_myto", "kurz_myto", "km"})
                                     .columns(summary.groupedBy + summary.columns));
    QStringList described;
    // "typ.popis as popis" gives "popis", the name that the fetched column bears.
    for (const QString& column : summary.columns)
        described << column.section(" as ", 1);

    const auto invoiced = [](const Row& order) { return order.decimal("cena_zak") * order.decimal("kurz_zak"); };
    // A toll without a rate counts as it stands: 500 with a rate of 0 stays 500, while 500 with a
    // rate of 25 becomes 12500.
    const auto toll = [](const Row& order) {
        const Decimal rate = order.decimal("kurz_myto");
        return order.decimal("cena_myto") * (rate.isZero() ? Decimal(1) : rate);
    };
    const Rows groups = grouped(orders, summary.groupedBy, summary.groupedBy + described,
                                {{amountField("fakturace"), invoiced},
                                 sumOf(amountField("provize")),
                                 {amountField("myto"), toll},
                                 sumOf(Field::number("km", 15))});
    // The first key's id stands between the two descriptions, so that two vehicles or drivers with
    // the same description do not get their rows mixed.
    return {"REPORTS\\" + summary.layout, {groups.sorted({{described[0]}, {summary.groupedBy[0]}, {described[1]}})}};
}

// A report found in neither table becomes the journal, so a new summary has to be entered in one
// of them.
PrintJob reportOver(Database& db, const Query& selected, OrderReport report)
{
    if (const auto* party = std::ranges::find(partySummaries, report, &PartySummary::report);
        party != std::end(partySummaries))
        return vyhodnoceni(db, selected, *party);
    if (const auto* fleet = std::ranges::find(fleetSummaries, report, &FleetSummary::report);
        fleet != std::end(fleetSummaries))
        return vyhodnoceni(db, selected, *fleet);
    return denik(db, selected);
}

} // namespace

PrintJob orderReport(const OrderReportsUses& uses, OrderReport report, const OrderSelection& selection, int listsYear)
{
    const int year = listsYear != 0 ? listsYear : uses.uz_datum.year();
    // The filters add up: the user's selection, no cancelled orders, and only the dispatchers
    // whose orders the user may see.
    const Query selected = Query("objedn")
                               .filter(selection.vrat_podminku(year) && where("not objedn.storno"))
                               .filter(uses.frm_app.whereDispatcherVisible("objedn.id_disp"));
    PrintJob job = reportOver(uses.db, selected, report);
    // Uses the same year as the filter above, so that the printed months match the selected ones.
    job.data.set("lcPopis_Podminky", selection.Popis_podminky(year));
    if (selection.firm != 0)
        job.data.set("firma", firmOf(uses.db, selection.firm).nazev1);
    return job;
}

} // namespace kovanta
