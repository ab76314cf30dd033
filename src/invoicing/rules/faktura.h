#pragma once

#include "app/core/desktop.h"
#include "app/core/events.h"
#include "app/core/frm_admin.h"
#include "app/core/paths.h"
#include "app/core/print/printing.h"
#include "app/core/prompts.h"
#include "app/core/tq_proc.h"
#include "app/core/users/security.h"
#include "data/database.h"
#include "invoicing/rules/billed_order.h"
#include "orders/rules/objednavka.h"

namespace kovanta {

/// One issued invoice or credit note. Its operations tell the user themselves what failed.
class Faktura : public FakturyRow
{
public:
    /// What an invoice works with. It is made from anything that has these members, such as the workstation.
    struct Uses
    {
        Database& db;
        Prompts& prompts;
        TqProc& tq;
        Events& events;
        FrmAdmin& frm_app;
        const Paths& paths;
        const Security& osecurity; ///< the user's rights and dispatcher, as they stand at each use
        const QDate& uz_datum;     ///< the working date
        Desktop& desktop;
        const qint64& uz_cislo;  ///< the user's number
        const QString& uz_jmeno; ///< the user's name
        Printing& printing;

        template <class From>
        Uses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
            : db(from.db), prompts(from.prompts), tq(from.tq), events(from.events), frm_app(from.frm_app),
              paths(from.paths), osecurity(from.osecurity), uz_datum(from.uz_datum), desktop(from.desktop),
              uz_cislo(from.uz_cislo), uz_jmeno(from.uz_jmeno), printing(from.printing)
        {
        }
    };

    /// The values of `typ`.
    enum Kind { FromOrders = 0, Manual = 1 };

    /// A new invoice of the logged-in user, dated with the working date; with an id, that one as `Nacti` loads it.
    explicit Faktura(const Uses& uses, Id invoice = 0);

    const Uses& uses() const { return m_uses; }
    bool isManual() const { return typ == Manual; }
    /// The ids of the orders that it is for.
    QList<Id> orders() const;
    /// The three bases together; of an invoice without VAT its total.
    Decimal base() const { return bez_dph ? castka : castka0 + castka1 + castka2; }

    bool Nacti(Id invoice);
    /// The total that the bases and VAT amounts give under the invoice's rounding. It may rewrite the VAT amounts and,
    /// where the rounding is spread, the bases; `castka` is left to the caller.
    Decimal Spocti_Cenu(bool inHomeCurrency);
    /// Numbers a new invoice and stores it with its lines and its orders' links in one transaction. Of a stored one
    /// only what was edited is written.
    bool Ulozeni();
    /// Asks, then cancels the stored invoice and frees its orders. Afterwards this object holds the credit note.
    bool Storno(Id invoice);
    /// Prints the invoice as this object holds it, saved or not; with an address, mails it as a PDF. With
    /// `llpouze_export_do_souboru` it only writes the file `pdfFile(suffix)`. False when that failed.
    bool Tisk(const QString& lcmail = {}, bool llpouze_export_do_souboru = false, const QString& suffix = {}) const;
    QString pdfFile(const QString& suffix = {}) const;

    /// Why a stored invoice is closed to corrections by this user; empty when it is not.
    static QString whyNotCorrectable(const FakturyRow& stored, const Security& rights);
    /// Why it cannot be cancelled; empty when it can.
    static QString whyNotCancellable(const FakturyRow& stored);

    std::unique_ptr<Objednavka> objednavka; ///< the first order; empty for a manual invoice, never null
    Zakaznik zakaznik;
    Preklad preklad;
    QList<Id> laObjednavky; ///< the orders of a collective invoice
    /// The orders as they were when it was prepared. A new invoice is not stored once they have changed.
    std::vector<BilledOrder> billed;
    Cursor pom_telo; ///< the lines of a manual invoice: `id` (0 until stored) and `popis`

private:
    /// Runs `write` in one transaction and takes over the row and the lines that it stored. What `write` returns is
    /// the reason to give up.
    bool transact(const std::function<QString(FakturyRow& saved)>& write);
    QString refusalOfMissingCustomer() const;
    QString drawNumber(FakturyRow& saved);
    QString storeNew(FakturyRow& saved);
    QString storeEdits(FakturyRow& saved);
    QString linkOrders(const FakturyRow& saved);
    /// `freed` learns the orders that the invoice no longer holds.
    QString storeCreditNote(Id invoice, QDate date, FakturyRow& note, QList<Id>& freed);
    void takeLines(const Rows& lines);
    /// The file of the QR picture that the print shows; empty when the firm prints none.
    QString makeQrPayment(const DodRow& firm) const;
    bool mailWithAttachments(const QString& pdf, const QString& address) const;

    Uses m_uses;
    FakturyRow m_loaded;
};

/// Prints a stored invoice again; invoice 0 prints nothing.
void printInvoiceCopy(const Faktura::Uses& uses, Id invoice);

/// "Nebyla nalezena firma ...", for an invoice whose own firm has no settings.
QString missingFirmMessage(Id firm);

} // namespace kovanta
