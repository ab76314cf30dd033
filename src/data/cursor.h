#pragma once

#include "data/database.h"

#include <QObject>
#include <QSet>

namespace kovanta {

/// Rows in memory with an order, a filter, a current row and pending edits: what a grid shows.
/// A position counts the rows that are shown, in the order in which they are shown.
class Cursor : public QObject
{
    Q_OBJECT

public:
    using Loader = std::function<Rows()>;

    /// A work cursor that belongs to no table.
    explicit Cursor(Rows rows = {});
    /// Calls `load` when a row or a field is first needed. With a `table`, the rows must hold its key column: they are
    /// known again by it after `requery`, and `commit` writes to that table.
    explicit Cursor(Loader load, const Table* table = nullptr);
    /// Over a query; commits go to its first table.
    Cursor(Database& database, const Query& query);
    ~Cursor() override;

    /// Reads the rows again and drops pending edits. Order, filter and search stay, and so does the current row when it
    /// is still there (else its position).
    void requery();
    void requery(Loader load);
    void requery(Database& database, const Query& query);

    /// Puts fresh copies of the rows with these keys in place of the old ones: a key that `fresh` lacks is no longer
    /// shown, one that the cursor lacks is added. Order, filter, search and the current row stay; nothing else is read.
    void replaceRows(const QSet<Id>& keys, const Rows& fresh);
    /// The rows that are not removed, whatever the filter.
    int rowCount() const;
    /// The keys of the rows, shown or not, whose value in the column is one of these.
    QList<Id> keysWhere(const QString& column, const QSet<Id>& values) const;

    const Table* table() const;
    const std::vector<Field>& fields() const;
    const Field& field(const QString& name) const;
    int column(const QString& name) const;

    int size() const;
    bool isEmpty() const { return size() == 0; }
    Row operator[](int position) const;
    /// A copy of the rows that are shown, in their order.
    Rows shown() const;
    /// A copy of all rows that are not removed, whatever the filter, in the sequence of loading and appending.
    Rows all() const;

    /// -1 while no row is shown.
    int position() const;
    void setPosition(int position);
    /// Makes no row current, though rows are shown, until the next move; a new arrangement goes to a row again.
    void leaveRows();
    std::optional<Row> current() const;
    /// The first position whose row passes, or -1.
    int find(const RowFilter& passes) const;
    /// Makes the first row with this value current; false, and no move, when none is shown.
    bool seek(const QString& field, const Value& value);

    // These three keep the current row when it is still shown, and else go to the first.
    void setOrder(SortKeys keys);
    const SortKeys& order() const;
    void setFilter(RowFilter passes);
    /// A quick filter beside `setFilter`: one of the columns contains the trimmed text, whatever the letter case and
    /// the Czech accents. Quick enough for every keystroke. A blank text shows all.
    void setSearch(const QStringList& columns, const QString& text);

    /// A pending edit; setting the value that is there changes nothing. The row stays where it is shown.
    void set(int position, const QString& field, const Value& value);
    /// Changes what is shown without making a pending edit: a mark, or a value that the caller has stored himself.
    void show(int position, const QString& field, const Value& value);
    /// Adds a row with the fields' defaults and the given values, shows it last and makes it current.
    void append(const NamedValues& values = {});
    void remove(int position);

    /// Rows were appended, removed or changed since the last load or commit.
    bool hasPendingEdits() const;
    /// Writes the pending edits, of changed rows only the changed columns, in the caller's transaction or else in one
    /// of its own. Columns that the table lacks are not written. Appended rows also get `owner`, the link to a parent
    /// whose id was not known before. The edits stay pending until the outermost transaction has committed; then the
    /// appended rows learn their keys.
    void commit(Database& database, const NamedValues& owner = {});
    void revert();

signals:
    /// Around any change of which rows are shown or of their order.
    void aboutToReset();
    void reset();
    void valueChanged(int position, int column);
    /// Around one row that comes into view or leaves it while the others keep their order.
    void aboutToInsert(int position);
    void inserted(int position);
    void aboutToRemove(int position);
    void removed(int position);
    /// The current row is another row, or there is none any more.
    void currentChanged();

private:
    struct State;
    /// The state, with its rows read.
    State& loaded() const;
    /// Makes a change of the shown rows between the signals that announce it.
    void rearrange(const std::function<void(State&)>& change);
    void reload(Loader load, const Table* table, std::optional<QStringList> writable);
    /// Takes a row out of view, or puts it into view, telling the grid of that one row.
    void hide(int row);
    void reveal(int row);
    /// After the commit: nothing is pending, and the appended rows learn their keys and their owner.
    void settle(const std::map<int, Id>& keys, const NamedValues& owner);

    std::unique_ptr<State> m_state;
};

} // namespace kovanta
