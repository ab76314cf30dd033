/*
 * Creates throw-away offices and opens workstations in them. The empty database is built once per
 * process and then copied: as the bytes of a file, or on PostgreSQL as the template of a new
 * server database. An `Office` owns its temporary folder and its server database and removes both.
 * A `Workstation` needs just the folder, opens the database found through it and logs the user in.
 */
#include "support/office.h"

#include "data/schema.h"
#include "platform/files/files.h"
#include "platform/files/ini_file.h"
#include "platform/sql/connection.h"

#include <QUuid>

namespace kovanta {
namespace {

const QByteArray& emptyDatabaseFile()
{
    // Built on the first call; later offices write the same bytes and skip creating the tables.
    static const QByteArray content = [] {
        const QTemporaryDir folder;
        soubory({folder.path()});
        return readFile(folder.filePath(databaseFileName));
    }();
    return content;
}

QString serverAddress(const QString& database)
{
    const QString server = qEnvironmentVariable("KOVANTA_TEST_SERVER");
    if (server.isEmpty())
        throw Error(ErrorCode::Internal, "Run the PostgreSQL tests through scripts/with-postgresql.");
    return server + u'/' + database;
}

/// Creates a database on the test server and returns its name.
QString newServerDatabase(const QString& original)
{
    // The id is 32 hexadecimal digits without braces or hyphens, so the name needs no quoting in
    // SQL and does not clash between test processes.
    const QString name = "office_" + QUuid::createUuid().toString(QUuid::Id128);
    // Connects to "postgres" because PostgreSQL refuses to copy a template that has other
    // sessions.
    SqlConnection::toServer(serverAddress("postgres"))
        ->command("create database " + name + " template " + original + " strategy file_copy");
    return name;
}

const QString& emptyServerDatabase()
{
    static const QString name = [] {
        // `soubory` fills a bare copy of template0, which then serves as the template for the
        // offices.
        const QString created = newServerDatabase("template0");
        soubory({QDir::tempPath(), serverAddress(created)});
        return created;
    }();
    return name;
}

} // namespace

bool onPostgreSql()
{
    return qEnvironmentVariable("KOVANTA_TEST_ENGINE") == u"postgresql";
}

Office::Office(Contents contents)
{
    const bool empty = contents == Contents::EmptyDatabase;
    makeFolder(location().folder);
    if (onPostgreSql()) {
        // Must be set before `location` is asked for the server below. Even an office without a
        // database gets one here, but without the program's tables.
        m_serverDatabase = newServerDatabase(empty ? emptyServerDatabase() : "template0");
        // A workstation is given the folder alone, so the server's address has to be stored there.
        IniFile(m_folder.filePath("kovanta.ini")).write("database", "server", location().server);
    } else if (QFile file(QDir(location().folder).filePath(databaseFileName)); empty) {
        file.open(QIODevice::WriteOnly);
        file.write(emptyDatabaseFile());
    }
}

Office::~Office()
{
    // The name is empty when the database is a file, which goes with the folder. `force` ends
    // connections that are still open and would block the drop.
    if (!m_serverDatabase.isEmpty())
        SqlConnection::toServer(serverAddress("postgres"))->command("drop database " + m_serverDatabase + " (force)");
}

DatabaseLocation Office::location() const
{
    return {m_folder.filePath("DATA"), m_serverDatabase.isEmpty() ? QString() : serverAddress(m_serverDatabase)};
}

void Office::admitConnections(bool admit) const
{
    // A connection to another database, so that the command below does not end its own session.
    const auto server = SqlConnection::toServer(serverAddress("postgres"));
    server->command("alter database " + m_serverDatabase + " allow_connections " + (admit ? "true" : "false"));
    // New connections are barred first, so a client that is cut off cannot come straight back. The
    // call waits up to 5 seconds for a session to end.
    if (!admit)
        server->execute("select pg_terminate_backend(pid, 5000) from pg_stat_activity where datname = ?",
                        {m_serverDatabase});
}

// The scripted parts are declared before `context` and so exist when it is constructed and outlive
// it.
Workstation::Workstation(const QString& folder) : context(folder, prompts, desktop, printing)
{
    context.db.open(context.databaseLocation());
    context.uz_cislo = 1;
    context.uz_jmeno = "Jana";
    context.uz_admin = true;
    context.osecurity = Security::unrestricted();
}

} // namespace kovanta
