/*
 * Checks an order and saves it with the user's consent. kontrola() looks at received invoices and
 * attachments, while confirmAndSave() tests the mandatory fields, asks, stores and then reminds of
 * documents already closed. The second does not call the first, so the caller has to run both.
 */
#include "orders/rules/card/order_saving.h"

#include "orders/rules/card/child_lists.h"
#include "orders/rules/prilohy.h"

namespace kovanta {
namespace {

void remindOfClosedDocuments(const Objednavka& order)
{
    const auto& context = order.uses();
    QStringList reminders;
    if (order.id_fa != 0)
        reminders << "Objednávka již byla fakturována. Nezapomeňte případné změny provést také ve vystavené faktuře.";
    // Counted in the database and not in the order's list, so it reflects the invoices as stored
    // by the save just before.
    if (context.db.count<PrijFaRow>(where("id_obj = ? and export", order.id)) > 0)
        reminders << "Přijaté faktury již byly exportovány do účetního programu. "
                     "Nezapomeňte případné změny provést také v účetním programu.";
    if (!reminders.isEmpty())
        context.prompts.warn(reminders.join(u'\n'));
}

} // namespace

bool kontrola(const Objednavka& order)
{
    // The setting nek_prfa switches off the completeness check of invoices, but not the attachment
    // check below.
    QStringList faults = order.firm().nek_prfa ? QStringList() : receivedInvoiceFaults(order);
    if (order.firm().obj_pril && attachmentsOf(order).isEmpty())
        faults << "K objednávce musíte vložit přílohu.";
    if (!faults.isEmpty())
        order.uses().prompts.warn(faults.join(u'\n'));
    return faults.isEmpty();
}

bool confirmAndSave(Objednavka& order)
{
    const auto& context = order.uses();
    if (!order.PovinnePolozky())
        return false;
    // Nothing changed, or the user declined: the card may close without saving.
    if (!order.Zmena() || !context.prompts.confirm("Chcete uložit provedené změny?", Answer::Yes))
        return true;
    if (!order.Ulozeni())
        return false;
    if (context.osecurity.allows(Right::EditClosedDocuments))
        remindOfClosedDocuments(order);
    return true;
}

} // namespace kovanta
