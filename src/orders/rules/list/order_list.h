#pragma once

#include "app/core/frm_admin.h"
#include "app/core/prompts.h"
#include "app/core/tq_proc.h"
#include "data/change_journal.h"
#include "data/cursor.h"
#include "data/database.h"
#include "orders/rules/list/order_rows.h"

#include <QSet>

namespace kovanta {

/// The orders of a year that the user may see, with names and invoices joined in.
Query orderListQuery(FrmAdmin& frm_app, int year);

/// The rows of the order list, their one filter and the user's marks.
class OrderList
{
public:
    /// What the order list works with. It is made from anything that has these members, such as the workstation.
    struct Uses
    {
        Database& db;
        Prompts& prompts;
        TqProc& tq;
        FrmAdmin& frm_app;
        const QDate& uz_datum; ///< the working date

        template <class From>
        Uses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
            : db(from.db), prompts(from.prompts), tq(from.tq), frm_app(from.frm_app), uz_datum(from.uz_datum)
        {
        }
    };

    /// It starts with the year of the working date, on the highest number.
    explicit OrderList(const Uses& uses);

    const Uses& uses() const { return m_uses; }
    Cursor& cursor() { return m_cursor; }
    int year() const { return m_year; }
    /// The first firm, whose settings choose the colours and the term for received invoices.
    const DodRow& settings() const { return m_settings; }
    /// The id of the current row's order, or 0.
    Id current() const;
    const OrderNumbers& numbers() const { return m_numbers; }
    /// All stored orders of the year, whoever may see them.
    qint64 storedCount();

    /// Builds the list anew, without marks, and stands on the given order; on no row when it is not shown.
    void refresh_p_objedn(Id order = 0);
    /// The same for another year, standing on the last row. What is no year means that of the working date.
    void showYear(int year);
    /// Reads again the rows that were saved since; the marks stay.
    void reload() { m_rows.catchUp(m_cursor); }
    /// An issued invoice was saved for these orders: their rows show it, and the rest of the list stays as it is.
    void aktualizujvydanoufakturu(const QList<Id>& orders);
    /// A received invoice was saved for the order: its row shows it.
    void aktualizujprijatoufakturu(Id order);

    // Each of these replaces the filter in force.
    void showAll() { filter({}); }
    void showUnresolved();
    void showLackingInvoices();
    void showContaining(const QString& column, const QString& text);

    /// Takes the edit of a cell: a mark stays in the list, a text goes into the stored order at once.
    void edit(int position, const QString& column, const Value& value);
    /// Marks the shown orders of the customer that have no invoice and were loaded in the period.
    void markUninvoiced(Id customer, QDate from, QDate to);

private:
    Rows read(const std::optional<QList<Id>>& keys) const;
    /// The list's query for its year and for the dispatchers whose orders the user may see now.
    const Query& listQuery() const;
    /// Those of the orders that the list shows or hides.
    QList<Id> listed(const QList<Id>& orders) const;
    void filter(RowFilter passes);
    void mark(int position, bool marked);
    void ulozeni(int position, const QString& column, const QString& text);

    Uses m_uses;
    DodRow m_settings;
    OrderNumbers m_numbers;
    int m_year;
    QSet<Id> m_marked;
    struct BuiltQuery
    {
        Query query;
        int year;
        Condition visible;
    };
    mutable std::optional<BuiltQuery> m_query; ///< as last built
    FollowedRows m_rows;
    Cursor m_cursor;
};

} // namespace kovanta
