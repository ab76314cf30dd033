#include "native_query.h"

#include "data/schema.h"
#include "platform/error.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace kovanta {

NativeReader::NativeReader(const DatabaseLocation& location)
{
    sqlite3* connection = nullptr;
    sqlite3_open_v2(qUtf8Printable(location.folder + u'/' + databaseFileName), &connection,
                    SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    m_connection.reset(connection, sqlite3_close);
    sqlite3_exec(connection, "pragma cache_size = -32768", nullptr, nullptr, nullptr);
}

void NativeReader::read(const Query& query) const
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_connection.get(), qUtf8Printable(query.sql()), -1, &statement, nullptr) != SQLITE_OK)
        throw Error(ErrorCode::Database, sqlite3_errmsg(m_connection.get()));
    int place = 0;
    for (const Value& day : query.values())
        sqlite3_bind_text(statement, ++place, qUtf8Printable(day.date().toString(Qt::ISODate)), -1, SQLITE_TRANSIENT);
    for (const int columns = sqlite3_column_count(statement); sqlite3_step(statement) == SQLITE_ROW;) {
        for (int column = 0; column < columns; ++column) {
            if (sqlite3_column_type(statement, column) == SQLITE_TEXT)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
            else
                benchmark::DoNotOptimize(sqlite3_column_double(statement, column));
        }
    }
    sqlite3_finalize(statement);
}

} // namespace kovanta
