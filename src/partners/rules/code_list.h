#pragma once

#include "app/core/context.h"
#include "data/cursor.h"

namespace kovanta {

/// The rows of a code list, and the commands on its current row. Each is stored at once.
class CodeList
{
public:
    /// Without keys the rows stand in the order in which they were added.
    CodeList(Context& context, const QString& table, SortKeys order);

    Cursor& rows() { return m_rows; }

    /// Adds a row with just these values and makes it current.
    void add(const NamedValues& values = {});
    /// Makes the row with this key current, adding it when there is none.
    void addKey(const QString& field, const Value& key);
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

    Context& m_context;
    const Table& m_table;
    SortKeys m_order;
    Cursor m_rows;
};

/// The accounts of all own firms.
void printOwnAccounts(Context& context);

} // namespace kovanta
