/*
 * Times how fast long lists open, sort and filter. Opening the partner list is compared with a
 * bare read of the same query, while sorting and typing are held to one frame's time. A timed sort
 * or keystroke goes through ListOnScreen::shown, so that repainting the grid counts too, and the
 * untimed step beside it puts the list back beforehand.
 */
#include "big_office.h"
#include "desk.h"
#include "native_query.h"
#include "partners/rules/partner_register.h"
#include "ui/grid/grid_model.h"

#include <QTableView>

namespace kovanta {
namespace {

/// What the user sees at a keystroke or a click: the list's work, and the grid painted again.
constexpr double frameMilliseconds = 16;

COMPARISON(partners)
{
    Desk desk(bigOffice());
    const NativeReader native(bigOffice().location());
    bench.compare(desk.opening("the list of 20,000 partners on screen", "FMZAK"),
                  {"its query through the engine's C interface", [&] { native.read(partnerList()); }}, 1.5);
}

struct ListOnScreen
{
    ListOnScreen(Desk& desk, const QString& key, const QString& grid)
        : window(desk.workspace.open(key)), view(window.find<QTableView>(grid)),
          cursor(*static_cast<GridModel*>(view.model())->cursor())
    {
    }

    Timed sorting(const QString& name, const QString& column)
    {
        // The column is captured by value because the Timed outlives this call. The untimed step
        // goes back to the order by id, so that the timed one has rows to rearrange.
        return {name, [this, column] { shown([&] { cursor.setOrder({{column}}); }); },
                [this] { cursor.setOrder({{"id"}}); }};
    }

    void shown(const std::function<void()>& change)
    {
        change();
        // Handles what the change queued before the grid is painted; repaint then paints at once,
        // where update would leave the painting outside the measured time.
        QCoreApplication::processEvents();
        view.viewport()->repaint();
    }

    Driver window;
    QTableView& view;
    Cursor& cursor;
};

COMPARISON(sortAndFilter)
{
    Desk desk(bigOffice());
    ListOnScreen orders(desk, "FMOBJ", "tq_grid1");
    bench.limitTime(orders.sorting("sorting 25,000 orders by the customer's name", "nazev_z"), frameMilliseconds);
    bench.limitTime(orders.sorting("sorting them by the vehicle's plate", "spz1"), frameMilliseconds);

    // The click puts the customer's name column in use, so it has to come before Ctrl+F opens the
    // filter.
    orders.window.clickCell("tq_grid1", 0, "nazev_z");
    orders.window.press("Ctrl+F");
    bench.limitTime({"a keystroke of their filter by the customer's name",
                     [&] { orders.shown([&] { orders.window.type("o"); }); },
                     [&] { orders.window.press("Backspace"); }},
                    frameMilliseconds);

    // The first keystroke folds the accents of every name; going through another column first forgets them.
    ListOnScreen partners(desk, "FMZAK", "Tq_grid1");
    partners.window.focus("hledani");
    bench.limitTime({"the first keystroke of the 20,000 partners' filter",
                     [&] { partners.shown([&] { partners.window.type("o"); }); },
                     [&] {
                         // Takes back the letter of the run before, so that the timed letter again
                         // goes into an empty field.
                         partners.window.press("Backspace");
                         partners.cursor.setSearch({"mesto"}, {});
                     }},
                    frameMilliseconds);
}

} // namespace
} // namespace kovanta
