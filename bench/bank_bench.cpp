#include "big_office.h"
#include "comparison.h"
#include "data/schema.h"
#include "dormant/bank/statement_import.h"
#include "platform/files/files.h"
#include "platform/text/code_page.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

namespace kovanta {
namespace {

constexpr int movements = 10'000;

struct Payment
{
    qint64 cislo;
    QString amount;
    QString currency;
};

/// The floor: for each payment the bare lookup of its invoice and the bare update of it, through Qt SQL alone, in
/// one transaction.
class BareCredit
{
public:
    explicit BareCredit(const DatabaseLocation& location)
    {
        const QUrl server(location.server);
        m_connection =
            QSqlDatabase::addDatabase(server.isEmpty() ? "QSQLITE" : "QPSQL", QUuid::createUuid().toString());
        m_connection.setDatabaseName(server.isEmpty() ? location.folder + u'/' + databaseFileName : server.fileName());
        m_connection.setHostName(server.host());
        m_connection.setPort(server.port());
        m_connection.setUserName(server.userName());
        m_connection.open();
        if (server.isEmpty())
            m_connection.exec("pragma cache_size = -32768");
    }

    ~BareCredit()
    {
        const QString name = std::exchange(m_connection, {}).connectionName();
        QSqlDatabase::removeDatabase(name);
    }

    void credit(const std::vector<Payment>& payments, Id firm)
    {
        m_connection.transaction();
        QSqlQuery lookUp(m_connection), update(m_connection);
        lookUp.prepare("select id, mena, castka, castka_uhr from faktury where cislo = ? and id_firma = ? and not "
                       "je_storno order by id");
        update.prepare("update faktury set castka_uhr = castka_uhr + ?, dat_uhr = ?, uhrazeno = ? where id = ?");
        for (const Payment& payment : payments) {
            lookUp.addBindValue(payment.cislo);
            lookUp.addBindValue(firm);
            if (!lookUp.exec() || !lookUp.next())
                throw Error(ErrorCode::Database, lookUp.lastError().text());
            const qint64 id = lookUp.value(0).toLongLong();
            lookUp.finish();
            update.addBindValue(payment.amount);
            update.addBindValue(QDate(2024, 12, 15).toString(Qt::ISODate));
            update.addBindValue(false);
            update.addBindValue(id);
            if (!update.exec())
                throw Error(ErrorCode::Database, update.lastError().text());
        }
        m_connection.commit();
    }

private:
    QSqlDatabase m_connection;
};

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
    QString statement = "\"Číslo účtu\";\"19-123456789/0800\"\r\n\"Datum splatnosti\"\r\n";
    for (const Payment& payment : payments)
        statement += "\"20241215\";\"Příchozí platba\";\"35-12/0300\";\"1 234,50\";\"" + payment.currency
                     + "\";\"\";\"\";\"Úhrada\";\"" + QString::number(payment.cislo) + "\"\r\n";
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
    db.remove<UctyRow>(account);
}

} // namespace
} // namespace kovanta
