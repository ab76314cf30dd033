#include "platform/sql/connection.h"
#include "platform/sql/result_reader.h"

#include <QDeadlineTimer>
#include <QSqlError>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

#include <libpq-fe.h>

#include <list>
#include <unordered_map>
#include <unordered_set>

namespace kovanta {
namespace {

constexpr auto lockNotAvailable = u"55P03";
constexpr auto cachedPlanChanged = u"0A000";
constexpr auto noSuchStatement = u"26000";
/// Prepared statements kept on one connection; the server holds a plan for each.
constexpr size_t mostStatements = 300;
/// A statement that has found more rows than this is planned for its values each time it runs.
constexpr int mostRowsPrepared = 1000;
/// How long a save whose commit went unanswered waits for the server to come back.
constexpr std::chrono::seconds reconnectWait{2};

/// One `name='value'` of libpq's connection string.
QString parameter(const QString& name, QString value)
{
    return value.isEmpty() ? QString() : name + "='" + value.replace(u'\\', "\\\\").replace(u'\'', "\\'") + "' ";
}

/// The statement with `$1`, `$2`... for its `?`; those inside quotes stay.
QByteArray numberedPlaceholders(const QString& sql)
{
    QByteArray numbered;
    numbered.reserve(sql.size() + 16);
    char quote = 0;
    int placeholder = 0;
    for (const char character : sql.toUtf8()) {
        if (quote && character == quote)
            quote = 0;
        else if (!quote && (character == '\'' || character == '"'))
            quote = character;
        if (!quote && character == '?')
            numbered += '$' + QByteArray::number(++placeholder);
        else
            numbered += character;
    }
    return numbered;
}

/// A value in the server's text form, as Qt's driver writes it into its statements.
QByteArray serverText(const Value& value)
{
    if (value.isText())
        return value.text().toUtf8();
    if (value.isFlag())
        return value.flag() ? "t" : "f";
    if (value.isNumber())
        return value.decimal().scale() == 0 ? QByteArray::number(value.integer())
                                            : value.decimal().toString().toLatin1();
    return value.date().isValid() ? value.date().toString(Qt::ISODate).toLatin1() : QByteArray();
}

/// A database on a PostgreSQL server.
///
/// The answer to a commit can be lost with the connection. So every save also stores its serial number in this
/// session's row of `commit_receipts`, from which a new connection learns whether the save went through.
class PostgresConnection : public SqlConnection
{
public:
    explicit PostgresConnection(const QString& address) : m_url(address, QUrl::StrictMode)
    {
        // The address is not repeated in the message: it may hold a password.
        if (!m_url.isValid() || !m_url.scheme().startsWith(u"postgres") || m_url.path().size() < 2
            || m_url.path().contains(u'@') || m_url.hasFragment())
            throw Error(ErrorCode::Connection,
                        "Adresa databázového serveru nemá tvar postgresql://uživatel@server:port/databáze.");
    }

    /// The server lets a closed connection's locks go in its own time, so whoever asks right after this workstation has
    /// left (a restore, a repair) would still find them held; letting them go first makes the leaving final.
    ~PostgresConnection() override { tryCommand("select pg_advisory_unlock_all()"); }

    QStringList tableNames() override
    {
        return fetchTexts("select tablename from pg_tables where schemaname = current_schema() "
                          "and tablename <> 'commit_receipts'");
    }

    QStringList indexNames() override
    {
        return fetchTexts("select indexname from pg_indexes where schemaname = current_schema()");
    }

    // The indexes of the key and of other constraints belong to those constraints.
    QStringList indexesOf(const QString& table) override
    {
        return fetchTexts("select i.relname from pg_index x join pg_class i on i.oid = x.indexrelid "
                          "join pg_class t on t.oid = x.indrelid "
                          "where t.relname = ? and t.relnamespace = current_schema()::regnamespace "
                          "and not exists (select 1 from pg_constraint c where c.conindid = x.indexrelid) "
                          "order by i.relname",
                          {table});
    }

    QHash<QString, Size> enforcedSizes(const QString& table) override
    {
        // A decimal column numeric(p,s) holds what the dictionary declares as Number(p + 1, s).
        QHash<QString, Size> sizes;
        for (const Row row : fetch("select column_name, coalesce(character_maximum_length, numeric_precision + 1), "
                                   "coalesce(numeric_scale, 0) from information_schema.columns "
                                   "where table_schema = current_schema() and table_name = ? and "
                                   "(character_maximum_length is not null or "
                                   "(data_type = 'numeric' and numeric_precision is not null))",
                                   {table}, {Field::memo("name"), Field::integer("width"), Field::integer("decimals")}))
            sizes.insert(row.text("name").toLower(),
                         {static_cast<int>(row.integer("width")), static_cast<int>(row.integer("decimals"))});
        return sizes;
    }

    void widen(const QString& table, const Field& field) override
    {
        changeStructure("alter table " + sqlName(table) + " alter column " + sqlName(field.name) + " type "
                        + columnType(field));
    }

    std::vector<Field> columnsOf(const QString& table) override
    {
        std::vector<Field> fields;
        for (const Row row : fetch("select column_name, data_type from information_schema.columns where "
                                   "table_schema = current_schema() and table_name = ? order by ordinal_position",
                                   {table}, {Field::memo("name"), Field::memo("type")}))
            fields.push_back(fieldOfSqlType(row.text("name"), row.text("type")));
        return fields;
    }

    Id nextKey(const QString& table, const QString& key) override
    {
        const QString sequence = fetchTexts("select pg_get_serial_sequence(?, ?)", {table, key}).value(0);
        return sequence.isEmpty() ? 1 : fetchInteger("select last_value + is_called::int from " + sequence);
    }

    void setNextKey(const QString& table, const QString& key, Id next) override
    {
        changeStructure("alter table " + sqlName(table) + " alter " + sqlName(key) + " restart "
                        + QString::number(next));
    }

    void reindex(const QString& table) override { changeStructure("reindex table " + sqlName(table)); }

private:
    Login login() override
    {
        QString options = "connect_timeout=5 keepalives_idle=30 tcp_user_timeout=30000 "
                          + parameter("host", m_url.host()) + parameter("user", m_url.userName())
                          + parameter("password", m_url.password());
        if (m_url.port() > 0)
            options += parameter("port", QString::number(m_url.port()));
        for (const auto& [name, value] : QUrlQuery(m_url).queryItems(QUrl::FullyDecoded))
            options += parameter(name, value);
        QString setUp = "set client_min_messages = error;set jit = off";
        if (std::exchange(m_hasLoggedIn, true))
            setUp += u';' + hangUp();
        return {"QPSQL", m_url.path().mid(1), options + parameter("application_name", m_session), setUp};
    }

    /// A server that has not noticed the loss of our connection still holds its locks and its transaction.
    QString hangUp() const
    {
        return "select pg_terminate_backend(pid, 5000) from pg_stat_activity "
               "where pid <> pg_backend_pid() and application_name = '"
               + m_session + "'";
    }

    Error describe(const QSqlError& error) const override
    {
        const QString state = error.nativeErrorCode();
        const QString detail = withoutPassword(error.databaseText().section(u'\n', 0, 0));
        if (state == lockNotAvailable)
            return busy();
        // Only a server that answers gives a state; these are the ones with which it hangs up.
        if (state.isEmpty() || state.startsWith(u"08") || state.startsWith(u"57P") || state == u"25P03")
            return {ErrorCode::Connection,
                    "Nepodařilo se spojit s databázovým serverem " + m_url.host() + ".\n" + detail};
        return {ErrorCode::Database, "Chyba databáze: " + detail};
    }

    /// Row by row, so that a large result is never held twice, once by libpq and once as rows.
    Rows read(const QString& sql, const Values& values, const std::vector<Field>& fields) override
    {
        return query(sql, values, fields, true);
    }

    Rows readPage(const QString& sql, const Values& values, const std::vector<Field>& fields) override
    {
        return query(sql, values, fields, false);
    }

    Rows query(const QString& sql, const Values& values, const std::vector<Field>& fields, bool rowByRow)
    {
        PGconn* const server = static_cast<PGconn*>(handle({"PGconn*", "pg_conn*"}));
        if (server != m_preparedOn) {
            forgetStatements();
            m_preparedOn = server;
        }
        std::vector<QByteArray> texts;
        std::vector<const char*> parameters;
        for (const Value& value : values) {
            texts.push_back(serverText(value));
            parameters.push_back(value.isDate() && !value.date().isValid() ? nullptr : texts.back().constData());
        }
        // Qt's driver leaves the end of a finished statement's results to its next statement; they are of no use.
        while (PGresult* const rest = PQgetResult(server))
            PQclear(rest);
        // A statement that failed in a transaction leaves nothing but the failure, so one kept prepared is run only
        // where it can be prepared again and repeated when the server no longer takes it.
        if (transactionDepth() > 0 || m_planEachTime.contains(sql))
            return answer(server, sql, nullptr, parameters, fields, rowByRow);
        deallocate(server, std::exchange(m_unneeded, {}));
        for (bool again = true;; again = false) {
            const QByteArray name = prepared(server, sql, static_cast<int>(parameters.size()));
            try {
                Rows rows = answer(server, sql, &name, parameters, fields, rowByRow);
                // The server settles on one plan for every run of a statement that it has run a few times, chosen
                // without the values. For a large result planning is cheap beside the reading, and the plan made for
                // the values, say for the rows of a whole year, may be far better.
                if (rows.size() > mostRowsPrepared) {
                    forgetStatement(sql);
                    if (m_planEachTime.size() >= mostStatements)
                        m_planEachTime.clear();
                    m_planEachTime.insert(sql);
                }
                return rows;
            } catch (const Replanned&) {
                // Its tables have changed since it was prepared (another program changed their structure), or it is
                // gone.
                forgetStatement(sql);
                if (!again)
                    throw describe(m_replanned);
            }
        }
    }

    /// Of a statement kept prepared: the server has changed or lost it. It is worth one more try.
    struct Replanned
    {
    };

    /// Runs the statement, prepared under `name` or, without one, parsed and planned for this run alone.
    Rows answer(PGconn* server, const QString& sql, const QByteArray* name, const std::vector<const char*>& parameters,
                const std::vector<Field>& fields, bool rowByRow)
    {
        // The types are left to the server, as Qt's driver leaves them when it prepares a statement.
        const int count = static_cast<int>(parameters.size());
        if (!(name ? PQsendQueryPrepared(server, name->constData(), count, parameters.data(), nullptr, nullptr, 0)
                   : PQsendQueryParams(server, numberedPlaceholders(sql).constData(), count, nullptr, parameters.data(),
                                       nullptr, nullptr, 0)))
            throw lost(server);
        if (rowByRow)
            PQsetSingleRowMode(server);
        ResultBuilder result(fields);
        std::optional<QSqlError> failed;
        while (PGresult* const part = PQgetResult(server)) {
            const ExecStatusType status = PQresultStatus(part);
            if (status == PGRES_SINGLE_TUPLE || (status == PGRES_TUPLES_OK && !rowByRow))
                readRows(part, result);
            else if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK && !failed)
                failed = failure(part);
            PQclear(part);
        }
        if (failed && name && isReplanned(failed->nativeErrorCode())) {
            m_replanned = *failed;
            throw Replanned();
        }
        if (failed)
            throw describe(*failed);
        return result.take();
    }

    static bool isReplanned(const QString& state) { return state == cachedPlanChanged || state == noSuchStatement; }

    static QSqlError failure(const PGresult* result)
    {
        return {QString(), QString::fromUtf8(PQresultErrorMessage(result)), QSqlError::StatementError,
                QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE))};
    }

    Error lost(PGconn* server) const
    {
        return describe(QSqlError(QString(), QString::fromUtf8(PQerrorMessage(server)), QSqlError::ConnectionError));
    }

    /// The name of the statement prepared for `sql` on this connection; prepares it the first time. The server
    /// keeps a prepared statement's plan, so a statement that is run again and again is not planned again each time.
    QByteArray prepared(PGconn* server, const QString& sql, int parameters)
    {
        if (const auto known = m_statements.find(sql); known != m_statements.end()) {
            m_ages.splice(m_ages.begin(), m_ages, known->second.age);
            return known->second.name;
        }
        if (m_statements.size() >= mostStatements)
            forgetOldest(server);
        const QByteArray name = "kovanta_" + QByteArray::number(++m_statementsPrepared);
        if (!PQsendPrepare(server, name.constData(), numberedPlaceholders(sql).constData(), parameters, nullptr))
            throw lost(server);
        std::optional<QSqlError> failed;
        while (PGresult* const part = PQgetResult(server)) {
            if (PQresultStatus(part) != PGRES_COMMAND_OK && !failed)
                failed = failure(part);
            PQclear(part);
        }
        if (failed)
            throw describe(*failed);
        m_ages.push_front(sql);
        m_statements.emplace(sql, Statement{name, m_ages.begin()});
        return name;
    }

    /// Lets the server free the statements least recently run, a tenth of them in one go.
    void forgetOldest(PGconn* server)
    {
        QByteArray sql;
        for (size_t count = 0; count < mostStatements / 10 && !m_ages.empty(); ++count) {
            const auto oldest = m_statements.find(m_ages.back());
            sql += "deallocate " + oldest->second.name + ';';
            m_statements.erase(oldest);
            m_ages.pop_back();
        }
        deallocate(server, sql);
    }

    /// Of the statement for `sql`: the server frees it, if it still has it, and it is prepared afresh when next run.
    void forgetStatement(const QString& sql)
    {
        const auto known = m_statements.find(sql);
        if (known == m_statements.end())
            return;
        const QByteArray name = known->second.name;
        m_ages.erase(known->second.age);
        m_statements.erase(known);
        deallocate(m_preparedOn, "deallocate " + name);
    }

    /// A failure only leaves the statements to the end of the session; their names are never given again.
    static void deallocate(PGconn* server, const QByteArray& sql) noexcept
    {
        if (sql.isEmpty() || !PQsendQuery(server, sql.constData()))
            return;
        while (PGresult* const part = PQgetResult(server))
            PQclear(part);
    }

    /// A changed table may give a statement kept prepared a result of other columns, which the server refuses to
    /// run; its statements are all prepared afresh.
    void structureChanged() override
    {
        for (const auto& [text, statement] : m_statements)
            m_unneeded += "deallocate " + statement.name + ';';
        m_statements.clear();
        m_ages.clear();
        // In a transaction a failure would undo it.
        if (m_preparedOn && transactionDepth() == 0)
            deallocate(m_preparedOn, std::exchange(m_unneeded, {}));
    }

    /// With the connection the server frees its statements itself.
    void forgetStatements() noexcept override
    {
        m_statements.clear();
        m_ages.clear();
        m_unneeded.clear();
        m_preparedOn = nullptr;
    }

    static void readRows(const PGresult* rows, ResultBuilder& result)
    {
        const int columns = std::min(result.columnCount(), PQnfields(rows));
        for (int row = 0; row < PQntuples(rows); ++row) {
            for (int column = 0; column < columns; ++column) {
                if (PQgetisnull(rows, row, column))
                    result.null(column);
                else
                    result.text(column, QByteArrayView(PQgetvalue(rows, row, column), PQgetlength(rows, row, column)));
            }
            for (int column = columns; column < result.columnCount(); ++column)
                result.null(column);
            result.endRow();
        }
    }

    QString withoutPassword(QString text) const
    {
        for (const QString& password :
             {m_url.password(), QUrlQuery(m_url).queryItemValue("password", QUrl::FullyDecoded)})
            if (!password.isEmpty())
                text.replace(password, "***");
        return text;
    }

    QVariant fraction(const Decimal& number) const override { return number.toString(); }
    QString keyDefinition() const override { return "bigint generated by default as identity primary key"; }

    /// The advisory lock makes this the one writer; the table locks find out at once that a SQL client holds a table.
    /// The server ends the transaction of a workstation that has fallen silent, so that the others can go on.
    void startWriting(const QStringList& tables) override
    {
        settleDoubt();
        QString sql = QString("begin; set local lock_timeout = %1; set local idle_in_transaction_session_timeout = "
                              "'5min'; select pg_advisory_xact_lock(-1)")
                          .arg(lockWait.count());
        for (const QString& table : tables)
            sql += "; lock table " + sqlName(table) + " in row exclusive mode";
        try {
            command(sql + "; set local lock_timeout = '30s'");
        } catch (const Error&) {
            tryCommand("rollback");
            throw;
        }
    }

    void finishWriting() override
    {
        writeReceipt();
        try {
            command("commit");
            m_hasReceipt = true;
        } catch (const Error& error) {
            if (error.code() != ErrorCode::Connection || !awaitVerdict())
                throw;
        }
    }

    void writeReceipt()
    {
        if (!m_hasReceipt) {
            if (fetchInteger("select count(to_regclass('commit_receipts'))") == 0)
                command("create table commit_receipts (session text primary key, serial bigint, day date)");
            command("delete from commit_receipts where day < current_date - 30");
        }
        execute("insert into commit_receipts values (?, ?, current_date) "
                "on conflict (session) do update set serial = excluded.serial, day = excluded.day",
                {m_session, ++m_serial});
    }

    /// Of the last save. Throws when the server cannot be asked.
    bool wasCommitted() const
    {
        PostgresConnection witness(m_url.toString(QUrl::FullyEncoded));
        witness.command(hangUp());
        return witness.fetchInteger("select count(to_regclass('commit_receipts'))") > 0
               && witness.fetchInteger("select serial from commit_receipts where session = ?", {m_session}) == m_serial;
    }

    bool awaitVerdict()
    {
        for (const QDeadlineTimer deadline(reconnectWait); !deadline.hasExpired(); QThread::msleep(100)) {
            try {
                return wasCommitted();
            } catch (const Error&) {
                // The server may be just starting.
            }
        }
        m_inDoubt = true;
        throw Error(ErrorCode::Connection, "Spojení s databázovým serverem se přerušilo a není jisté, zda byl zápis "
                                           "uložen. Program to ověří při příštím ukládání.");
    }

    /// The user's next save is most likely the same document again.
    void settleDoubt()
    {
        const bool stored = m_inDoubt && wasCommitted();
        m_inDoubt = false;
        if (stored)
            throw Error(ErrorCode::Connection,
                        "Zápis, při kterém se přerušilo spojení, byl uložen. Neukládejte tentýž doklad znovu: zavřete "
                        "jej bez uložení a vyhledejte jej v seznamu. Ukládáte-li něco jiného, uložte to ještě jednou.");
    }

    void startReading() override { command("begin isolation level repeatable read read only"); }

    static QString lockCall(const QString& function, qint64 key, Lock lock)
    {
        return QString("select %1%2(%3)").arg(function, lock == Lock::Shared ? "_shared" : "").arg(key);
    }

    bool acquire(qint64 key, Lock lock) override { return fetchInteger(lockCall("pg_try_advisory_lock", key, lock)); }
    void release(qint64 key, Lock lock) override { tryCommand(lockCall("pg_advisory_unlock", key, lock)); }

    QUrl m_url;
    QString m_session = "kovanta " + QUuid::createUuid().toString(QUuid::Id128);
    qint64 m_serial = 0; ///< of the last save that came as far as its commit
    bool m_hasLoggedIn = false;
    bool m_hasReceipt = false;
    bool m_inDoubt = false;

    struct Statement
    {
        QByteArray name;
        std::list<QString>::iterator age;
    };
    /// Of the present connection, by their text; `m_ages` holds the texts, the statement last run first.
    std::unordered_map<QString, Statement> m_statements;
    std::list<QString> m_ages;
    /// Of any connection.
    std::unordered_set<QString> m_planEachTime;
    PGconn* m_preparedOn = nullptr;
    /// Statements to be freed once outside a transaction.
    QByteArray m_unneeded;
    qint64 m_statementsPrepared = 0;
    QSqlError m_replanned;
};

} // namespace

std::unique_ptr<SqlConnection> SqlConnection::toServer(const QString& address)
{
    return std::make_unique<PostgresConnection>(address);
}

} // namespace kovanta
