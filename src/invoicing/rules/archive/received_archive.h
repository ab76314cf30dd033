#pragma once

#include "invoicing/rules/archive/archive.h"

namespace kovanta {

/// The archive of received invoices: its list and its commands.
class ReceivedArchive : public Archive
{
public:
    /// The values of `view`.
    enum View { All, Unpaid, DueInPeriod };

    explicit ReceivedArchive(const Uses& uses);

    /// What the list is read with.
    static Query query(FrmAdmin& frm_app);

    /// Applies `view`, the period and `id_firma`, and goes to the first row.
    void NastavFiltr();
    void printList() const;
    /// For the marked invoices, with their QR payments where the settings ask for them.
    void printPaymentOrder() const;
    /// Asks first.
    void removeCurrent();

    int view = All;
    QDate ldDatum1;
    QDate ldDatum2;
    Id id_firma = 0; ///< 0 for all firms

private:
    static Rows read(const Uses& uses, const std::optional<QList<Id>>& keys);
    QString filterText() const;
};

} // namespace kovanta
