#pragma once

#include "app/core/tq_proc.h"
#include "data/cursor.h"
#include "data/database.h"

namespace kovanta {

/// The rows of a code list, and the commands on its current row. Each is stored at once, in its own transaction.
class CodeList
{
public:
    /// What a code list works with. It is made from anything that has these members, such as the workstation.
    struct Uses
    {
        Database& db;
        TqProc& tq;

        template <class From>
        Uses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
            : db(from.db), tq(from.tq)
        {
        }
    };

    /// Without keys the rows stand in the order in which they were added.
    CodeList(const Uses& uses, const QString& table, SortKeys order);
    /// Over rows that the caller keeps, such as a cursor of a window's data session; they must know their table.
    CodeList(const Uses& uses, Cursor& rows);

    Cursor& rows() { return *m_rows; }

    /// Adds a row with just these values and makes it current.
    void add(const NamedValues& values = {});

    enum class Addition {
        Added,   ///< the row is stored
        Known,   ///< a row with the key was stored meanwhile, by another user perhaps; nothing was added
        Refused, ///< the table was not free; the user has been told
    };
    /// Makes the row with this key current, adding it when there is none. The key is looked for in the stored table
    /// inside the transaction that adds the row, so that two users adding one key leave one row. `more` gives the
    /// new row's other values, and is called inside that transaction too.
    Addition addKey(const QString& field, const Value& key, const std::function<NamedValues()>& more = {});
    /// Adds a row at the end of a list that is ordered by `poradi`.
    void addLast();
    /// Exchanges the current row's `poradi` with that of the row before (-1) or after it (1).
    void move(int direction);
    void retire();
    void remove();
    void print(const QString& layout);

private:
    /// Runs the change in a transaction and shows the row whose key it returns.
    void change(const std::function<Id()>& write);
    Id currentKey() const;

    Uses m_uses;
    const Table& m_table;
    SortKeys m_order;
    std::unique_ptr<Cursor> m_ownRows;
    Cursor* m_rows;
};

} // namespace kovanta
