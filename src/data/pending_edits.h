#pragma once

#include "data/database.h"

#include <map>
#include <set>

namespace kovanta {

/// What was done to a cursor's rows since they were read or committed. Rows are named by their index.
class PendingEdits
{
public:
    bool isEmpty() const { return m_appended.empty() && m_removed.empty() && m_originals.empty(); }

    void noteAppended(int row) { m_appended.insert(row); }
    void noteRemoved(int row);
    void noteChanged(int row, int column, const Value& before, const Value& after);
    void forget(int row, int column);

    /// Removed, whether that is still pending or not.
    bool isGone(int row) const { return m_gone.contains(row); }
    const std::set<int>& goneRows() const { return m_gone; }
    /// Puts the values back, brings the removed rows back and makes the appended ones gone.
    void undo(Rows& rows);

    /// Writes the edits of the `writable` columns, and returns the keys that the appended rows got.
    std::map<int, Id> write(Database& database, const Table& table, const Rows& rows, const QStringList& writable,
                            const NamedValues& owner) const;
    /// The edits count as stored.
    void settle();

private:
    std::set<int> m_appended;
    std::set<int> m_removed;
    std::set<int> m_gone;
    std::map<int, std::map<int, Value>> m_originals; ///< by row and column
};

} // namespace kovanta
