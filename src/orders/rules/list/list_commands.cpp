/*
 * Carries out the order list's commands on stored orders, not on the rows shown. A command first
 * remembers the row's id and label, then reads the stored order and tests it against a Guard.
 * Changes go through change(), which asks the user and tests the guard again before it writes. A
 * refusal reloads the list, so that the user sees the state that caused it. Choosing orders for an
 * invoice uses the same first test but writes nothing.
 */
#include "orders/rules/list/list_commands.h"

#include "orders/rules/list/stav_objednavky.h"
#include "platform/text/czech.h"

namespace kovanta {
namespace {

// Exists asks only that the order is still stored. The other two also refuse an invoiced order and
// differ in the wording of the refusal.
enum class Guard { Exists, MayCancel, MayInvoice };

/// An order as a command remembers it while the list's rows come and go.
struct Listed
{
    // Copied out of the row, because a reload may drop the row while a message still needs the
    // label.
    Listed(const OrderList& list, const Row& row) : id(row.integer("id")), label(list.numbers().labelOf(row)) {}

    Id id;
    QString label;
};

QString refusalOf(const std::optional<ObjednRow>& stored, const Listed& order, Guard guard)
{
    if (!stored)
        return "Objednávka č. " + order.label + " nebyla nalezena v seznamu objednávek.";
    if (guard == Guard::Exists || stored->id_fa == 0)
        return {};
    return "Na objednávku č. " + order.label
           + (guard == Guard::MayInvoice ? " již byla vystavena faktura."
                                         : " již byla vystavena faktura. Není proto možné objednávku stornovat.");
}

/// The list may have misled the user, so it catches up as well.
void refuse(OrderList& list, const QString& refusal)
{
    list.reload();
    list.uses().prompts.inform(refusal);
}

std::optional<ObjednRow> storedIfAllowed(OrderList& list, const Listed& order, Guard guard)
{
    const auto stored = list.uses().db.find<ObjednRow>(order.id);
    const QString refusal = refusalOf(stored, order, guard);
    if (refusal.isEmpty())
        return stored;
    refuse(list, refusal);
    return std::nullopt;
}

/// Asks, and makes the change when the guard still holds inside its transaction.
bool change(OrderList& list, const Listed& order, Guard guard, const QString& question,
            const std::function<void(Database&)>& write)
{
    const auto& context = list.uses();
    if (!context.prompts.confirm(question))
        return false;
    const auto writeIfAllowed = [&] {
        // The order is read again here, since another user may have invoiced or deleted it while
        // the question was open. A refusal text means that nothing was written.
        const QString refusal = refusalOf(context.db.find<ObjednRow>(order.id), order, guard);
        if (refusal.isEmpty())
            write(context.db);
        return refusal;
    };
    if (context.tq.save({"objedn"}, writeIfAllowed, &Prompts::inform))
        return true;
    list.reload();
    return false;
}

/// `question` is told the order's label and whether the flag is set now.
void toggle(OrderList& list, const QString& flag, Guard guard,
            const std::function<QString(const QString&, bool)>& question)
{
    // Must come before the cursor's current row is dereferenced below, as there may be none.
    if (list.current() == 0)
        return;
    const Listed order(list, *list.cursor().current());
    const auto stored = storedIfAllowed(list, order, guard);
    if (!stored)
        return;
    // Taken from the stored order, so a stale row cannot turn the flag the wrong way.
    const bool isSet = RecordView(*stored).value(flag).flag();
    const auto write = [&](Database& db) { db.update<ObjednRow>(order.id, {{flag, !isSet}}); };
    // The row is sought by id, not by its old position. If the list no longer shows it, the stored
    // change stands and there is no cell to update.
    if (change(list, order, guard, question(order.label, isSet), write) && list.cursor().seek("id", order.id))
        list.cursor().show(list.cursor().position(), flag, !isSet);
}

std::vector<Listed> markedWithoutInvoice(OrderList& list)
{
    std::vector<Listed> marked;
    for (int position = 0; position < list.cursor().size(); ++position) {
        if (const Row row = list.cursor()[position]; row.flag("vyber") && !StavObjednavky(row).invoiced())
            marked.emplace_back(list, row);
    }
    // Ids stand for age here. The order with the lowest id also becomes the one that the others
    // are compared with.
    std::ranges::sort(marked, {}, &Listed::id);
    return marked;
}

bool fitOneInvoice(const ObjednRow& one, const ObjednRow& other)
{
    return one.id_zakaz == other.id_zakaz && one.id_firma == other.id_firma && sameText(one.mena_zak, other.mena_zak);
}

} // namespace

bool mayCancel(OrderList& list)
{
    return list.current() != 0 && storedIfAllowed(list, {list, *list.cursor().current()}, Guard::MayCancel);
}

void toggleCancelled(OrderList& list)
{
    toggle(list, "storno", Guard::MayCancel, [](const QString& label, bool cancelled) -> QString {
        return (cancelled ? "Opravdu chcete zrušit stornování objednávky č. "
                          : "Opravdu chcete stornovat objednávku č. ")
               + label + "?";
    });
}

void deleteOrder(OrderList& list)
{
    if (!mayCancel(list))
        return;
    const Listed order(list, *list.cursor().current());
    const auto remove = [&](Database& db) { db.remove<ObjednRow>(order.id); };
    // The guard is the one for cancelling, so an invoiced order cannot be deleted either. The
    // reload takes the deleted row out of the list.
    if (change(list, order, Guard::MayCancel, "Opravdu chcete objednávku č. " + order.label + " úplně smazat?", remove))
        list.reload();
}

void toggleResolved(OrderList& list)
{
    toggle(list, "ruc_vyres", Guard::Exists, [](const QString&, bool resolved) {
        return resolved ? "Opravdu chcete zrušit ručně označenou objednávku jako vyřešenou?"
                        : "Opravdu chcete ručně označit objednávku jako vyřešenou?";
    });
}

OrdersToInvoice ordersToInvoice(OrderList& list)
{
    std::vector<Listed> wanted = markedWithoutInvoice(list);
    // Set before the current row is added as a fallback: one marked order is already collective,
    // an unmarked current row is not.
    OrdersToInvoice result{.collective = !wanted.empty()};
    if (wanted.empty() && list.current() != 0)
        wanted.emplace_back(list, *list.cursor().current());

    std::optional<ObjednRow> first;
    for (const Listed& order : wanted) {
        const auto stored = storedIfAllowed(list, order, Guard::MayInvoice);
        // One refused order empties the whole result, even if earlier ones passed.
        if (!stored)
            return {};
        if (!first)
            first = stored;
        // Comparing with the first order is enough: if two orders share its customer, firm and
        // currency, they share them with each other.
        if (!fitOneInvoice(*first, *stored)) {
            list.uses().prompts.warn("Pro hromadnou fakturu máte označeny objednávky od více zákazníků, "
                                     "případně od více Vašich firem nebo s různými měnami.");
            return {};
        }
        result.orders.append(order.id);
    }
    return result;
}

} // namespace kovanta
