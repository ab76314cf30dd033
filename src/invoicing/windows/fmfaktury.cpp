/*
 * Shows the archive of issued invoices in a grid, with a bar of commands and a bar of filters. The
 * commands act on the current invoice through `m_archive` or open another window. A saved or
 * cancelled invoice makes the archive read its list again, after which the firm's settings are
 * compared with `m_settings`, the copy that headings, mask and row colours are taken from.
 */
#include "invoicing/windows/fmfaktury.h"
#include "invoicing/rules/requests.h"

#include "invoicing/rules/export/invoice_export.h"
#include "invoicing/rules/faktura.h"
#include "orders/rules/order_number.h"
#include "ui/base/popup_menu.h"
#include "ui/grid/search.h"

namespace kovanta {

FmFaktury::FmFaktury(Workspace& workspace)
    : ArchiveWindow(workspace, "fmfaktury"), m_archive(context()), m_settings(m_archive.firm())
{
    // The grid comes first because both bars need it: their actions return the focus to it. The
    // colour function reads `m_settings` at each call, so later settings apply without setting it
    // again.
    Grid& grid = addGrid(m_archive, columns()).rowColour([this](const Row& invoice) { return colourOf(invoice); });
    setContent(Column{commandBar(), selectionBar(grid), grid});
    onKey("Ctrl+F", [this] { prompts().inform("Není aktivní mřížka pro vyhledávání.", "Upozornění ... "); });
    // The settings of the invoice that is current once the list is read decide its heading, mask and colours.
    // Unchanged settings leave the columns alone, so that a save repaints only the rows that it changed.
    m_archive.afterReading = [this, &grid] {
        DodRow settings = m_archive.firm();
        if (settings == m_settings)
            return;
        // Assigned before the columns are rebuilt, because `columns` reads the new currency and
        // mask from this member.
        m_settings = std::move(settings);
        grid.setColumns(columns());
    };
    const auto reload = [this] { m_archive.NactiData(); };
    on(context().events, &Events::invoiceSaved, reload);
    on(context().events, &Events::invoiceCancelled, reload);
}

// Depends on the user's rights and on `m_settings`, so it is called again when the settings
// change. With the home currency "CZK" the heading of `castka_kc` is "Částka v CZK". The `export`
// tick can be edited only with the right to undo an export.
Columns FmFaktury::columns() const
{
    using enum Cell;
    return {
        {"vyber", 40, Editable},
        {"export", 40, allows(Right::UndoExport) ? Editable : ReadOnly, "Export"},
        {"uhrazeno", 50, Editable, "Uhrazeno"},
        {"dat_uhr", 80, Editable},
        {"cislo", 80},
        {"vystaveno", 90},
        {"splatno", 90},
        {"zdan_pln", 90},
        {"cislo_z", 90},
        {"nazev1_z", 150},
        {"mesto_z", 150},
        {"castka", 80},
        {"mena", 50},
        {"castka_kc", 80, ReadOnly, "Částka v " + m_settings.mena.trimmed()},
        {.field = "cislo_obj",
         .width = 90,
         .caption = "Číslo objednávky",
         .mask = orderNumberMask(m_settings),
         .sortable = false},
        {"cislo_objz", 140, ReadOnly, "Číslo obj. zákazníka"},
        {"castka_uhr", 80},
        {.field = "nazev_dod", .width = 110, .caption = "Firma", .sortable = false},
    };
}

// The rights are passed as plain values, so they are settled once, when the bar is built. The
// order button differs: it follows the current invoice and is disabled for one without an order.
Item FmFaktury::commandBar()
{
    const auto startManual = [this] { workspace().open(InvoiceCard{.manual = true}); };
    return Line{
        command(" Nová faktura", "document-new", startManual)
            .hint("Vložení nové ruční faktury bez napojení na objednávku.")
            .enabledIf(allows(Right::EditInvoice)),
        command(" Oprava faktury", "document-edit", [this] { correct(); })
            .hint("Oprava již uložené faktury.")
            .enabledIf(allows(Right::EditInvoice)),
        command(" Storno faktury", "edit-delete", [this] { m_archive.cancel(); })
            .hint("Stornování faktury.")
            .enabledIf(allows(Right::CancelInvoice)),
        command(" Tisk", "document-print", [this] { print(); })
            .hint("CTRL + P: Tiskové sestavy.")
            .key("Ctrl+P")
            .enabledIf(allows(Right::InvoiceReports)),
        command(" Export", "document-export", [this] { exportInvoices(); })
            .hint("Export faktur do účetnictví.")
            .enabledIf(allows(Right::ExportInvoices)),
        orderButton(" Objednávka").hint("Otevření formuláře objednávky přepravy."),
        command(" Odeslat mailem", "mail-send", [this] { m_archive.mailToCustomer(); })
            .named("mailZakaznikovi")
            .hint("Odeslání faktury mailem zákazníkovi."),
        Stretch(),
        text("Pro účetní"),
        command(" Odeslat mailem", "mail-send", [this] { m_archive.mailToAccountant(); })
            .named("mailUcetni")
            .hint("Odeslání faktury mailem na adresu účtárny."),
    };
}

// Both filters are bound to members of the archive itself, so one action without arguments serves
// them both. `thenToGrid` applies it and then gives the focus back to the list.
Item FmFaktury::selectionBar(Grid& grid)
{
    const auto applyFilter = [this] { m_archive.NastavFiltr(); };
    return Line{
        optionGroup(m_archive.onlyUnpaid, {{"Všechny faktury", false}, {"Pouze neuhrazené", true}})
            .named("stav")
            .onChange(thenToGrid(applyFilter)),
        firmFilter(m_archive.id_firma, applyFilter),
        Stretch(),
        add<ColumnSearch>(grid).seeks().hidesAfterUse(),
    };
}

// The first flag that is set decides: an invoice both `stornovano` and `uhrazeno` gets `b_fa_st`,
// not the colour for paid ones. With no flag set, 0 leaves the row without a colour of its own.
QColor FmFaktury::colourOf(const Row& invoice) const
{
    return settingColour(invoice.flag("stornovano")  ? m_settings.b_fa_st
                         : invoice.flag("je_storno") ? m_settings.b_fa_dbr
                         : invoice.flag("uhrazeno")  ? m_settings.b_fa_uhr
                                                     : 0);
}

void FmFaktury::correct()
{
    // The archive decides first whether the current invoice may be corrected; if not, no window
    // opens.
    if (m_archive.mayCorrect())
        workspace().open(InvoiceCard{.invoice = m_archive.current("id")});
}

void FmFaktury::exportInvoices()
{
    // The export is set up with the settings of the archive's current firm, which also determine
    // the list of programs.
    InvoiceExport exports(context(), m_archive.firm());
    const QList<qint64> programs = exports.programs();
    const auto entry = [&](int slot) {
        return MenuEntry{"Export faktur - " + VratPopisExport(programs[slot]), [&exports, slot] { exports.run(slot); }};
    };
    // A single program leaves nothing to choose, so it runs at once. Otherwise the menu offers
    // slots 0 and 1 with an empty entry between them.
    if (programs.size() == 1)
        exports.run(0);
    else
        popupMenu({entry(0), {}, entry(1)});
}

void FmFaktury::print()
{
    popupMenu({
        {"Opis faktury", [this] { m_archive.printCopy(); }},
        {},
        {"Tisky soupisu faktur", [this] { m_archive.printList(); }},
        {},
        {"Tisky přehledových sestav", [this] { workspace().open(InvoiceReports()); }},
    });
}

} // namespace kovanta
