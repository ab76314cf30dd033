#pragma once

#include "data/query.h"
#include "data/record.h"

#include <memory>
#include <optional>

namespace kovanta {

class Database;
class SqlConnection;

/// Where the data lives.
struct DatabaseLocation
{
    QString folder; ///< the data folder; it holds KOVANTA.DB unless a server is named
    QString server; ///< empty, or postgresql://user@host:port/name
};

/// One save. It rolls back when it goes out of scope uncommitted. One begun inside another is a part of that one,
/// and counts only when the outer one commits.
class [[nodiscard]] Transaction
{
public:
    /// One that could not be started.
    Transaction() = default;
    Transaction(Transaction&& other) noexcept;
    ~Transaction();

    explicit operator bool() const { return m_database != nullptr; }
    void commit();

private:
    friend class Database;
    explicit Transaction(Database& database) : m_database(&database) {}

    Database* m_database = nullptr;
};

/// An advisory lock, held until this object or its connection ends. It keeps out only those who ask for it too.
using AdvisoryLock = std::shared_ptr<const void>;

/// One workstation's connection to the office's data. Every failure is thrown as an `Error` and changes nothing.
class Database
{
public:
    Database();
    ~Database();

    /// Whether the place holds a database. Throws when a server cannot be reached.
    static bool exists(const DatabaseLocation& location);
    /// Opens an existing database and takes the shared presence lock.
    void open(const DatabaseLocation& location);
    /// Opens the place for maintenance, whatever state the database is in and even when there is none.
    void openUnchecked(const DatabaseLocation& location);
    void close();
    bool isOpen() const;

    /// Starts a transaction that keeps other writers off the tables. Throws LockTimeout after three tries.
    /// Rules call `tq.flock`, which tells the user instead.
    Transaction begin(const QStringList& tables);
    /// Until it goes out of scope all reads see the data of one moment. Keep it short: on SQLite saves wait for it.
    Transaction snapshot();
    bool inTransaction() const;
    /// Runs when the outermost transaction has committed, at once when there is none, and never after a rollback.
    void afterCommit(std::function<void()> action);

    /// Locks one row against other workstations' `rlock`. Null when one of them still holds it after three tries.
    [[nodiscard]] AdvisoryLock rlock(const Table& table, Id key);
    /// Locks a whole table against other workstations' `lockTable`, across calls and dialogs, and never as an open
    /// transaction. Each result is one holding: the lock ends when the last holding of this connection is dropped, so
    /// dropping one never frees what another window holds. Null when another workstation still holds it after three
    /// tries. Like `rlock` it keeps out only those who ask for it too.
    [[nodiscard]] AdvisoryLock lockTable(const Table& table);
    /// The exclusive presence lock. Null while another program has the database open; else none can open it.
    [[nodiscard]] AdvisoryLock lockOutOthers();

    Rows fetch(const Query& query);
    qint64 count(const Table& table, const Condition& condition = {});
    /// The highest value of a number or date field, or its empty value.
    Value max(const Table& table, const QString& field, const Condition& condition = {});

    /// Where the fields that start at the working date take it from when a row is added without them. Without it, or
    /// while it gives no date, they stay empty.
    void takeWorkingDateFrom(std::function<QDate()> workingDate);
    /// Fields that are not given take their defaults. A key among them is ignored. Returns the new key.
    Id insert(const Table& table, const NamedValues& values);
    /// Returns the number of rows that the condition found.
    qint64 update(const Table& table, const NamedValues& values, const Condition& condition);
    qint64 remove(const Table& table, const Condition& condition);

    /// The records in stored order.
    template <RecordType R>
    std::vector<R> select(const Condition& condition = {})
    {
        std::vector<R> records;
        for (const Row row : fetch(Query(R::table().name).filter(condition)))
            RecordRef(records.emplace_back()).load(row);
        return records;
    }

    /// The first record in stored order.
    template <RecordType R>
    std::optional<R> first(const Condition& condition = {})
    {
        const Rows rows = fetch(Query(R::table().name).filter(condition).limit(1));
        return rows.isEmpty() ? std::nullopt : std::optional(recordOf<R>(rows[0]));
    }

    template <RecordType R>
    std::optional<R> find(Id key)
    {
        return first<R>(whereKey(R::table(), key));
    }

    template <RecordType R>
    qint64 count(const Condition& condition = {})
    {
        return count(R::table(), condition);
    }

    /// Stores a new row and returns its key. The record stays as it is, since the transaction may yet roll back.
    Id insert(RecordView record) { return insert(record.table(), record.values()); }

    /// Writes the fields in which `edited` differs from `loaded`. False when the row no longer exists.
    bool update(RecordView loaded, RecordView edited)
    {
        return update(edited.table(), edited.changesSince(loaded), whereKey(edited.table(), loaded.key())) > 0;
    }

    /// Writes the given fields of one row. False when it no longer exists.
    template <RecordType R>
    bool update(Id key, const NamedValues& values)
    {
        return update(R::table(), values, whereKey(R::table(), key)) > 0;
    }

    template <RecordType R>
    bool remove(Id key)
    {
        return remove(R::table(), whereKey(R::table(), key)) > 0;
    }

    template <RecordType R>
    qint64 remove(const Condition& condition)
    {
        return remove(R::table(), condition);
    }

    static Condition whereKey(const Table& table, Id key) { return whereEqual(table, table.key.name, key); }

    /// For the code that creates and copies tables.
    SqlConnection& connection();
    /// `watcher` is called before every statement, and makes it fail by throwing an `Error`.
    void watchStatements(std::function<void(const QString& sql)> watcher);

private:
    friend class Transaction;
    void commit();
    void rollback() noexcept;

    struct State;
    std::unique_ptr<State> m_state;
};

/// Creates the empty database with all its tables, telling `status` of each step.
void soubory(const DatabaseLocation& location, const std::function<void(const QString&)>& status = {});

} // namespace kovanta
