/*
 * Shows the orders of one year in a grid and offers the commands on them. The order list holds the
 * rows and carries out filters, edits and markings, while the window builds the bars around the
 * grid and opens other windows through the workspace. Events about saved orders and invoices come
 * back here and refresh the rows concerned. The status bar's count is taken from the cursor after
 * a change of year or a menu filter, and from `storedCount` after a save.
 */
#include "orders/windows/fmobj.h"
#include "invoicing/rules/requests.h"
#include "orders/rules/requests.h"

#include "orders/rules/list/list_commands.h"
#include "orders/rules/list/stav_objednavky.h"
#include "orders/rules/order_number.h"
#include "orders/rules/order_print.h"
#include "partners/controls/partner_box.h"
#include "ui/base/popup_menu.h"
#include "ui/grid/search.h"
#include "ui/look.h"

namespace kovanta {
namespace {

Columns columnsOf(const OrderList& list)
{
    // Holds the list by reference, so the list must outlive the grid that uses these columns. In
    // the window it does, being declared before the grid and thus destroyed after it.
    const auto number = [&list](const Row& order) { return list.numbers().numberOf(order); };
    const QString money = "999,999,999.99";
    // The cells marked editable are the returned pallets, the remark, the customer's order number
    // and the mark; the window sends their edits to `OrderList::edit`.
    return {
        {"prefix", 30},
        {.field = "cislo", .width = 75, .mask = orderNumberMask(list.settings()), .text = number},
        {"datum", 70},
        {.field = "popis", .width = 120, .caption = "Dispečer", .sortable = true},
        {.field = "nazev_z", .width = 120, .caption = "Zákazník", .sortable = true},
        {.field = "nazev1", .width = 120, .caption = "Dopravce", .sortable = true},
        {"dat_nakl", 80},
        {.field = "stat_nakl", .width = 30, .caption = "Stát", .sortable = false},
        {.field = "popis_nakl", .width = 120, .sortable = true},
        {.field = "dat_vykl", .width = 80, .sortable = true},
        {.field = "stat_vykl", .width = 30, .caption = "Stát", .sortable = false},
        {"popis_vykl", 120},
        {.field = "faktura", .width = 70, .mask = "@Z 9999999999", .sortable = false},
        {.field = "vf_uhr", .width = 40, .caption = "VF uhr."},
        {.field = "prij_fa", .width = 70, .caption = "Přij. faktura"},
        {.field = "pf_uhr", .width = 40, .caption = "PF uhr."},
        {.field = "text_pal", .width = 50, .caption = "Palety"},
        {"pal_vrac", 150, Cell::Editable},
        {.field = "text_skonto", .width = 60, .caption = "Skonto"},
        {"poznamka", 150, Cell::Editable, "Poznámka"},
        {.field = "spz1", .width = 70, .caption = "SPZ"},
        {"cislo_obj", 100, Cell::Editable, "Obj. zákazníka"},
        {.field = "cena_zak", .width = 70, .caption = "Cena zák."},
        {.field = "mena_zak", .width = 30, .caption = ""},
        {.field = "cena_prep", .width = 70, .caption = "Cena dopr."},
        {.field = "mena_prep", .width = 30, .caption = ""},
        {.field = "provize", .width = 70, .mask = money},
        {"vyber", 20, Cell::Editable, "Ozn."},
    };
}

} // namespace

// Members are initialised in the order of their declaration in the class, and later ones read
// earlier ones: the grid takes the list's cursor, `m_year` the list's year, and `ldDatum2` copies
// `ldDatum1`. Moving a declaration could make one of them read a member that does not exist yet.
// The marking period starts as the single day `uz_datum`.
FmObj::FmObj(Workspace& workspace)
    : ChildWindow(workspace, "fmobj"), m_list(context()),
      m_grid(add<Grid>("tq_grid1", m_list.cursor(), columnsOf(m_list))), m_year(m_list.year()),
      ldDatum1(context().uz_datum), ldDatum2(ldDatum1)
{
    m_grid
        .rowColour([this](const Row& order) {
            // The date is read anew for each row that is coloured, not kept from the opening of
            // the window.
            return colourOfNumber(StavObjednavky(order).colour(m_list.settings(), context().uz_datum));
        })
        .onEdit(std::bind_front(&OrderList::edit, &m_list))
        .onActivate([this] { editOrder(); });
    setContent(Column{commandBar(), selectionBar(), table(), markingBar()}, StatusBar::Shown);
    startIn(m_grid);
    worksFrom(m_grid);
    fillWorkspace();
    showCount(m_list.cursor().size());

    const Events& events = context().events;
    // Giving `this` as the receiver ties the connection to the window's life, so no signal reaches
    // the list after the window is gone.
    connect(&events, &Events::orderSaved, this, [this](Id order) { run([&] { orderSaved(order); }); });
    connect(&events, &Events::receivedInvoiceSaved, this,
            [this](Id, Id order) { run([&] { m_list.aktualizujprijatoufakturu(order); }); });
    // One invoice can cover several orders, so the whole list of ids is passed on. As in
    // `orderSaved`, `restore` comes before the refresh and the count after it.
    connect(&events, &Events::invoiceSaved, this, [this](Id, const QList<Id>& orders) {
        run([&] {
            restore();
            m_list.aktualizujvydanoufakturu(orders);
            showCount(m_list.storedCount());
        });
    });
    // This handler receives no order id, so the refresh is called without one, unlike after a
    // saved order.
    on(events, &Events::invoiceCancelled, [this] { m_list.refresh_p_objedn(); });
}

Item FmObj::table()
{
    // As the grid's own hint it would take the count's place in the status bar.
    QWidget* holder = Item(m_grid).toWidget();
    holder->setToolTip("Barevně označené objednávky jsou stornované.");
    return holder;
}

Item FmObj::selectionBar()
{
    Editor& year = field(m_year, Field::number("tq_tbox1", 4, 0, "Zobrazit objednávky pro rok"))
                       .hint("CTRL+R: Změna roku zobrazených objednávek.")
                       .onLeave([this] { yearLeft(); });
    onKey("Ctrl+R", [&year] { year.focus(); });
    // The option group is bound to `m_onlyUnresolved`, and this handler turns its state into the
    // list's filter. The focus then returns to the grid, as it does after a change of year.
    const auto applyStateFilter = [this] {
        m_onlyUnresolved ? m_list.showUnresolved() : m_list.showAll();
        m_grid.focus();
    };
    return Line{
        year,
        optionGroup(m_onlyUnresolved, {{"Všechny objednávky", false}, {"Pouze nevyřešené", true}})
            .named("stav")
            .onChange(applyStateFilter),
        Stretch(),
        add<ColumnSearch>(m_grid).clickKeepsText().filtersBy(std::bind_front(&OrderList::showContaining, &m_list)),
    };
}

Item FmObj::commandBar()
{
    // Both rights are asked while the bar is built. Lacking `InvoiceOrders` leaves the button
    // visible but disabled, lacking `MarkOrderSettled` hides it.
    const Security& rights = context().osecurity;
    // An id of 0 means that there is no current order, and then nothing is sent.
    const auto mail = [this] {
        if (m_list.current() != 0)
            mailOrderToCarrier(context(), m_list.current());
    };
    return Line{
        command(" Nový", "document-new", [this] { newOrder(); })
            .hint("CTRL + N: Vložení nové objednávky.")
            .key("Ctrl+N"),
        command(" Oprava", "document-edit", [this] { editOrder(); }).hint("CTRL + O: Karta objednávky.").key("Ctrl+O"),
        command(" Storno", "edit-delete", [this] { cancelOrder(); })
            .hint("DEL: Storno / zrušení storna objednávky.")
            .key("Del"),
        command(" Tisk", "document-print", [this] { print(); }).hint("CTRL+P: Tiskové sestavy.").key("Ctrl+P"),
        command(" Odeslat mailem", "mail-send", mail).hint("Odeslání objednávky přepravy mailem na adresu dopravce."),
        command(" Fakturovat", "view-financial-list", [this] { invoice(); })
            .hint("Vystavení faktury podle aktuální objednávky.")
            .enabledIf(rights.allows(Right::InvoiceOrders)),
        command("Vložit přijatou fakturu", "document-import", [this] { enterReceivedInvoice(); }),
        command(" Filtr", "view-filter", [this] { chooseFilter(); })
            .hint("Zobrazení objednávek podle zvolené podmínky."),
        command(" Vyřešeno", "dialog-ok", [this] { toggleResolved(m_list); })
            .hint("Ruční označení objednávky jako vyřešené.")
            .visibleIf(rights.allows(Right::MarkOrderSettled)),
    };
}

// The boxes write to `m_partner`, `ldDatum1` and `ldDatum2`, and the command reads these members
// when it is pressed, so it works with what was entered last.
Item FmObj::markingBar()
{
    return Line{
        add<PartnerBox>(m_partner).label("Partner č."),
        field(ldDatum1, Field::date("ldDatum1", "Období")).calendar(),
        field(ldDatum2, Field::date("ldDatum2", "-")).calendar(),
        command(" Označit nevyfakturované objednávky", "edit-select-all",
                [this] { m_list.markUninvoiced(m_partner, ldDatum1, ldDatum2); }),
    };
}

// The action is copied into the button's handler, because the reference passed in need not last
// beyond this call.
Button& FmObj::command(const QString& caption, const QString& iconName, const Action& action)
{
    // The focus moves first, since the command may hand it on to another window.
    return button(caption, iconName, [this, action] {
        m_grid.focus();
        action();
    });
}

void FmObj::yearLeft()
{
    m_list.showYear(m_year);
    // The year is read back since the list decides what it shows: should it stay at 2023 when 1 is
    // typed, the box returns to 2023. The workspace is told this same year, which the report
    // window later prints by.
    m_year = m_list.year();
    workspace().showOrderYear(m_year);
    showCount(m_list.cursor().size());
    m_grid.focus();
}

void FmObj::orderSaved(Id order)
{
    restore();
    m_list.refresh_p_objedn(order);
    showCount(m_list.storedCount());
}

// The addition follows the number directly, so it brings its own separator: 12 orders and ", x"
// give "Počet objednávek: 12, x".
void FmObj::showCount(qint64 count, const QString& addition)
{
    rest("Počet objednávek: " + QString::number(count) + addition);
}

void FmObj::newOrder()
{
    // The source is fixed when the menu is put together, so the copy is made from the order that
    // was current then. An entirely new order uses the same request with source 0.
    const auto startFrom = [this](Id source) -> Action {
        return [this, source] { workspace().open(OrderCard{.order = source, .copy = true}); };
    };
    popupMenu({{"Nová objednávka", startFrom(0)}, {}, {"Nová objednávka zkopírováním", startFrom(m_list.current())}},
              findChild<QWidget*>("Nový"));
}

void FmObj::editOrder()
{
    // On an empty list there is no row, so no card opens. The row is also needed for the number
    // label.
    if (const auto order = m_list.cursor().current())
        workspace().open(OrderCard{.order = m_list.current(), .number = m_list.numbers().labelOf(*order)});
}

void FmObj::cancelOrder()
{
    // Without the right to delete there is only one thing to do, so it is done without a menu.
    // With it, the menu appears only if `mayCancel` agrees.
    if (!context().osecurity.allows(Right::DeleteOrder))
        return toggleCancelled(m_list);
    if (mayCancel(m_list)) {
        popupMenu({{"Storno / zrušení storna objednávky", [this] { toggleCancelled(m_list); }},
                   {},
                   {"Úplné smazání objednávky", [this] { deleteOrder(m_list); }}},
                  findChild<QWidget*>("Storno"));
    }
}

void FmObj::print()
{
    // The list's year is handed to the workspace before the report window opens, because that
    // window takes its year from there and not from this list.
    const auto overviews = [this] {
        workspace().showOrderYear(m_list.year());
        workspace().open(OrderReports());
    };
    popupMenu({{"Opis objednávky", [this] { Objednavka(context(), m_list.current()).Tisk(); }},
               {},
               {"Tisky přehledových sestav", overviews, context().osecurity.allows(Right::OrderReports)}},
              findChild<QWidget*>("Tisk"));
}

void FmObj::invoice()
{
    // An empty selection opens no card. The orders and the collective flag come from the same
    // result, so they belong together.
    if (const OrdersToInvoice wanted = ordersToInvoice(m_list); !wanted.orders.isEmpty())
        workspace().open(InvoiceCard{.orders = wanted.orders, .collective = wanted.collective});
}

void FmObj::chooseFilter()
{
    const QString lacking = "Pouze objednávky bez přijatých faktur po zadané lhůtě";
    QString addition;
    // Writes to a local variable by reference, so the chosen action must have run by the time
    // `popupMenu` returns; the count below then carries the filter's name.
    const auto showLacking = [&] {
        m_list.showLackingInvoices();
        addition = ", " + lacking;
    };
    popupMenu({{"Všechny objednávky", [this] { m_list.showAll(); }}, {}, {lacking, showLacking}},
              findChild<QWidget*>("Filtr"));
    showCount(m_list.cursor().size(), addition);
}

void FmObj::enterReceivedInvoice()
{
    // The card needs an order to belong to, so nothing opens when the list has no current one.
    if (m_list.current() != 0)
        workspace().open(ReceivedInvoiceCard{.order = m_list.current()});
}

} // namespace kovanta
