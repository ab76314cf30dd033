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

/// One entry of a table's description, read as the older engine read it.
struct IndexEntry
{
    bool unique = false;
    QString expression;
    QString tag;
};

IndexEntry readEntry(QString text)
{
    IndexEntry entry;
    entry.unique = text.startsWith(u'*');
    if (entry.unique)
        text.remove(0, 1);
    const qsizetype slash = text.indexOf(u'\\');
    entry.expression = slash < 0 ? text : text.left(slash);
    entry.tag = slash < 0 ? text : text.mid(slash + 1);
    return entry;
}

/// The table's stored columns by their names in lower case: a field that the description has and the table not yet
/// cannot be indexed.
QHash<QString, QString> storedColumns(SqlConnection& connection, const QString& table)
{
    QHash<QString, QString> columns;
    for (const Field& column : connection.columnsOf(table))
        columns.insert(column.name.toLower(), column.name);
    return columns;
}

/// The columns that the expression names, in its order; none when it is not columns of the table joined by "+" (a
/// function, or a field that the table lacks).
QStringList indexedColumns(const QString& expression, const QHash<QString, QString>& stored)
{
    QStringList columns;
    for (const QString& part : expression.split(u'+')) {
        const auto column = stored.constFind(part.trimmed().toLower());
        if (column == stored.cend())
            return {};
        columns << *column;
    }
    return columns;
}

/// The name of a tag's index, as the dictionary's indexes are named, so that the start-up check, the backup and the
/// restore find what they expect.
QString tagIndexName(const Table& table, const QString& tag)
{
    QStringList parts = tag.toLower().split(u'+');
    for (QString& part : parts)
        part = part.trimmed();
    return SqlConnection::indexName(table.name, parts);
}

/// The stand-alone index is named after its table, apart from the tags' names.
QString standAloneIndexName(const Table& table)
{
    return table.name + "_index";
}

bool madeByProgram(const Table& table, const QString& index)
{
    return index.startsWith(SqlConnection::indexName(table.name, {}), Qt::CaseInsensitive)
           || index.compare(standAloneIndexName(table), Qt::CaseInsensitive) == 0;
}

} // namespace

bool LegacyTables::soubory(const QString& alias)
{
    const Table* table = findTable(alias.trimmed());
    if (!table)
        return false;
    f_alias = table->name;
    f_path = table->name;
    f_index.fill({});
    for (size_t entry = 1; entry < f_index.size() && entry <= table->indexes.size(); ++entry)
        f_index[entry] = table->indexes[entry - 1].join(u'+').toUpper();
    return true;
}

bool LegacyTables::reindex(DataSession& datses, const QString& alias)
{
    const Table* table = alias.trimmed().isEmpty() || soubory(alias) ? findTable(f_alias) : nullptr;
    if (!table) {
        m_context.tq.oznam("TQ.REINDEX: " + errtext(13) + "#"
                           + (alias.trimmed().isEmpty() ? f_alias : alias.trimmed()).toUpper());
        return false;
    }
    if (!m_context.db.connection().tableNames().contains(table->name))
        return true;
    QStringList lastTag;
    try {
        const ExclusiveData alone(m_context);
        if (!alone) {
            m_context.prompts.stop(ExclusiveData::refusal, "Upozornění ... ");
            return false;
        }
        lastTag = rebuild(*table);
    } catch (const Error& error) {
        // Rolled back by now, and nothing held while the user reads of it.
        m_context.prompts.status({});
        m_context.tq.chyba(error);
        return false;
    }
    m_context.prompts.status({});
    Cursor* open = datses.find(f_alias);
    if (open && open->table() == table && !lastTag.isEmpty()
        && std::ranges::all_of(lastTag, [&](const QString& column) { return table->hasField(column); })) {
        SortKeys order;
        for (const QString& column : lastTag)
            order.push_back({table->field(column).name});
        open->setOrder(std::move(order));
    }
    return true;
}

QStringList LegacyTables::rebuild(const Table& table)
{
    SqlConnection& connection = m_context.db.connection();
    Prompts& prompts = m_context.prompts;
    const QString shown = f_alias.toUpper();
    const QHash<QString, QString> stored = storedColumns(connection, table.name);
    const auto building = [&](const QString& expression) {
        prompts.status("Indexuji " + shown + " podle " + expression + " do souboru " + f_path);
    };
    // Old indexes and new ones change places in one transaction: a failure leaves the table as it was.
    auto transaction = m_context.db.begin({table.name});
    // A deleted row is gone at once, so the cleaning finds nothing left to remove.
    prompts.status("Čistím soubor " + shown);
    QStringList lastTag;
    if (!f_index[0].isEmpty()) {
        const IndexEntry entry = readEntry(f_index[0]);
        const QStringList columns = indexedColumns(entry.expression, stored);
        if (!columns.isEmpty()) {
            building(entry.expression);
            connection.dropIndex(standAloneIndexName(table));
            connection.createIndex(table.name, standAloneIndexName(table), columns, entry.unique);
        }
    } else {
        prompts.status("Ruším staré indexy");
        for (const QString& index : connection.indexesOf(table.name))
            if (madeByProgram(table, index))
                connection.dropIndex(index);
        QSet<QString> built;
        for (size_t number = 1; number < f_index.size() && !f_index[number].isEmpty(); ++number) {
            const IndexEntry entry = readEntry(f_index[number]);
            const QStringList columns = indexedColumns(entry.expression, stored);
            if (columns.isEmpty() || entry.tag.trimmed().isEmpty())
                continue;
            building(entry.expression);
            const QString name = tagIndexName(table, entry.tag);
            // A later tag of the same name takes the earlier one's place.
            if (built.contains(name.toLower()))
                connection.dropIndex(name);
            connection.createIndex(table.name, name, columns, entry.unique);
            built.insert(name.toLower());
            lastTag = columns;
        }
    }
    transaction.commit();
    return lastTag;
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
