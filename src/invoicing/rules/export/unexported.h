#pragma once

#include "data/change_journal.h"

namespace kovanta {

/// Calls `use` with the ids in portions that one statement can bind.
inline void inPortions(const QList<Id>& ids, const std::function<void(const QList<Id>&)>& use)
{
    constexpr int portion = 500;
    for (qsizetype start = 0; start < ids.size(); start += portion)
        use(ids.mid(start, portion));
}

/// The invoices whose export flag is off, as they stood when an export read them.
template <RecordType R>
class Unexported
{
public:
    Unexported(Database& database, const QString& flagColumn, const Condition& among)
        : m_database(database), m_flagColumn(flagColumn),
          m_condition(whereEqual(R::table(), flagColumn, false) && among), m_seen(journalEnd(database)),
          m_rows(database.select<R>(m_condition))
    {
    }

    /// In stored order.
    const std::vector<R>& rows() const { return m_rows; }

    /// Sets the flags, inside the caller's transaction. An invoice that was changed or added since is not what the
    /// file holds, so it waits for the next export.
    void flag() const
    {
        QList<Id> unchanged;
        // The change journal names what was written since the reading; where it cannot tell, the rows are read again.
        if (const Changes changes = changesSince(m_database, m_seen); !changes.unknown) {
            const auto written = changes.keys.find(R::table().name);
            for (const R& read : m_rows)
                if (written == changes.keys.end() || !written->second.contains(read.id))
                    unchanged.append(read.id);
        } else {
            for (const R& stored : m_database.select<R>(m_condition)) {
                const auto read = std::ranges::lower_bound(m_rows, stored.id, {}, &R::id);
                if (read != m_rows.end() && *read == stored)
                    unchanged.append(stored.id);
            }
        }
        inPortions(unchanged, [this](const QList<Id>& ids) {
            m_database.update(R::table(), {{m_flagColumn, true}}, whereIn("id", ids));
        });
    }

private:
    Database& m_database;
    QString m_flagColumn;
    Condition m_condition;
    qint64 m_seen; ///< where the change journal stood when the rows were read
    std::vector<R> m_rows;
};

} // namespace kovanta
