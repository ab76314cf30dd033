#include "invoicing/rules/export/unexported.h"

namespace kovanta {
namespace {

/// Whether the first `columns` cells of the two rows are the same.
bool sameCells(const Rows& left, int leftRow, const Rows& right, int rightRow, int columns)
{
    for (int column = 0; column < columns; ++column) {
        const bool same = left.fields()[column].isText()
                              ? left.utf8(leftRow, column) == right.utf8(rightRow, column)
                              : left.number(leftRow, column) == right.number(rightRow, column);
        if (!same)
            return false;
    }
    return true;
}

} // namespace

Unexported::Unexported(Database& database, const QString& flagColumn, const Condition& among, Query query)
    : m_database(database), m_table(query.table()), m_flagColumn(flagColumn),
      m_condition(whereEqual(m_table, flagColumn, false) && among), m_seen(journalEnd(database)),
      m_rows(database.fetch(query.filter(m_condition)))
{
}

void Unexported::flag() const
{
    // One statement for all that an export takes, however large.
    inPortions(unchanged(), [this](const QList<Id>& ids) {
        m_database.update(m_table, {{m_flagColumn, true}}, whereIn(m_table, m_table.key.name, ids));
    });
}

/// The keys of the rows read that nobody has written since.
QList<Id> Unexported::unchanged() const
{
    // The change journal names what was written since the reading; where it cannot tell, the rows are read again.
    const Changes changes = changesSince(m_database, m_seen);
    if (changes.unknown)
        return unchangedAsStored();
    const auto found = changes.keys.find(m_table.name);
    const QSet<Id> none;
    const QSet<Id>& written = found == changes.keys.end() ? none : found->second;
    const int key = m_rows.column(m_table.key.name);
    QList<Id> keys;
    keys.reserve(m_rows.size());
    for (int row = 0; row < m_rows.size(); ++row)
        if (const Id id = m_rows.number(row, key); !written.contains(id))
            keys.append(id);
    return keys;
}

QList<Id> Unexported::unchangedAsStored() const
{
    const Rows stored = m_database.fetch(Query(m_table).filter(m_condition));
    const int columns = static_cast<int>(stored.fields().size());
    const int key = stored.column(m_table.key.name);
    QList<Id> keys;
    // Both are in stored order, and the rows read begin with the same columns.
    for (int row = 0, read = 0; row < stored.size(); ++row) {
        const Id id = stored.number(row, key);
        while (read < m_rows.size() && m_rows.number(read, key) < id)
            ++read;
        if (read < m_rows.size() && m_rows.number(read, key) == id && sameCells(stored, row, m_rows, read, columns))
            keys.append(id);
    }
    return keys;
}

} // namespace kovanta
