#include "partners/windows/card/archive_pages.h"

#include "invoicing/rules/faktura.h"
#include "invoicing/rules/partner_invoices.h"
#include "orders/rules/objednavka.h"
#include "orders/rules/order_number.h"
#include "orders/rules/partner_orders.h"
#include "ui/grid/grid.h"

namespace kovanta {
namespace {

/// The grid under a button that prints its current document.
Item withPrintButton(Builder& page, Grid& grid, const QString& name, const std::function<void(Id)>& print)
{
    const auto printCurrent = [&grid, print] {
        if (const auto document = grid.cursor().current())
            print(document->integer("id"));
    };
    return Column{
        page.button(" Tisk", "document-print", printCurrent)
            .named(name)
            .hint("CTRL+P: Tiskové sestavy.")
            .onKey("Ctrl+P", printCurrent),
        grid.onKey("Ctrl+P", printCurrent),
    };
}

} // namespace

PartnerOrdersPage::PartnerOrdersPage(Window& card, Id partner, const DodRow& firm)
    : Builder(card), m_firm(firm), m_orders([this, partner] { return ordersOfPartner(context(), partner); })
{
}

Item PartnerOrdersPage::content()
{
    using enum Cell;
    const Columns columns{
        {"cislo", 80, ReadOnly, "Číslo", orderNumberMask(m_firm)},
        {"datum", 70, ReadOnly, "Datum"},
        {"popis", 120, ReadOnly, "Dispečer"},
        {"nazev_z", 120, ReadOnly, "Zákazník"},
        {"nazev1", 120, ReadOnly, "Dopravce"},
        {"dat_nakl", 80},
        {"stat_nakl", 30, ReadOnly, "Stát"},
        {"popis_nakl", 120},
        {"dat_vykl", 80},
        {"stat_vykl", 30, ReadOnly, "Stát"},
        {"popis_vykl", 120},
        {"faktura", 70},
    };
    Grid& grid = add<Grid>("grdObjednavky", m_orders, columns).rowColour([](const Row& order) {
        return order.flag("storno") ? QColor(192, 192, 0) : order.flag("po_terminu") ? QColor(255, 192, 192) : QColor();
    });
    return withPrintButton(*this, grid, "tiskObjednavky", [this](Id order) { Objednavka(context(), order).Tisk(); });
}

PartnerInvoicesPage::PartnerInvoicesPage(Window& card, Id partner, const DodRow& firm)
    : Builder(card), m_firm(firm), m_invoices([this, partner] { return invoicesOfPartner(context(), partner); })
{
}

Item PartnerInvoicesPage::content()
{
    const Columns columns{
        {"cislo", 80},       {"vystaveno", 90},
        {"splatno", 90},     {"zdan_pln", 90},
        {"castka", 90},      {"mena", 50},
        {"castka_mena", 90}, {"cislo_obj", 90, Cell::ReadOnly, "Číslo objednávky", orderNumberMask(m_firm)},
    };
    Grid& grid = add<Grid>("grdFaktury", m_invoices, columns).rowColour([](const Row& invoice) {
        return invoice.flag("stornovano")  ? QColor(220, 220, 0)
               : invoice.flag("je_storno") ? QColor(0, 220, 220)
                                           : QColor();
    });
    return withPrintButton(*this, grid, "tiskFaktury", [this](Id invoice) { printInvoiceCopy(context(), invoice); });
}

} // namespace kovanta
