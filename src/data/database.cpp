/*
 * Runs the program's reads and writes over one SQL connection, to a local file or a server, with
 * transactions, advisory locks and a change journal around them. All of it hangs on State, which
 * close() resets except for the working date. A write builds its SQL from a Table description and
 * goes through writing(), which joins an open transaction or begins one, so that rows and their
 * journal notes are stored together. State::waiting has one level per open transaction and must
 * keep step with the connection. Opening comes before anything that uses the connection.
 */
#include "data/database.h"

#include "data/schema.h"
#include "data/table_registry.h"
#include "platform/files/files.h"
#include "platform/sql/connection.h"

#include <QThread>

namespace kovanta {
namespace {

using Lock = SqlConnection::Lock;

// Taken shared on opening and exclusively by lockOutOthers(). Record keys stay clear of it as long
// as tableNumber() gives no 0.
constexpr qint64 presenceKey = 0;
constexpr int lockTries = 3;

// The table's number goes above the low 40 bits, the row's key into them: number 3 and key 12 give
// 3 * 2^40 + 12 = 3298534883340. A key of 2^40 or more would run into the next table's range.
qint64 recordLockKey(const Table& table, Id key)
{
    constexpr int keyBits = 40;
    return (tableNumber(table) << keyBits) + key;
}

QString databaseFile(const DatabaseLocation& location)
{
    return resolvePath(location.folder, databaseFileName);
}

std::unique_ptr<SqlConnection> connectTo(const DatabaseLocation& location, SqlConnection::Opening opening)
{
    return location.server.isEmpty() ? SqlConnection::toFile(databaseFile(location), opening)
                                     : SqlConnection::toServer(location.server);
}

// The shared lock is refused while another connection holds the exclusive one from
// lockOutOthers(). No AdvisoryLock wraps it, so it lasts as long as the connection.
void announcePresence(SqlConnection& connection)
{
    if (!connection.tryLock(presenceKey, Lock::Shared))
        throw Error(ErrorCode::LockTimeout, "Právě probíhá údržba dat. Zkuste to za chvíli.");
}

// An empty condition gives no clause at all, so an update or remove with one reaches every row of
// the table.
QString whereClause(const Condition& condition)
{
    return condition.sql().isEmpty() ? QString() : " where " + condition.sql();
}

/// Columns and values as they are stored. Of two values for one field the later counts; the key is never written.
struct Assignments
{
    Assignments(const Table& table, const NamedValues& given)
    {
        // Keyed by field index, so names that differ only in letter case share one entry: A = 1,
        // then a = 2 stores 2. An unknown name throws in indexOf(); the key is skipped before
        // that, since a hidden key has no index.
        std::map<int, Value> byField;
        for (const auto& [name, value] : given)
            if (name.compare(table.key.name, Qt::CaseInsensitive) != 0)
                byField[table.indexOf(name)] = value;
        for (const auto& [index, value] : byField) {
            columns << sqlName(table.fields[index].name);
            values.push_back(table.fields[index].fitted(value));
        }
    }

    // Runs parallel to values: the n-th column belongs to the n-th placeholder and value.
    QStringList columns;
    std::vector<Value> values;
};

constexpr auto journalName = "zmeny";

/// Lists follow the office's own tables; the journal itself, and the tables that live beside the dictionary, are not
/// noted.
bool isFollowed(const Table& table)
{
    if (table.name == QLatin1String(journalName))
        return false;
    return std::ranges::any_of(dictionary(), [&](const Table& known) { return known.name == table.name; });
}

/// Notes in the change journal the rows that a statement with this condition is about to write.
void noteWrites(SqlConnection& connection, const Table& table, const Condition& condition)
{
    if (!isFollowed(table))
        return;
    // The order follows the placeholders: the two of the select list, then those of the where
    // clause. The date is the computer's, not the session's working date.
    SqlConnection::Values values{table.name, QDate::currentDate()};
    values.insert(values.end(), condition.values().begin(), condition.values().end());
    connection.execute(QString("insert into zmeny (tabulka, datum, klic) select ?, ?, ") + sqlName(table.key.name)
                           + " from " + sqlName(table.name) + whereClause(condition),
                       values);
}

void noteWrite(SqlConnection& connection, const Table& table, Id key)
{
    if (isFollowed(table))
        connection.execute("insert into zmeny (tabulka, datum, klic) values (?, ?, ?)",
                           {table.name, QDate::currentDate(), key});
}

/// Writes in the caller's transaction, or else in one of its own.
qint64 writing(Database& database, const Table& table, const std::function<qint64()>& write)
{
    if (database.inTransaction())
        return write();
    Transaction transaction = database.begin({table.name});
    // If write() throws, the destructor of the transaction rolls back what it did, the journal
    // note included.
    const qint64 result = write();
    transaction.commit();
    return result;
}

} // namespace

struct Database::State
{
    AdvisoryLock lockExclusively(SqlConnection& open, qint64 key);

    // Shared so that a lock's deleter can watch it through a weak_ptr. A further lasting owner
    // would keep the connection open past close().
    std::shared_ptr<SqlConnection> connection;
    /// For each open transaction, outermost first, what waits for the commit.
    std::vector<std::vector<std::function<void()>>> waiting;
    // The current holding for each lock key. The pointers are weak, so the map itself keeps no
    // lock alive.
    std::map<qint64, std::weak_ptr<const void>> locks;
    std::function<QDate()> workingDate;
};

// A connection locks a key once and shares it: while a holding lives, a second call returns a copy
// of it without asking the database. Null means that tryLock() was refused.
AdvisoryLock Database::State::lockExclusively(SqlConnection& open, qint64 key)
{
    std::erase_if(locks, [](const auto& entry) { return entry.second.expired(); });
    if (locks.contains(key))
        return locks[key].lock();
    if (!open.tryLock(key, Lock::Exclusive))
        return {};
    // The pointer to State only makes the result non-null; the deleter does not touch it. It looks
    // for the connection instead, so dropping a lock after close() does nothing.
    const AdvisoryLock lock(this, [key, owner = std::weak_ptr(connection)](const void*) {
        if (const auto stillOpen = owner.lock())
            stillOpen->unlock(key, Lock::Exclusive);
    });
    locks[key] = lock;
    return lock;
}

// The source is left empty, so only one of the two objects can roll back.
Transaction::Transaction(Transaction&& other) noexcept : m_database(std::exchange(other.m_database, nullptr)) {}

Transaction::~Transaction()
{
    if (m_database)
        m_database->rollback();
}

void Transaction::commit()
{
    if (!m_database)
        throw Error(ErrorCode::Internal, "Transakce není zahájena.");
    // Cleared before the call, because Database::commit() rolls back by itself when it fails. The
    // destructor would otherwise undo an enclosing level as well.
    std::exchange(m_database, nullptr)->commit();
}

Database::Database() : m_state(std::make_unique<State>()) {}

Database::~Database() = default;

bool Database::exists(const DatabaseLocation& location)
{
    // A journal may be that of an interrupted creation, and only opening the file undoes that.
    const QString file = databaseFile(location);
    // Without a journal a local file counts by its size, so a missing or empty one is no database.
    // A server, or a file with a journal, is opened and asked for its tables.
    if (location.server.isEmpty() && !QFileInfo::exists(file + "-journal"))
        return QFileInfo(file).size() > 0;
    return holdsOurTables(*connectTo(location, SqlConnection::Opening::Create));
}

void Database::open(const DatabaseLocation& location)
{
    close();
    // Kept local until the checks have passed: if one throws, the former database is closed and no
    // new one is set.
    auto connection = connectTo(location, SqlConnection::Opening::Existing);
    if (!location.server.isEmpty() || exists(location))
        announcePresence(*connection);
    if (!holdsOurTables(*connection))
        throw Error(ErrorCode::Database, "Databáze neobsahuje tabulky programu.");
    m_state->connection = std::move(connection);
}

void Database::openUnchecked(const DatabaseLocation& location)
{
    close();
    makeFolder(location.folder);
    auto connection = connectTo(location, SqlConnection::Opening::Create);
    announcePresence(*connection);
    m_state->connection = std::move(connection);
}

// Actions waiting for a commit are dropped unrun. A Transaction still alive then meets an empty
// stack, and rollback() returns at once.
void Database::close()
{
    // The working date belongs to the session, not to the connection.
    auto workingDate = std::move(m_state->workingDate);
    *m_state = {};
    m_state->workingDate = std::move(workingDate);
}

bool Database::isOpen() const
{
    return m_state->connection != nullptr;
}

SqlConnection& Database::connection()
{
    if (!isOpen())
        throw Error(ErrorCode::Database, "Databáze není otevřena.");
    return *m_state->connection;
}

void Database::watchStatements(std::function<void(const QString&)> watcher)
{
    // The watcher goes to the present connection, so it has to be set again after a new open().
    connection().watch(std::move(watcher));
}

Transaction Database::begin(const QStringList& tables)
{
    QStringList names;
    // A table that is handed in rather than declared is named as it stands.
    for (const QString& table : tables) {
        const Table* known = findTable(table);
        names << (known ? known->name : table.toLower());
    }
    // The connection comes first: if beginWriting() throws, no level stays on the stack without a
    // transaction.
    connection().beginWriting(names);
    m_state->waiting.emplace_back();
    return Transaction(*this);
}

Transaction Database::snapshot()
{
    connection().beginReading();
    m_state->waiting.emplace_back();
    return Transaction(*this);
}

bool Database::inTransaction() const
{
    return !m_state->waiting.empty();
}

void Database::commit()
{
    try {
        connection().commit();
    } catch (...) {
        rollback();
        throw;
    }
    // With its own level popped, afterCommit() sees what is left. After an inner commit the
    // actions move to the enclosing level; after the outermost one the stack is empty and they run
    // in the order they were added.
    auto actions = std::move(m_state->waiting.back());
    m_state->waiting.pop_back();
    for (auto& action : actions)
        afterCommit(std::move(action));
}

void Database::rollback() noexcept
{
    if (!inTransaction())
        return;
    m_state->waiting.pop_back();
    // Goes past connection(), which can throw. An open level implies that there is a connection.
    m_state->connection->rollback();
}

void Database::afterCommit(std::function<void()> action)
{
    if (inTransaction())
        m_state->waiting.back().push_back(std::move(action));
    else
        action();
}

// Three tries have two pauses between them, each half of lockWait, and none after the last. The
// calling thread is blocked meanwhile.
AdvisoryLock Database::rlock(const Table& table, Id key)
{
    for (int tries = 1;; ++tries) {
        AdvisoryLock lock = m_state->lockExclusively(connection(), recordLockKey(table, key));
        if (lock || tries == lockTries)
            return lock;
        QThread::msleep(lockWait.count() / (lockTries - 1));
    }
}

AdvisoryLock Database::lockTable(const Table& table)
{
    // No row has the key 0, so the table's own lock key is free.
    return rlock(table, 0);
}

AdvisoryLock Database::lockOutOthers()
{
    // A single try without a pause, unlike rlock().
    return m_state->lockExclusively(connection(), presenceKey);
}

Rows Database::fetch(const Query& query)
{
    Rows rows = connection().fetch(query.sql(), query.values(), query.fields());
    if (query.order().empty())
        return rows;
    // Sorted here in memory, after the database has returned the rows.
    return rows.sorted(query.order());
}

qint64 Database::count(const Table& table, const Condition& condition)
{
    return connection().fetchInteger("select count(*) from " + sqlName(table.name) + whereClause(condition),
                                     condition.values());
}

Value Database::max(const Table& table, const QString& field, const Condition& condition)
{
    const Field& described = table.field(field);
    const QString sql = "select max(" + sqlName(table.name) + u'.' + sqlName(described.name) + ") from "
                        + sqlName(table.name) + whereClause(condition);
    // An aggregate without grouping gives one row even when nothing matches, so this cell exists.
    return connection().fetch(sql, condition.values(), {described}).value(0, 0);
}

void Database::takeWorkingDateFrom(std::function<QDate()> workingDate)
{
    // Called anew at each insert, so whatever it refers to must live as long as it is set.
    m_state->workingDate = std::move(workingDate);
}

Id Database::insert(const Table& table, const NamedValues& values)
{
    // A field that starts at the working date takes it as the row is added, when the session has one.
    NamedValues withDates = values;
    // A value that is given, even an empty one, wins over the working date.
    if (const QDate today = m_state->workingDate ? m_state->workingDate() : QDate(); today.isValid())
        for (const Field& field : table.fields)
            if (field.startsAtWorkingDate && std::ranges::none_of(values, [&](const NamedValue& value) {
                    return value.name.compare(field.name, Qt::CaseInsensitive) == 0;
                }))
                withDates.push_back({field.name, today});
    const Assignments given(table, withDates);
    // Two columns a and b give (a, b) values (?, ?). With no columns the lists would be empty,
    // which SQL does not accept.
    const QString contents = given.columns.isEmpty() ? " default values"
                                                     : " (" + given.columns.join(", ") + ") values (?"
                                                           + QString(", ?").repeated(given.columns.size() - 1) + ")";
    const QString sql = "insert into " + sqlName(table.name) + contents + " returning " + sqlName(table.key.name);
    return writing(*this, table, [&] {
        const Id key = connection().fetchInteger(sql, given.values);
        // Noted after the insert, which is what yields the key.
        noteWrite(connection(), table, key);
        return key;
    });
}

qint64 Database::update(const Table& table, const NamedValues& values, const Condition& condition)
{
    Assignments given(table, values);
    // An empty set list would not be valid SQL. The count still tells whether the row exists when
    // a record is saved unchanged.
    if (given.columns.isEmpty())
        return count(table, condition);
    const QString sql =
        "update " + sqlName(table.name) + " set " + given.columns.join(" = ?, ") + " = ?" + whereClause(condition);
    given.values.insert(given.values.end(), condition.values().begin(), condition.values().end());
    return writing(*this, table, [&] {
        // Noted before the update, because the new values may no longer meet the condition.
        noteWrites(connection(), table, condition);
        return connection().execute(sql, given.values);
    });
}

qint64 Database::remove(const Table& table, const Condition& condition)
{
    const QString sql = "delete from " + sqlName(table.name) + whereClause(condition);
    return writing(*this, table, [&] {
        // Noted before the delete, while the keys can still be selected.
        noteWrites(connection(), table, condition);
        return connection().execute(sql, condition.values());
    });
}

} // namespace kovanta
