/*
 * Runs statements on one SQLite file, using the engine's own interface on the connection handle
 * that Qt's driver holds. `read`, `write` and `writeRows` follow one path: take a statement from
 * the cache, guard it with `StatementReset`, bind the values, step. An SQLite error goes through
 * `failure` to `describe`, which makes the user's message of it. Cached statements belong to the
 * open connection and have to be finalized before it closes. Advisory locks go another way,
 * through byte locks on a separate file.
 */
#include "platform/sql/connection.h"
#include "platform/sql/result_reader.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QSqlError>

#include <fcntl.h>
#include <sqlite3.h>

#include <array>
#include <unordered_map>

namespace kovanta {
namespace {

// SQLite's primary result codes, as far as `describe` tells them apart.
enum ResultCode { Busy = 5, ReadOnly = 8, Corrupt = 11, DiskFull = 13, CannotOpen = 14, NotADatabase = 26 };

/// A reader waits for a commit to end, and a commit for the readers; neither is the user's fault, so they wait long.
constexpr auto patientWait = "pragma busy_timeout = 30000";
// In milliseconds. Only `startWriting` uses it, and it repeats its attempt instead of waiting long
// in one.
constexpr auto briefWait = "pragma busy_timeout = 3";
// When the cache has this many statements, `prepared` empties it as a whole before it adds
// another.
constexpr size_t mostStatements = 300;
/// Values in one statement of many rows: enough that the statement's own work counts for little against the rows'.
constexpr int valuesPerInsert = 4000;

/// Ends a statement's reading, so that it holds no lock, and lets go of its values.
struct StatementReset
{
    // Runs on every way out, exceptions included. SQLite refuses to bind to a statement that was
    // stepped and not reset, so the next use of the cached one would fail. Clearing matters after
    // `writeRows`, whose bindings point into memory that the statement does not own.
    ~StatementReset()
    {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    sqlite3_stmt* statement;
};

/// A database in one file. Its advisory locks are bytes of a second, empty file beside it.
class SqliteConnection : public SqlConnection
{
public:
    SqliteConnection(const QString& path, Opening opening) : m_path(path), m_opening(opening)
    {
        // Names the lock file only; `acquire` opens it when the first lock is asked for.
        m_lockFile.setFileName(sibling("LCK"));
    }

    // The statements have to be finalized here, since the base class's destructor can no longer
    // reach this override or the map.
    ~SqliteConnection() override { forgetStatements(); }

    // The name filter leaves out SQLite's own tables, such as `sqlite_sequence`, which exists
    // because of the autoincrement keys.
    QStringList tableNames() override
    {
        return fetchTexts("select name from sqlite_master where type = 'table' and name not like 'sqlite%'");
    }

    // Unlike `indexesOf`, this also lists the indexes that SQLite made itself for unique columns.
    QStringList indexNames() override { return fetchTexts("select name from sqlite_master where type = 'index'"); }

    // The engine's own indexes, of keys and unique columns, have no statement.
    QStringList indexesOf(const QString& table) override
    {
        return fetchTexts("select name from sqlite_master where type = 'index' and tbl_name = ? collate nocase "
                          "and sql is not null order by name",
                          {table});
    }

    /// SQLite keeps a text of any length whatever the declared type.
    QHash<QString, Size> enforcedSizes(const QString&) override { return {}; }
    // Nothing to do, for the same reason that `enforcedSizes` is empty.
    void widen(const QString&, const Field&) override {}

    std::vector<Field> columnsOf(const QString& table) override
    {
        std::vector<Field> fields;
        for (const Row row : fetch("select lower(name), type from pragma_table_info(?)", {table},
                                   {Field::memo("name"), Field::memo("type")}))
            fields.push_back(fieldOfSqlType(row.text("name"), row.text("type")));
        return fields;
    }

    // `sqlite_sequence` holds the highest key given so far, so a stored 41 means that 42 is next.
    Id nextKey(const QString& table, const QString&) override
    {
        return fetchInteger("select seq from sqlite_sequence where name = ?", {table}) + 1;
    }

    void setNextKey(const QString& table, const QString&, Id next) override
    {
        // That table has no unique constraint on the name, so an insert without the delete would
        // leave two rows for one table. To make 100 the next key, 99 is stored.
        execute("delete from sqlite_sequence where name = ?", {table});
        execute("insert into sqlite_sequence (name, seq) values (?, ?)", {table, next - 1});
    }

    void reindex(const QString& table) override { command("reindex " + sqlName(table)); }

    bool isDamaged() override
    {
        // The check stops at the first problem and answers with a single "ok" when it finds none.
        // A file may be too broken for the check to run at all, and that counts as damage too.
        try {
            return fetchTexts("pragma integrity_check(1)") != QStringList{"ok"};
        } catch (const Error& error) {
            // Compared by message, because `describe` gives the same error code to a full disk or
            // a read-only file. Those errors are passed on and not taken for damage.
            if (error.message() != damaged().message())
                throw;
            return true;
        }
    }

    // Moves the file away so that a new one can take its place. The connection is closed first, so
    // that it does not go on working on the renamed file.
    void setAside() override
    {
        disconnect();
        // `QFile::rename` does not overwrite, so an earlier file set aside has to go first.
        QFile::remove(sibling("BAD"));
        if (!QFile::rename(m_path, sibling("BAD")))
            throw readOnly();
        // Set only after the rename has succeeded. Without it `login` would refuse the path, where
        // there is no file now.
        m_opening = Opening::Create;
    }

    // SQLite refuses this inside a transaction.
    void compact() override { command("vacuum"); }

    // Without a journal nothing can be rolled back, and a crash in the middle of writing can ruin
    // the file, so this suits only a database that can be built anew. Neither setting outlives the
    // connection.
    void writeWithoutSafety() override
    {
        command("pragma journal_mode = off");
        command("pragma synchronous = off");
    }

    bool copyInto(const QString& path) override
    {
        // The target must not exist yet or must be empty, and no transaction may be open. A
        // failure comes as an exception from `execute`, so the method has only true to return.
        execute("vacuum into ?", {path});
        return true;
    }

    std::vector<std::pair<QString, QString>> storedObjects() override
    {
        std::vector<std::pair<QString, QString>> objects;
        for (const Row row : fetch("select type, name from sqlite_master where name not like 'sqlite%'", {},
                                   {Field::memo("type"), Field::memo("name")}))
            objects.emplace_back(row.text("type"), row.text("name"));
        return objects;
    }

private:
    // Swaps the suffix and keeps the point: "data/shop.db" with "LCK" gives "data/shop.LCK". A
    // path without a suffix just has the new one appended.
    QString sibling(const QString& suffix) const { return m_path.chopped(QFileInfo(m_path).suffix().size()) + suffix; }

    Login login() override
    {
        const QFileInfo file(m_path);
        // A missing file has size 0 as well. SQLite would quietly create a new database in either
        // case, so an existing one is demanded before it gets the chance.
        if (m_opening == Opening::Existing && file.size() == 0)
            throw Error(ErrorCode::Database, "Databáze " + m_path + " nebyla nalezena.");
        // The folder must be writable too, since SQLite puts its journal beside the database, and
        // the lock file goes there as well.
        if (!QFileInfo(file.path()).isWritable() || (file.exists() && !file.isWritable()))
            throw readOnly();
        return {"QSQLITE", m_path, {}, patientWait + QString(";pragma synchronous = full;pragma cache_size = -8192")};
    }

    // Collects the whole result before it returns, so the statement is reset and holds no read
    // lock once the caller has the rows.
    Rows read(const QString& sql, const Values& values, const std::vector<Field>& fields) override
    {
        sqlite3* const database = static_cast<sqlite3*>(handle({"sqlite3*"}));
        sqlite3_stmt* const statement = prepared(database, sql);
        const StatementReset reset{statement};
        bind(database, statement, values);
        ResultBuilder result(fields);
        // A statement that another connection's change of the tables has made SQLite prepare again in its first step
        // may have other columns than before it.
        int columns = -1;
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
            // The smaller count keeps both sides in range: it asks SQLite for no column it lacks
            // and the builder for no field it lacks.
            if (columns < 0)
                columns = std::min(result.columnCount(), sqlite3_column_count(statement));
            for (int column = 0; column < columns; ++column)
                readCell(statement, column, result);
            // With three fields and two columns the third field gets a null in each row, as the
            // builder needs a cell for every column.
            for (int column = columns; column < result.columnCount(); ++column)
                result.null(column);
            result.endRow();
        }
        // The error is built before the guard resets the statement, while the connection still has
        // the message of this failure.
        if (step != SQLITE_DONE)
            throw failure(database);
        return result.take();
    }

    /// Through SQLite's own interface too: a copy of a database is mostly this.
    qint64 write(const QString& sql, const Values& values) override
    {
        sqlite3* const database = static_cast<sqlite3*>(handle({"sqlite3*"}));
        sqlite3_stmt* const statement = prepared(database, sql);
        const StatementReset reset{statement};
        bind(database, statement, values);
        int step = SQLITE_ROW;
        // Rows that the statement may return are dropped, but it has to be stepped to its end to
        // do all its work.
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        }
        if (step != SQLITE_DONE)
            throw failure(database);
        // Counts the rows of the latest insert, update or delete. A statement of another kind
        // leaves the earlier count standing.
        return sqlite3_changes64(database);
    }

    // A table of 20 columns gets 200 rows in a statement. `columns` must not be 0.
    int rowsPerInsert(int columns) const override { return valuesPerInsert / columns; }

    /// Straight from the rows' cells, with the same types as `bind` gives their values.
    void writeRows(const QString& sql, const Rows& rows, int first, int count) override
    {
        // `sql` needs `count` times the number of columns as parameters, numbered row after row:
        // with 3 columns the first cell of the second row is parameter 4. Texts are bound without
        // a copy, so `rows` must stay unchanged until the step is done.
        sqlite3* const database = static_cast<sqlite3*>(handle({"sqlite3*"}));
        sqlite3_stmt* const statement = prepared(database, sql);
        const StatementReset reset{statement};
        const std::vector<Field>& fields = rows.fields();
        const int columns = static_cast<int>(fields.size());
        // Sized before the loop, because bindings point into it and growing later would move the
        // texts. As a member it keeps its memory from one batch to the next.
        m_days.resize(static_cast<size_t>(count) * columns);
        int place = 0;
        for (int row = first; row < first + count; ++row) {
            for (int column = 0; column < columns; ++column) {
                ++place;
                const Field& field = fields[column];
                const Rows::Cells& cells = rows.cells(column);
                int bound = SQLITE_OK;
                if (field.isText()) {
                    const QByteArrayView text = cells.texts.utf8(row);
                    // A null pointer would bind NULL and not an empty text, and the text columns
                    // made by `createTable` are declared not null.
                    bound = sqlite3_bind_text(statement, place, text.isEmpty() ? "" : text.data(),
                                              static_cast<int>(text.size()), SQLITE_STATIC);
                } else if (field.isNumeric()) {
                    const qint64 units = cells.numbers[row];
                    // With 2 decimals 1250 units are bound as 12.5; without decimals the units are
                    // the number itself.
                    bound = field.decimals == 0
                                ? sqlite3_bind_int64(statement, place, units)
                                : sqlite3_bind_double(statement, place,
                                                      Decimal::fromUnits(units, field.decimals).toDouble());
                } else if (field.type == FieldType::Date) {
                    bound = bindDay(statement, place, cells.numbers[row], m_days[place - 1]);
                } else {
                    bound = sqlite3_bind_int64(statement, place, cells.numbers[row] != 0);
                }
                if (bound != SQLITE_OK)
                    throw failure(database);
            }
        }
        // An insert returns no rows, so a single step has to finish it.
        if (sqlite3_step(statement) != SQLITE_DONE)
            throw failure(database);
    }

    /// As `QDate::toString(Qt::ISODate)` writes it, and NULL for no date; `text` must live until the statement runs.
    static int bindDay(sqlite3_stmt* statement, int place, qint64 day, std::array<char, 10>& text)
    {
        // Day 0 is the empty date, the same value that `ResultBuilder` stores for a NULL.
        if (day == 0)
            return sqlite3_bind_null(statement, place);
        int year = 0, month = 0, dayOfMonth = 0;
        QDate::fromJulianDay(day).getDate(&year, &month, &dayOfMonth);
        // Qt writes such a year as an empty text, and five digits or a sign would not fit into the
        // ten characters.
        if (year < 0 || year > 9999)
            return sqlite3_bind_text(statement, place, "", 0, SQLITE_STATIC);
        // Fills from the last digit to the first, with leading zeros: `put(5, 3, 2)` sets
        // `text[6]` to 3 and `text[5]` to 0.
        const auto put = [&](int at, int number, int digits) {
            for (int digit = at + digits - 1; digit >= at; --digit, number /= 10)
                text[digit] = static_cast<char>('0' + number % 10);
        };
        put(0, year, 4);
        text[4] = '-';
        put(5, month, 2);
        text[7] = '-';
        put(8, dayOfMonth, 2);
        return sqlite3_bind_text(statement, place, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }

    static void readCell(sqlite3_stmt* statement, int column, ResultBuilder& result)
    {
        // SQLite gives a type to each value and not to the column, so this is asked for every
        // cell; the builder then converts to the field's type.
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL:
            return result.null(column);
        case SQLITE_INTEGER:
            return result.integer(column, sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT:
            return result.real(column, sqlite3_column_double(statement, column));
        default: {
            // The text is fetched before its length, since this call may convert the value to
            // UTF-8 and the byte count has to be that of the result. The pointer holds only until
            // the next step or reset.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return result.text(column, QByteArrayView(text, sqlite3_column_bytes(statement, column)));
        }
        }
    }

    // Looks first at the statement used last, then in the cache, and prepares only when both fail.
    // Filling up the cache finalizes all its statements, so a pointer from an earlier call must
    // not be kept.
    sqlite3_stmt* prepared(sqlite3* database, const QString& sql)
    {
        // A copy runs one long statement row after row; while the text is held it cannot change under its address.
        if (sql.constData() == m_lastSql.constData() && sql.size() == m_lastSql.size())
            return m_lastStatement;
        if (const auto known = m_statements.find(sql); known != m_statements.end())
            return remembered(sql, known->second);
        if (m_statements.size() >= mostStatements)
            forgetStatements();
        sqlite3_stmt* statement = nullptr;
        const QByteArray text = sql.toUtf8();
        // The flag tells SQLite that the statement will live long. With no pointer given for the
        // rest of the text, only the first statement in it is prepared. On failure there is no
        // statement, and nothing enters the cache.
        if (sqlite3_prepare_v3(database, text.constData(), static_cast<int>(text.size()), SQLITE_PREPARE_PERSISTENT,
                               &statement, nullptr)
            != SQLITE_OK)
            throw failure(database);
        return remembered(sql, m_statements.emplace(sql, statement).first->second);
    }

    sqlite3_stmt* remembered(const QString& sql, sqlite3_stmt* statement)
    {
        // The copy shares its characters with `sql`, which is what makes the comparison of
        // addresses in `prepared` work the next time.
        m_lastSql = sql;
        return m_lastStatement = statement;
    }

    /// As Qt's driver binds them for the other statements, so that both find the same rows.
    void bind(sqlite3* database, sqlite3_stmt* statement, const Values& values) const
    {
        // Parameters count from 1 and the values from 0. A parameter beyond the last value stays
        // NULL, as the guard has cleared what an earlier run bound.
        for (int place = 1; place <= std::ssize(values); ++place) {
            const Value& value = values[place - 1];
            int bound = SQLITE_OK;
            if (value.isText()) {
                const QByteArray text = value.text().toUtf8();
                // SQLite has to make its own copy here, because `text` is gone at the end of this
                // block, before the statement runs.
                bound = sqlite3_bind_text(statement, place, text.constData(), static_cast<int>(text.size()),
                                          SQLITE_TRANSIENT);
            } else if (value.isFlag()) {
                bound = sqlite3_bind_int64(statement, place, value.flag());
            } else if (value.isNumber()) {
                bound = value.decimal().scale() == 0
                            ? sqlite3_bind_int64(statement, place, value.integer())
                            : sqlite3_bind_double(statement, place, value.decimal().toDouble());
            } else if (value.date().isValid()) {
                const QByteArray day = value.date().toString(Qt::ISODate).toLatin1();
                bound = sqlite3_bind_text(statement, place, day.constData(), static_cast<int>(day.size()),
                                          SQLITE_TRANSIENT);
            } else {
                // Reached by an empty value and by an invalid date.
                bound = sqlite3_bind_null(statement, place);
            }
            if (bound != SQLITE_OK)
                throw failure(database);
        }
    }

    // Dresses SQLite's error as one of Qt's, so that `describe` serves both ways of running a
    // statement. It reads the connection's latest error and so must come before another call on
    // it.
    Error failure(sqlite3* database) const
    {
        return describe(QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(database)), QSqlError::StatementError,
                                  QString::number(sqlite3_extended_errcode(database))));
    }

    // Must run while the connection is still open, as SQLite does not fully close one with
    // unfinalized statements. The remembered text goes too, otherwise `prepared` would hand out a
    // finalized statement.
    void forgetStatements() noexcept override
    {
        for (const auto& [sql, statement] : m_statements)
            sqlite3_finalize(statement);
        m_statements.clear();
        m_lastSql.clear();
        m_lastStatement = nullptr;
    }

    Error damaged() const { return {ErrorCode::Database, "Databáze " + m_path + " je poškozená."}; }
    Error readOnly() const { return {ErrorCode::Database, "Do databáze " + m_path + " nelze zapisovat."}; }

    Error describe(const QSqlError& error) const override
    {
        // The low byte of an extended code is the primary one: 261, busy during recovery, gives 5.
        // A code that is no number gives 0 and falls to the default.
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

    // A double, as `bind` uses for numbers with decimals, so that values bound either way compare
    // alike.
    QVariant fraction(const Decimal& number) const override { return number.toDouble(); }
    // Autoincrement is what makes SQLite keep `sqlite_sequence`, on which `nextKey` and
    // `setNextKey` depend.
    QString keyDefinition() const override { return "integer primary key autoincrement"; }

    /// Asks often: SQLite's own waits grow longer, and a busy neighbour would win every time.
    void startWriting(const QStringList&) override
    {
        command(briefWait);
        // Puts the long wait back whether the transaction starts or an exception leaves the
        // method.
        const auto restoreWait = qScopeGuard([this] { tryCommand(patientWait); });
        for (const QDeadlineTimer deadline(lockWait);;) {
            try {
                // Takes the write lock at once. A plain begin would take it at the first write,
                // where it could fail after the work has begun.
                return command("begin immediate");
            } catch (const Error& error) {
                // Only a busy database is worth another try. The deadline is looked at after an
                // attempt, so there is at least one.
                if (error.code() != ErrorCode::LockTimeout || deadline.hasExpired())
                    throw;
            }
        }
    }

    // Takes no lock yet; SQLite does that at the first read of the transaction.
    void startReading() override { command("begin"); }

    bool acquire(qint64 key, Lock lock) override
    {
        // Opened for both reading and writing, since a shared lock needs a readable file and an
        // exclusive one a writable file.
        if (!m_lockFile.isOpen() && !m_lockFile.open(QIODevice::ReadWrite))
            throw readOnly();
        // A byte has one lock per open file, so asking for a shared lock would weaken an exclusive
        // one already held. In that case the exclusive kind is set again. False means that the
        // lock was not obtained.
        return setByteLock(key, lock == Lock::Exclusive || holds(key, Lock::Exclusive) ? F_WRLCK : F_RDLCK);
    }

    void release(qint64 key, Lock) override
    {
        // Sets the byte to the strongest lock still held: when an exclusive one goes and a shared
        // one stays, it becomes a read lock. `holds` must no longer count the released lock here,
        // or the byte would keep its old kind.
        setByteLock(key, holds(key, Lock::Exclusive) ? F_WRLCK : holds(key, Lock::Shared) ? F_RDLCK : F_UNLCK);
    }

    /// Such a lock belongs to the open file, not to the process, and changes its kind without letting go.
    bool setByteLock(qint64 byte, short kind)
    {
        // The byte may lie past the end of the file, so the file can stay empty. The process id is
        // left at 0, as this kind of lock requires.
        struct flock range = {.l_type = kind, .l_whence = SEEK_SET, .l_start = byte, .l_len = 1};
        // Does not wait: a conflict with another holder returns at once as false.
        return fcntl(m_lockFile.handle(), F_OFD_SETLK, &range) == 0;
    }

    QString m_path;
    Opening m_opening;
    QFile m_lockFile;
    // Owns the statements; they are freed only in `forgetStatements`.
    std::unordered_map<QString, sqlite3_stmt*> m_statements;
    QString m_lastSql;
    // Belongs to the map as well and is valid only together with `m_lastSql`.
    sqlite3_stmt* m_lastStatement = nullptr;
    std::vector<std::array<char, 10>> m_days; ///< the texts of the dates that `writeRows` binds
};

} // namespace

std::unique_ptr<SqlConnection> SqlConnection::toFile(const QString& path, Opening opening)
{
    return std::make_unique<SqliteConnection>(path, opening);
}

} // namespace kovanta
