#pragma once

#include "platform/error.h"
#include "platform/values/rows.h"

#include <QSet>
#include <QStringList>

#include <chrono>
#include <memory>

class QSqlError;
class QSqlQuery;

namespace kovanta {

/// How long a writer waits for another one: as long as three tries 300 ms apart take.
inline constexpr std::chrono::milliseconds lockWait{2 * 300};

/// A table or column name as it stands in a statement.
QString sqlName(const QString& name);

/// One connection to a SQL database. What the engines do differently is in the two subclasses and nowhere else.
/// Every failure is thrown as an `Error`.
class SqlConnection
{
public:
    enum class Opening { Existing, Create };
    enum class Lock { Shared, Exclusive };
    using Values = std::vector<Value>;

    /// Neither touches the database before the first statement or lock.
    static std::unique_ptr<SqlConnection> toFile(const QString& path, Opening opening);
    static std::unique_ptr<SqlConnection> toServer(const QString& address);
    virtual ~SqlConnection();

    /// A statement without values that is not worth keeping prepared.
    void command(const QString& sql);
    /// Returns the number of rows that the statement found.
    qint64 execute(const QString& sql, const Values& values);
    /// `fields` says what the result's columns are, in their order.
    Rows fetch(const QString& sql, const Values& values, const std::vector<Field>& fields);
    /// As `fetch`, for a result small enough to be held twice for a moment, such as one of the readings of a copy:
    /// an engine that can hands it over whole, which is quicker than row by row.
    Rows fetchPage(const QString& sql, const Values& values, const std::vector<Field>& fields);
    /// Adds every row to the table, each column to the column of its field's name, its values bound as `execute`
    /// binds them. An engine that can takes many rows in one statement.
    void insertRows(const QString& table, const Rows& rows);
    /// The first column of the first row, or 0.
    qint64 fetchInteger(const QString& sql, const Values& values = {});
    /// Called before every statement but those that roll back; by throwing it makes the statement fail.
    void watch(std::function<void(const QString& sql)> watcher) { m_watcher = std::move(watcher); }

    /// There is one writer at a time, on either engine, so writers cannot deadlock. An inner one is a savepoint.
    void beginWriting(const QStringList& tables);
    /// All reads up to its end see the data of one moment.
    void beginReading();
    /// Refuses when a statement of the transaction has failed. When it throws nothing was stored, unless the message
    /// says that this is not known; then the next `beginWriting` finds out, and refuses once if it was.
    void commit();
    void rollback() noexcept;
    int transactionDepth() const { return m_depth; }

    /// Advisory locks, which end with the connection or its process. Own locks never stand in each other's way.
    bool tryLock(qint64 key, Lock lock);
    void unlock(qint64 key, Lock lock) noexcept;

    /// The key counts up from `firstKey` and never gives a value twice.
    void createTable(const QString& name, const Field& key, Id firstKey, const std::vector<Field>& fields);
    void createIndex(const QString& table, const QStringList& columns);
    /// The name under which `createIndex` makes the index.
    static QString indexName(const QString& table, const QStringList& columns);
    /// Makes an index of a name of the caller's, unique when asked; one of that name must not be there. A unique one
    /// fails on a table whose rows repeat its values.
    void createIndex(const QString& table, const QString& name, const QStringList& columns, bool unique);
    void dropIndex(const QString& name);
    /// Adds a column to a table that has rows: they get the field's default.
    void addColumn(const QString& table, const Field& field);
    virtual QStringList indexNames() = 0;
    /// The indexes of the table that statements made, by name, without those that the engine keeps for its keys.
    virtual QStringList indexesOf(const QString& table) = 0;
    /// The column's type in the tables we create.
    static QString columnType(const Field& field);
    /// A column's width and decimals as the engine holds them, in the terms of `Field`.
    struct Size
    {
        int width = 0;
        int decimals = 0;
    };
    /// The sizes of the text and decimal columns where the engine holds a value to its declared size; none where it
    /// does not.
    virtual QHash<QString, Size> enforcedSizes(const QString& table) = 0;
    /// Lets a text or decimal column hold the field's width and decimals.
    virtual void widen(const QString& table, const Field& field) = 0;
    void dropTable(const QString& name);
    virtual QStringList tableNames() = 0;
    /// The stored columns, by name and with the nearest field type; empty for a missing table.
    virtual std::vector<Field> columnsOf(const QString& table) = 0;
    virtual Id nextKey(const QString& table, const QString& key) = 0;
    virtual void setNextKey(const QString& table, const QString& key, Id next) = 0;
    virtual void reindex(const QString& table) = 0;

    // The upkeep of a file, never inside a transaction; a server looks after its own storage.
    /// Reads the whole file to tell.
    virtual bool isDamaged() { return false; }
    /// Renames the file to *.BAD and goes on with a new, empty one.
    virtual void setAside() {}
    /// Gives the free space back, and with it what was deleted.
    virtual void compact() {}
    /// For a new file that nobody else opens and that is of no use unless it is completed, such as a copy on its way
    /// into an archive: from now on it is written without the care that would keep it whole through a crash.
    virtual void writeWithoutSafety() {}
    /// Writes the data of one moment, without free space, into a new file of this engine at `path`, outside a
    /// transaction. False when the engine cannot.
    virtual bool copyInto(const QString& /*path*/) { return false; }
    /// Of a file: what it holds besides the engine's own objects, as pairs of kind (table, index, view, trigger) and
    /// name.
    virtual std::vector<std::pair<QString, QString>> storedObjects() { return {}; }

protected:
    SqlConnection();

    struct Login
    {
        QString driver;
        QString database;
        QString options;
        QString setUp; ///< statements for a new connection, separated by ";"
    };

    virtual Login login() = 0;
    virtual Error describe(const QSqlError& error) const = 0;
    /// Runs a query through the engine's own interface, over the live connection's handle, and reads its result.
    virtual Rows read(const QString& sql, const Values& values, const std::vector<Field>& fields) = 0;
    virtual Rows readPage(const QString& sql, const Values& values, const std::vector<Field>& fields)
    {
        return read(sql, values, fields);
    }
    /// Runs a statement that returns no rows, and returns the number of rows that it found.
    virtual qint64 write(const QString& sql, const Values& values);
    /// How many rows of so many columns one statement of `insertRows` inserts.
    virtual int rowsPerInsert(int /*columns*/) const { return 1; }
    /// Runs a statement of `insertRows` over `count` rows from `first` on, their values in the order of the rows.
    virtual void writeRows(const QString& sql, const Rows& rows, int first, int count);
    /// Frees what `read` and `write` keep of the present connection; called before it closes.
    virtual void forgetStatements() noexcept {}
    /// Called after a statement that changed a table's structure.
    virtual void structureChanged() {}
    /// Runs a statement that changes a table's structure.
    void changeStructure(const QString& sql);
    virtual QVariant fraction(const Decimal& number) const = 0;
    virtual QString keyDefinition() const = 0;
    virtual void startWriting(const QStringList& tables) = 0;
    virtual void finishWriting() { command("commit"); }
    virtual void startReading() = 0;
    virtual bool acquire(qint64 key, Lock lock) = 0;
    virtual void release(qint64 key, Lock lock) = 0;

    static Error busy() { return {ErrorCode::LockTimeout, "S daty právě pracuje jiný uživatel. Zkuste to za chvíli."}; }
    /// A command for clearing up: it reports failure by its result.
    bool tryCommand(const QString& sql) noexcept;
    QStringList fetchTexts(const QString& sql, const Values& values = {});
    void disconnect();
    /// The live connection's own handle of its engine, such as `sqlite3*`, under one of the names of its type.
    void* handle(std::initializer_list<const char*> types) const;
    bool holds(qint64 key, Lock lock) const { return m_locks.contains({key, static_cast<int>(lock)}); }

private:
    struct Link;

    void connect();
    void dropLink() noexcept;
    void attempt(const QString& sql, const std::function<void()>& statement);
    QSqlQuery& run(const QString& sql, const Values& values);
    QVariant bindable(const Value& value) const;

    std::unique_ptr<Link> m_link;
    std::function<void(const QString&)> m_watcher;
    QSet<std::pair<qint64, int>> m_locks;
    int m_depth = 0;
    bool m_writing = false;
    bool m_failed = false;
};

} // namespace kovanta
