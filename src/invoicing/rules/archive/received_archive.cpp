/*
 * Reads the received invoices with their partner, order and firm, filters them, prints the list
 * and the payment order, and deletes single invoices. Every read goes through the static read,
 * which adds columns for the mark, IBAN and SWIFT and, if the first firm's settings ask for it,
 * fills in missing accounts. Both printouts start from rowsToPrint and add their own computed
 * column before the job is handed to tq. The filter fields take effect through NastavFiltr.
 */
#include "invoicing/rules/archive/received_archive.h"

#include "app/core/print/print_job.h"
#include "invoicing/rules/qr_payment.h"
#include "orders/rules/order_number.h"
#include "partners/rules/own_firm.h"
#include "platform/values/dates.h"

namespace kovanta {
namespace {

/// An invoice that names no account gets the first one of the order's carrier, or else of its own partner.
void addPartnersAccounts(Database& db, Rows& invoices)
{
    // Keeps the first account met for each partner, in the order the select returns them; later
    // ones are skipped. One select serves all the invoices, instead of one for each.
    QHash<Id, UctyZakRow> firstAccounts;
    for (const UctyZakRow& account : db.select<UctyZakRow>(where("id_zakaz > 0"))) {
        if (!firstAccounts.contains(account.id_zakaz))
            firstAccounts.insert(account.id_zakaz, account);
    }
    for (const Row invoice : invoices) {
        const Id carrier = invoice.integer("id_dopr");
        // With carrier 7 and partner 3 the account of 7 is taken. If 7 has none, the invoice stays
        // without an account, as partner 3 is tried only when the carrier is 0.
        const auto account = firstAccounts.constFind(carrier != 0 ? carrier : invoice.integer("id_zakaz"));
        if (account == firstAccounts.constEnd() || !invoice.value("ucet").isEmpty())
            continue;
        // The three values are replaced together, so that the IBAN and SWIFT belong to the account
        // beside them.
        invoices.set(invoice.index(), "ucet", account->ucet);
        invoices.set(invoice.index(), "iban", account->iban);
        invoices.set(invoice.index(), "swift", account->swift);
    }
}

} // namespace

Rows ReceivedArchive::read(const Uses& uses, const std::optional<QList<Id>>& keys)
{
    Rows invoices = fetch(uses.db, ReceivedArchive::query(uses.frm_app), keys);
    // These columns are not in the query's result. The last two must exist before
    // addPartnersAccounts writes to them.
    invoices.addColumn(Field::logical("vyber", "Výběr"));
    invoices.addColumn(UctyZakRow::table().field("iban"));
    invoices.addColumn(UctyZakRow::table().field("swift"));
    if (firstFirm(uses.db).nek_prfa)
        addPartnersAccounts(uses.db, invoices);
    return invoices;
}

// The reader holds its own copy of uses, because the parameter is a reference that may be gone by
// the time the list is read again.
ReceivedArchive::ReceivedArchive(const Uses& uses)
    : Archive(uses, PrijFaRow::table(), [uses = Uses(uses)](const auto& keys) { return read(uses, keys); }),
      ldDatum1(uses.uz_datum), ldDatum2(uses.uz_datum)
{
    // The accounts are named here although the query does not join them, since addPartnersAccounts
    // reads them separately.
    m_followed.joins("objedn", m_followed.linkedBy("id_obj")).joins("zakaz").joins("dod").joins("ucty_zak");
    // The rows come in the list's order; kept in it, an invoice read again or added goes where a fresh reading puts it.
    pom_data.setOrder(query(uses.frm_app).order());
}

// The partner shown is the invoice's own if it has one, and otherwise the order's carrier. The
// accounts are looked up the other way round, carrier first.
Query ReceivedArchive::query(FrmAdmin& frm_app)
{
    return Query("prij_fa")
        .join("objedn", "objedn", "objedn.id = prij_fa.id_obj")
        .join("zakaz", "zakaz",
              "zakaz.id = case when prij_fa.id_zakaz > 0 then prij_fa.id_zakaz else objedn.id_dopr end")
        .join("dod", "dod", "dod.id = prij_fa.id_firma")
        .columns({"*", "zakaz.cislo", "zakaz.nazev1", "objedn.prefix as prefix_obj", "objedn.cislo as cislo_obj"})
        .columns({"dod.nazev1 as nazev_f", "objedn.id_disp", "objedn.id_dopr"})
        .filter(frm_app.whereDispatcherVisible("objedn.id_disp"))
        .orderBy({{"dat_zp", Qt::DescendingOrder}, {"id", Qt::DescendingOrder}});
}

void ReceivedArchive::NastavFiltr()
{
    // A paid invoice passes only in the view All. In DueInPeriod both end dates count: for 1 to 31
    // March an unpaid invoice due on 31 March is shown. The values are copied, so later changes to
    // the fields wait for the next call.
    applyFilter([view = view, from = ldDatum1, to = ldDatum2, firm = id_firma](const Row& invoice) {
        if ((view != All && invoice.flag("uhrazeno")) || (firm != 0 && invoice.integer("id_firma") != firm))
            return false;
        return view != DueInPeriod || (from <= invoice.date("dat_spl") && invoice.date("dat_spl") <= to);
    });
    if (!pom_data.isEmpty())
        pom_data.setPosition(0);
}

QString ReceivedArchive::filterText() const
{
    // The view All with all firms adds no part, so the text is then empty.
    QStringList parts;
    if (view == Unpaid)
        parts.append("Pouze neuhrazené");
    if (view == DueInPeriod)
        parts.append("Splatné v období: " + dateText(ldDatum1) + " - " + dateText(ldDatum2));
    if (id_firma != 0)
        parts.append("Firma: " + firmOf(m_uses.db, id_firma).nazev1.trimmed());
    return parts.join(", ");
}

void ReceivedArchive::printList() const
{
    const DodRow firm = firstFirm(m_uses.db);
    PrintJob job{"REPORTS\\RPRIJFA", {rowsToPrint()}};
    job.data.rows.addColumn(Field::text("objednavka", 20), [&](const Row& invoice) {
        // An invoice without an order has the number 0 here and is printed with a blank instead of
        // a formatted zero.
        const qint64 order = invoice.integer("cislo_obj");
        return order != 0 ? VratCisloObjednavky(firm, invoice.text("prefix_obj"), order) : QString();
    });
    job.data.set("lcPodminka", hasMarkInView() ? "Pouze označené přijaté faktury" : filterText());
    m_uses.tq.tiskw(job);
}

void ReceivedArchive::printPaymentOrder() const
{
    if (!hasMarkInView())
        return m_uses.prompts.warn("Musíte označit faktury pro příkaz k úhradě.");

    const DodRow firm = firstFirm(m_uses.db);
    Rows invoices = rowsToPrint();
    // The column is added even when the firm has QR payments switched off, with empty values; both
    // settings must be on for a code to be made.
    invoices.addColumn(Field::text("qrplatba", 100), [&](const Row& invoice) {
        if (!firm.qrplatba || !firm.qrprijfa)
            return QString();
        const QString message = "Faktura:" + invoice.text("cislo_fa").trimmed();
        return qrPayment(m_uses, firm, invoice.integer("id"), invoice.text("ucet"), invoice.text("iban"),
                         {invoice.decimal("cast_uhr"), invoice.text("mena"), {}, message});
    });
    m_uses.tq.tiskw({"REPORTS\\RPRIKUHR", {invoices}});
}

void ReceivedArchive::removeCurrent()
{
    const auto row = pom_data.current();
    if (!row)
        return;
    // The id is noted now, since the row is looked up by it again once the deletion is done.
    const Id invoice = row->integer("id");
    if (!m_uses.prompts.confirm("Opravdu chcete smazat přijatou fakturu č. " + row->text("cislo_fa").trimmed()
                                + " ze dne " + dateText(row->date("dat_prij")) + "?"))
        return;
    // Without the lock nothing is deleted and the list stays as it was.
    auto transaction = m_uses.tq.flock({"prij_fa"});
    if (!transaction)
        return;
    m_uses.db.remove<PrijFaRow>(invoice);
    // The row leaves the list only after the commit, so the list never loses an invoice that is
    // still stored.
    transaction.commit();
    // Taken out rather than read again, so that the marks stay.
    if (pom_data.seek("id", invoice))
        pom_data.remove(pom_data.position());
}

} // namespace kovanta
