/*
 * Replaces the live database in one transaction and hands over the small files that belong to it
 * in two stages. ExclusiveData takes the lock, copies the replacement in and parks the files as
 * base64 text in a table. At a later start deliverWaitingFiles writes them to the data folder and
 * drops that table.
 */
#include "app/core/maintenance/live_data.h"

#include "app/core/context.h"
#include "platform/files/files.h"
#include "platform/sql/connection.h"

namespace kovanta {
namespace {

constexpr auto waitingFiles = "waiting_files";

std::vector<Field> waitingFileFields()
{
    return {Field::memo("name"), Field::memo("base64")};
}

/// One file at a time, so that no more than one is ever held.
void storeWaitingFiles(SqlConnection& connection, const QMap<QString, QString>& files)
{
    // Clears files left from an earlier replacement, so that two sets never wait together.
    connection.dropTable(waitingFiles);
    connection.createTable(waitingFiles, Field::integer("seq"), 1, waitingFileFields());
    for (const auto& [name, path] : files.asKeyValueRange())
        connection.execute("insert into waiting_files (name, base64) values (?, ?)",
                           {name, QString::fromLatin1(readFile(path).toBase64())});
}

} // namespace

ExclusiveData::ExclusiveData(Context& context) : m_database(context.db)
{
    if (!m_database.isOpen())
        m_database.openUnchecked(context.databaseLocation());
    // Taken once the database is open; a refused lock leaves the object false but the database
    // open.
    m_lock = m_database.lockOutOthers();
}

void ExclusiveData::replaceWith(Database& replacement, const QMap<QString, QString>& files, const CopyOptions& options)
{
    if (m_database.connection().isDamaged())
        m_database.connection().setAside();
    Transaction transaction = m_database.begin({});
    copyDatabase(databaseSource(replacement), m_database, options);
    // Must stay before the commit, so that data and files arrive together or not at all.
    if (!files.isEmpty())
        storeWaitingFiles(m_database.connection(), files);
    transaction.commit();
}

void deliverWaitingFiles(Context& context)
{
    SqlConnection& connection = context.db.connection();
    const auto anyWaiting = [&] { return connection.tableNames().contains(waitingFiles); };
    if (!anyWaiting())
        return;
    Transaction transaction = context.db.begin({});
    if (!anyWaiting()) // another workstation was quicker
        return;
    const std::vector<Field> name{Field::memo("name")};
    // Only names are fetched here; the contents follow singly, found by names that were unique map
    // keys.
    for (const Row file : connection.fetch("select name from waiting_files order by seq", {}, name)) {
        const Rows content = connection.fetch("select name, base64 from waiting_files where name = ?",
                                              {file.text("name")}, waitingFileFields());
        writeFile(context.paths.data(safeFileName(file.text("name"))),
                  QByteArray::fromBase64(content[0].text("base64").toLatin1()));
    }
    // Dropped only after the files are written, so an interrupted delivery finds them still
    // waiting.
    connection.dropTable(waitingFiles);
    transaction.commit();
}

} // namespace kovanta
