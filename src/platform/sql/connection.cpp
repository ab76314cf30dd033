/*
 * Runs SQL over one connection that is opened on first use and reopened after a loss. Public calls
 * wrap their work in attempt, which connects, repeats a statement where that is allowed, and
 * blocks further work once a transaction has failed. Statements with values go through run, which
 * keeps them prepared in the link; commands bypass that store. m_depth counts nested transactions,
 * the inner ones being savepoints, so each begin needs one commit or rollback.
 */
#include "platform/sql/connection.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <unordered_map>

namespace kovanta {
namespace {

constexpr size_t mostPreparedStatements = 300;

/// A connection that stays out of Qt's global list of named ones.
struct UnnamedDatabase : QSqlDatabase
{
    // QSqlDatabase has this constructor protected, which is why a derived type is needed.
    explicit UnnamedDatabase(const QString& driver) : QSqlDatabase(driver) {}
};

} // namespace

/// The live connection. The database is closed first, which frees all its statements without a word to a server.
struct SqlConnection::Link
{
    explicit Link(const QString& driver) : database(driver) {}

    // Members are destroyed in reverse order, so this has to stay above the database for the
    // database to go first.
    std::unordered_map<QString, QSqlQuery> prepared;
    UnnamedDatabase database;
};

// Doubles the quotes inside a name, so that a"b becomes "a""b" and cannot end the identifier
// early.
QString sqlName(const QString& name)
{
    return u'"' + QString(name).replace(u'"', "\"\"") + u'"';
}

SqlConnection::SqlConnection() = default;
SqlConnection::~SqlConnection() = default;

void SqlConnection::connect()
{
    const Login details = login();
    // The link stays local until it is open and set up, so a failure before that leaves m_link
    // empty and the next attempt starts afresh.
    auto link = std::make_unique<Link>(details.driver);
    link->database.setDatabaseName(details.database);
    link->database.setConnectOptions(details.options);
    link->database.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!link->database.open())
        throw describe(link->database.lastError());
    // Split at every semicolon, so no statement of the set-up may contain one, not even inside a
    // text.
    for (const QString& sql : details.setUp.split(u';'))
        if (QSqlQuery query(link->database); !query.exec(sql))
            throw describe(query.lastError());
    m_link = std::move(link);

    // A server forgets the locks of a connection that it has lost.
    for (const auto& [key, lock] : QSet(m_locks)) {
        // The lock stays in m_locks even when it cannot be had again, so a later connect asks for
        // it once more.
        if (!acquire(key, static_cast<Lock>(lock))) {
            dropLink();
            throw busy();
        }
    }
}

void SqlConnection::disconnect()
{
    dropLink();
}

void SqlConnection::dropLink() noexcept
{
    // Comes first, while the connection that the statements belong to still exists.
    forgetStatements();
    m_link.reset();
}

// The driver hands out its native pointer inside a QVariant. The stored type's name must match one
// of the given types before the memory is read as a pointer; a live link is required.
void* SqlConnection::handle(std::initializer_list<const char*> types) const
{
    const QVariant handle = m_link->database.driver()->handle();
    if (std::ranges::none_of(types, [&](const char* type) { return qstrcmp(handle.typeName(), type) == 0; })
        || !handle.constData())
        throw Error(ErrorCode::Internal, QString("Ovladač databáze nevydal spojení typu %1.").arg(*types.begin()));
    return *static_cast<void* const*>(handle.constData());
}

// Runs the statement, connecting first if need be. A lost connection leads to one repetition at
// most: the second round starts without a link and so is not repeatable. The callback may
// therefore run twice and has to assign its result, not add to it.
void SqlConnection::attempt(const QString& sql, const std::function<void()>& statement)
{
    if (m_failed)
        throw Error(ErrorCode::Database, "Zápis do databáze se nezdařil, žádná změna nebyla uložena.");
    // Nothing is written outside a transaction, so there a statement may be repeated over a new connection.
    const bool repeatable = m_link && m_depth == 0;
    try {
        if (m_watcher)
            m_watcher(sql);
        if (!m_link)
            connect();
        statement();
    } catch (const Error& error) {
        // Within a transaction any error blocks later statements. This also prevents a new
        // connection from carrying on halfway, without the changes made before the loss.
        m_failed = m_depth > 0;
        if (error.code() != ErrorCode::Connection)
            throw;
        dropLink();
        if (!repeatable)
            throw;
        attempt(sql, statement);
    }
}

// A null text is bound as an empty one, while an invalid date becomes SQL null. A decimal of scale
// 0 goes as an integer; one with decimal places is left to fraction.
QVariant SqlConnection::bindable(const Value& value) const
{
    if (value.isText())
        return value.text().isNull() ? QString("") : value.text();
    if (value.isFlag())
        return value.flag();
    if (value.isNumber())
        return value.decimal().scale() == 0 ? QVariant(value.integer()) : fraction(value.decimal());
    return value.date().isValid() ? QVariant(value.date().toString(Qt::ISODate)) : QVariant();
}

// Finds or prepares the statement, binds the values by position and executes it. The reference
// points into the store of prepared statements, so it must be used before another run, which may
// empty that store.
QSqlQuery& SqlConnection::run(const QString& sql, const Values& values)
{
    auto known = m_link->prepared.find(sql);
    if (known == m_link->prepared.end()) {
        // At the limit the whole store is emptied; statements still in use are simply prepared
        // again.
        if (m_link->prepared.size() >= mostPreparedStatements)
            m_link->prepared.clear();
        QSqlQuery fresh(m_link->database);
        // Has to precede prepare, as some drivers choose the kind of cursor there.
        fresh.setForwardOnly(true);
        if (!fresh.prepare(sql))
            throw describe(fresh.lastError());
        known = m_link->prepared.emplace(sql, std::move(fresh)).first;
    }
    QSqlQuery& query = known->second;
    for (int index = 0; index < std::ssize(values); ++index)
        query.bindValue(index, bindable(values[index]));
    if (!query.exec()) {
        // Copied first, because finish can clear the error.
        const QSqlError error = query.lastError();
        query.finish();
        throw describe(error);
    }
    return query;
}

qint64 SqlConnection::execute(const QString& sql, const Values& values)
{
    qint64 found = 0;
    attempt(sql, [&] { found = write(sql, values); });
    return found;
}

qint64 SqlConnection::write(const QString& sql, const Values& values)
{
    QSqlQuery& query = run(sql, values);
    // Must be read before finish, since an inactive query no longer knows the count.
    const qint64 found = query.numRowsAffected();
    query.finish();
    return found;
}

Rows SqlConnection::fetchPage(const QString& sql, const Values& values, const std::vector<Field>& fields)
{
    Rows rows;
    attempt(sql, [&] { rows = readPage(sql, values, fields); });
    return rows;
}

// Inserts many rows with each statement. For 250 rows at 100 per statement the counts are 100, 100
// and 50, so the text is built twice and the second round finds its statement already prepared.
// Without rows nothing is sent.
void SqlConnection::insertRows(const QString& table, const Rows& rows)
{
    QStringList names;
    for (const Field& field : rows.fields())
        names << sqlName(field.name);
    const QString start = "insert into " + sqlName(table) + " (" + names.join(", ") + ") values ";
    const QString row = "(?" + QString(", ?").repeated(names.size() - 1) + u')';
    // At least one row at a time, or the loop would never advance.
    const int perStatement = std::max(1, rowsPerInsert(static_cast<int>(names.size())));
    QString sql;
    for (int first = 0, prepared = 0; first < rows.size(); first += perStatement) {
        const int count = std::min(perStatement, rows.size() - first);
        if (count != std::exchange(prepared, count))
            sql = start + row + QString(", " + row).repeated(count - 1);
        attempt(sql, [&] { writeRows(sql, rows, first, count); });
    }
}

void SqlConnection::writeRows(const QString& sql, const Rows& rows, int first, int count)
{
    const int columns = static_cast<int>(rows.fields().size());
    Values values;
    values.reserve(static_cast<size_t>(count) * columns);
    // Row by row, in the order of the placeholders.
    for (int row = first; row < first + count; ++row)
        for (int column = 0; column < columns; ++column)
            values.push_back(rows.value(row, column));
    write(sql, values);
}

Rows SqlConnection::fetch(const QString& sql, const Values& values, const std::vector<Field>& fields)
{
    Rows rows;
    attempt(sql, [&] { rows = read(sql, values, fields); });
    return rows;
}

qint64 SqlConnection::fetchInteger(const QString& sql, const Values& values)
{
    const Rows rows = fetch(sql, values, {Field::integer("number")});
    // No row also gives 0, so a caller cannot tell it from a stored 0.
    return rows.isEmpty() ? 0 : rows.value(0, 0).integer();
}

QStringList SqlConnection::fetchTexts(const QString& sql, const Values& values)
{
    QStringList texts;
    for (const Row row : fetch(sql, values, {Field::memo("text")}))
        texts << row.value(0).text();
    return texts;
}

void SqlConnection::command(const QString& sql)
{
    attempt(sql, [&] {
        // Of several statements in one text, each reports its failure only with its own result.
        QSqlQuery query(m_link->database);
        bool more = query.exec(sql);
        while (more)
            more = query.nextResult();
        // One check covers both a failed exec and a later result that ended the loop with an
        // error.
        if (query.lastError().isValid())
            throw describe(query.lastError());
    });
}

// Goes around attempt on purpose: it must work after m_failed is set, and it must not open a new
// connection. A missing link counts as failure.
bool SqlConnection::tryCommand(const QString& sql) noexcept
{
    return m_link && QSqlQuery(m_link->database).exec(sql);
}

void SqlConnection::changeStructure(const QString& sql)
{
    command(sql);
    structureChanged();
}

void SqlConnection::dropTable(const QString& name)
{
    changeStructure("drop table if exists " + sqlName(name));
    // A server refuses a prepared statement once the types of its result have changed.
    m_link->prepared.clear();
    forgetStatements();
}

// Only the outermost level starts a transaction and decides m_writing; deeper ones set a
// savepoint. They may share one name, because SQL resolves it to the latest.
void SqlConnection::beginWriting(const QStringList& tables)
{
    if (m_depth == 0) {
        startWriting(tables);
        m_writing = true;
    } else {
        command("savepoint part");
    }
    // Raised only after success, so a begin that throws needs no rollback.
    ++m_depth;
}

void SqlConnection::beginReading()
{
    if (m_depth == 0) {
        startReading();
        m_writing = false;
    } else {
        command("savepoint part");
    }
    ++m_depth;
}

// After two begins, the first commit releases the savepoint and the second ends the transaction.
// If it throws, m_depth is unchanged and the caller still owes a rollback.
void SqlConnection::commit()
{
    if (m_depth == 1 && m_writing)
        finishWriting();
    else
        command(m_depth == 1 ? "commit" : "release savepoint part");
    m_failed = false;
    --m_depth;
}

void SqlConnection::rollback() noexcept
{
    if (--m_depth > 0) {
        // Rolling back to a savepoint leaves it in place, hence the release. When both succeed,
        // the outer level may go on; otherwise m_failed keeps blocking its statements.
        m_failed = !tryCommand("rollback to savepoint part") || !tryCommand("release savepoint part");
        return;
    }
    m_failed = false;
    // Closing the connection ends whatever is left of the transaction.
    if (!tryCommand("rollback"))
        dropLink();
}

bool SqlConnection::tryLock(qint64 key, Lock lock)
{
    if (!holds(key, lock) && !acquire(key, lock))
        return false;
    // Remembered so that connect can take it again. A set does not count, so a lock taken twice is
    // given up by the first unlock.
    m_locks.insert({key, static_cast<int>(lock)});
    return true;
}

void SqlConnection::unlock(qint64 key, Lock lock) noexcept
{
    // A lock that is not recorded is never released, which makes a second unlock harmless.
    if (m_locks.remove({key, static_cast<int>(lock)}))
        release(key, lock);
}

} // namespace kovanta
