#include "big_office.h"
#include "comparison.h"
#include "data/data_session.h"
#include "data/schema.h"
#include "desk.h"
#include "dormant/bank/import_panels.h"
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

/// The archive of issued invoices as far as the import goes: the import's controls, and the data session in which
/// the statement stays open as the cursor `z_banky`.
class ImportArchive : public ChildWindow
{
public:
    explicit ImportArchive(Workspace& workspace) : ChildWindow(workspace, "fmfaktury")
    {
        bank::StatementImportPanel& panel = add<bank::StatementImportPanel>(&session);
        QObject::connect(&panel, &bank::StatementImportPanel::invoicesCredited,
                         [this](int count) { credited = count; });
        setContent(Column{Group{"Import", panel}, Stretch()});
    }

    DataSession session{db()};
    int credited = 0;
};

/// In a fresh process: presses the archive's import button for the statement file `arguments[1]` of the only account
/// of the import type labelled `arguments[4]` (CSV statements when it is not given) in the working folder
/// `arguments[0]`, which must credit `arguments[2]` invoices and leave the statement's `arguments[3]` rows open. The
/// import is a step of the archive, which has read its list before: so the process first reads every invoice once in
/// the engine, which fills the engine's own bounded cache as that list does, while the program is handed one number and
/// holds nothing of them.
[[maybe_unused]] const bool importJob = Bench::registerJob("statement-import", [](const QStringList& arguments) {
    Desk desk(arguments[0], {{"ARCHIV", [](auto&) { return "Archiv faktur"; },
                              [](Workspace& in, auto&) { return std::make_unique<ImportArchive>(in); }}});
    desk.context.db.connection().fetchInteger("select count(*) from faktury where castka_uhr is not null");
    const Driver archive = desk.workspace.open("ARCHIV");
    ImportArchive& window = static_cast<ImportArchive&>(archive.window());
    archive.choose("cmbImportBanka", arguments.value(4, "Česká spořitelna (CSV)"));
    desk.station.prompts.files = {arguments[1]};
    archive.click("cmdImportBanka");
    const QString said = desk.station.prompts.takeSaid();
    if (window.credited != arguments[2].toInt() || window.session.cursor("z_banky").size() != arguments[3].toInt())
        throw Error(ErrorCode::Internal, "Výpis nebyl zaúčtován, jak měl: " + said);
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
    row.imp_typ = bank::DatStatement;
    const Id datAccount = db.insert(row);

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

    // The program's baseline is the same press of the button, in a fresh process that has read the invoices alike, for
    // a statement of the first payment alone: the program with its database open and its engine's cache at its
    // bound, doing the same work (reading, looking up, crediting in one transaction, the claim and the rename, the
    // cursor left open), so that the figure is what grows with the file. The engine's cache is a fixed cost of the
    // program, not of the file; the one row of the statement that the baseline keeps is next to nothing.
    const QString folder = bigOffice().folder();
    writeFile(file, encode(head + line(payments.front()), CodePage::Windows1250));
    const double baseline = Bench::peakMegabytesOfJob("statement-import", {folder, file, "1", "2"});
    const auto measure = [&](const QString& name, const QByteArray& content, int credited, int rows,
                             const QString& type = "Česká spořitelna (CSV)") {
        writeFile(file, content);
        const double peak = Bench::peakMegabytesOfJob(
            "statement-import", {folder, file, QString::number(credited), QString::number(rows), type});
        bench.compareMemory(QString("%1: peak above %2 MB with one payment").arg(name).arg(baseline, 0, 'f', 0),
                            peak - baseline, "the statement file", content.size() / 1e6, 3);
    };
    // Near the largest statement that is read, each payment paid many times over.
    const auto repeated = [&](const std::function<QByteArray(const Payment&)>& movement, qint64 size) {
        QByteArray content = encode(head, CodePage::Windows1250);
        int lines = 0;
        for (size_t at = 0;; at = (at + 1) % payments.size(), ++lines) {
            const QByteArray next = movement(payments[at]);
            if (content.size() + next.size() > size)
                break;
            content += next;
        }
        return std::pair(content, lines);
    };
    constexpr qint64 size = 60'000'000;
    const auto [ordinary, ordinaryLines] =
        repeated([&](const Payment& payment) { return encode(line(payment), CodePage::Windows1250); }, size);
    measure(QString("%1 ordinary movements").arg(ordinaryLines), ordinary, movements, ordinaryLines + 1);
    // The shortest line of a movement: an amount, the variable symbol, and the empty fields before it.
    const auto [shortest, shortestLines] = repeated(
        [](const Payment& payment) {
            return "\"\"\"\"\"\"\"1\"\"\"\"\"\"\"\"\"\"" + QByteArray::number(payment.cislo) + "\"\n";
        },
        size);
    // Without a currency, they pay the invoices in the firm's own.
    const QString home = db.find<DodRow>(first.id_firma)->mena;
    const auto inHome = std::ranges::count_if(
        payments, [&](const Payment& payment) { return bank::sameCurrency(payment.currency, {}, home); });
    measure(QString("%1 shortest movements").arg(shortestLines), shortest, int(inHome), shortestLines + 1);
    // A statement of nothing but line ends is refused, and its rows stay open all the same.
    const int emptyLines = int(bank::ZBanky::largestFile - head.size()) / 2;
    const QByteArray empty = encode(head, CodePage::Windows1250) + QByteArray("\r\n").repeated(emptyLines);
    measure(QString("%1 empty lines").arg(emptyLines), empty, 0, emptyLines + 1);
    // The costliest of the shortest lines: in the fixed-width statement every line is a row, and an empty line and a
    // line of one digit in turn make rows that differ from the one before them.
    const QByteArray pairs = QByteArray("\n1\n\n2\n\n3\n\n4\n\n5\n\n6\n\n7\n\n8\n\n9\n\n0\n").repeated(int(size / 30));
    measure(QString("%1 empty and one-digit lines in turn, fixed width").arg(pairs.count('\n')), pairs, 0,
            int(pairs.count('\n')), "Česká spořitelna (DAT)");
    db.remove<UctyRow>(account);
    db.remove<UctyRow>(datAccount);
}

} // namespace
} // namespace kovanta
