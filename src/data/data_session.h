#pragma once

#include "data/cursor.h"

namespace kovanta {

/// A window's data session: its cursors by alias, one of them selected, and the table locks that it holds. The generic
/// operations that speak of aliases take one of these explicitly, never a global selection.
class DataSession
{
public:
    /// `number` tells the sessions of one program apart, as the co-operative locks record it; 1 is the program's own.
    explicit DataSession(Database& database, int number = 1);
    ~DataSession();
    DataSession(const DataSession&) = delete;
    DataSession& operator=(const DataSession&) = delete;

    Database& database() const { return *m_database; }
    int number() const { return m_number; }

    /// Opens the table under the alias (its own name when empty), reading no row until one is needed, and selects it.
    /// An alias that is open already is opened anew.
    Cursor& use(const Table& table, const QString& alias = {});
    /// A cursor over the query, under the alias; commits go to its first table.
    Cursor& use(const Query& query, const QString& alias);
    /// A cursor that the caller has made, over rows in memory for instance; the session owns it from now on.
    Cursor& adopt(std::unique_ptr<Cursor> cursor, const QString& alias);
    /// Closes the alias and drops its table lock; an alias that is not open is ignored.
    void close(const QString& alias);

    /// The alias in upper case, or the selected one when it is empty.
    QString resolve(const QString& alias) const;
    bool isOpen(const QString& alias) const;
    /// The cursor of the alias (the selected one when empty), or null when none is open.
    Cursor* find(const QString& alias = {}) const;
    /// As `find`; an alias that is not open throws.
    Cursor& cursor(const QString& alias = {}) const;
    /// The aliases that are open, in upper case, in the order of opening.
    QStringList aliases() const;

    /// Empty while nothing is selected.
    QString selected() const { return m_selected; }
    /// Selects an open alias; another one throws. The empty alias selects nothing.
    void select(const QString& alias);

    /// The table lock of the alias's table (see `Database::lockTable`), held until `unlockTable`, `unlockAll` or the
    /// alias's close. False when another workstation holds it. Taking it again keeps the one held.
    bool lockTable(const QString& alias = {});
    bool holdsTableLock(const QString& alias = {}) const;
    /// Releases what this session took for the alias, and nothing that another session or window holds.
    void unlockTable(const QString& alias = {});
    void unlockAll();

private:
    struct Entry;

    Entry* entry(const QString& alias) const;

    Database* m_database;
    int m_number;
    std::vector<std::unique_ptr<Entry>> m_entries;
    QString m_selected;
};

/// Selects an alias for the life of this object and then the one selected before, as the operations that select an
/// alias for their work must.
class [[nodiscard]] KeepSelection
{
public:
    explicit KeepSelection(DataSession& session) : m_session(session), m_before(session.selected()) {}
    ~KeepSelection();
    KeepSelection(const KeepSelection&) = delete;
    KeepSelection& operator=(const KeepSelection&) = delete;

private:
    DataSession& m_session;
    QString m_before;
};

} // namespace kovanta
