/*
 * Tracks edits to a cursor's rows as sets of row indexes plus the first value of each changed
 * cell, and either writes them to the database or takes them back. The note methods fill these
 * sets, and `write` only reads them, so the edits stay pending until `settle` is called. `undo`
 * settles by itself, and the set of gone rows is kept through both.
 */
#include "data/pending_edits.h"

namespace kovanta {

void PendingEdits::noteRemoved(int row)
{
    m_gone.insert(row);
    // A row that was appended and removed before any write has nothing to delete in the database,
    // so it leaves no pending edit.
    if (m_appended.erase(row) == 0)
        m_removed.insert(row);
}

void PendingEdits::noteChanged(int row, int column, const Value& before, const Value& after)
{
    // `try_emplace` keeps only the first value: 5 changed to 7 and back to 5 equals the original,
    // and the edit is dropped.
    if (!m_appended.contains(row) && m_originals[row].try_emplace(column, before).first->second == after)
        forget(row, column);
}

void PendingEdits::forget(int row, int column)
{
    m_originals[row].erase(column);
    if (m_originals[row].empty())
        m_originals.erase(row);
}

void PendingEdits::undo(Rows& rows)
{
    for (const auto& [row, originals] : m_originals)
        for (const auto& [column, value] : originals)
            rows.set(row, column, value);
    for (const int row : m_removed)
        m_gone.erase(row);
    // Must come before `settle`, which empties `m_appended`.
    m_gone.merge(m_appended);
    settle();
}

std::map<int, Id> PendingEdits::write(Database& database, const Table& table, const Rows& rows,
                                      const QStringList& writable, const NamedValues& owner) const
{
    const auto stored = [&](int row) { return Database::whereKey(table, rows[row].integer(table.key.name)); };
    const auto onlyWritable = [&](NamedValues values) {
        std::erase_if(values, [&](const NamedValue& value) { return !writable.contains(value.name); });
        return values;
    };

    for (const int row : m_removed)
        database.remove(table, stored(row));
    for (const auto& [row, originals] : m_originals) {
        NamedValues changes;
        for (const auto& [column, original] : originals)
            changes.push_back({rows.fields()[column].name, rows.value(row, column)});
        // A removed row keeps its originals for `undo`, but it was deleted above and needs no
        // update.
        if (changes = onlyWritable(changes); !changes.empty() && !isGone(row))
            database.update(table, changes, stored(row));
    }
    std::map<int, Id> keys;
    for (const int row : m_appended) {
        NamedValues values = onlyWritable(rows[row].values());
        values.insert(values.end(), owner.begin(), owner.end());
        keys[row] = database.insert(table, values);
    }
    return keys;
}

void PendingEdits::settle()
{
    m_appended.clear();
    m_removed.clear();
    m_originals.clear();
}

} // namespace kovanta
