#pragma once

#include "app/core/desktop.h"
#include "app/core/events.h"
#include "app/core/frm_admin.h"
#include "app/core/paths.h"
#include "app/core/prompts.h"
#include "app/core/tq_proc.h"
#include "data/database.h"

namespace kovanta {

/// One received invoice, with the rules of its card. Its operations tell the user themselves what failed.
class PrijFa : public PrijFaRow
{
public:
    /// What a received invoice works with. It is made from anything that has these members, such as the workstation.
    struct Uses
    {
        Database& db;
        Prompts& prompts;
        TqProc& tq;
        Events& events;
        FrmAdmin& frm_app;
        const QDate& uz_datum; ///< the working date
        Desktop& desktop;
        const Paths& paths;

        template <class From>
        Uses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
            : db(from.db), prompts(from.prompts), tq(from.tq), events(from.events), frm_app(from.frm_app),
              uz_datum(from.uz_datum), desktop(from.desktop), paths(from.paths)
        {
        }
    };

    /// A new invoice, dated with the working date; with an id, that one as `Nacti` loads it.
    explicit PrijFa(const Uses& uses, Id invoice = 0);

    /// The settings that govern all received invoices: the first firm's.
    const DodRow& settings() const { return m_settings; }
    bool isNumberedBySeries() const { return m_settings.id_cr_pf > 0; }

    bool Nacti(Id invoice);
    /// Proposes the number and, for an order that is not 0, the carrier's price with VAT.
    void startNew(Id order);
    /// A currency that is empty or not allowed becomes the home currency.
    void checkCurrency();
    /// False, after a message for each, when something that must be entered is missing.
    bool kontrola() const;
    /// Finds the rate, numbers a new invoice and stores it. Of a stored one only what was edited is written.
    bool Ulozeni();

private:
    Decimal rate() const;
    /// Runs in the transaction, and returns why the save must be given up.
    QString store(PrijFaRow& saved);

    Uses m_uses;
    DodRow m_settings;
    PrijFaRow m_loaded;
};

} // namespace kovanta
