#pragma once

#include "data/change_journal.h"
#include "data/cursor.h"
#include "invoicing/rules/faktura.h"

namespace kovanta {

/// What the archives of issued and of received invoices share: a work list with marks, whose ticks are stored at once.
class Archive
{
public:
    /// An archive opens, prints and mails invoices, so it works with what they do.
    using Uses = Faktura::Uses;

    /// Brings the list up to the stored invoices, reading only those saved since. The filter, the order and the current
    /// invoice stay; the marks are lost. Then runs `afterReading`.
    void NactiData();
    /// What a window builds again from the settings in force once the list is read.
    std::function<void()> afterReading;
    /// The settings of a firm as they were stored when the list was last brought up to date.
    const DodRow& firmAsRead(Id firm);
    /// Stores one edited cell (paid, payment date, exported) and shows it; a mark is only shown.
    void UhrazeniFaktury(int position, const QString& field, const Value& value);

    /// A link of the current row, such as "id" or "id_obj"; 0 while there is no row.
    Id current(const QString& field) const;
    /// The number of the current invoice's order as people read it; nothing when it has none.
    std::optional<QString> orderNumber() const;

protected:
    FollowedRows m_followed;

public:
    Cursor pom_data;

protected:
    Archive(const Uses& uses, const Table& table, FollowedRows::Reader read);

public:
    /// Reads the rows of the query, all or those of the given keys.
    static Rows fetch(Database& db, Query query, const std::optional<QList<Id>>& keys);

protected:
    void unmark(Id invoice) { m_marked.remove(invoice); }
    /// Before a full reading, which may follow a change of a firm.
    void forgetFirms() { m_firms.clear(); }

    void applyFilter(RowFilter passes);
    bool hasMarkInView() const;
    /// With a mark in view all marked rows, else those that pass the filter; in the sequence of loading.
    Rows rowsToPrint() const;

    Uses m_uses;

private:
    QSet<Id> m_marked;
    std::map<Id, DodRow> m_firms; ///< kept while no firm is saved
    RowFilter m_filter = [](const Row&) { return true; };
};

} // namespace kovanta
