#pragma once

#include "app/core/frm_admin.h"
#include "app/core/tq_proc.h"
#include "data/database.h"

namespace kovanta {

/// The two overviews of issued invoices, over a selection. Each range counts only while its flag is set.
class InvoiceSummaries
{
public:
    /// What the overviews of invoices works with. It is made from anything that has these members, such as the
    /// workstation.
    struct Uses
    {
        Database& db;
        TqProc& tq;
        FrmAdmin& frm_app;
        const QDate& uz_datum; ///< the working date

        template <class From>
        Uses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
            : db(from.db), tq(from.tq), frm_app(from.frm_app), uz_datum(from.uz_datum)
        {
        }
    };

    explicit InvoiceSummaries(const Uses& uses) : m_uses(uses) {}

    /// The condition over `faktury`; it also sets `Popis_podminky`.
    Condition vrat_podminku();
    /// The list of invoices by number.
    void soupis() { print("REPORTS\\RSOUPISFA", {{"cislo"}}); }
    /// The summaries by customer.
    void zakaznici() { print("REPORTS\\RZAKAZFA", {{"cislo_z"}, {"cislo"}}); }

private:
    void print(const QString& report, const SortKeys& order);

    Uses m_uses;

public:
    Id id_firma = 0; ///< 0 for all firms
    bool dat_vyst = false;
    QDate dat_vyst1 = m_uses.uz_datum;
    QDate dat_vyst2 = m_uses.uz_datum;
    bool mes_vyst = true; ///< months of the working date's year
    qint64 mes_vyst1 = m_uses.uz_datum.month();
    qint64 mes_vyst2 = m_uses.uz_datum.month();
    bool dat_spl = false;
    QDate dat_spl1 = m_uses.uz_datum;
    QDate dat_spl2 = m_uses.uz_datum;
    bool dat_duzp = false;
    QDate dat_duzp1 = m_uses.uz_datum;
    QDate dat_duzp2 = m_uses.uz_datum;
    bool zakaznik = false;
    qint64 zakaznik1 = 0; ///< the customer's number, as the invoices hold it
    QString Popis_podminky;
};

} // namespace kovanta
