/*
 * Builds the two pages that edit an order's lists in a grid: surcharges and received invoices.
 * Each grid works directly on the order's own list and passes every cell that is left to a rule,
 * which gets the whole order. The buttons change the list through the order and then return the
 * focus to the grid.
 */
#include "orders/windows/card/list_pages.h"

#include "orders/rules/card/child_lists.h"
#include "ui/grid/grid.h"

namespace kovanta {
namespace {

/// Checked against the allowed currencies whenever it is left, by the grid's rule.
const GridColumn currencyColumn{.field = "mena", .width = 30, .cell = Cell::Editable};

} // namespace

Item SurchargesPage::content()
{
    const Columns columns{{"popis", 350, Cell::Editable},
                          {.field = "castka", .width = 90, .cell = Cell::Editable, .mask = "999,999,999.99"},
                          currencyColumn};
    // std::bind_front copies its arguments, so std::ref is needed for the rule to work on the
    // card's order and not on a copy.
    Grid& grid =
        add<Grid>("grdMytne", m_order.p_mytne, columns).onCellLeft(std::bind_front(surchargeLeft, std::ref(m_order)));
    // The row is appended first, so that there is a new row whose description can take the focus.
    const auto insert = [this, &grid] {
        m_order.p_mytne.append();
        grid.focusCell("popis");
    };
    const auto remove = [this, &grid] {
        deleteSurcharge(m_order);
        grid.focus();
    };
    // The lock is put around the buttons only; the grid stands outside it.
    return Column{
        grid,
        lockedWhenInvoiced(Line{
            button(" Vložit příplatek", "list-add", insert).hint("Vložení příplatku."),
            button(" Smazání příplatku", "list-remove", remove).hint("Smazání příplatku."),
        }),
    };
}

Item ReceivedInvoicesPage::content()
{
    // The accounts are offered through a function over the order, not as a list fixed when the
    // page is built.
    const Columns columns{
        {"export", 40, Cell::Editable, "Export"},
        {"cislo_fa", 100, Cell::Editable},
        {"dat_prij", 110, Cell::Editable},
        {"dat_zp", 130, Cell::Editable},
        {"dat_spl", 90, Cell::Editable},
        {"castka", 110, Cell::Editable},
        {"cast_uhr", 110, Cell::Editable},
        currencyColumn,
        {"kurz", 60, Cell::Editable},
        {.field = "ucet",
         .width = 250,
         .cell = Cell::Editable,
         .choices = [this] { return carriersAccounts(m_order); }},
    };
    // Whether a cell may be edited is decided by a rule that is given the user's rights, held by
    // reference. Completing the row after a cell is left needs the order itself, as with the
    // surcharges.
    Grid& grid = add<Grid>("grdPrijFa", m_order.p_prij_fa, columns)
                     .editableIf(std::bind_front(mayEditReceivedInvoice, std::cref(context().osecurity)))
                     .onCellLeft(std::bind_front(completeReceivedInvoice, std::ref(m_order)));
    const auto insert = [this, &grid] {
        addReceivedInvoice(m_order);
        grid.focusCell("cislo_fa");
    };
    const auto remove = [this, &grid] {
        deleteReceivedInvoice(m_order);
        grid.focus();
    };
    // These buttons are not wrapped in the lock that the surcharges' buttons have.
    return Column{
        grid,
        Line{
            button("  Vložení přijaté faktury", "list-add", insert).hint("Vložení nové přijaté faktury."),
            button(" Smazání přijaté faktury", "list-remove", remove).hint("Smazání přijaté faktury ze seznamu."),
        },
    };
}

} // namespace kovanta
