#pragma once

#include "app/core/desktop.h"
#include "app/core/events.h"
#include "app/core/frm_admin.h"
#include "app/core/paths.h"
#include "app/core/preklad.h"
#include "app/core/tq_proc.h"
#include "app/core/users/security.h"
#include "data/cursor.h"
#include "partners/rules/dispecer.h"
#include "partners/rules/zakaznik.h"

namespace kovanta {

inline constexpr char exportedInvoiceStays[] =
    "Přijatá faktura již byla exportována do účetnictví. Není ji proto možné smazat.";
inline constexpr char invoicedMeanwhile[] = "Objednávka byla mezitím vyfakturována. Změny nebyly uloženy.";

/// One transport order, with its surcharges and received invoices.
class Objednavka : public ObjednRow
{
public:
    /// What an order and the rules of its card work with. It is made from anything that has these members, such as
    /// the workstation that opens the card.
    struct Uses
    {
        Database& db;
        Prompts& prompts;
        TqProc& tq;
        Events& events;
        FrmAdmin& frm_app;
        const Paths& paths;
        Desktop& desktop;
        const Security& osecurity; ///< the user's rights and dispatcher, as they stand at each use
        const QDate& uz_datum;     ///< the working date

        template <class From>
        Uses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
            : db(from.db), prompts(from.prompts), tq(from.tq), events(from.events), frm_app(from.frm_app),
              paths(from.paths), desktop(from.desktop), osecurity(from.osecurity), uz_datum(from.uz_datum)
        {
        }
    };

    /// An empty order with the first firm's usual carrier; with an id, that order as `Nacti` loads it.
    explicit Objednavka(const Uses& uses, Id order = 0);

    const Uses& uses() const { return m_uses; }
    /// The settings of the order's own firm; each call brings the one record up to date with `id_firma`.
    const DodRow& firm() const;

    /// False, after a message, when the order does not exist.
    bool Nacti(Id order);
    /// The order becomes a new one with the same values: no id, no number and empty child lists.
    void detach();
    /// Whether there is anything to save.
    bool Zmena() const;
    /// False, after listing them, when mandatory fields are empty.
    bool PovinnePolozky() const;
    /// Numbers a new order and stores it with its lists in one transaction. Of a stored order only what was edited is
    /// written; once it is invoiced, without the right to edit closed documents, only what its card leaves open then,
    /// and the user is told of the rest. False, after a message, when nothing was stored.
    bool Ulozeni();

    QString VratCisloObjednavky() const;
    void VypocetProvize();

    /// Takes the blanks off the lines of every memo, and the empty lines off its end.
    void Vymaz_Prazdne_Radky();
    /// These two turn the id lists into texts in the language of `preklad`.
    void DoplnInfoNV();
    void DoplnVybava();
    /// Prints the order, or with `mail` sends it as a PDF to the address. It rewrites texts: do not save afterwards.
    void Tisk(bool mail = false, const QString& address = {});

    Zakaznik dopravce; ///< these three are as `Nacti` found them
    Zakaznik zakaznik;
    Dispecer dispecer;
    Preklad preklad;
    QString lcTextInfoNakladka;
    QString lcTextInfoVykladka;
    QString lcTextVybava;

    Cursor p_mytne;
    Cursor p_prij_fa;
    /// The attachments added while the order had no id; its first save becomes their owner.
    QList<Id> newAttachments;

private:
    void loadLists();
    void rememberInvoices();
    /// The steps of the save that run in its transaction. They return why it must be given up, or nothing.
    QString store(ObjednRow& saved);
    QString storeNew(ObjednRow& saved, const DodRow& settings);
    QString storeEdits(ObjednRow& saved, const DodRow& settings);
    void storeLists(ObjednRow& saved);
    /// Somebody may have exported a received invoice that was changed or deleted here.
    QString refusalOfExportedInvoices() const;
    /// Somebody may have deleted a partner that was picked here.
    QString refusalOfMissingPartners() const;

    Uses m_uses;
    ObjednRow m_loaded;
    Rows m_unexportedInvoices;   ///< as loaded
    bool m_refusedEdits = false; ///< by the last save, of an order invoiced meanwhile
    mutable std::optional<std::pair<Id, DodRow>> m_firm;
};

} // namespace kovanta
