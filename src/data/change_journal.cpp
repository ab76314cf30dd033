#include "data/change_journal.h"

#include "platform/sql/connection.h"

namespace kovanta {
namespace {

/// More keys than this are read quicker with the whole list.
constexpr int mostKeysByName = 2000;

} // namespace

qint64 journalEnd(Database& database)
{
    return database.connection().fetchInteger("select coalesce(max(seq), 0) from zmeny");
}

Changes changesSince(Database& database, qint64 seen)
{
    Changes changes;
    if (seen < 0) {
        changes.unknown = true;
        return changes;
    }
    // One statement: the entries after `seen`, and the journal's first and last entries, which tell whether it still
    // reaches back to `seen` and whether it is the journal that was read. Each part is one walk along the key's index,
    // which a single condition joined by "or" would not be on every engine.
    const Rows entries = database.connection().fetch(
        "select tabulka, klic, seq from zmeny where seq > ? "
        "union all select * from (select tabulka, klic, seq from zmeny order by seq limit 1) as oldest "
        "union all select * from (select tabulka, klic, seq from zmeny order by seq desc limit 1) as newest",
        {seen}, {Field::text("tabulka", 10), Field::integer("klic"), Field::integer("seq")});
    qint64 first = 0;
    qint64 end = 0;
    for (const Row entry : entries) {
        const qint64 seq = entry.value(2).integer();
        first = first == 0 ? seq : std::min(first, seq);
        end = std::max(end, seq);
        if (seq > seen)
            changes.keys[entry.value(0).text().trimmed()].insert(entry.value(1).integer());
    }
    changes.upTo = end;
    // The journal is cleared from its beginning, so what follows its first entry is all there.
    if (end < seen || (end > seen && first > seen + 1)) {
        changes.unknown = true;
        changes.keys.clear();
    }
    return changes;
}

void clearChangesBefore(Database& database, QDate keptFrom)
{
    Transaction transaction = database.begin({"zmeny"});
    database.connection().execute("delete from zmeny where seq < coalesce((select min(seq) from zmeny where datum >= "
                                  "?), (select max(seq) from zmeny))",
                                  {keptFrom});
    transaction.commit();
}

FollowedRows::FollowedRows(Database& database, const Table& table, Reader read)
    : m_database(database), m_table(table), m_read(std::move(read))
{
}

FollowedRows& FollowedRows::joins(const QString& table, Dependents dependents)
{
    m_joins[tableNamed(table).name] = std::move(dependents);
    return *this;
}

FollowedRows::Dependents FollowedRows::linkedBy(const QString& column) const
{
    const QString key = sqlName(m_table.name) + u'.' + sqlName(m_table.key.name);
    return [this, key, column](const QSet<Id>& changed) {
        const Condition linked = whereIn(m_table, column, {changed.begin(), changed.end()});
        QList<Id> keys;
        for (const Row row : m_database.connection().fetch("select " + key + " from " + sqlName(m_table.name)
                                                               + " where " + linked.sql(),
                                                           linked.values(), {m_table.key}))
            keys << row.value(0).integer();
        return keys;
    };
}

Cursor::Loader FollowedRows::loader()
{
    return [this] {
        const qint64 end = journalEnd(m_database);
        Rows rows = m_read(std::nullopt);
        m_seen = end;
        m_wasWhole = true;
        return rows;
    };
}

std::optional<QSet<Id>> FollowedRows::touched(const Changes& changes) const
{
    if (changes.unknown)
        return std::nullopt;
    QSet<Id> keys;
    for (const auto& [table, changed] : changes.keys) {
        if (table == m_table.name) {
            keys.unite(changed);
        } else if (const auto joined = m_joins.find(table); joined != m_joins.end()) {
            if (!joined->second || changed.size() > mostKeysByName)
                return std::nullopt;
            for (const Id key : joined->second(changed))
                keys.insert(key);
        }
        if (keys.size() > mostKeysByName)
            return std::nullopt;
    }
    return keys;
}

void FollowedRows::catchUp(Cursor& cursor)
{
    if (m_seen < 0)
        return cursor.requery();
    const Changes changes = changesSince(m_database, m_seen);
    const auto keys = touched(changes);
    if (!keys)
        return cursor.requery();
    if (!keys->isEmpty())
        reread(cursor, keys->values());
    m_seen = changes.upTo;
    m_wasWhole = false;
    m_lastChanged.clear();
    for (const auto& [table, changed] : changes.keys)
        m_lastChanged.insert(table);
}

std::optional<qint64> FollowedRows::storedCount(const Cursor& cursor, const Stored& stored)
{
    if (m_seen < 0)
        return std::nullopt;
    if (m_countedFrom != m_seen) {
        // The rows have just been brought up to this point of the journal, so they are what is stored; what others
        // write from here on is asked for at the next count.
        m_countedFrom = m_countedUpTo = m_seen;
        m_written.clear();
        return cursor.rowCount();
    }
    const Changes changes = changesSince(m_database, m_countedUpTo);
    if (changes.unknown)
        return std::nullopt;
    if (const auto written = changes.keys.find(m_table.name); written != changes.keys.end()) {
        if (m_written.size() + written->second.size() > mostKeysByName)
            return std::nullopt;
        const QList<Id> keys = written->second.values();
        for (const Id key : keys)
            m_written[key] = false;
        for (const Id key : stored(keys))
            m_written[key] = true;
    }
    m_countedUpTo = changes.upTo;
    // Rows that were not written since the reading are held as they are stored.
    QSet<Id> written;
    qint64 count = cursor.rowCount();
    for (auto at = m_written.cbegin(); at != m_written.cend(); ++at) {
        written.insert(at.key());
        count += at.value() ? 1 : 0;
    }
    return count - cursor.keysWhere(m_table.key.name, written).size();
}

void FollowedRows::reread(Cursor& cursor, const QList<Id>& keys)
{
    if (keys.isEmpty())
        return;
    cursor.replaceRows({keys.begin(), keys.end()}, m_read(keys));
}

} // namespace kovanta
