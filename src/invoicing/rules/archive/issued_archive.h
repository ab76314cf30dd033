#pragma once

#include "invoicing/rules/archive/archive.h"

namespace kovanta {

/// The archive of issued invoices: its list and its commands, which work on the current row.
class IssuedArchive : public Archive
{
public:
    explicit IssuedArchive(const Uses& uses);

    /// What the list is read with.
    static Query query(FrmAdmin& frm_app);

    /// The settings of the current invoice's firm; while the list is empty, of the first firm.
    DodRow firm() const;

    /// Applies `onlyUnpaid` and `id_firma`. When that hides the current invoice, the last one becomes current.
    void NastavFiltr();

    /// False, after a message, when the invoice as it is stored now is closed to corrections.
    bool mayCorrect() const;
    void cancel();
    void printCopy() const;
    void printList() const;
    /// The marked invoices in view in one mail, or else the current one.
    void mailToAccountant();
    void mailToCustomer() const;

    bool onlyUnpaid = false;
    Id id_firma = 0; ///< 0 for all firms

private:
    Rows read(const std::optional<QList<Id>>& keys);
    void mailMarked(const QString& address);

    std::optional<Query> m_query; ///< as last built, for the dispatchers in `m_visible`
    Condition m_visible;
};

/// An invoice without an order, or whose order is gone, has the order number 0 in `cislo_obj`.
void withOrderNumberZero(Rows& invoices);
/// For the printed list: `objednavka`, that number under the mask of the firm's order numbers.
void addPrintedOrderNumbers(Rows& invoices, const DodRow& firm);

} // namespace kovanta
