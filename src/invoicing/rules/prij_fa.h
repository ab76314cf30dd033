#pragma once

#include "app/core/context.h"

namespace kovanta {

/// One received invoice, with the rules of its card. Its operations tell the user themselves what failed.
class PrijFa : public PrijFaRow
{
public:
    /// A new invoice, dated with the working date; with an id, that one as `Nacti` loads it.
    explicit PrijFa(Context& context, Id invoice = 0);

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

    Context& m_context;
    DodRow m_settings;
    PrijFaRow m_loaded;
};

} // namespace kovanta
