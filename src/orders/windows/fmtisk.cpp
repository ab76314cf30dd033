/*
 * Offers the order reports with their conditions and prints the chosen one. The controls write
 * straight into `m_report` and `m_selection`, and the print action reads both when it is pressed,
 * so there is no separate step that collects the entries.
 */
#include "orders/windows/fmtisk.h"

#include "partners/controls/firm_options.h"
#include "ui/controls/interval.h"

namespace kovanta {
namespace {

Options reportOptions()
{
    const std::pair<const char*, OrderReport> reports[] = {
        {"Deník přeprav", OrderReport::Journal},
        {"Vyhodnocení přeprav dle dispečera", OrderReport::ByDispatcher},
        {"Vyhodnocení přeprav dle zákazníka", OrderReport::ByCustomer},
        {"Vyhodnocení přeprav dle dopravce", OrderReport::ByCarrier},
        {"Vyhodnocení dle číselných řad faktur", OrderReport::ByInvoiceSeries},
        {"Vyhodnocení přeprav dle dopravce a SPZ", OrderReport::ByCarrierAndPlate},
        {"Vyhodnocení dle SPZ", OrderReport::ByVehicle},
        {"Vyhodnocení dle řidiče", OrderReport::ByDriver},
        {"Vyhodnocení dle SPZ, řidiče", OrderReport::ByVehicleAndDriver},
        {"Vyhodnocení dle řidiče, SPZ", OrderReport::ByDriverAndVehicle},
    };
    // The options carry the enum as a number, which the option group stores in `m_report`; the
    // print action casts it back.
    Options options;
    for (const auto& [text, report] : reports)
        options.push_back({text, static_cast<int>(report)});
    return options;
}

} // namespace

FmTisk::FmTisk(Workspace& workspace) : ChildWindow(workspace, "fmtisk"), m_selection(context().uz_datum)
{
    // The order list may have turned to another year since this window opened.
    const auto print = [this] {
        // The year is asked from the workspace at each print, where the order list puts it
        // whenever its year box is left.
        context().tq.tiskw(orderReport(context(), OrderReport(m_report), m_selection, this->workspace().orderYear()));
    };
    setContent(Column{
        Line{
            Group{"Sestava", optionGroup(m_report, reportOptions(), Qt::Vertical).named("sestava")},
            Group{
                "Podmínky",
                Column{
                    period(m_selection.nakl, "nakl", "Datum nakládky", "Měsíc nakládky"),
                    period(m_selection.vykl, "vykl", "Datum vykládky", "Měsíc vykládky"),
                    period(m_selection.vyst, "vyst", "Datum vystavení", "Měsíc vystavení"),
                    choice(m_selection.firm, firmOptions(db(), FirmOrder::Stored, true)).named("firma").label("Firma"),
                }},
        },
        Line{Stretch(), button(" Tisk", "document-print", print).key("Ctrl+P")},
    });
}

// `filter` must be a part of `m_selection`, since the controls keep working on it after this call.
// Dates and months have separate switches, `byDate` and `byMonth`. The name is a suffix for both
// controls: "nakl" gives "dat_nakl" and "mes_nakl".
Item FmTisk::period(PeriodFilter& filter, const QString& name, const QString& dateCaption, const QString& monthCaption)
{
    return Column{
        add<Interval>(filter.byDate, filter.fromDate, filter.toDate).named("dat_" + name).label(dateCaption),
        add<Interval>(filter.byMonth, filter.fromMonth, filter.toMonth, 2).named("mes_" + name).label(monthCaption),
    };
}

} // namespace kovanta
