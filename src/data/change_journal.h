#pragma once

#include "data/cursor.h"

#include <QSet>

// Every insert, update and delete notes the keys of its rows in the table `zmeny`, inside the save's transaction, so
// that a list that was read before knows which of its rows to read again.
namespace kovanta {

/// What was saved since a list last read.
struct Changes
{
    /// The journal cannot tell: it has been cleared past that point, or the database was replaced.
    bool unknown = false;
    /// Of each table that was written, the keys of the rows that were written, deletes included.
    std::map<QString, QSet<Id>> keys;
    /// The journal's end that the changes reach.
    qint64 upTo = 0;

    bool isEmpty() const { return !unknown && keys.empty(); }
};

/// What a reading that starts now will see.
qint64 journalEnd(Database& database);
/// The changes after `seen`, an earlier `journalEnd`.
Changes changesSince(Database& database, qint64 seen);
/// Forgets what no list that is still open needs: all but the last entry before `keptFrom`. A list that was read before
/// then finds that the journal cannot tell, and reads whole.
void clearChangesBefore(Database& database, QDate keptFrom);

/// The rows of a list kept in step with the journal: a rebuild reads again, through the list's own query, only the rows
/// that were saved since the last reading, and shows what a full reading would.
class FollowedRows
{
public:
    /// Reads the list: all its rows, or only those with the given keys.
    using Reader = std::function<Rows(const std::optional<QList<Id>>& keys)>;
    /// The keys of the list's rows that depend on the given rows of a joined table.
    using Dependents = std::function<QList<Id>(const QSet<Id>& changed)>;

    FollowedRows(Database& database, const Table& table, Reader read);

    /// A table that the list only joins. When one of its rows was written the list is read whole, unless `dependents`
    /// tells which rows of the list show it.
    FollowedRows& joins(const QString& table, Dependents dependents = {});
    /// The list's rows whose `column` holds one of the changed keys of the joined table, as they are stored now; for a
    /// table joined by the list's column.
    Dependents linkedBy(const QString& column) const;

    /// What the cursor loads: every row, after noting where the journal stands.
    Cursor::Loader loader();
    /// Makes the cursor show what a full reading would, reading only what changed where the journal can tell.
    void catchUp(Cursor& cursor);
    /// Reads the given rows again and nothing else; the journal's position stays.
    void reread(Cursor& cursor, const QList<Id>& keys);

    /// Whether the last reading was whole, or the last catching up found that the table was written.
    bool sawChangesOf(const QString& table) const { return m_wasWhole || m_lastChanged.contains(table); }
    /// Of the given keys of the list's table, those whose rows a full reading would give now.
    using Stored = std::function<QList<Id>(const QList<Id>& keys)>;
    /// How many rows a full reading would give now, for a list that held them all when it was read: the rows that it
    /// holds, with those written since counted as they are stored now. Each call reads only what was saved after the
    /// previous one. Nothing when the journal cannot tell.
    std::optional<qint64> storedCount(const Cursor& cursor, const Stored& stored);

private:
    /// The list's keys that the changes touch, or nothing when it must be read whole.
    std::optional<QSet<Id>> touched(const Changes& changes) const;

    Database& m_database;
    const Table& m_table;
    Reader m_read;
    std::map<QString, Dependents> m_joins;
    qint64 m_seen = -1;
    bool m_wasWhole = true;
    QSet<QString> m_lastChanged;
    // What `storedCount` knows of the rows written since the list was read: whether a full reading gives each now.
    qint64 m_countedFrom = -1;
    qint64 m_countedUpTo = -1;
    QHash<Id, bool> m_written;
};

} // namespace kovanta
