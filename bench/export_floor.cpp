/*
 * Does the database part of an export with as little around it as the engines allow. ExportFloor
 * picks an engine by the location and passes it the queries and updates; each engine binds the
 * values, runs the statement and, when reading, appends the cells to one shared vector of strings.
 * Values are taken for dates or logicals, and anything else would be bound as a logical.
 */
#include "export_floor.h"

#include "data/schema.h"
#include "platform/error.h"
#include "platform/sql/connection.h"

#include <libpq-fe.h>
#include <sqlite3.h>

namespace kovanta {
namespace {

// A date becomes text such as 2024-01-31, a logical 1 or 0.
QByteArray textOf(const Value& value)
{
    return value.isDate() ? value.date().toString(Qt::ISODate).toUtf8() : QByteArray(value.flag() ? "1" : "0");
}

/// The statement with the engine's own placeholders.
QByteArray numbered(QString sql)
{
    // The search goes on from the place just replaced, so the text is passed over once: "a = ? and
    // b = ?" becomes "a = $1 and b = $2".
    for (int place = 1, at = 0; (at = sql.indexOf(u'?', at)) >= 0; ++place)
        sql.replace(at, 1, "$" + QString::number(place));
    return sql.toUtf8();
}

} // namespace

// `read` adds to `kept` and leaves what is there, so several queries can fill it in turn. `run` is
// for statements that return no rows.
struct ExportFloor::Engine
{
    virtual ~Engine() = default;
    virtual void read(const Query& query, std::vector<std::string>& kept) = 0;
    virtual void run(const QString& sql, const std::vector<Value>& values) = 0;
};

namespace {

class SqliteEngine : public ExportFloor::Engine
{
public:
    explicit SqliteEngine(const QString& path)
    {
        sqlite3_open_v2(qUtf8Printable(path), &m_connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        // A negative cache size counts KiB, so this is 32 MiB. The timeout lets a statement wait
        // up to 30 seconds for a lock held by another connection, where it would otherwise fail at
        // once.
        sqlite3_exec(m_connection, "pragma cache_size = -32768; pragma busy_timeout = 30000", nullptr, nullptr,
                     nullptr);
    }
    ~SqliteEngine() override { sqlite3_close(m_connection); }

    void read(const Query& query, std::vector<std::string>& kept) override
    {
        sqlite3_stmt* statement = prepared(query.sql(), query.values());
        for (const int columns = sqlite3_column_count(statement); sqlite3_step(statement) == SQLITE_ROW;) {
            for (int column = 0; column < columns; ++column) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                // The text is asked for before the length, because the length has to be that of
                // the converted UTF-8 text. A null cell gives no pointer and is kept as an empty
                // string.
                kept.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
            }
        }
        sqlite3_finalize(statement);
    }

    void run(const QString& sql, const std::vector<Value>& values) override
    {
        sqlite3_stmt* statement = prepared(sql, values);
        const int result = sqlite3_step(statement);
        // Released before the result is judged, so that a failing statement does not stay open.
        sqlite3_finalize(statement);
        if (result != SQLITE_DONE)
            throw Error(ErrorCode::Database, sqlite3_errmsg(m_connection));
    }

private:
    // The caller has to finalize the statement returned. Places count from 1, hence the increment
    // ahead of each binding, and dates are copied by the engine because their text is a temporary.
    sqlite3_stmt* prepared(const QString& sql, const std::vector<Value>& values)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_connection, qUtf8Printable(sql), -1, &statement, nullptr) != SQLITE_OK)
            throw Error(ErrorCode::Database, sqlite3_errmsg(m_connection));
        int place = 0;
        for (const Value& value : values) {
            if (value.isDate())
                sqlite3_bind_text(statement, ++place, textOf(value).constData(), -1, SQLITE_TRANSIENT);
            else
                sqlite3_bind_int(statement, ++place, value.flag() ? 1 : 0);
        }
        return statement;
    }

    sqlite3* m_connection = nullptr;
};

class PostgresEngine : public ExportFloor::Engine
{
public:
    explicit PostgresEngine(const QString& address) : m_connection(PQconnectdb(qUtf8Printable(address)))
    {
        if (PQstatus(m_connection) != CONNECTION_OK)
            throw Error(ErrorCode::Connection, PQerrorMessage(m_connection));
    }
    ~PostgresEngine() override { PQfinish(m_connection); }

    void read(const Query& query, std::vector<std::string>& kept) override
    {
        PGresult* result = executed(query.sql(), query.values(), PGRES_TUPLES_OK);
        for (int row = 0, rows = PQntuples(result), columns = PQnfields(result); row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                kept.emplace_back(PQgetvalue(result, row, column), PQgetlength(result, row, column));
        // The cells have been copied into `kept`, so the result can go. A null arrives as an empty
        // text of length 0, the same as from SQLite.
        PQclear(result);
    }

    void run(const QString& sql, const std::vector<Value>& values) override
    {
        PQclear(executed(sql, values, PGRES_COMMAND_OK));
    }

private:
    // The caller has to clear the result returned. `expected` tells a select, which yields tuples,
    // from a command, which yields none.
    PGresult* executed(const QString& sql, const std::vector<Value>& values, ExecStatusType expected)
    {
        std::vector<QByteArray> texts;
        std::vector<const char*> pointers;
        for (const Value& value : values)
            texts.push_back(value.isDate() ? textOf(value) : QByteArray(value.flag() ? "true" : "false"));
        for (const QByteArray& text : texts)
            pointers.push_back(text.constData());
        PGresult* result = PQexecParams(m_connection, numbered(sql).constData(), static_cast<int>(pointers.size()),
                                        nullptr, pointers.data(), nullptr, nullptr, 0);
        if (PQresultStatus(result) != expected) {
            // The message belongs to the result, so it is copied before the result is cleared.
            const QString message = PQresultErrorMessage(result);
            PQclear(result);
            throw Error(ErrorCode::Database, message);
        }
        return result;
    }

    PGconn* m_connection;
};

} // namespace

ExportFloor::ExportFloor(const DatabaseLocation& location)
{
    if (location.server.isEmpty())
        m_engine = std::make_unique<SqliteEngine>(location.folder + u'/' + databaseFileName);
    else
        m_engine = std::make_unique<PostgresEngine>(location.server);
}

// Defined here because the unique_ptr needs the complete Engine to delete it.
ExportFloor::~ExportFloor() = default;

void ExportFloor::read(const std::vector<Query>& queries)
{
    // Frees the rows of the previous reading but keeps the vector's capacity, so a repeated
    // reading need not grow it again.
    m_kept.clear();
    for (const Query& query : queries)
        m_engine->read(query, m_kept);
}

// One transaction spans all the tables, so the flags appear together at the commit. The
// condition's SQL follows "where" directly and so may not be empty.
void ExportFloor::flag(const std::vector<std::pair<const Table*, Condition>>& tables, const QString& flag)
{
    m_engine->run("begin", {});
    for (const auto& [table, condition] : tables)
        m_engine->run("update " + sqlName(table->name) + " set " + sqlName(flag) + " = true where " + condition.sql(),
                      condition.values());
    m_engine->run("commit", {});
}

} // namespace kovanta
