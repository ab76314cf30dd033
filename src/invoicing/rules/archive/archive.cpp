/*
 * Keeps a list of invoices in step with the database, stores single edited cells and selects the
 * rows to print. Rows come in through `m_followed` and are held by the cursor `pom_data`. Marks
 * live only in memory: `m_marked` remembers their ids so that the next reading can clear them.
 */
#include "invoicing/rules/archive/archive.h"

#include "orders/rules/order_number.h"
#include "partners/rules/own_firm.h"
#include "platform/sql/connection.h"

namespace kovanta {
namespace {

bool isMarked(const Row& row)
{
    return row.flag("vyber");
}

} // namespace

// `pom_data` takes its loader from `m_followed`, so `m_followed` must stay declared before it.
Archive::Archive(const Uses& uses, const Table& table, FollowedRows::Reader read)
    : m_followed(uses.db, table, std::move(read)), pom_data(m_followed.loader(), &table), m_uses(uses)
{
}

Rows Archive::fetch(Database& db, Query query, const std::optional<QList<Id>>& keys)
{
    // An absent list reads every row of the query; a given one, even if empty, adds the condition.
    if (keys)
        query.filter(whereIn(query.table(), "id", *keys));
    return db.fetch(query);
}

void Archive::NactiData()
{
    // A tick is never stored, so catching up on saved changes alone would leave it showing; the
    // marked rows are therefore read again.
    const QList<Id> marked = m_marked.values();
    m_marked.clear();
    m_followed.catchUp(pom_data);
    m_followed.reread(pom_data, marked);
    if (afterReading)
        afterReading();
}

const DodRow& Archive::firmAsRead(Id firm)
{
    auto known = m_firms.find(firm);
    // Map references survive later insertions, so the result stays valid until `forgetFirms`.
    if (known == m_firms.end())
        known = m_firms.emplace(firm, firmOf(m_uses.db, firm)).first;
    return known->second;
}

void Archive::UhrazeniFaktury(int position, const QString& field, const Value& value)
{
    if (field == "vyber") {
        const Id invoice = pom_data[position].integer("id");
        if (value.flag())
            m_marked.insert(invoice);
        else
            m_marked.remove(invoice);
        return pom_data.show(position, field, value);
    }

    const Table& table = *pom_data.table();
    const Id invoice = pom_data[position].integer("id");
    auto transaction = m_uses.tq.flock({table.name});
    if (!transaction)
        return;
    // No updated row means the invoice is gone. The commit comes before the cell is shown or the
    // user warned, so the list shows only stored values.
    const bool found = m_uses.db.update(table, {{field, value}}, Database::whereKey(table, invoice)) > 0;
    transaction.commit();
    if (found)
        pom_data.show(position, field, value);
    else
        m_uses.prompts.warn("Fakturu mezitím smazal jiný uživatel.");
}

Id Archive::current(const QString& field) const
{
    const auto row = pom_data.current();
    return row ? row->integer(field) : 0;
}

std::optional<QString> Archive::orderNumber() const
{
    const auto order = m_uses.db.find<ObjednRow>(current("id_obj"));
    if (!order)
        return std::nullopt;
    return VratCisloObjednavky(firmOf(m_uses.db, order->id_firma), order->prefix, order->cislo);
}

void Archive::applyFilter(RowFilter passes)
{
    pom_data.setFilter(m_filter = std::move(passes));
}

bool Archive::hasMarkInView() const
{
    return pom_data.find(isMarked) >= 0;
}

Rows Archive::rowsToPrint() const
{
    // One visible mark selects marked rows the filter hides too: with two marked and one hidden,
    // both print; with both hidden, the filter decides.
    return pom_data.all().filtered(hasMarkInView() ? isMarked : m_filter);
}

} // namespace kovanta
