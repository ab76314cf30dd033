/*
 * Brings one database table into line with its description, or only renews its indexes. The alias
 * leads to the table, an exclusive hold on the data is obtained, and the stored columns are
 * compared with the declared ones in the engine's own terms. When they differ, or the table is
 * missing, the table is copied over itself within one transaction, its rows having been read into
 * memory first.
 */
#include "dormant/tq/tq_spare.h"

#include "app/core/context.h"
#include "app/core/maintenance/live_data.h"
#include "data/copying/copy.h"
#include "data/schema.h"
#include "data/table_registry.h"
#include "platform/sql/connection.h"

namespace kovanta::dormant {
namespace {

/// A field as the engine reports it back: by name, with the nearest type.
std::pair<QString, std::pair<FieldType, int>> reported(const Field& field)
{
    // Widths are dropped and an Integer becomes a Number without decimals. A Number declared with
    // 2 decimals is expected back with 4, so a change from 2 decimals to 3 does not show as a
    // difference.
    switch (field.type) {
    case FieldType::Text:
    case FieldType::Memo:
        return {field.name, {FieldType::Memo, 0}};
    case FieldType::Integer:
        return {field.name, {FieldType::Number, 0}};
    case FieldType::Number:
        return {field.name, {FieldType::Number, field.decimals > 0 ? 4 : 0}};
    default:
        return {field.name, {field.type, 0}};
    }
}

bool sameStructure(const std::vector<Field>& stored, const Table& table)
{
    // Only where the table has no id is the key expected among the stored columns, and then as the
    // last one.
    std::vector<Field> declared = table.fields;
    if (!table.hasId())
        declared.push_back(table.key);
    // The order of the columns counts as well as their names, and a differing number of them is a
    // mismatch.
    return std::ranges::equal(stored, declared, [](const Field& a, const Field& b) {
        const auto [name, type] = reported(b);
        return a.name == name && a.type == type.first && (a.type != FieldType::Number || a.decimals == type.second);
    });
}

/// The stored rows, all read before the table is made anew.
Source readBeforehand(Database& database)
{
    return [&database](const Table& table) -> std::optional<SourceTable> {
        std::optional<SourceTable> stored = databaseSource(database)(table);
        if (!stored)
            return stored;
        auto chunks = std::make_shared<std::vector<Rows>>();
        for (Rows rows; !(rows = stored->readMore()).isEmpty();)
            chunks->push_back(std::move(rows));
        // The chunks are shared because the function object must stay copyable. Each is moved out
        // as it is read, so the rows can be gone through just once; empty Rows mark the end.
        stored->readMore = [chunks, next = size_t(0)]() mutable {
            return next < chunks->size() ? std::move((*chunks)[next++]) : Rows();
        };
        return stored;
    };
}

} // namespace

bool TqSpare::oprstru(DataSession& session, const QString& alias, bool reindexOnly)
{
    if (!alias.trimmed().isEmpty())
        m_fAlias = session.resolve(alias);
    const Cursor* open = session.find(m_fAlias);
    const Table* table = open && open->table() ? open->table() : findTable(m_fAlias);
    if (m_fAlias.isEmpty() || !table) {
        m_context.tq.oznam("Tabulka " + m_fAlias + " nemá popis struktury.");
        return false;
    }
    const ExclusiveData exclusive(m_context);
    if (!exclusive) {
        m_context.prompts.stop(ExclusiveData::refusal);
        return false;
    }
    Database& database = m_context.db;
    SqlConnection& connection = database.connection();
    if (reindexOnly) {
        createIndexes(connection, *table);
        connection.reindex(table->name);
        return true;
    }

    Prompts& prompts = m_context.prompts;
    prompts.note("Provádím kontrolu struktury tabulky " + m_fAlias);
    const std::vector<Field> stored = connection.columnsOf(table->name);
    if (!stored.empty() && sameStructure(stored, *table)) {
        prompts.note({});
        return true;
    }
    prompts.note((stored.empty() ? " Vytvářím soubor " : " Opravuji soubor ") + table->name.toUpper());
    try {
        Transaction transaction = database.begin({});
        copyTable(readBeforehand(database), database, *table);
        // An exception before this line skips the commit and ends in the handler below.
        transaction.commit();
    } catch (const Error& error) {
        prompts.note({});
        m_context.tq.chyba(0, error.message());
        m_context.tq.oznam("Nemohu opravit strukturu souboru " + table->name.toUpper() + "#" + error.message());
        return false;
    }
    if (open)
        session.cursor(m_fAlias).requery();
    prompts.note({});
    return true;
}

} // namespace kovanta::dormant
