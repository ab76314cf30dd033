#include "dormant/legacy_tables/legacy_tables.h"

#include "app/core/context.h"
#include "app/core/maintenance/live_data.h"
#include "app/core/maintenance/maintenance.h"
#include "data/schema.h"
#include "data/table_registry.h"
#include "platform/sql/connection.h"

namespace kovanta::dormant {
namespace {

constexpr auto nobodyWorks = "S datovými soubory nesmí nikdo pracovat.";

QString indexText(const QStringList& columns)
{
    return columns.join(u'+').toUpper();
}

} // namespace

const Table* LegacyTables::described(const QString& alias)
{
    const QString name = alias.trimmed().isEmpty() ? f_alias : alias.trimmed();
    const Table* table = findTable(name);
    if (table)
        f_alias = table->name;
    return table;
}

bool LegacyTables::reindex(const QString& alias)
{
    const Table* table = described(alias);
    if (!table) {
        m_context.tq.oznam("TQ.REINDEX: " + errtext(13) + "#" + alias.trimmed().toUpper());
        return false;
    }
    SqlConnection& connection = m_context.db.connection();
    if (!connection.tableNames().contains(table->name))
        return true;
    const ExclusiveData alone(m_context);
    if (!alone) {
        m_context.prompts.stop(ExclusiveData::refusal, "Upozornění ... ");
        return false;
    }
    const QString shown = table->name.toUpper();
    Prompts& prompts = m_context.prompts;
    // Old indexes and new ones change places in one transaction: a failure leaves the table as it was.
    auto transaction = m_context.db.begin({table->name});
    // A deleted row is gone at once, so the cleaning finds nothing left to remove.
    prompts.status("Čistím soubor " + shown);
    prompts.status("Ruším staré indexy");
    for (const QStringList& columns : table->indexes)
        connection.command("drop index if exists " + sqlName(SqlConnection::indexName(table->name, columns)));
    for (const QStringList& columns : table->indexes) {
        prompts.status("Indexuji " + shown + " podle " + indexText(columns) + " do souboru " + table->name);
        connection.createIndex(table->name, columns);
    }
    transaction.commit();
    prompts.status({});
    return true;
}

bool LegacyTables::append(DataSession& session, const QString& alias)
{
    const QString name = session.resolve(alias);
    Cursor* rows = session.find(name);
    const Table* table = rows ? rows->table() : nullptr;
    if (!table || !findTable(table->name)) {
        m_context.tq.oznam("TQ.APPEND: V oblasti " + name + " není otevřena žádná tabulka.");
        return false;
    }
    m_appended.reset();
    Database& database = session.database();
    AdvisoryLock lock;
    {
        // The row and its lock come together: without the lock no blank row stays behind.
        auto transaction = database.begin({table->name});
        const Id key = database.insert(*table, {});
        lock = database.rlock(*table, key);
        if (!lock) {
            m_context.tq.oznam("TQ.APPEND: Záznam do tabulky " + name + " nemohl být připojen.");
            return false;
        }
        transaction.commit();
        m_appended = lock;
        session.select(name);
        rows->requery();
        rows->seek(table->key.name, key);
    }
    return true;
}

bool LegacyTables::zap(DataSession& session, const QString& alias)
{
    const QString name = alias.trimmed();
    Cursor* rows = session.find(name);
    const Table* table = rows ? rows->table() : nullptr;
    if (name.isEmpty() || session.selected() != name.toUpper() || !table || !findTable(table->name)) {
        m_context.tq.oznam("TQ.ZAP: Soubor " + (name.isEmpty() ? QString("NEZNAMÝ") : name.toUpper())
                           + " nemohu vymazat ! ");
        return false;
    }
    const ExclusiveData alone(m_context);
    if (!alone) {
        m_context.prompts.stop(ExclusiveData::refusal, "Upozornění ... ");
        return false;
    }
    auto transaction = session.database().begin({table->name});
    session.database().remove(*table, {});
    transaction.commit();
    rows->requery();
    return true;
}

void LegacyTables::vseoprav(bool reindexOnly, bool withoutQuestion)
{
    opravtyp = reindexOnly ? 1 : 0;
    const QString question =
        reindexOnly ? "Přejete si provést reindexaci souborů ?" : "Přejete si opravit struktury datových souborů ?";
    if (withoutQuestion || m_context.tq.jistota(question + "#" + nobodyWorks)) {
        if (reindexOnly)
            reindexAll(m_context);
        else
            oprstru(m_context);
    }
    opravtyp = 0;
}

QString LegacyTables::errtext(int number, const QString& text)
{
    static const std::map<int, QString> texts{
        {1, "Soubor neexistuje"},
        {3, "Soubor je již otevřen"},
        {4, "Zjištěn konec souboru"},
        {5, "Záznam leží mimo přípustné rozmezí"},
        {6, "Otevřeno příliš mnoho souborů"},
        {7, "Soubor již existuje"},
        {9, "Nesoulad v typu dat"},
        {10, "Syntaktická chyba"},
        {11, "Neplatný argument funkce"},
        {12, "Proměnná nebyla nalezena"},
        {13, "Alias nebylo nalezeno"},
        {15, "Soubor není tabulkou"},
        {16, "Neznámý příkaz"},
        {19, "Indexový soubor neodpovídá tabulce"},
        {39, "Numerické přetečení - příliš velký výsledek"},
        {52, "Není otevřena žádná tabulka"},
        {56, "Není dost místa na disku"},
        {125, "Tiskárna není připravena"},
        {202, "Neplatná cesta nebo název souboru"},
    };
    const auto found = texts.find(number);
    return found == texts.end() ? text : found->second;
}

int LegacyTables::errorNumber(const Error& error)
{
    // By the kind of the failure; the program's own error codes are numbered otherwise.
    switch (error.code()) {
    case ErrorCode::File:
        return 202;
    case ErrorCode::Format:
        return 15;
    case ErrorCode::Overflow:
        return 39;
    case ErrorCode::LockTimeout:
        return 3;
    default:
        return 0;
    }
}

} // namespace kovanta::dormant
