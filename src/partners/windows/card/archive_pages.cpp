/*
 * Builds the two archive pages of a partner's card, his orders and his invoices. Each page keeps a
 * cursor over a query for the partner, shows it in a grid with coloured rows, and passes that grid
 * to `withPrintButton` together with its own way of printing. Only the id of the current row goes
 * to the printing.
 */
#include "partners/windows/card/archive_pages.h"

#include "invoicing/rules/faktura.h"
#include "invoicing/rules/partner_invoices.h"
#include "orders/rules/list/order_rows.h"
#include "orders/rules/list/stav_objednavky.h"
#include "orders/rules/objednavka.h"
#include "orders/rules/order_number.h"
#include "orders/rules/partner_orders.h"
#include "platform/values/mask.h"
#include "ui/grid/grid.h"
#include "ui/look.h"

namespace kovanta {
namespace {

/// The grid under a button that prints its current document.
Item withPrintButton(Builder& page, Grid& grid, const QString& name, const std::function<void(Id)>& print)
{
    // The current row is looked up when the command runs, not when the page is built. In an empty
    // list nothing is printed.
    const auto printCurrent = [&grid, print] {
        if (const auto document = grid.cursor().current())
            print(document->integer("id"));
    };
    // The key is set on the button and on the grid, so that it works from either.
    return Column{
        page.button(" Tisk", "document-print", printCurrent)
            .named(name)
            .hint("CTRL+P: Tiskové sestavy.")
            .onKey("Ctrl+P", printCurrent),
        grid.onKey("Ctrl+P", printCurrent),
    };
}

} // namespace

// The page keeps a reference to `firm`, which must outlive it. The query captures `this` to reach
// `context()`, so the page must not be moved while the cursor can still call it; `partner` is held
// by value.
PartnerOrdersPage::PartnerOrdersPage(Window& card, Id partner, const DodRow& firm)
    : Builder(card), m_firm(firm), m_orders([this, partner] { return ordersOfPartner(context(), partner); })
{
}

Item PartnerOrdersPage::content()
{
    using enum Cell;
    // `bind_front` stores its own copy of the `OrderNumbers` object, so the column's callback
    // stays valid after this method returns and one object serves all rows.
    const auto number = std::bind_front(&OrderNumbers::numberOf, OrderNumbers(db()));
    const Columns columns{
        {.field = "cislo", .width = 80, .caption = "Číslo", .mask = orderNumberMask(m_firm), .text = number},
        {"datum", 70, ReadOnly, "Datum"},
        {"popis", 120, ReadOnly, "Dispečer"},
        {.field = "zakaznik", .width = 120, .caption = "Zákazník", .sortable = true},
        {.field = "dopravce", .width = 120, .caption = "Dopravce", .sortable = true},
        {"dat_nakl", 80},
        {"stat_nakl", 30, ReadOnly, "Stát"},
        {"popis_nakl", 120},
        {"dat_vykl", 80},
        {"stat_vykl", 30, ReadOnly, "Stát"},
        {"popis_vykl", 120},
        {.field = "faktura", .width = 70, .mask = "@Z 9999999999"},
    };
    // The colour is worked out for each row from the order's state, the firm's settings and
    // `uz_datum` of the context. `m_firm` is read through `this` at that moment, not copied here.
    Grid& grid = add<Grid>("grdObjednavky", m_orders, columns).rowColour([this](const Row& order) {
        return colourOfNumber(StavObjednavky(order).archiveColour(m_firm, context().uz_datum));
    });
    return withPrintButton(*this, grid, "tiskObjednavky", [this](Id order) { Objednavka(context(), order).Tisk(); });
}

PartnerInvoicesPage::PartnerInvoicesPage(Window& card, Id partner, const DodRow& firm)
    : Builder(card), m_firm(firm), m_invoices([this, partner] { return invoicesOfPartner(context(), partner); })
{
}

Item PartnerInvoicesPage::content()
{
    // A collective or hand-made invoice has no single order: its column reads 0, not a masked run of zeros.
    const auto orderOf = [mask = orderNumberMask(m_firm)](const Row& invoice) {
        const qint64 order = invoice.integer("cislo_obj");
        return order == 0 ? QString("0") : formatNumber(order, mask);
    };
    const Columns columns{
        {"cislo", 80},
        {"vystaveno", 90},
        {"splatno", 90},
        {"zdan_pln", 90},
        {"castka", 90},
        {"mena", 50},
        {"castka_mena", 90},
        {.field = "cislo_obj", .width = 90, .caption = "Číslo objednávky", .related = true, .text = orderOf},
    };
    // `stornovano` is tested first, so an invoice with both flags gets the first colour. One with
    // neither gets an invalid `QColor`, which stands for no colour of its own.
    Grid& grid = add<Grid>("grdFaktury", m_invoices, columns).rowColour([](const Row& invoice) {
        return invoice.flag("stornovano")  ? QColor(220, 220, 0)
               : invoice.flag("je_storno") ? QColor(0, 220, 220)
                                           : QColor();
    });
    return withPrintButton(*this, grid, "tiskFaktury", [this](Id invoice) { printInvoiceCopy(context(), invoice); });
}

} // namespace kovanta
