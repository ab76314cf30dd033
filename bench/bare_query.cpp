/*
 * Sends a query of the data layer straight to the Qt SQL driver and discards each cell it fetches,
 * over one connection that lives as long as the reader. An empty server address picks the SQLite
 * file in the location's folder; any other is parsed as a URL for PostgreSQL.
 */
#include "bare_query.h"

#include "data/schema.h"
#include "platform/error.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <benchmark/benchmark.h>

namespace kovanta {
namespace {

QVariant variantOf(const Value& value)
{
    if (value.isDate())
        return value.date().toString(Qt::ISODate);
    if (value.isNumber())
        return value.integer();
    return value.isFlag() ? QVariant(value.flag()) : QVariant(value.text());
}

} // namespace

BareReader::BareReader(const DatabaseLocation& location)
{
    const QUrl server(location.server);
    m_connection = QSqlDatabase::addDatabase(server.isEmpty() ? "QSQLITE" : "QPSQL", QUuid::createUuid().toString());
    m_connection.setDatabaseName(server.isEmpty() ? location.folder + u'/' + databaseFileName : server.fileName());
    m_connection.setHostName(server.host());
    m_connection.setPort(server.port());
    m_connection.setUserName(server.userName());
    m_connection.open();
    // SQLite takes a negative size in KiB, so this allows 32 MiB of pages.
    if (server.isEmpty())
        m_connection.exec("pragma cache_size = -32768");
}

BareReader::~BareReader()
{
    // Qt wants no QSqlDatabase left on a connection that is being removed, so the member is
    // emptied first; the temporary that gave the name is gone by the end of this statement.
    const QString name = std::exchange(m_connection, {}).connectionName();
    QSqlDatabase::removeDatabase(name);
}

void BareReader::read(const Query& query) const
{
    QSqlQuery result(m_connection);
    result.setForwardOnly(true);
    result.prepare(query.sql());
    for (const Value& value : query.values())
        result.addBindValue(variantOf(value));
    if (!result.exec())
        throw Error(ErrorCode::Database, result.lastError().text());
    for (const int columns = static_cast<int>(query.fields().size()); result.next();) {
        for (int column = 0; column < columns; ++column)
            benchmark::DoNotOptimize(result.value(column));
    }
}

} // namespace kovanta
