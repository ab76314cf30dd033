#pragma once

#include "app/core/context.h"
#include "data/cursor.h"
#include "ui/form/builder.h"
#include "ui/grid/grid.h"

namespace kovanta {

/// The interactive search: asks for a value and moves the cursor to the first, next or previous row that has it in
/// the field. False when it was cancelled or found nothing.
bool hledej(Window& window, Cursor& cursor, const Field& field);

/// The filter box of a big list, "Hledání dle ...". Ctrl+F or a right click in a text column of the grid opens it on
/// that column; Enter and Esc go back to the grid.
class ColumnSearch : public Compound<ColumnSearch>
{
public:
    using Filter = std::function<void(const QString& field, const QString& text)>;

    /// Hidden until the first search. It filters through `Cursor::setSearch` and goes to the first row.
    ColumnSearch(Window& window, Grid& grid);

    /// Shown from the start, on this column.
    ColumnSearch& startsOn(const Field& field);
    /// Applies the text in place of `Cursor::setSearch`, at every keystroke.
    ColumnSearch& filtersBy(Filter filter) { return set(m_filter, std::move(filter)); }
    /// It filters nothing, but goes to the first row that begins with the text. A right click stays `hledej`.
    ColumnSearch& seeks() { return set(m_seeks, true); }
    /// A right click keeps the last text instead of clearing the box and its filter.
    ColumnSearch& clickKeepsText() { return set(m_clickKeepsText, true); }
    /// It disappears when Enter or Esc leaves it; the filter stays.
    ColumnSearch& hidesAfterUse() { return set(m_hidesAfterUse, true); }

    /// Empties the box without touching the filter.
    void clear() { m_text.clear(); }
    /// The user is in the box.
    bool hasFocus() const;

private:
    Item content() override;
    void open(const Field& field, bool byKey);
    void apply(const QString& text);
    void seek(const QString& text);
    void backToGrid();

    Grid& m_grid;
    Editor* m_box = nullptr;
    Field m_field;
    QString m_text;
    Filter m_filter;
    bool m_shown = false;
    bool m_seeks = false;
    bool m_clickKeepsText = false;
    bool m_hidesAfterUse = false;
};

} // namespace kovanta
