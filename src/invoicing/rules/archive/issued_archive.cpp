/*
 * Reads the list of issued invoices, filters it and carries out the commands on it: cancelling,
 * printing and mailing. The base class gets read as its reader, which fetches whole lists or
 * single invoices by key and completes them with order numbers and home amounts. Commands take the
 * current row's id and leave the work on the invoice itself to Faktura, which goes by what is
 * stored rather than by the list. Marks in view take precedence over the current row when mailing
 * to the accountant, and are cleared only once the mail has gone through its offer.
 */
#include "invoicing/rules/archive/issued_archive.h"

#include "app/core/print/mail_out.h"
#include "app/core/print/print_job.h"
#include "invoicing/rules/archive/home_amounts.h"
#include "invoicing/rules/faktura.h"
#include "orders/rules/order_number.h"
#include "partners/rules/own_firm.h"
#include "platform/values/mask.h"

namespace kovanta {

IssuedArchive::IssuedArchive(const Uses& uses)
    : Archive(uses, FakturyRow::table(), [this](const auto& keys) { return read(keys); })
{
    // These are the tables that the query joins to the invoices, so a join added there needs its
    // table named here too.
    m_followed.joins("objedn", m_followed.linkedBy("id_obj")).joins("dod");
    // The rows come in the list's order; kept in it, an invoice read again or added goes where a fresh reading puts it.
    pom_data.setOrder(query(uses.frm_app).order());
}

Query IssuedArchive::query(FrmAdmin& frm_app)
{
    return Query("faktury")
        .join("objedn", "objedn", "objedn.id = faktury.id_obj")
        .join("dod", "dod", "dod.id = faktury.id_firma")
        .columns({"id", "vyber", "export", "uhrazeno", "dat_uhr", "cislo", "vystaveno", "splatno", "zdan_pln"})
        .columns({"cislo_z", "nazev1_z", "mesto_z", "castka", "mena", "kurs", "castka_uhr"})
        .columns({"objedn.cislo as cislo_obj", "objedn.cislo_obj as cislo_objz", "dod.nazev1 as nazev_dod"})
        .columns({"stornovano", "je_storno", "id_obj", "id_firma", "typ", "objedn.id_disp"})
        .filter(frm_app.whereDispatcherVisible("objedn.id_disp"))
        .orderBy({{"vystaveno", Qt::DescendingOrder}, {"id", Qt::DescendingOrder}});
}

Rows IssuedArchive::read(const std::optional<QList<Id>>& keys)
{
    // Without keys the whole list is read, so the firms' settings are taken afresh; a read of
    // single rows keeps those already known.
    if (!keys)
        forgetFirms();
    // Building the query again would also work its columns out again, at every row read after a save.
    const Condition visible = m_uses.frm_app.whereDispatcherVisible("objedn.id_disp");
    // The query depends on frm_app through this condition alone, so comparing it is enough to tell
    // whether the held query still fits.
    if (!m_query || m_visible != visible) {
        m_query = query(m_uses.frm_app);
        m_visible = visible;
    }
    Rows invoices = fetch(m_uses.db, *m_query, keys);
    withOrderNumberZero(invoices);
    addHomeAmounts(invoices, "castka_kc", [this](Id firm) -> const DodRow& { return firmAsRead(firm); });
    return invoices;
}

void withOrderNumberZero(Rows& invoices)
{
    const int number = invoices.column("cislo_obj");
    for (int row = 0; row < invoices.size(); ++row) {
        if (invoices[row].value(number).isEmpty())
            invoices.set(row, number, 0);
    }
}

// One mask, that of the given firm, serves all the rows, whichever firms they belong to. The zeros
// are filled in first, so that a row without an order is formatted as number 0.
void addPrintedOrderNumbers(Rows& invoices, const DodRow& firm)
{
    withOrderNumberZero(invoices);
    const QString mask = orderNumberMask(firm);
    const int number = invoices.column("cislo_obj");
    invoices.addColumn(Field::text("objednavka", 20), [&](const Row& invoice) {
        return formatNumber(invoice.value(number).decimal(), mask).trimmed();
    });
}

DodRow IssuedArchive::firm() const
{
    return firmOf(m_uses.db, current("id_firma"));
}

void IssuedArchive::NastavFiltr()
{
    // Taken before filtering, because the filter may move the current row. If the same invoice is
    // still current afterwards, the position is left alone.
    const Id before = current("id");
    // The lambda copies the two settings, so changing onlyUnpaid or id_firma has no effect until
    // this method is called again.
    applyFilter([unpaid = onlyUnpaid, firm = id_firma](const Row& invoice) {
        return !(unpaid && invoice.flag("uhrazeno")) && (firm == 0 || invoice.integer("id_firma") == firm);
    });
    if (!pom_data.isEmpty() && current("id") != before)
        pom_data.setPosition(pom_data.size() - 1);
}

bool IssuedArchive::mayCorrect() const
{
    // The record is read from the database and not from the row, since another user may have
    // changed the invoice after the list was read. An empty list gives false whatever the lookup
    // finds.
    const auto stored = m_uses.db.find<FakturyRow>(current("id"));
    const QString refusal = stored ? Faktura::whyNotCorrectable(*stored, m_uses.osecurity) : QString();
    if (!refusal.isEmpty())
        m_uses.prompts.warn(refusal);
    return !pom_data.isEmpty() && refusal.isEmpty();
}

void IssuedArchive::cancel()
{
    // A cancellation announces itself; a refusal may mean that the list is stale.
    if (!pom_data.isEmpty() && !Faktura(m_uses).Storno(current("id")))
        NactiData();
}

void IssuedArchive::printCopy() const
{
    // With no invoice in view the print runs all the same, and tells that an empty invoice has no firm.
    if (!pom_data.current())
        Faktura(m_uses).Tisk();
    else
        printInvoiceCopy(m_uses, current("id"));
}

void IssuedArchive::printList() const
{
    // The caption describes the filter, but gives way below to a fixed text when there are marks
    // in view.
    const QString firms = id_firma == 0 ? "Všechny firmy" : firmOf(m_uses.db, id_firma).nazev1.trimmed();
    const QString shown = firms + ", " + (onlyUnpaid ? "pouze neuhrazené faktury" : "všechny faktury");
    PrintJob job{"REPORTS\\RSOUPISFA", {rowsToPrint()}};
    addPrintedOrderNumbers(job.data.rows, firm());
    job.data.set("lcPopis_Podminky", hasMarkInView() ? "Pouze označené faktury" : shown);
    m_uses.tq.tiskw(job);
}

// Without an address it warns and stops. Marked invoices in view go together in one mail;
// otherwise the current invoice is loaded and printed to the address, and nothing happens if its
// id comes out as 0.
void IssuedArchive::mailToAccountant()
{
    const QString address = firm().mail_fakt.trimmed();
    if (address.isEmpty())
        m_uses.prompts.warn("Nejprve doplňte mailovou adresu pro odeslání faktur v nastavení programu.");
    else if (hasMarkInView())
        mailMarked(address);
    else if (Faktura invoice(m_uses, current("id")); invoice.id != 0)
        invoice.Tisk(address);
}

void IssuedArchive::mailMarked(const QString& address)
{
    MailOut mail(m_uses);
    mail.addr_to = address;
    mail.subject = "Faktury";
    // Counts the documents met so far under each number. Of two marked ones numbered 150, the
    // first gets no suffix and the second gets "_2", which keeps their files apart.
    QHash<qint64, int> documentsOfNumber;
    for (const Row row : pom_data.shown()) {
        if (!row.flag("vyber"))
            continue;
        // A credit note has the number of its invoice, and two series may overlap.
        const int ordinal = ++documentsOfNumber[row.integer("cislo")];
        const QString suffix = ordinal == 1 ? QString() : u'_' + QString::number(ordinal);
        Faktura invoice(m_uses);
        // One invoice that cannot be loaded or printed abandons the whole mail. The marks stay, so
        // the same selection can be sent again.
        if (!invoice.Nacti(row.integer("id")) || !invoice.Tisk({}, true, suffix))
            return;
        mail.att_add(invoice.pdfFile(suffix));
    }
    // The marks come off only after the offer succeeds. Each is removed twice, by id through
    // unmark and in the row on display, so that the two agree without reading the list again.
    if (!mail.offer())
        return;
    for (int position = 0; position < pom_data.size(); ++position) {
        if (pom_data[position].flag("vyber")) {
            unmark(pom_data[position].integer("id"));
            pom_data.show(position, "vyber", false);
        }
    }
}

// The address comes from the customer loaded with the invoice, as the list has no column for it.
void IssuedArchive::mailToCustomer() const
{
    if (Faktura invoice(m_uses, current("id")); invoice.id != 0)
        invoice.Tisk(invoice.zakaznik.mail);
}

} // namespace kovanta
