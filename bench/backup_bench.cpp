#include "app/core/maintenance/maintenance.h"
#include "big_office.h"
#include "comparison.h"
#include "data/schema.h"
#include "data/table_registry.h"
#include "platform/sql/connection.h"
#include "platform/zip/zip.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <zlib.h>

namespace kovanta {
namespace {

void check(int status, sqlite3* database)
{
    if (status != SQLITE_OK && status != SQLITE_DONE && status != SQLITE_ROW)
        throw Error(ErrorCode::Database, sqlite3_errmsg(database));
}

/// One pass over the file, as a check of an archive's entry takes.
void crcOf(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    uLong crc = crc32(0, nullptr, 0);
    for (QByteArray piece; !(piece = file.read(1 << 20)).isEmpty();)
        crc = crc32(crc, reinterpret_cast<const Bytef*>(piece.constData()), static_cast<uInt>(piece.size()));
    benchmark::DoNotOptimize(crc);
}

/// The floor of a backup of a file: SQLite copies it, the copy is zipped at the program's level and read once.
void copyFile(const QString& live, const QString& folder)
{
    sqlite3* database = nullptr;
    check(sqlite3_open_v2(qUtf8Printable(live), &database, SQLITE_OPEN_READONLY, nullptr), database);
    const QString copy = folder + "/copy.db";
    check(sqlite3_exec(database, qUtf8Printable("vacuum into '" + copy + "'"), nullptr, nullptr, nullptr), database);
    sqlite3_close(database);
    writeZip(folder + "/copy.zip", {{"DATA/KOVANTA.DB", copy}}, usualCompression);
    crcOf(copy);
}

/// Every row of one table through libpq, inserted into SQLite by one prepared statement.
void copyTable(PGconn* server, sqlite3* file, const QString& table)
{
    PGresult* rows = PQexec(server, qUtf8Printable("select * from " + sqlName(table)));
    const int columns = PQnfields(rows);
    QStringList names;
    for (int column = 0; column < columns; ++column)
        names << sqlName(QString::fromUtf8(PQfname(rows, column)));
    check(sqlite3_exec(file, qUtf8Printable("create table " + sqlName(table) + " (" + names.join(", ") + ")"), nullptr,
                       nullptr, nullptr),
          file);
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(file,
                             qUtf8Printable("insert into " + sqlName(table) + " values (?"
                                            + QString(", ?").repeated(columns - 1) + ")"),
                             -1, &insert, nullptr),
          file);
    for (int row = 0; row < PQntuples(rows); ++row) {
        for (int column = 0; column < columns; ++column) {
            if (PQgetisnull(rows, row, column))
                sqlite3_bind_null(insert, column + 1);
            else
                sqlite3_bind_text(insert, column + 1, PQgetvalue(rows, row, column), PQgetlength(rows, row, column),
                                  SQLITE_STATIC);
        }
        check(sqlite3_step(insert), file);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    PQclear(rows);
}

/// The floor of a backup from a server: a libpq read of every table, a bulk insert into a SQLite file, the same zip.
void copyServer(const QString& address, const QString& folder)
{
    PGconn* server = PQconnectdb(qUtf8Printable(address));
    PQclear(PQexec(server, "begin isolation level repeatable read read only"));
    sqlite3* file = nullptr;
    const QString copy = folder + "/copy.db";
    check(sqlite3_open(qUtf8Printable(copy), &file), file);
    check(sqlite3_exec(file, "begin", nullptr, nullptr, nullptr), file);
    // The tables that the library declares beside the dictionary exist only where they were used, as the backup finds.
    QStringList stored;
    PGresult* names = PQexec(server, "select tablename from pg_tables where schemaname = current_schema()");
    for (int row = 0; row < PQntuples(names); ++row)
        stored << QString::fromUtf8(PQgetvalue(names, row, 0));
    PQclear(names);
    for (const Table* table : officeTables())
        if (stored.contains(table->name, Qt::CaseInsensitive))
            copyTable(server, file, table->name);
    check(sqlite3_exec(file, "commit", nullptr, nullptr, nullptr), file);
    sqlite3_close(file);
    PQfinish(server);
    writeZip(folder + "/copy.zip", {{"DATA/KOVANTA.DB", copy}}, usualCompression);
}

COMPARISON(backup)
{
    Workstation station(bigOffice());
    const auto backUp = [&] {
        station.prompts.answers = {Answer::Yes};
        EXPECT_TRUE(backUpData(station.context));
    };
    std::optional<QTemporaryDir> folder;
    const auto newFolder = [&] { folder.emplace(); };
    const DatabaseLocation location = bigOffice().location();
    if (onPostgreSql())
        bench.compare(
            {"a verified backup of the whole office", backUp},
            {"libpq reads, a SQLite insert, zip", [&] { copyServer(location.server, folder->path()); }, newFolder}, 2);
    else
        bench.compare({"a verified backup of the whole office", backUp},
                      {"vacuum into, zip, one CRC pass",
                       [&] { copyFile(location.folder + u'/' + databaseFileName, folder->path()); }, newFolder},
                      2);
}

} // namespace
} // namespace kovanta
