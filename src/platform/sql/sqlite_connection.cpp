#include "platform/sql/connection.h"
#include "platform/sql/result_reader.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QSqlError>

#include <fcntl.h>

namespace kovanta {
namespace {

enum ResultCode { Busy = 5, ReadOnly = 8, Corrupt = 11, DiskFull = 13, CannotOpen = 14, NotADatabase = 26 };

/// A reader waits for a commit to end, and a commit for the readers; neither is the user's fault, so they wait long.
constexpr auto patientWait = "pragma busy_timeout = 30000";
constexpr auto briefWait = "pragma busy_timeout = 3";

/// A database in one file. Its advisory locks are bytes of a second, empty file beside it.
class SqliteConnection : public SqlConnection
{
public:
    SqliteConnection(const QString& path, Opening opening) : m_path(path), m_opening(opening)
    {
        m_lockFile.setFileName(sibling("LCK"));
    }

    QStringList tableNames() override
    {
        return fetchTexts("select name from sqlite_master where type = 'table' and name not like 'sqlite%'");
    }

    QStringList indexNames() override { return fetchTexts("select name from sqlite_master where type = 'index'"); }

    /// SQLite keeps a text of any length whatever the declared type.
    QHash<QString, Size> enforcedSizes(const QString&) override { return {}; }
    void widen(const QString&, const Field&) override {}

    std::vector<Field> columnsOf(const QString& table) override
    {
        std::vector<Field> fields;
        for (const Row row : fetch("select lower(name), type from pragma_table_info(?)", {table},
                                   {Field::memo("name"), Field::memo("type")}))
            fields.push_back(fieldOfSqlType(row.text("name"), row.text("type")));
        return fields;
    }

    Id nextKey(const QString& table, const QString&) override
    {
        return fetchInteger("select seq from sqlite_sequence where name = ?", {table}) + 1;
    }

    void setNextKey(const QString& table, const QString&, Id next) override
    {
        execute("delete from sqlite_sequence where name = ?", {table});
        execute("insert into sqlite_sequence (name, seq) values (?, ?)", {table, next - 1});
    }

    void reindex(const QString& table) override { command("reindex " + sqlName(table)); }

    bool isDamaged() override
    {
        try {
            return fetchTexts("pragma integrity_check(1)") != QStringList{"ok"};
        } catch (const Error& error) {
            if (error.message() != damaged().message())
                throw;
            return true;
        }
    }

    void setAside() override
    {
        disconnect();
        QFile::remove(sibling("BAD"));
        if (!QFile::rename(m_path, sibling("BAD")))
            throw readOnly();
        m_opening = Opening::Create;
    }

    void compact() override { command("vacuum"); }

private:
    QString sibling(const QString& suffix) const { return m_path.chopped(QFileInfo(m_path).suffix().size()) + suffix; }

    Login login() override
    {
        const QFileInfo file(m_path);
        if (m_opening == Opening::Existing && file.size() == 0)
            throw Error(ErrorCode::Database, "Databáze " + m_path + " nebyla nalezena.");
        if (!QFileInfo(file.path()).isWritable() || (file.exists() && !file.isWritable()))
            throw readOnly();
        return {"QSQLITE", m_path, {}, patientWait + QString(";pragma synchronous = full;pragma cache_size = -32768")};
    }

    Error damaged() const { return {ErrorCode::Database, "Databáze " + m_path + " je poškozená."}; }
    Error readOnly() const { return {ErrorCode::Database, "Do databáze " + m_path + " nelze zapisovat."}; }

    Error describe(const QSqlError& error) const override
    {
        switch (error.nativeErrorCode().toInt() & 0xff) {
        case Busy:
            return busy();
        case Corrupt:
        case NotADatabase:
            return damaged();
        case ReadOnly:
        case CannotOpen:
            return readOnly();
        case DiskFull:
            return {ErrorCode::Database, "Na disku s databází " + m_path + " není místo."};
        default:
            return {ErrorCode::Database, "Chyba databáze: " + error.text()};
        }
    }

    QVariant fraction(const Decimal& number) const override { return number.toDouble(); }
    QString keyDefinition() const override { return "integer primary key autoincrement"; }

    /// Asks often: SQLite's own waits grow longer, and a busy neighbour would win every time.
    void startWriting(const QStringList&) override
    {
        command(briefWait);
        const auto restoreWait = qScopeGuard([this] { tryCommand(patientWait); });
        for (const QDeadlineTimer deadline(lockWait);;) {
            try {
                return command("begin immediate");
            } catch (const Error& error) {
                if (error.code() != ErrorCode::LockTimeout || deadline.hasExpired())
                    throw;
            }
        }
    }

    void startReading() override { command("begin"); }

    bool acquire(qint64 key, Lock lock) override
    {
        if (!m_lockFile.isOpen() && !m_lockFile.open(QIODevice::ReadWrite))
            throw readOnly();
        return setByteLock(key, lock == Lock::Exclusive || holds(key, Lock::Exclusive) ? F_WRLCK : F_RDLCK);
    }

    void release(qint64 key, Lock) override
    {
        setByteLock(key, holds(key, Lock::Exclusive) ? F_WRLCK : holds(key, Lock::Shared) ? F_RDLCK : F_UNLCK);
    }

    /// Such a lock belongs to the open file, not to the process, and changes its kind without letting go.
    bool setByteLock(qint64 byte, short kind)
    {
        struct flock range = {.l_type = kind, .l_whence = SEEK_SET, .l_start = byte, .l_len = 1};
        return fcntl(m_lockFile.handle(), F_OFD_SETLK, &range) == 0;
    }

    QString m_path;
    Opening m_opening;
    QFile m_lockFile;
};

} // namespace

std::unique_ptr<SqlConnection> SqlConnection::toFile(const QString& path, Opening opening)
{
    return std::make_unique<SqliteConnection>(path, opening);
}

} // namespace kovanta
