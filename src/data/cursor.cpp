/*
 * Keeps rows in memory together with the order, filter, search, current position and unsaved edits
 * that decide what a list shows. Two sequences of row indexes lie over the rows: `sorted` holds
 * the order and `shown` what passes, so a changed filter needs no new sorting. Reading is put off
 * until something asks through `loaded`. Larger changes go through `rearrange`, which puts reset
 * signals around them, while `replaceRows` can move single rows with `hide` and `reveal`. Edits
 * gather in `edits` until `commit` writes them or `revert` undoes them.
 */
#include "data/cursor.h"

#include "data/pending_edits.h"
#include "platform/error.h"
#include "platform/text/code_page.h"
#include "platform/text/czech.h"
#include "platform/values/dates.h"

#include <QPointer>
#include <QScopeGuard>

#include <numeric>

namespace kovanta {
namespace {

// Numbers are searched with a decimal comma, so 12.5 is found by typing "12,5".
QString searchableText(const Value& value)
{
    if (value.isNumber())
        return value.decimal().toString().replace(u'.', u',');
    return value.isDate() ? dateText(value.date()) : value.text();
}

// The query is copied into the loader, but the database is only referred to and must outlive the
// cursor that uses it.
Cursor::Loader loaderOf(Database& database, const Query& query)
{
    return [&database, query] { return database.fetch(query); };
}

/// Row indexes in the sequence in which a cursor orders or shows them. The rows in their own sequence, as a cursor
/// has them until it is ordered or filtered, are held as their count alone: a long work cursor would otherwise need
/// nearly as much room for these indexes as for its rows.
class RowSequence
{
public:
    // Holds a place, not a pointer to an index, because a sequence in order has no stored indexes
    // to point at; for the same reason dereferencing gives an `int` by value. Equality compares
    // places alone, so both iterators must belong to the same sequence.
    class Iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = int;

        Iterator() = default;
        Iterator(const RowSequence* sequence, difference_type at) : m_sequence(sequence), m_at(at) {}

        int operator*() const { return (*m_sequence)[static_cast<int>(m_at)]; }
        int operator[](difference_type offset) const { return *(*this + offset); }
        difference_type at() const { return m_at; }

        Iterator& operator++() { return ++m_at, *this; }
        Iterator operator++(int) { return {m_sequence, m_at++}; }
        Iterator& operator--() { return --m_at, *this; }
        Iterator operator--(int) { return {m_sequence, m_at--}; }
        Iterator& operator+=(difference_type offset) { return m_at += offset, *this; }
        Iterator& operator-=(difference_type offset) { return m_at -= offset, *this; }
        friend Iterator operator+(Iterator at, difference_type offset) { return at += offset; }
        friend Iterator operator-(Iterator at, difference_type offset) { return at -= offset; }
        friend difference_type operator-(const Iterator& left, const Iterator& right) { return left.m_at - right.m_at; }
        friend bool operator==(const Iterator& left, const Iterator& right) { return left.m_at == right.m_at; }

    private:
        const RowSequence* m_sequence = nullptr;
        difference_type m_at = 0;
    };

    RowSequence() = default;
    /// The rows from 0 to `count` - 1 in their sequence.
    static RowSequence inOrder(int count)
    {
        RowSequence sequence;
        sequence.m_count = count;
        return sequence;
    }
    // A sequence given as a vector counts as spelled out, even if it happens to be 0, 1, 2; from
    // then on `m_count` is not used.
    RowSequence& operator=(std::vector<int> indexes)
    {
        m_indexes = std::move(indexes);
        m_inOrder = false;
        return *this;
    }

    bool isInOrder() const { return m_inOrder; }
    int operator[](int at) const { return m_inOrder ? at : m_indexes[at]; }
    size_t size() const { return m_inOrder ? static_cast<size_t>(m_count) : m_indexes.size(); }
    bool empty() const { return size() == 0; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, static_cast<std::ptrdiff_t>(size())}; }
    /// The place of the row, or -1.
    int positionOf(int row) const
    {
        if (m_inOrder)
            return row >= 0 && row < m_count ? row : -1;
        const auto at = std::ranges::find(m_indexes, row);
        return at == m_indexes.end() ? -1 : static_cast<int>(at - m_indexes.begin());
    }
    std::vector<int> indexes() const
    {
        if (!m_inOrder)
            return m_indexes;
        std::vector<int> all(m_count);
        std::iota(all.begin(), all.end(), 0);
        return all;
    }

    void clear() { *this = RowSequence(); }
    void push_back(int row) { insert(end(), row); }
    // Stays a mere count only while the next row is added at the end. With rows 0 to 4, inserting
    // row 5 at the end raises the count to 6, whereas inserting row 7 there first spells out 0 to
    // 4. The iterator remains usable after that, since it holds a place.
    void insert(Iterator at, int row)
    {
        if (m_inOrder && at.at() == m_count && row == m_count) {
            ++m_count;
            return;
        }
        spell();
        m_indexes.insert(m_indexes.begin() + at.at(), row);
    }
    // Taking away the last row only lowers the count. Taking the place 2 out of 0 to 4 has to
    // spell the indexes out and leaves 0, 1, 3, 4.
    void erase(Iterator at)
    {
        if (m_inOrder && at.at() == m_count - 1) {
            --m_count;
            return;
        }
        spell();
        m_indexes.erase(m_indexes.begin() + at.at());
    }

private:
    /// Holds each index from now on.
    void spell()
    {
        if (m_inOrder)
            *this = indexes();
    }

    bool m_inOrder = true;
    int m_count = 0;
    std::vector<int> m_indexes;
};

} // namespace

/// Rows are never taken out of `rows`, so a row's index names it until the next load.
struct Cursor::State
{
    int rowAt(int at) const
    {
        if (at < 0 || at >= std::ssize(shown))
            throw Error(ErrorCode::Internal, "Řádek " + QString::number(at) + " neexistuje.");
        return shown[at];
    }

    // -1 when there is no current row. `position` must always fit `shown`, as it is not checked
    // here.
    int currentRow() const { return position < 0 ? -1 : shown[position]; }
    bool hasKey() const { return table && rows.hasColumn(table->key.name); }
    // 0 stands for having no key: the cursor has no table, the rows lack its key column, or no row
    // is current.
    Id currentKey() const { return hasKey() && position >= 0 ? rows[currentRow()].integer(table->key.name) : 0; }

    // Starts a new load. Row indexes of the old one mean nothing now, so whatever is kept by index
    // is cleared, pending edits included. Order, filter and search stay. Nothing is shown until
    // `arrange` is called.
    void take(Rows fresh)
    {
        rows = std::move(fresh);
        dropped.clear();
        rowOfKey.clear();
        isLoaded = true;
        ++generation;
        edits = {};
        shown.clear();
        position = -1;
        dropCaches();
    }

    void dropCaches()
    {
        sorted.clear();
        searchTexts.clear();
    }

    // Changes a cell without moving its row: `shown` stays as it is until the next `arrange`, even
    // if the row no longer fits the order or the filter.
    void put(int row, int column, const Value& value)
    {
        rows.set(row, column, value);
        dropCaches();
        if (hasKey() && column == rows.column(table->key.name))
            rowOfKey.clear();
    }

    bool matchesSearch(int row)
    {
        if (sought.isEmpty())
            return true;
        if (searchTexts.empty())
            prepareSearchTexts();
        return searchTexts[row].contains(sought);
    }

    // Builds the texts for the whole set of rows at once, on the first search. The line break
    // after a cell keeps its end and the start of the next from reading as one word.
    void prepareSearchTexts()
    {
        std::vector<int> columns;
        for (const QString& name : searchColumns)
            columns.push_back(rows.column(name));
        searchTexts = searchForms(rows.size(), [&](qsizetype row) {
            QString text;
            for (const int column : columns)
                text.append(searchableText(rows.value(static_cast<int>(row), column))).append(u'\n');
            return text;
        });
    }

    // Must put the text together just as `prepareSearchTexts` does, or a row replaced on its own
    // would be found differently from the others.
    QString searchTextOf(int row) const
    {
        QString text;
        for (const QString& name : searchColumns)
            text.append(searchableText(rows.value(row, rows.column(name)))).append(u'\n');
        return searchForm(text);
    }

    bool isShowable(int row) { return !edits.isGone(row) && !dropped.contains(row); }
    /// Without asking of each row.
    bool everyRowPasses() const { return !filter && sought.isEmpty() && dropped.isEmpty() && edits.goneRows().empty(); }
    // The filter runs last, so it is not asked about removed or dropped rows, nor about those that
    // the search has already excluded.
    bool passes(int row) { return isShowable(row) && matchesSearch(row) && (!filter || filter(rows[row])); }

    /// The order of `sortIndexes`: by the keys, and equal rows in their sequence.
    bool precedes(int left, int right) const
    {
        // The binary searches rely on this giving the same order as the sorting in `arrange`; the
        // comparison of a kind of field must not change in one of them alone.
        for (const SortKey& key : order) {
            const int column = rows.column(key.column);
            const Value a = rows.value(left, column);
            const Value b = rows.value(right, column);
            const Field& field = rows.fields()[column];
            int comparison = 0;
            if (key.byCodes && field.isNumeric())
                comparison = codeCompare(QString::fromUtf8(digitsOf(field, rows.number(left, column))),
                                         QString::fromUtf8(digitsOf(field, rows.number(right, column))));
            else if (key.byCodes && field.isText())
                comparison = codeCompare(a.text(), b.text());
            else if (field.isText())
                comparison = czechCompare(a.text(), b.text());
            else if (a.isDate() || b.isDate())
                comparison = a.date() < b.date() ? -1 : (b.date() < a.date() ? 1 : 0);
            else
                comparison = a.decimal() < b.decimal() ? -1 : (b.decimal() < a.decimal() ? 1 : 0);
            // A descending key turns the result round, but equal rows still go by their index.
            // That last rule leaves no ties, so a row has exactly one place.
            if (comparison != 0)
                return key.order == Qt::AscendingOrder ? comparison < 0 : comparison > 0;
        }
        return left < right;
    }

    /// Changes a row through `write`. Where it still belongs at the same place, the position at which it is shown (-1
    /// when it is not shown); else nothing, and the row is as it was written but still in its old place.
    std::optional<int> updateInPlace(int row, const std::function<void()>& write)
    {
        const auto precedesRow = [&](int other, int) { return precedes(other, row); };
        // Tries a binary search first. A row whose place does not follow the order, such as one
        // just appended or edited, is then looked for one by one.
        const auto find = [&](const RowSequence& order) {
            const auto at = std::lower_bound(order.begin(), order.end(), row, precedesRow);
            if (at != order.end() && *at == row)
                return at;
            const int position = order.positionOf(row);
            return position < 0 ? order.end() : order.begin() + position;
        };
        // Only the neighbours are compared. With prices 10, 20 and 30, changing 20 to 25 still
        // fits, while 35 fails against the 30 that follows.
        const auto fits = [&](const RowSequence& order, RowSequence::Iterator at) {
            return (at == order.begin() || precedes(*(at - 1), row))
                   && (at + 1 == order.end() || precedes(row, *(at + 1)));
        };
        const auto sortedAt = find(sorted);
        const auto shownAt = find(shown);
        const bool wasShown = shownAt != shown.end();
        // Both places are looked up before the write, because the binary search compares by the
        // row's own cells and would go astray with the new ones.
        write();
        if (sortedAt == sorted.end() || !fits(sorted, sortedAt) || wasShown != passes(row)
            || (wasShown && !fits(shown, shownAt)))
            return std::nullopt;
        return wasShown ? static_cast<int>(shownAt - shown.begin()) : -1;
    }

    // The index is built on first use and includes dropped rows, so callers must check for those
    // themselves.
    int rowWithKey(Id key)
    {
        if (rowOfKey.isEmpty()) {
            const int column = rows.column(table->key.name);
            for (int row = 0; row < rows.size(); ++row)
                rowOfKey.insert(rows.value(row, column).integer(), row);
        }
        return rowOfKey.value(key, -1);
    }

    /// Works out what is shown, staying on the current row if it can, else at `fallback`.
    void arrange(int fallback = 0)
    {
        // Sorting is skipped when `sorted` is still there, as after a change of filter or search.
        // Without sort keys the rows keep their own sequence and no indexes are stored.
        if (sorted.empty()) {
            if (order.empty()) {
                sorted = RowSequence::inOrder(rows.size());
            } else {
                std::vector<int> indexes(rows.size());
                std::iota(indexes.begin(), indexes.end(), 0);
                rows.sortIndexes(indexes, order);
                sorted = std::move(indexes);
            }
        }
        RowSequence passing;
        if (sorted.isInOrder() && static_cast<int>(sorted.size()) == rows.size() && everyRowPasses()) {
            passing = RowSequence::inOrder(rows.size());
        } else {
            std::vector<int> indexes;
            for (const int row : sorted)
                if (passes(row))
                    indexes.push_back(row);
            passing = std::move(indexes);
        }
        // `currentRow` looks into the old `shown`, so it must be read before that is replaced.
        // After a fresh load there is no current row, and `fallback` decides.
        const int kept = passing.positionOf(currentRow());
        shown = std::move(passing);
        moveTo(kept < 0 ? fallback : kept);
    }

    // With five rows shown, 7 becomes 4 and -3 becomes 0; with none shown the position is -1.
    void moveTo(int at) { position = shown.empty() ? -1 : std::clamp(at, 0, static_cast<int>(shown.size()) - 1); }

    QStringList writableColumns() const
    {
        if (writable)
            return *writable;
        QStringList names;
        for (const Field& field : rows.fields())
            if (table && table->hasField(field.name))
                names << field.name;
        return names;
    }

    Loader load;
    const Table* table = nullptr;
    std::optional<QStringList> writable; ///< known from a query; else whatever the table has
    bool isLoaded = false;
    int generation = 0; ///< counts the loads

    Rows rows;
    PendingEdits edits;
    QSet<int> dropped; ///< rows that a fresh reading no longer gave
    QHash<Id, int> rowOfKey;
    RowSequence shown;
    int position = -1;

    SortKeys order;
    RowFilter filter;
    QStringList searchColumns;
    QString sought;

    // Kept between keystrokes; empty when they must be worked out again.
    RowSequence sorted;
    std::vector<QString> searchTexts;
};

Cursor::Cursor(Rows rows) : m_state(std::make_unique<State>())
{
    m_state->take(std::move(rows));
    m_state->arrange();
}

// Reads nothing yet; `table` is kept as a pointer and must outlive the cursor.
Cursor::Cursor(Loader load, const Table* table) : m_state(std::make_unique<State>())
{
    m_state->load = std::move(load);
    m_state->table = table;
}

Cursor::Cursor(Database& database, const Query& query) : Cursor(loaderOf(database, query), &query.table())
{
    m_state->writable = query.writableColumns();
}

Cursor::~Cursor() = default;

// Although constant to callers, the first access loads the rows. If the loader throws, `isLoaded`
// is still false and the next access tries again. No signal is sent for this first load.
Cursor::State& Cursor::loaded() const
{
    if (!m_state->isLoaded) {
        m_state->take(m_state->load());
        m_state->arrange();
    }
    return *m_state;
}

void Cursor::rearrange(const std::function<void(State&)>& change)
{
    State& state = *m_state;
    // Decides whether the current row is still the same one. With a key, the key alone counts, so
    // a row read anew under the same key is no change. Without one, the load and the row's index
    // count, so a reload is a change whenever a row is current.
    const auto identity = [&] {
        const Id key = state.currentKey();
        if (key != 0 || state.position < 0)
            return std::tuple(key, 0, -1);
        return std::tuple(key, state.generation, state.currentRow());
    };
    const auto before = identity();
    {
        emit aboutToReset();
        // The guard sends `reset` even when `change` throws, so that listeners are not left
        // waiting. The block ends before `currentChanged`, which therefore comes after the reset.
        const auto endReset = qScopeGuard([this] { emit reset(); });
        change(state);
    }
    if (identity() != before)
        emit currentChanged();
}

void Cursor::reload(Loader load, const Table* table, std::optional<QStringList> writable)
{
    // Read first: when that fails, the cursor is as it was.
    std::optional<Rows> fresh = m_state->isLoaded ? std::optional(load()) : std::nullopt;
    rearrange([&](State& state) {
        // Both are read before `take`, which forgets the position.
        const Id key = state.currentKey();
        const int position = state.position;
        state.load = std::move(load);
        state.table = table;
        state.writable = std::move(writable);
        // A cursor that has not been read yet only gets the new loader, and reads with it when
        // first asked.
        if (!fresh)
            return;
        state.take(std::move(*fresh));
        // The old position is the fallback, and the old key is then looked for among the shown
        // rows. If the current row was at 5 and its key now stands at 9, the cursor ends at 9; if
        // the key is gone, it stays at 5 or at the last row.
        state.arrange(position);
        if (key == 0 || !state.hasKey())
            return;
        const int column = state.rows.column(table->key.name);
        if (const int found = find([&](const Row& row) { return row.value(column).integer() == key; }); found >= 0)
            state.position = found;
    });
}

// Rows that were handed over directly have no loader, so only their pending edits are undone.
void Cursor::requery()
{
    if (m_state->load)
        requery(m_state->load);
    else
        revert();
}

void Cursor::requery(Loader load)
{
    reload(std::move(load), m_state->table, m_state->writable);
}

void Cursor::requery(Database& database, const Query& query)
{
    reload(loaderOf(database, query), &query.table(), query.writableColumns());
}

void Cursor::replaceRows(const QSet<Id>& keys, const Rows& fresh)
{
    // Rows not read yet will come fresh anyway.
    if (!m_state->isLoaded)
        return;
    State& state = *m_state;
    if (!state.hasKey())
        throw Error(ErrorCode::Internal, "Seznam nemá klíč, podle kterého by mohl číst změněné řádky.");
    const int keyColumn = fresh.column(state.table->key.name);
    // The fresh rows may have their columns in another sequence, so they are matched by name.
    std::vector<int> columns;
    for (const Field& field : fresh.fields())
        columns.push_back(state.rows.column(field.name));

    // Where each fresh row goes, and which rows are gone.
    std::vector<std::pair<int, int>> writes; // the cursor's row, the fresh row
    QSet<int> changed;
    QSet<int> gone;
    QSet<Id> given;
    for (const Row row : fresh) {
        const Id key = row.value(keyColumn).integer();
        given.insert(key);
        writes.emplace_back(state.rowWithKey(key), row.index());
    }
    // A key that was asked for but did not come back belongs to a row that no longer exists. Keys
    // unknown to the cursor are passed over.
    for (const Id key : keys)
        if (const int at = state.rowWithKey(key); at >= 0 && !given.contains(key))
            gone.insert(at);

    // The current row is remembered by its index, because positions shift while rows are hidden
    // and revealed.
    const int current = state.currentRow();
    // Without a sorted sequence there is nothing to insert single rows into; in that case the
    // cells are only written, and one full `arrange` follows.
    const bool inOrder = !state.sorted.empty();
    const auto write = [&](int at, int row) {
        for (int column = 0; column < std::ssize(columns); ++column)
            state.rows.set(at, columns[column], fresh.value(row, column));
    };
    // Kept as row indexes and not as positions, since the later calls of `reveal` can still shift
    // the positions.
    std::vector<int> inPlace; // shown rows that changed without moving
    for (auto& [at, row] : writes) {
        if (at < 0) {
            at = state.rows.append();
            // The key index is rebuilt only when it is empty, so a new row has to be entered by
            // hand.
            state.rowOfKey.insert(fresh.value(row, keyColumn).integer(), at);
            write(at, row);
            changed.insert(at);
        } else if (!inOrder || state.dropped.contains(at) || changed.contains(at)) {
            write(at, row);
            state.dropped.remove(at);
            changed.insert(at);
        } else if (const auto position = state.updateInPlace(at, [&] { write(at, row); })) {
            if (*position >= 0)
                inPlace.push_back(at);
        } else {
            // The row already holds its new cells in its old place, which breaks the order. It is
            // taken out at once, so that the binary searches for the following rows work, and
            // `reveal` puts it back later.
            hide(at);
            changed.insert(at);
        }
    }
    // The row stays in `rows` to keep the other indexes valid. As it is then in `dropped`, the
    // later `reveal` passes over it.
    for (const int at : gone) {
        if (inOrder && !changed.contains(at) && !state.dropped.contains(at))
            hide(at);
        changed.insert(at);
        state.dropped.insert(at);
    }
    if (!state.searchTexts.empty()) {
        state.searchTexts.resize(state.rows.size());
        for (const int row : changed)
            state.searchTexts[row] = state.searchTextOf(row);
    }

    if (!inOrder) {
        rearrange([&](State& arranged) { arranged.arrange(arranged.position); });
        return;
    }
    const int before = state.position;
    for (const int row : changed)
        reveal(row);
    for (const int row : inPlace) {
        const auto at = std::lower_bound(state.shown.begin(), state.shown.end(), row,
                                         [&](int other, int) { return state.precedes(other, row); });
        emit valueChanged(static_cast<int>(at - state.shown.begin()), 0);
    }
    const auto kept = current < 0 ? state.shown.end()
                                  : std::lower_bound(state.shown.begin(), state.shown.end(), current,
                                                     [&](int other, int) { return state.precedes(other, current); });
    // Returns to the row that was current, wherever it now stands. If it is no longer shown, the
    // old position is taken, within the rows that are left.
    state.moveTo(kept != state.shown.end() && *kept == current ? static_cast<int>(kept - state.shown.begin()) : before);
    if (changed.contains(current) || state.currentRow() != current || state.position != before)
        emit currentChanged();
}

void Cursor::hide(int row)
{
    State& state = *m_state;
    const auto precedesRow = [&](int other, int) { return state.precedes(other, row); };
    const auto find = [&](const RowSequence& order) {
        const auto at = std::lower_bound(order.begin(), order.end(), row, precedesRow);
        // An order made otherwise still holds the row at most once.
        if (at != order.end() && *at == row)
            return at;
        const int position = order.positionOf(row);
        return position < 0 ? order.end() : order.begin() + position;
    };
    if (const auto at = find(state.sorted); at != state.sorted.end())
        state.sorted.erase(at);
    const auto at = find(state.shown);
    if (at == state.shown.end())
        return;
    // The place is taken before the row goes, as both signals must name the position at which it
    // stood.
    const int position = static_cast<int>(at - state.shown.begin());
    emit aboutToRemove(position);
    state.shown.erase(at);
    // Keeps the current row when an earlier one goes: position 3 becomes 2 when 1 is removed. When
    // the current row itself goes, the following one takes its position; if it was the last of
    // five, 4 becomes 3, and the only row leaves -1.
    if (state.position > position || state.position == static_cast<int>(state.shown.size()))
        --state.position;
    emit removed(position);
}

void Cursor::reveal(int row)
{
    State& state = *m_state;
    // Dropped rows and those removed by an edit end here and enter neither sequence.
    if (!state.isShowable(row))
        return;
    const auto precedesRow = [&](int other, int) { return state.precedes(other, row); };
    // The row enters `sorted` even if the filter or the search excludes it, so that a later change
    // of either can show it without sorting again.
    state.sorted.insert(std::lower_bound(state.sorted.begin(), state.sorted.end(), row, precedesRow), row);
    if (!state.passes(row))
        return;
    const auto at = std::lower_bound(state.shown.begin(), state.shown.end(), row, precedesRow);
    const int position = static_cast<int>(at - state.shown.begin());
    emit aboutToInsert(position);
    state.shown.insert(at, row);
    // A row inserted at or before the current one pushes it on by one. With no current row, -1
    // becomes 0.
    if (state.position >= position || state.position < 0)
        ++state.position;
    emit inserted(position);
}

int Cursor::rowCount() const
{
    // From the few rows that are gone or dropped, rather than by asking of every row.
    const State& state = loaded();
    const auto held = [&](int row) { return row >= 0 && row < state.rows.size(); };
    // Filter and search do not matter to this count. A row that is both dropped and removed by an
    // edit is subtracted once, as the second loop leaves dropped rows out.
    int hidden = static_cast<int>(std::ranges::count_if(state.dropped, held));
    for (const int row : state.edits.goneRows())
        hidden += held(row) && !state.dropped.contains(row) ? 1 : 0;
    return state.rows.size() - hidden;
}

// Looks at rows that the filter or the search hides as well, but not at dropped ones. When the
// column is the key itself, the index answers without a scan, and the keys come in the set's own
// sequence, not in that of the rows.
QList<Id> Cursor::keysWhere(const QString& column, const QSet<Id>& values) const
{
    State& state = loaded();
    QList<Id> keys;
    if (values.isEmpty() || !state.hasKey())
        return keys;
    if (column.compare(state.table->key.name, Qt::CaseInsensitive) == 0) {
        for (const Id value : values)
            if (const int row = state.rowWithKey(value); row >= 0 && !state.dropped.contains(row))
                keys << value;
        return keys;
    }
    const int index = state.rows.column(column);
    const int key = state.rows.column(state.table->key.name);
    for (int row = 0; row < state.rows.size(); ++row)
        if (!state.dropped.contains(row) && values.contains(state.rows.value(row, index).integer()))
            keys << state.rows.value(row, key).integer();
    return keys;
}

const Table* Cursor::table() const
{
    return m_state->table;
}

const std::vector<Field>& Cursor::fields() const
{
    return loaded().rows.fields();
}

const Field& Cursor::field(const QString& name) const
{
    return loaded().rows.field(name);
}

int Cursor::column(const QString& name) const
{
    return loaded().rows.column(name);
}

int Cursor::size() const
{
    return static_cast<int>(loaded().shown.size());
}

Row Cursor::operator[](int position) const
{
    const State& state = loaded();
    return state.rows[state.rowAt(position)];
}

Rows Cursor::shown() const
{
    const State& state = loaded();
    return state.shown.isInOrder() && static_cast<int>(state.shown.size()) == state.rows.size()
               ? state.rows
               : state.rows.picked(state.shown.indexes());
}

// Ignores filter, search and order: the rows come in the sequence in which they are held.
Rows Cursor::all() const
{
    const State& state = loaded();
    return state.rows.filtered(
        [&](const Row& row) { return !state.edits.isGone(row.index()) && !state.dropped.contains(row.index()); });
}

int Cursor::position() const
{
    return loaded().position;
}

void Cursor::setPosition(int position)
{
    const int before = loaded().position;
    m_state->moveTo(position);
    if (m_state->position != before)
        emit currentChanged();
}

void Cursor::leaveRows()
{
    if (std::exchange(loaded().position, -1) != -1)
        emit currentChanged();
}

std::optional<Row> Cursor::current() const
{
    return position() < 0 ? std::nullopt : std::optional((*this)[position()]);
}

// Returns a position among the shown rows, not a row index.
int Cursor::find(const RowFilter& passes) const
{
    for (int position = 0; position < size(); ++position)
        if (passes((*this)[position]))
            return position;
    return -1;
}

bool Cursor::seek(const QString& field, const Value& value)
{
    // A search by key goes through the index. A row that exists but is not shown counts as not
    // found, and the position then stays where it is.
    if (State& state = loaded(); state.hasKey() && field.compare(state.table->key.name, Qt::CaseInsensitive) == 0) {
        const int row = state.rowWithKey(value.integer());
        const int at = row < 0 ? -1 : state.shown.positionOf(row);
        if (at < 0)
            return false;
        setPosition(at);
        return true;
    }
    const int index = column(field);
    // The value is brought into the form in which the field holds its values, as the comparison is
    // by equality.
    const Value wanted = fields()[index].normalized(value);
    const int found = find([&](const Row& row) { return row.value(index) == wanted; });
    if (found >= 0)
        setPosition(found);
    return found >= 0;
}

void Cursor::setOrder(SortKeys keys)
{
    // Before the first load the new order is only kept, and `arrange` applies it once the rows are
    // read.
    rearrange([&](State& state) {
        state.order = std::move(keys);
        state.sorted.clear();
        if (state.isLoaded)
            state.arrange();
    });
}

const SortKeys& Cursor::order() const
{
    return m_state->order;
}

void Cursor::setFilter(RowFilter passes)
{
    rearrange([&](State& state) {
        state.filter = std::move(passes);
        if (state.isLoaded)
            state.arrange();
    });
}

void Cursor::setSearch(const QStringList& columns, const QString& text)
{
    rearrange([&](State& state) {
        // The prepared texts depend on the columns alone. While the same columns are searched,
        // another keystroke only tests the texts again.
        if (std::exchange(state.searchColumns, columns) != columns)
            state.searchTexts.clear();
        state.sought = searchForm(text.trimmed());
        if (state.isLoaded)
            state.arrange();
    });
}

void Cursor::set(int position, const QString& field, const Value& value)
{
    const int index = column(field);
    const int row = m_state->rowAt(position);
    const Value before = m_state->rows.value(row, index);
    // Normalizing comes before the comparison, so a value that the field would store just as it is
    // now leaves no edit and sends no signal.
    const Value after = fields()[index].normalized(value);
    if (after == before)
        return;
    m_state->put(row, index, after);
    m_state->edits.noteChanged(row, index, before, after);
    emit valueChanged(position, index);
}

// Unlike `set`, it does not note the change as an edit and forgets one already noted for this
// cell.
void Cursor::show(int position, const QString& field, const Value& value)
{
    const int index = column(field);
    const int row = m_state->rowAt(position);
    m_state->put(row, index, value);
    m_state->edits.forget(row, index);
    emit valueChanged(position, index);
}

void Cursor::append(const NamedValues& values)
{
    NamedValues initial;
    for (const Field& field : fields())
        initial.push_back({field.name, field.initialValue()});
    for (const auto& [name, value] : values)
        initial[column(name)].value = value;
    rearrange([&](State& state) {
        const int row = state.rows.append(initial);
        state.edits.noteAppended(row);
        state.dropCaches();
        // The new row stands at the end and becomes current, whatever the order and the filter
        // say; the next `arrange` puts it where it belongs.
        state.shown.push_back(row);
        state.moveTo(size() - 1);
    });
}

// The row is only marked and taken out of `shown`; its cells stay for `commit` and `revert`. If it
// was the current one, the next row takes its position, or the last one when none follows.
void Cursor::remove(int position)
{
    const int row = loaded().rowAt(position);
    rearrange([&](State& state) {
        state.edits.noteRemoved(row);
        state.shown.erase(state.shown.begin() + position);
        state.moveTo(position < state.position ? state.position - 1 : state.position);
    });
}

bool Cursor::hasPendingEdits() const
{
    return !m_state->edits.isEmpty();
}

void Cursor::commit(Database& database, const NamedValues& owner)
{
    if (!hasPendingEdits())
        return;
    State& state = *m_state;
    const QStringList writable = state.writableColumns();
    // With no writable column there is neither a transaction nor a write, and the edits are merely
    // settled.
    Transaction transaction = writable.isEmpty() ? Transaction() : database.begin({state.table->name});
    const auto keys =
        transaction ? state.edits.write(database, *state.table, state.rows, writable, owner) : std::map<int, Id>();
    // Settling waits for the commit, so the edits stay pending if writing throws. By then the
    // cursor may have been destroyed or loaded anew, and the row indexes in `keys` would point at
    // other rows; the pointer and the generation guard against that.
    database.afterCommit([cursor = QPointer(this), generation = state.generation, keys, owner] {
        if (cursor && cursor->m_state->generation == generation)
            cursor->settle(keys, owner);
    });
    if (transaction)
        transaction.commit();
}

// `keys` gives the keys by row index. Those rows take over their key and the owner's values, as
// far as they have such columns, so that they can be found by key without another reading. Rows
// that are not shown change without a signal.
void Cursor::settle(const std::map<int, Id>& keys, const NamedValues& owner)
{
    State& state = *m_state;
    state.edits.settle();
    for (const auto& [row, key] : keys) {
        NamedValues learnt = owner;
        learnt.push_back({state.table->key.name, key});
        const int at = state.shown.positionOf(row);
        for (const auto& [name, value] : learnt) {
            if (!state.rows.hasColumn(name))
                continue;
            state.put(row, column(name), value);
            if (at >= 0)
                emit valueChanged(at, column(name));
        }
    }
}

void Cursor::revert()
{
    if (!hasPendingEdits())
        return;
    // The caches are dropped after the cells are restored, and `arrange` then sorts and filters by
    // the old values while trying to stay on the current row.
    rearrange([](State& state) {
        state.edits.undo(state.rows);
        state.dropCaches();
        state.arrange(state.position);
    });
}

} // namespace kovanta
