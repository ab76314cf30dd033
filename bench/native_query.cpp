/*
 * Reads a query's whole result straight through SQLite or libpq, as a base that the application's
 * own lists are measured against. The constructor opens one of the two engines, and read goes by
 * which handle is set. Both paths bind the query's values, copy the cells into a KeptColumn per
 * column and return the number of rows. The copies are dropped at the end, since just the cost of
 * making them matters.
 */
#include "native_query.h"

#include "data/schema.h"
#include "platform/error.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <string>

namespace kovanta {
namespace {

/// What a reading keeps of a column: its texts' bytes one after another, and for each cell where it ends, or the
/// eight bytes of its number.
struct KeptColumn
{
    std::string bytes;
    // A cell runs from the end before it, or from 0, to its own end: the texts "ab", "" and "cde"
    // leave the ends 2, 2 and 5.
    std::vector<quint32> ends;
    // Takes integers as they are, floating-point numbers as their bit pattern, and 0 for an SQLite
    // null, even in a column that otherwise holds texts.
    std::vector<qint64> numbers;

    void keep(const char* text, int size)
    {
        bytes.append(text, size);
        ends.push_back(static_cast<quint32>(bytes.size()));
    }
};

// Gives the form in which a value is bound as text. An invalid date would come out as an empty
// text, so both callers bind null for it themselves.
QByteArray textOf(const Value& value)
{
    if (value.isText())
        return value.text().toUtf8();
    if (value.isFlag())
        return value.flag() ? "1" : "0";
    if (value.isNumber())
        return value.decimal().toString().toLatin1();
    return value.date().toString(Qt::ISODate).toLatin1();
}

// Turns the question marks into PostgreSQL's numbered placeholders, leaving quoted ones alone: a =
// ? and b = '?' and c = ? becomes a = $1 and b = '?' and c = $2. A doubled quote inside a literal
// closes it and opens it again at once, so the state stays right. Going byte by byte is enough,
// since no byte of a longer UTF-8 character equals a quote or a question mark.
QByteArray numbered(const QString& sql)
{
    QByteArray result;
    int placeholder = 0;
    char quote = 0;
    for (const char character : sql.toUtf8()) {
        if (quote && character == quote)
            quote = 0;
        else if (!quote && (character == '\'' || character == '"'))
            quote = character;
        result += !quote && character == '?' ? '$' + QByteArray::number(++placeholder) : QByteArray(1, character);
    }
    return result;
}

} // namespace

NativeReader::NativeReader(const DatabaseLocation& location)
{
    // An empty server means that the data lie in an SQLite file in the location's folder.
    if (location.server.isEmpty()) {
        sqlite3_open_v2(qUtf8Printable(location.folder + u'/' + databaseFileName), &m_file,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        // A negative size counts in KiB, so this is a page cache of 8 MiB.
        sqlite3_exec(m_file, "pragma cache_size = -8192", nullptr, nullptr, nullptr);
    } else {
        m_server = PQconnectdb(qUtf8Printable(location.server));
        if (PQstatus(m_server) != CONNECTION_OK)
            throw Error(ErrorCode::Connection, PQerrorMessage(m_server));
    }
}

NativeReader::~NativeReader()
{
    if (m_file)
        sqlite3_close(m_file);
    if (m_server)
        PQfinish(m_server);
}

qint64 NativeReader::read(const Query& query) const
{
    return m_file ? readFile(query) : readServer(query);
}

qint64 NativeReader::readFile(const Query& query) const
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_file, qUtf8Printable(query.sql()), -1, &statement, nullptr) != SQLITE_OK)
        throw Error(ErrorCode::Database, sqlite3_errmsg(m_file));
    int place = 0;
    // SQLite counts parameters from 1, hence the step before the binding. Whole numbers are bound
    // as integers, but numbers with decimals as text. SQLITE_TRANSIENT makes SQLite copy a text,
    // whose temporary array is gone once the call ends.
    for (const Value& value : query.values()) {
        ++place;
        if (value.isNumber() && value.decimal().scale() == 0)
            sqlite3_bind_int64(statement, place, value.integer());
        else if (value.isFlag())
            sqlite3_bind_int64(statement, place, value.flag());
        else if (value.isDate() && !value.date().isValid())
            sqlite3_bind_null(statement, place);
        else
            sqlite3_bind_text(statement, place, textOf(value).constData(), -1, SQLITE_TRANSIENT);
    }
    const int columns = sqlite3_column_count(statement);
    std::vector<KeptColumn> kept(columns);
    qint64 rows = 0;
    for (; sqlite3_step(statement) == SQLITE_ROW; ++rows) {
        for (int column = 0; column < columns; ++column) {
            switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER:
                kept[column].numbers.push_back(sqlite3_column_int64(statement, column));
                break;
            case SQLITE_FLOAT:
                kept[column].numbers.push_back(std::bit_cast<qint64>(sqlite3_column_double(statement, column)));
                break;
            case SQLITE_NULL:
                kept[column].numbers.push_back(0);
                break;
            default:
                // Texts and blobs end here. Their bytes must be copied now, because SQLite's
                // pointer holds just until the next step.
                kept[column].keep(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                  sqlite3_column_bytes(statement, column));
            }
        }
    }
    sqlite3_finalize(statement);
    // Keeps the compiler from dropping the copying, whose result nobody reads.
    benchmark::DoNotOptimize(kept.data());
    return rows;
}

qint64 NativeReader::readServer(const Query& query) const
{
    std::vector<QByteArray> texts;
    std::vector<const char*> values;
    for (const Value& value : query.values()) {
        texts.push_back(textOf(value));
        // The pointer stays good while texts grows, since moving a QByteArray leaves its bytes
        // where they are. A null pointer is how libpq takes an SQL null.
        values.push_back(value.isDate() && !value.date().isValid() ? nullptr : texts.back().constData());
    }
    // With no types given the server infers them from the query. The last 0 asks for the results
    // as text, so numbers arrive as characters too.
    PGresult* result = PQexecParams(m_server, numbered(query.sql()).constData(), static_cast<int>(values.size()),
                                    nullptr, values.data(), nullptr, nullptr, 0);
    if (PQresultStatus(result) != PGRES_TUPLES_OK) {
        // The message belongs to the result, so it is copied before the result is cleared.
        const QString message = PQresultErrorMessage(result);
        PQclear(result);
        throw Error(ErrorCode::Database, message);
    }
    const int rows = PQntuples(result), columns = PQnfields(result);
    std::vector<KeptColumn> kept(columns);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            kept[column].keep(PQgetvalue(result, row, column), PQgetlength(result, row, column));
    PQclear(result);
    benchmark::DoNotOptimize(kept.data());
    return rows;
}

} // namespace kovanta
