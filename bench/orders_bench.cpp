/*
 * Times the order list against a bare read of its query, and opening and saving one order in a
 * large office against the same in a small one. OrderDesk prepares the order outside the measured
 * time.
 */
#include "big_office.h"
#include "desk.h"
#include "native_query.h"
#include "orders/rules/card/order_start.h"
#include "orders/rules/list/order_list.h"

namespace kovanta {
namespace {

struct OrderDesk : Desk
{
    using Desk::Desk;

    Timed openingCard(const QString& name)
    {
        return opening(name, [this] { return workspace.Workspace::open(OrderCard{.order = lastOrder}); });
    }

    Timed saving(const QString& name)
    {
        // Fills a fresh copy of the last order and adds a charge of 100, so that the timed part is
        // the saving alone and every run stores a new order.
        const auto typeOrder = [this] {
            startCopiedOrder(order.emplace(context), lastOrder);
            order->p_mytne.append({{"castka", 100}});
        };
        return {name, [this] { EXPECT_TRUE(order->Ulozeni()); }, typeOrder};
    }

    // Read once, after the base class has made the context, so the copies saved later do not
    // change which order is opened and copied.
    const Id lastOrder = context.db.max(ObjednRow::table(), "id").integer();
    std::optional<Objednavka> order;
};

COMPARISON(orderList)
{
    Desk desk(bigOffice());
    const NativeReader native(bigOffice().location());
    const Query query = orderListQuery(desk.context.frm_app, GeneratedOffice::lastYear);
    bench.compare(desk.opening("the list of a year's 25,000 orders on screen", "FMOBJ"),
                  {"its query through the engine's C interface", [&] { native.read(query); }}, 1.5);
}

COMPARISON(orderCard)
{
    OrderDesk big(bigOffice());
    OrderDesk small(smallOffice());
    bench.compare(big.openingCard("opening a card among 250,000 orders"), small.openingCard("among 2,500"), 1.5);
    big.clear();
    small.clear();
    bench.compare(big.saving("saving an order among 250,000"), small.saving("among 2,500"), 1.5);
}

} // namespace
} // namespace kovanta
