/*
 * Builds the list window of received invoices: a command bar, a filter bar and a grid over
 * m_archive. The filter controls are bound to the archive's own fields and then call NastavFiltr.
 * A save announced through receivedInvoiceSaved reads the list again. Columns and row colours are
 * worked out from m_settings, which is renewed after a reading.
 */
#include "invoicing/windows/fmprijfa.h"
#include "invoicing/rules/requests.h"

#include "partners/rules/own_firm.h"
#include "ui/base/popup_menu.h"

namespace kovanta {

FmPrijFa::FmPrijFa(Workspace& workspace)
    : ArchiveWindow(workspace, "fmprijfa"), m_archive(context()), m_settings(firstFirm(db()))
{
    Grid& grid = addGrid(m_archive, columns()).rowColour([this](const Row& invoice) { return colourOf(invoice); });
    setContent(Column{commandBar(), selectionBar(), grid});
    // The column set, the order number's mask and the colours follow the settings as they are at each reading.
    // Unchanged settings leave the columns alone, so that a save repaints only the rows that it changed.
    m_archive.afterReading = [this, &grid] {
        DodRow settings = firstFirm(db());
        if (settings == m_settings)
            return;
        // The new settings must be in place before columns() runs, because columns() reads
        // m_settings and would otherwise build the grid from the previous ones.
        m_settings = std::move(settings);
        grid.setColumns(columns());
    };
    on(context().events, &Events::receivedInvoiceSaved, [this] { m_archive.NactiData(); });
}

Columns FmPrijFa::columns() const
{
    using enum Cell;
    // Only vyber, uhrazeno and dat_uhr are marked Editable, so a payment can be entered in the
    // grid without opening the invoice's card.
    Columns columns{
        {"vyber", 30, Editable},
        {"uhrazeno", 40, Editable, "Uhrazeno"},
        {.field = "dat_uhr", .cell = Editable, .sortable = true},
        {.field = "cislo_fa", .sortable = true},
        {"var_symbol", 100},
        {"cislo", 60, ReadOnly, "Dopravce", "@Z 9999999999"},
        {"nazev1", 140},
        {.field = "dat_prij", .caption = "Přijato", .sortable = true},
        {.field = "dat_zp", .width = 70, .caption = "Zdaň. plnění", .sortable = true},
        {.field = "dat_spl", .width = 70, .caption = "Splatno", .sortable = true},
        {"cast_uhr", 90, ReadOnly, "Částka vč. DPH"},
        {"mena", 40},
        {"prefix_obj", 25, ReadOnly, ""},
        orderNumberColumn(m_settings, 80, "Číslo obj."),
        {"popis", 90},
        {.field = "nazev_f", .width = 90, .caption = "Firma", .sortable = false},
        {"ucet", 90},
        {"iban", 90},
        {"swift", 90},
    };
    // The variable symbol is listed with the others and taken out again when id_cr_pf is zero or
    // negative, which leaves the order of the remaining columns as written above.
    if (m_settings.id_cr_pf <= 0)
        std::erase_if(columns, [](const GridColumn& column) { return column.field == "var_symbol"; });
    return columns;
}

// The right to delete is asked once, while the bar is being built. Commands that need an invoice
// work on the archive's current row.
Item FmPrijFa::commandBar()
{
    return Line{
        command(" Nová faktura", "document-new", [this] { workspace().open(ReceivedInvoiceCard()); })
            .hint("Vložení nové přijaté faktury"),
        command(" Oprava faktury", "document-edit", [this] { correct(); }).hint("Oprava již vložené přijaté faktury."),
        command(" Smazání faktury", "edit-delete", [this] { m_archive.removeCurrent(); })
            .hint("Smazání již vložené přijaté faktury.")
            .visibleIf(context().osecurity.allows(Right::DeleteReceivedInvoice)),
        command(" Tisk", "document-print", [this] { print(); }).key("Ctrl+P"),
        orderButton(" Otevřít objednávku").hint("Otevře kartu objednávky."),
    };
}

Item FmPrijFa::selectionBar()
{
    // The filter controls share this one callback, so a change in one of them applies the view,
    // both dates and the firm together.
    const auto applyFilter = [this] { m_archive.NastavFiltr(); };
    const Options views{{"Všechny faktury", ReceivedArchive::All},
                        {"Pouze neuhrazené", ReceivedArchive::Unpaid},
                        {"Splatné v období", ReceivedArchive::DueInPeriod}};
    return Line{
        optionGroup(m_archive.view, views).named("stav").onChange(thenToGrid(applyFilter)),
        field(m_archive.ldDatum1, Field::date("ldDatum1")).calendar().onChange(thenToGrid(applyFilter)),
        text("-"),
        field(m_archive.ldDatum2, Field::date("ldDatum2")).calendar().onChange(thenToGrid(applyFilter)),
        firmFilter(m_archive.id_firma, applyFilter),
        Stretch(),
    };
}

QColor FmPrijFa::colourOf(const Row& invoice) const
{
    // Paid is tested first, so a paid invoice keeps its colour however late it was. The date test
    // is strict: an unpaid invoice due on the 10th gets colour setting 0 while uz_datum is the
    // 10th, and b_pfa_neu from the 11th.
    if (invoice.flag("uhrazeno"))
        return settingColour(m_settings.b_pfa_uhr);
    return settingColour(invoice.date("dat_spl") < context().uz_datum ? m_settings.b_pfa_neu : 0);
}

void FmPrijFa::correct()
{
    // Without a current row, as in an empty list, nothing opens. The card finds the invoice by its
    // id, and the trimmed number only goes along with it.
    if (const auto invoice = m_archive.pom_data.current())
        workspace().open(
            ReceivedInvoiceCard{.invoice = invoice->integer("id"), .number = invoice->text("cislo_fa").trimmed()});
}

void FmPrijFa::print()
{
    popupMenu({
        {"Seznam faktur", [this] { m_archive.printList(); }},
        {},
        {"Příkaz k úhradě", [this] { m_archive.printPaymentOrder(); }},
    });
}

} // namespace kovanta
