#pragma once

#include "data/change_journal.h"

namespace kovanta {

/// Calls `use` with the ids in portions that one statement can bind on either engine.
inline void inPortions(const QList<Id>& ids, const std::function<void(const QList<Id>&)>& use)
{
    constexpr int portion = 30'000;
    for (qsizetype start = 0; start < ids.size(); start += portion)
        use(ids.mid(start, portion));
}

/// The invoices whose export flag is off, as they stood when an export read them.
class Unexported
{
public:
    /// Reads the rows of `query` whose flag is off and that `among` lets through. The query is over the invoice table
    /// and begins with all its fields; it may join what the export writes besides.
    Unexported(Database& database, const QString& flagColumn, const Condition& among, Query query);
    Unexported(Database& database, const Table& table, const QString& flagColumn, const Condition& among)
        : Unexported(database, flagColumn, among, Query(table))
    {
    }

    /// In stored order.
    const Rows& rows() const { return m_rows; }
    template <RecordType R>
    std::vector<R> records() const
    {
        std::vector<R> records;
        records.reserve(m_rows.size());
        for (const Row row : m_rows)
            RecordRef(records.emplace_back()).load(row);
        return records;
    }

    /// Sets the flags, inside the caller's transaction. An invoice that was changed or added since is not what the
    /// file holds, so it waits for the next export.
    void flag() const;

private:
    QList<Id> unchanged() const;
    QList<Id> unchangedAsStored() const;

    Database& m_database;
    const Table& m_table;
    QString m_flagColumn;
    Condition m_condition;
    qint64 m_seen; ///< where the change journal stood when the rows were read
    Rows m_rows;
};

} // namespace kovanta
