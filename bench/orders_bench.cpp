#include "bare_query.h"
#include "big_office.h"
#include "comparison.h"
#include "driver/window_test.h"
#include "orders/rules/card/order_start.h"
#include "orders/rules/list/order_list.h"

namespace kovanta {
namespace {

/// A dispatcher at work in an office.
struct Desk
{
    explicit Desk(const Office& office) : station(office), lastOrder(context.db.max(ObjednRow::table(), "id").integer())
    {
    }

    /// Until it has been painted.
    void show(const QString& key, const FormArguments& arguments = {})
    {
        workspace.frm_reg(key, arguments);
        QCoreApplication::processEvents();
        workspace.repaint();
    }

    void clear()
    {
        for (ChildWindow* window : workspace.windows())
            window->Release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    Timed opening(const QString& name, const QString& key)
    {
        return {name, [this, key] { show(key, {.id = lastOrder}); }, [this] { clear(); }};
    }

    Timed saving(const QString& name)
    {
        const auto typeOrder = [this] {
            startCopiedOrder(order.emplace(context), lastOrder);
            order->p_mytne.append({{"castka", 100}});
        };
        return {name, [this] { EXPECT_TRUE(order->Ulozeni()); }, typeOrder};
    }

    Workstation station;
    Context& context = station.context;
    TestWorkspace workspace{context};
    const Id lastOrder;
    std::optional<Objednavka> order;
};

COMPARISON(orderList)
{
    Desk desk(bigOffice());
    const BareReader bare(bigOffice().location());
    const Query query = orderListQuery(desk.context, GeneratedOffice::lastYear);
    bench.compare(desk.opening("the list of a year's 25,000 orders on screen", "FMOBJ"),
                  {"its query through bare Qt SQL", [&] { bare.read(query); }}, 2.5);
}

COMPARISON(orderCard)
{
    Desk big(bigOffice());
    Desk small(smallOffice());
    bench.compare(big.opening("opening a card among 250,000 orders", "FMOBJ1"), small.opening("among 2,500", "FMOBJ1"),
                  1.5);
    big.clear();
    small.clear();
    bench.compare(big.saving("saving an order among 250,000"), small.saving("among 2,500"), 1.5);
}

} // namespace
} // namespace kovanta
