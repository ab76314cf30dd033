/*
 * Carries out the commands on a code list's stored table and keeps the cursor over its rows in
 * step. Most commands hand their write to change, which locks the table, writes, commits, reads
 * the rows again and seeks the affected one. addKey follows the same path itself, because it may
 * find that there is nothing to write. The cursor is either the list's own or one that the caller
 * keeps.
 */
#include "app/core/code_list.h"

#include "app/core/print/print_job.h"

namespace kovanta {

// The query uses m_order after the argument was moved into it, which relies on m_order being
// declared before m_ownRows.
CodeList::CodeList(const Uses& uses, const QString& table, SortKeys order)
    : m_uses(uses), m_table(tableNamed(table)), m_order(std::move(order)),
      m_ownRows(std::make_unique<Cursor>(uses.db, Query(table).orderBy(m_order))), m_rows(m_ownRows.get())
{
}

// m_ownRows stays empty here, so the caller's cursor must outlive this object.
CodeList::CodeList(const Uses& uses, Cursor& rows)
    : m_uses(uses), m_table(*rows.table()), m_order(rows.order()), m_rows(&rows)
{
}

Id CodeList::currentKey() const
{
    // An empty list gives 0 in place of a key.
    return m_rows->isEmpty() ? 0 : m_rows->current()->integer(m_table.key.name);
}

void CodeList::change(const std::function<Id()>& write)
{
    // When the table cannot be locked, nothing is written and the rows stay as they were.
    auto transaction = m_uses.tq.flock({m_table.name});
    if (!transaction)
        return;
    const Id key = write();
    transaction.commit();
    m_rows->requery();
    m_rows->seek(m_table.key.name, key);
}

void CodeList::add(const NamedValues& values)
{
    change([&] { return m_uses.db.insert(m_table, values); });
}

CodeList::Addition CodeList::addKey(const QString& keyField, const Value& key, const std::function<NamedValues()>& more)
{
    // A copy, since the name may belong to the rows that are read again below.
    const QString field = keyField;
    bool known = false;
    {
        auto transaction = m_uses.tq.flock({m_table.name});
        if (!transaction)
            return Addition::Refused;
        // Counted in the stored table under the lock, as the rows in memory may lack what another
        // user has added.
        known = m_uses.db.count(m_table, whereEqual(m_table, field, key)) > 0;
        if (!known) {
            NamedValues values{{field, key}};
            if (more)
                for (NamedValue& value : more())
                    values.push_back(std::move(value));
            m_uses.db.insert(m_table, values);
            transaction.commit();
        }
    }
    // Read again for a known key too, since its row may not be among the rows in memory yet.
    m_rows->requery();
    m_rows->seek(field, key);
    return known ? Addition::Known : Addition::Added;
}

void CodeList::addLast()
{
    // The highest place is read inside the transaction, so two users adding at once do not get the
    // same one: after 7 comes 8.
    change([&] { return m_uses.db.insert(m_table, {{"poradi", m_uses.db.max(m_table, "poradi").integer() + 1}}); });
}

void CodeList::move(int direction)
{
    const Id moved = currentKey();
    change([&] {
        // The neighbour is sought in the stored order, not in the rows on screen. With places 1, 2
        // and 5, moving the last row by -1 gives it 2 and its neighbour 5. At either end, or when
        // the row is gone, nothing is exchanged.
        Cursor stored(m_uses.db, Query(m_table.name).columns({"id", "poradi"}).orderBy({{"poradi"}}));
        const int other = stored.seek("id", moved) ? stored.position() + direction : -1;
        if (other >= 0 && other < stored.size()) {
            const Value ownPlace = stored.current()->value("poradi");
            stored.set(stored.position(), "poradi", stored[other].value("poradi"));
            stored.set(other, "poradi", ownPlace);
            stored.commit(m_uses.db);
        }
        return moved;
    });
    // Puts the rows back in the list's own order, in case the cursor was sorted otherwise.
    m_rows->setOrder(m_order);
}

void CodeList::retire()
{
    // The key is taken before change starts, while the cursor still stands on the chosen row. The
    // row is just flagged, so it stays stored.
    change([this, key = currentKey()] {
        m_uses.db.update(m_table, {{"vyrazeno", true}}, Database::whereKey(m_table, key));
        return key;
    });
}

void CodeList::remove()
{
    change([this, key = currentKey()] {
        m_uses.db.remove(m_table, Database::whereKey(m_table, key));
        return key;
    });
}

void CodeList::print(const QString& layout)
{
    // Prints what is stored, in the list's own order, whatever order the cursor has at the moment.
    m_uses.tq.tiskw({"REPORTS\\" + layout, {m_uses.db.fetch(Query(m_table.name).orderBy(m_order))}});
}

} // namespace kovanta
