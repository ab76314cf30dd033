/*
 * Holds the rules for an order's surcharges (p_mytne) and received invoices (p_prij_fa) while its
 * card is open. The functions change the lists inside the Objednavka they are given and talk to
 * the user through its prompts. Leaving a cell leads to completeReceivedInvoice or surchargeLeft,
 * and receivedInvoiceFaults gathers what is still missing before a save.
 */
#include "orders/rules/card/child_lists.h"

#include "data/views.h"
#include "partners/rules/own_firm.h"

namespace kovanta {
namespace {

// Pairs of a field name and the message shown when it is empty. The messages appear in this order,
// and a further mandatory field needs only a further pair.
constexpr std::pair<const char*, const char*> requiredOfInvoices[] = {
    {"dat_prij", "U všech přijatých faktur musíte vyplnit datum přijetí."},
    {"dat_zp", "U všech přijatých faktur musíte vyplnit datum zdanitelného plnění."},
    {"dat_spl", "U všech přijatých faktur musíte vyplnit datum splatnosti."},
    {"castka", "U všech přijatých faktur musíte vyplnit částku bez DPH."},
    {"cast_uhr", "U všech přijatých faktur musíte vyplnit částku k úhradě vč. DPH."},
    {"mena", "U všech přijatých faktur musíte vyplnit měnu."},
    {"kurz", "U všech přijatých faktur musíte vyplnit kurz měny faktury."},
    {"ucet", "U všech přijatých faktur musíte vyplnit účet platby."},
};

void checkCurrency(const Objednavka& order, Cursor& list, int position)
{
    const QString typed = list[position].text("mena");
    // The cell is written only when the answer differs from what was typed, so an allowed currency
    // leaves the row untouched.
    if (const QString allowed = order.uses().frm_app.kontrola_povolenych_men(order.firm(), typed); allowed != typed)
        list.set(position, "mena", allowed);
}

// `what` is the question up to the item's name; the ending is added here.
void removeWhenConfirmed(Objednavka& order, Cursor& list, const QString& what)
{
    if (order.uses().prompts.confirm(what + " ze seznamu?"))
        list.remove(list.position());
}

} // namespace

void deleteSurcharge(Objednavka& order)
{
    if (const auto row = order.p_mytne.current())
        removeWhenConfirmed(order, order.p_mytne, "Opravdu chcete smazat příplatek " + row->text("popis").trimmed());
}

void deleteReceivedInvoice(Objednavka& order)
{
    const auto row = order.p_prij_fa.current();
    if (!row)
        return;
    // An exported invoice is refused before any question is asked, so the user never confirms a
    // deletion that cannot follow.
    if (row->flag("export"))
        return order.uses().prompts.inform(exportedInvoiceStays);
    removeWhenConfirmed(order, order.p_prij_fa,
                        "Opravdu chcete smazat přijatou fakturu č. " + row->text("cislo_fa").trimmed());
}

void addReceivedInvoice(Objednavka& order)
{
    // The home currency starts with rate 1. Any other starts with 0, because no rate is looked up
    // here.
    order.p_prij_fa.append({{"dat_prij", order.uses().uz_datum},
                            {"mena", order.mena_prep},
                            {"kurz", isHomeCurrency(order.firm(), order.mena_prep) ? 1 : 0}});
}

bool mayEditReceivedInvoice(const Security& osecurity, const Row& invoice, const QString& field)
{
    // The export mark is decided before the general rule, so EditClosedDocuments alone does not
    // give access to it.
    if (field == u"export")
        return osecurity.allows(Right::UndoExport);
    return !invoice.flag("export") || osecurity.allows(Right::EditClosedDocuments);
}

void completeReceivedInvoice(Objednavka& order, int position, const QString& field)
{
    const Row invoice = order.p_prij_fa[position];
    // Only an empty cell is filled, so an amount or due date that was typed in is never
    // overwritten by a calculated one.
    const auto fillIfEmpty = [&](const QString& name, const Value& value) {
        if (invoice.value(name).isEmpty())
            order.p_prij_fa.set(position, name, value);
    };
    // The percentage of the price with VAT, by the rate in force on the taxable date. With a rate
    // of 21 it is 121: an amount of 1000 gives 1210 to pay, and 1210 to pay gives 1210 * 100 / 121
    // = 1000 without VAT.
    const Decimal grossPercent = vatRateInForce(order.firm(), order.dph_dopr, invoice.date("dat_zp")) + 100;
    if (field == u"dat_prij")
        fillIfEmpty("dat_spl", invoice.date("dat_prij").addDays(order.firm().fa_spl));
    else if (field == u"castka")
        fillIfEmpty("cast_uhr", invoice.decimal("castka").percent(grossPercent).rounded(2));
    else if (field == u"cast_uhr")
        fillIfEmpty("castka", (invoice.decimal("cast_uhr") * 100).dividedBy(grossPercent, 2));
    else if (field == u"mena")
        checkCurrency(order, order.p_prij_fa, position);
}

void surchargeLeft(Objednavka& order, int position, const QString& field)
{
    if (field == u"mena")
        checkCurrency(order, order.p_mytne, position);
}

QStringList receivedInvoiceFaults(const Objednavka& order)
{
    const Rows invoices = order.p_prij_fa.all();
    QStringList faults;
    for (const auto& required : requiredOfInvoices) {
        // Each requirement is tested over the whole list, so three invoices without a due date
        // give one message. An order with no received invoices has no faults.
        if (!invoices.filtered([&](const Row& invoice) { return invoice.value(required.first).isEmpty(); }).isEmpty())
            faults.append(required.second);
    }
    return faults;
}

QStringList carriersAccounts(const Objednavka& order)
{
    QStringList accounts;
    for (const Row account : order.uses().db.fetch(p_ucty_zak(order.id_dopr)))
        accounts.append(account.text("ucet").trimmed());
    return accounts;
}

} // namespace kovanta
