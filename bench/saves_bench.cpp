#include "big_office.h"
#include "desk.h"
#include "invoicing/rules/invoice_draft.h"
#include "invoicing/rules/prij_fa.h"
#include "orders/rules/card/order_start.h"

#include <QAbstractEventDispatcher>
#include <QThread>

namespace kovanta {
namespace {

/// One user's saves, each timed until the event loop is idle again, so that what the open lists do counts.
struct SavingDesk : Desk
{
    using Desk::Desk;

    Timed toIdle(const QString& name, const std::function<void()>& save, const std::function<void()>& before = {})
    {
        return {name,
                [save] {
                    save();
                    // What the lists asked for, their painting included, and what that asked for in turn; a forced
                    // repaint would also paint every row that did not change.
                    while (QThread::currentThread()->eventDispatcher()->processEvents(QEventLoop::AllEvents))
                        ;
                },
                before};
    }

    Timed copyingOrder(const QString& name)
    {
        const auto type = [this] { startCopiedOrder(order.emplace(context), lastOrder); };
        return toIdle(
            name, [this] { EXPECT_TRUE(order->Ulozeni()); }, type);
    }

    /// Back and forth between the last year and the one before.
    Timed movingOrder(const QString& name)
    {
        const auto open = [this] {
            order.emplace(context);
            EXPECT_TRUE(order->Nacti(lastOrder));
            order->datum = order->datum.addYears(order->datum.year() == GeneratedOffice::lastYear ? -1 : 1);
        };
        return toIdle(
            name, [this] { EXPECT_TRUE(order->Ulozeni()); }, open);
    }

    Timed invoicing(const QString& name, int orders)
    {
        const auto choose = [this, orders] {
            // The newest orders without an invoice, of one customer, firm and currency, as a collective invoice needs.
            const Id last = context.db.max(ObjednRow::table(), "id", where("id_fa = 0 and id < ?", below)).integer();
            const ObjednRow first = *context.db.find<ObjednRow>(last);
            chosen = {last};
            for (const ObjednRow& order :
                 context.db.select<ObjednRow>(where("id_fa = 0 and id_zakaz = ? and id_firma = ? and mena_zak = ? "
                                                    "and id < ?",
                                                    first.id_zakaz, first.id_firma, first.mena_zak, last)))
                if (chosen.size() < orders)
                    chosen << order.id;
            below = last;
        };
        const auto issue = [this, orders] {
            InvoiceDraft draft(context);
            EXPECT_TRUE(draft.startFromOrders(chosen, orders > 1) && draft.faktura.Ulozeni())
                << station.prompts.takeSaid().toStdString();
            invoice = draft.faktura.id;
        };
        return toIdle(name, issue, choose);
    }

    Timed cancelling(const QString& name)
    {
        const auto issueFirst = [this] {
            invoicing({}, 1).before();
            InvoiceDraft draft(context);
            EXPECT_TRUE(draft.startFromOrders(chosen, false) && draft.faktura.Ulozeni());
            invoice = draft.faktura.id;
            station.prompts.answers = {Answer::Yes};
        };
        return toIdle(
            name, [this] { EXPECT_TRUE(Faktura(context).Storno(invoice)); }, issueFirst);
    }

    Timed receiving(const QString& name)
    {
        const auto type = [this] {
            received.emplace(context);
            received->startNew(lastOrder);
        };
        return toIdle(
            name, [this] { EXPECT_TRUE(received->Ulozeni()); }, type);
    }

    const Id lastOrder = context.db.max(ObjednRow::table(), "id").integer();
    std::optional<Objednavka> order;
    std::optional<PrijFa> received;
    QList<Id> chosen;
    Id below = lastOrder - 1000; ///< the copies and the other desk's choices lie above
    Id invoice = 0;
};

COMPARISON(savesWithListsOpen)
{
    // A dispatcher keeps the order list and the issued archive open, and has before him the list that a save changes:
    // the order list for an order and a received invoice, the archive for an invoice and a cancellation.
    SavingDesk open(bigOffice()), bare(bigOffice());
    ChildWindow* orders = nullptr;
    ChildWindow* archive = nullptr;
    open.show([&] { return orders = open.workspace.frm_reg("FMOBJ"); });
    open.show([&] { return archive = open.workspace.frm_reg("FMFAKTURY"); });
    const QString alone = "the same with no list open";
    open.bringForward(*orders);
    bench.compare(open.copyingOrder("a copied order, with the order list in front"), bare.copyingOrder(alone), 1.5);
    bench.compare(open.movingOrder("an order moved to another year"), bare.movingOrder(alone), 1.5);
    open.bringForward(*archive);
    bench.compare(open.invoicing("an invoice, with the issued archive in front", 1), bare.invoicing(alone, 1), 1.5);
    bench.compare(open.invoicing("a collective invoice of three orders", 3), bare.invoicing(alone, 3), 1.5);
    bench.compare(open.cancelling("a cancelled invoice"), bare.cancelling(alone), 1.5);
    open.bringForward(*orders);
    bench.compare(open.receiving("a received invoice, with the order list in front"), bare.receiving(alone), 1.5);
}

} // namespace
} // namespace kovanta
