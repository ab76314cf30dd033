/*
 * Keeps the open cursors in a list of entries, each with its upper-case alias and its table lock.
 * Both `use` overloads end in `adopt`, the one place that adds an entry and selects it. Lookups go
 * through `resolve` and `entry`, so a blank alias means the selected one. References to a cursor
 * end when its alias is closed or opened anew.
 */
#include "data/data_session.h"

#include "platform/error.h"

namespace kovanta {

struct DataSession::Entry
{
    QString alias;
    std::unique_ptr<Cursor> cursor;
    AdvisoryLock tableLock;
};

DataSession::DataSession(Database& database, int number) : m_database(&database), m_number(number) {}

// Defined here because destroying the entries needs the complete `Entry`.
DataSession::~DataSession() = default;

Cursor& DataSession::use(const Table& table, const QString& alias)
{
    return use(Query(table), alias.isEmpty() ? table.name : alias);
}

Cursor& DataSession::use(const Query& query, const QString& alias)
{
    return adopt(std::make_unique<Cursor>(*m_database, query), alias.isEmpty() ? query.table().name : alias);
}

Cursor& DataSession::adopt(std::unique_ptr<Cursor> cursor, const QString& alias)
{
    const QString name = alias.trimmed().toUpper();
    // This check must precede `close`, which would take a blank alias for the selected one and
    // close that.
    if (name.isEmpty())
        throw Error(ErrorCode::Internal, "Alias není zadán.");
    // Reopening drops the old cursor and its table lock, and the alias moves to the end of
    // `aliases`.
    close(name);
    m_entries.push_back(std::make_unique<Entry>(Entry{name, std::move(cursor), {}}));
    m_selected = name;
    return *m_entries.back()->cursor;
}

void DataSession::close(const QString& alias)
{
    const QString name = resolve(alias);
    std::erase_if(m_entries, [&](const auto& entry) { return entry->alias == name; });
    if (m_selected == name)
        m_selected.clear();
}

QString DataSession::resolve(const QString& alias) const
{
    const QString name = alias.trimmed().toUpper();
    return name.isEmpty() ? m_selected : name;
}

DataSession::Entry* DataSession::entry(const QString& alias) const
{
    const QString name = resolve(alias);
    // With nothing selected a blank alias matches no entry, since `adopt` refuses blank names.
    for (const auto& entry : m_entries)
        if (entry->alias == name)
            return entry.get();
    return nullptr;
}

bool DataSession::isOpen(const QString& alias) const
{
    return entry(alias) != nullptr;
}

Cursor* DataSession::find(const QString& alias) const
{
    Entry* found = entry(alias);
    return found ? found->cursor.get() : nullptr;
}

Cursor& DataSession::cursor(const QString& alias) const
{
    if (Cursor* found = find(alias))
        return *found;
    throw Error(ErrorCode::Internal, "Alias " + resolve(alias) + " není otevřen.");
}

QStringList DataSession::aliases() const
{
    QStringList names;
    for (const auto& entry : m_entries)
        names << entry->alias;
    return names;
}

void DataSession::select(const QString& alias)
{
    // Does not use `resolve`: a blank alias must clear the selection here, not stand for the
    // selected one.
    const QString name = alias.trimmed().toUpper();
    if (!name.isEmpty() && !isOpen(name))
        throw Error(ErrorCode::Internal, "Alias " + name + " není otevřen.");
    m_selected = name;
}

bool DataSession::lockTable(const QString& alias)
{
    Entry* found = entry(alias);
    if (!found || !found->cursor->table())
        throw Error(ErrorCode::Internal, "Alias " + resolve(alias) + " není otevřen nad tabulkou.");
    // A failed attempt leaves the lock null, so the next call tries again.
    if (!found->tableLock)
        found->tableLock = m_database->lockTable(*found->cursor->table());
    return found->tableLock != nullptr;
}

bool DataSession::holdsTableLock(const QString& alias) const
{
    const Entry* found = entry(alias);
    return found && found->tableLock;
}

void DataSession::unlockTable(const QString& alias)
{
    if (Entry* found = entry(alias))
        found->tableLock.reset();
}

void DataSession::unlockAll()
{
    for (const auto& entry : m_entries)
        entry->tableLock.reset();
}

KeepSelection::~KeepSelection()
{
    // The earlier alias may have been closed meanwhile; `select` would then throw, and an
    // exception leaving a destructor ends the program.
    m_session.select(m_session.isOpen(m_before) ? m_before : QString());
}

} // namespace kovanta
