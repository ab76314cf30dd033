#include "big_office.h"
#include "comparison.h"
#include "data/schema.h"
#include "dormant/bank/statement_import.h"
#include "platform/files/files.h"
#include "platform/sql/connection.h"
#include "platform/text/code_page.h"

#include <libpq-fe.h>
#include <sqlite3.h>

namespace kovanta {
namespace {

constexpr int movements = 10'000;

struct Payment
{
    qint64 cislo;
    QString amount;
    QString currency;
};

/// The floor: for each payment the bare look-up of its invoice and the bare update of it, through the engine's own C
/// interface, with both statements prepared once, in one transaction.
class BareCredit
{
public:
    explicit BareCredit(const DatabaseLocation& location)
    {
        if (location.server.isEmpty()) {
            sqlite3_open_v2(qUtf8Printable(location.folder + u'/' + databaseFileName), &m_file,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
            sqlite3_busy_timeout(m_file, 5000);
            sqlite3_exec(m_file, "pragma cache_size = -32768", nullptr, nullptr, nullptr);
            m_lookUp = prepared(lookUpSql);
            m_update = prepared(updateSql);
        } else {
            m_server = PQconnectdb(qUtf8Printable(location.server));
            if (PQstatus(m_server) != CONNECTION_OK)
                throw Error(ErrorCode::Connection, PQerrorMessage(m_server));
            serverPrepare("look_up", "select id, mena, castka, castka_uhr from faktury where cislo = $1 and "
                                     "id_firma = $2 and not je_storno order by id");
            serverPrepare("credit", "update faktury set castka_uhr = castka_uhr + $1, dat_uhr = $2, uhrazeno = $3 "
                                    "where id = $4");
        }
    }

    ~BareCredit()
    {
        if (m_file) {
            sqlite3_finalize(m_lookUp);
            sqlite3_finalize(m_update);
            sqlite3_close(m_file);
        }
        if (m_server)
            PQfinish(m_server);
    }

    BareCredit(const BareCredit&) = delete;
    BareCredit& operator=(const BareCredit&) = delete;

    void credit(const std::vector<Payment>& payments, Id firm)
    {
        if (m_file)
            creditFile(payments, firm);
        else
            creditServer(payments, firm);
    }

private:
    static constexpr const char* lookUpSql = "select id, mena, castka, castka_uhr from faktury where cislo = ? and "
                                             "id_firma = ? and not je_storno order by id";
    static constexpr const char* updateSql =
        "update faktury set castka_uhr = castka_uhr + ?, dat_uhr = ?, uhrazeno = ? where id = ?";

    sqlite3_stmt* prepared(const char* sql) const
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_file, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw Error(ErrorCode::Database, sqlite3_errmsg(m_file));
        return statement;
    }

    void fileExec(const char* sql) const
    {
        if (sqlite3_exec(m_file, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw Error(ErrorCode::Database, sqlite3_errmsg(m_file));
    }

    void creditFile(const std::vector<Payment>& payments, Id firm) const
    {
        const QByteArray date = QDate(2024, 12, 15).toString(Qt::ISODate).toLatin1();
        fileExec("begin immediate");
        for (const Payment& payment : payments) {
            sqlite3_bind_int64(m_lookUp, 1, payment.cislo);
            sqlite3_bind_int64(m_lookUp, 2, firm);
            if (sqlite3_step(m_lookUp) != SQLITE_ROW)
                throw Error(ErrorCode::Database, sqlite3_errmsg(m_file));
            const qint64 id = sqlite3_column_int64(m_lookUp, 0);
            sqlite3_reset(m_lookUp);
            const QByteArray amount = payment.amount.toLatin1();
            sqlite3_bind_text(m_update, 1, amount.constData(), int(amount.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(m_update, 2, date.constData(), int(date.size()), SQLITE_STATIC);
            sqlite3_bind_int64(m_update, 3, 0);
            sqlite3_bind_int64(m_update, 4, id);
            if (sqlite3_step(m_update) != SQLITE_DONE)
                throw Error(ErrorCode::Database, sqlite3_errmsg(m_file));
            sqlite3_reset(m_update);
        }
        fileExec("commit");
    }

    void serverPrepare(const char* name, const char* sql) const
    {
        PGresult* result = PQprepare(m_server, name, sql, 0, nullptr);
        checked(result, PGRES_COMMAND_OK);
    }

    void serverExec(const char* sql) const { checked(PQexec(m_server, sql), PGRES_COMMAND_OK); }

    static void checked(PGresult* result, ExecStatusType expected)
    {
        const bool ok = PQresultStatus(result) == expected;
        const QString message = ok ? QString() : QString::fromUtf8(PQresultErrorMessage(result));
        PQclear(result);
        if (!ok)
            throw Error(ErrorCode::Database, message);
    }

    void creditServer(const std::vector<Payment>& payments, Id firm) const
    {
        const QByteArray date = QDate(2024, 12, 15).toString(Qt::ISODate).toLatin1(),
                         firmText = QByteArray::number(firm);
        serverExec("begin");
        for (const Payment& payment : payments) {
            const QByteArray number = QByteArray::number(payment.cislo);
            const char* keys[] = {number.constData(), firmText.constData()};
            PGresult* found = PQexecPrepared(m_server, "look_up", 2, keys, nullptr, nullptr, 0);
            if (PQresultStatus(found) != PGRES_TUPLES_OK || PQntuples(found) == 0) {
                checked(found, PGRES_TUPLES_OK);
                throw Error(ErrorCode::Database, "no invoice of the payment");
            }
            const QByteArray id(PQgetvalue(found, 0, 0), PQgetlength(found, 0, 0));
            PQclear(found);
            const QByteArray amount = payment.amount.toLatin1();
            const char* values[] = {amount.constData(), date.constData(), "false", id.constData()};
            checked(PQexecPrepared(m_server, "credit", 4, values, nullptr, nullptr, 0), PGRES_COMMAND_OK);
        }
        serverExec("commit");
    }

    sqlite3* m_file = nullptr;
    sqlite3_stmt* m_lookUp = nullptr;
    sqlite3_stmt* m_update = nullptr;
    pg_conn* m_server = nullptr;
};

/// In a fresh process: imports the statement file `arguments[2]` for the account `arguments[1]` in the working
/// folder `arguments[0]`, which must credit `arguments[3]` invoices. The import is a step of the archive of issued
/// invoices, which has read its list before: so the process first reads every invoice once in the engine, which fills
/// the engine's own bounded cache as that list does, while the program is handed one number and holds nothing of them.
[[maybe_unused]] const bool importJob = Bench::registerJob("statement-import", [](const QStringList& arguments) {
    Workstation station(arguments[0]);
    station.context.db.connection().fetchInteger("select count(*) from faktury where castka_uhr is not null");
    station.prompts.files = {arguments[2]};
    if (bank::StatementImport(station.context).nacti(arguments[1].toLongLong()) != arguments[3].toInt())
        throw Error(ErrorCode::Internal, "Výpis nebyl zaúčtován, jak měl: " + station.prompts.takeSaid());
});

COMPARISON(bankStatement)
{
    Workstation station(bigOffice());
    Database& db = station.context.db;
    const FakturyRow first = *db.first<FakturyRow>(where("not je_storno"));
    UctyRow row;
    row.id_firma = first.id_firma;
    row.imp_typ = bank::CsvStatement;
    const Id account = db.insert(row);

    // Every fifteenth invoice of the 150,000 is paid.
    std::vector<Payment> payments;
    const Rows invoices = db.fetch(Query("faktury")
                                       .columns({"cislo", "mena"})
                                       .filter(where("id_firma = ? and not je_storno", first.id_firma))
                                       .orderBy({{"cislo"}}));
    for (int index = 0; index < invoices.size() && int(payments.size()) < movements; index += 15)
        payments.push_back({invoices[index].integer("cislo"), "1234.50", invoices[index].text("mena")});

    const QString file = station.context.paths.resolve("VYPIS.CSV");
    const QString head = "\"Číslo účtu\";\"19-123456789/0800\"\r\n\"Datum splatnosti\"\r\n";
    const auto line = [](const Payment& payment) {
        return "\"20241215\";\"Příchozí platba\";\"35-12/0300\";\"1 234,50\";\"" + payment.currency
               + "\";\"\";\"\";\"Úhrada\";\"" + QString::number(payment.cislo) + "\"\r\n";
    };
    QString statement = head;
    for (const Payment& payment : payments)
        statement += line(payment);
    const QByteArray bytes = encode(statement, CodePage::Windows1250);
    const auto writeStatement = [&] {
        writeFile(file, bytes);
        station.prompts.files = {file};
    };
    const auto import = [&] {
        if (bank::StatementImport(station.context).nacti(account) != movements)
            throw Error(ErrorCode::Internal, "Výpis nebyl zaúčtován celý.");
    };
    BareCredit bare(bigOffice().location());
    bench.compare(
        {"a statement of 10,000 payments read and credited among 150,000 invoices", import, writeStatement},
        {"their bare look-ups and updates in one transaction", [&] { bare.credit(payments, first.id_firma); }}, 2);

    // The program's baseline is the same import, in a fresh process that has read the invoices alike, of a statement
    // of the first payment alone: the program with its database open and its engine's cache at its bound, doing the
    // same work (reading, looking up, crediting in one transaction, the claim and the rename), so that the figure is
    // what grows with the file. The engine's cache is a fixed cost of the program, not of the file; the one row of
    // the statement that the baseline keeps is next to nothing.
    const QString folder = bigOffice().folder(), accountText = QString::number(account);
    writeFile(file, encode(head + line(payments.front()), CodePage::Windows1250));
    const double baseline = Bench::peakMegabytesOfJob("statement-import", {folder, accountText, file, "1"});
    writeFile(file, bytes);
    const double peak =
        Bench::peakMegabytesOfJob("statement-import", {folder, accountText, file, QString::number(movements)});
    bench.compareMemory(QString("its peak memory, above %1 MB with one payment").arg(baseline, 0, 'f', 0),
                        peak - baseline, "the statement file", bytes.size() / 1e6, 3);
    db.remove<UctyRow>(account);
}

} // namespace
} // namespace kovanta
