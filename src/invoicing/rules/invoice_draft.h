#pragma once

#include "invoicing/rules/faktura.h"

namespace kovanta {

/// An invoice while it is being issued or corrected: how it is prepared, and what follows from each of the user's
/// changes. The window writes a value into `faktura` and then calls its rule.
class InvoiceDraft
{
public:
    /// What a new invoice works with: what the invoice itself does.
    using Uses = Faktura::Uses;

    /// What the check found, and the field to turn to.
    struct Objection
    {
        QString message;
        QString field;
    };

    explicit InvoiceDraft(const Uses& uses) : faktura(uses), m_uses(uses) {}

    // One of these three starts the work. False, after a message, when the first order or the invoice is missing.
    bool startFromOrders(const QList<Id>& orders, bool collective);
    void startManual();
    bool startCorrection(Id invoice);

    /// The settings of the invoice's own firm.
    const DodRow& firm() const { return m_firm; }
    bool isNew() const { return faktura.id == 0; }
    /// The order whose tolls are shown beside the invoice.
    Id orderOfTolls() const { return isNew() ? faktura.orders().value(faktura.orders().size() - 1) : faktura.id_obj; }
    /// Else the VAT amounts are computed, or there are none.
    bool vatIsTyped() const { return !faktura.isManual() && !faktura.bez_dph && !m_firm.vf_oprdph; }

    /// Copies the partner's address and sets the due date by his terms. Partner 0 leaves the invoice without one.
    void takeCustomer(Id partner);
    /// Branch 0 leaves it without one.
    void takeBranch(Id branch);
    /// An index into `laUcty`.
    void takeAccount(qint64 index);
    /// False, after a message, when the order's VAT rate is not in force on that date.
    bool acceptsTaxableDate(QDate date) const;
    void taxableDateChanged();
    void currencyChanged(const QString& previous);
    void firmChanged();
    void amountsChanged();
    void withoutVatChanged();

    std::optional<Objection> kontrola() const;
    /// Stores the checked invoice and prints it. False, after a message, when it was not stored.
    bool save();
    void printPreliminary();

    Faktura faktura;
    Decimal lnSazba_DPH;         ///< the VAT rate of the first order, as in force on the taxable date
    std::vector<UctyRow> laUcty; ///< the firm's accounts by bank; one empty row when it has none
    qint64 account = 0;          ///< the chosen one of them

private:
    /// All that the total depends on beside the amounts.
    using PricingTerms = std::pair<std::array<Decimal, 3>, bool>;

    void takeFirm(Id firm);
    void takeFirmDefaults();
    void takeDefaultSeries();
    void fillAccounts();
    void takeDateAndRate(const ObjednRow& order);
    void takeNationalBankRate();
    void resetRate();
    void copyCustomer(const ZakazRow& partner);
    void copyBranchAddress(const PobockyRow& branch);
    void refreshAddresses();
    void reloadCustomer();
    void computeFromOrders();
    void moveManualAmounts();
    QStringList doubtsAbout(const BilledOrder& order) const;
    PricingTerms pricingTerms() const;
    void repriceOnNewTerms();
    bool inHomeCurrency() const;

    Uses m_uses;
    DodRow m_firm;
    PricingTerms m_pricedOn;
    std::array<Decimal, 3> m_basesWithVat; ///< of a manual invoice, before it was made one without VAT
};

} // namespace kovanta
