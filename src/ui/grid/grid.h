#pragma once

#include "data/cursor.h"
#include "ui/form/control.h"
#include "ui/grid/column.h"

namespace kovanta {

class GridModel;
class GridView;

/// `tq_grid`: a cursor's rows, with column menu, sorting, search and the user's saved layout.
/// The grid's current row is the cursor's. An edit becomes a pending edit of the cursor unless `onEdit` takes it.
class Grid : public Declared<Grid>
{
public:
    using CellRule = std::function<void(int position, const QString& field)>;

    /// The name, with the window's, keys the saved layout. The cursor must know its fields.
    Grid(Window& window, const QString& name, Cursor& cursor, Columns columns);
    ~Grid() override;

    /// A list of a live table: each edit is stored when its cell is left, and the rows are read again on activation.
    Grid& storesAtOnce() { return set(m_storesAtOnce, true); }
    /// A grid of a library whose columns are always as its window lays them: their layout is neither read from the
    /// user's settings nor written there. Before the grid is placed.
    Grid& keepsNoLayout() { return set(m_keepsLayout, false); }
    /// An invalid colour leaves the row white.
    Grid& rowColour(std::function<QColor(const Row&)> colour);
    /// Headings of a library's own look: their font, and a picture after the caption of a column that can be sorted.
    Grid& headings(const QFont& font, const QIcon& sortablePicture);
    /// Narrows which of the editable cells may be edited now.
    Grid& editableIf(std::function<bool(const Row&, const QString& field)> test);
    /// Takes a changed value in place of the cursor, for a list that stores it itself and then calls `Cursor::show`.
    Grid& onEdit(std::function<void(int position, const QString& field, const Value&)> rule)
    {
        return set(m_onEdit, std::move(rule));
    }
    /// After a changed value has been written.
    Grid& onChange(CellRule rule) { return set(m_onChange, std::move(rule)); }
    /// When the user moves off a cell, changed or not.
    Grid& onCellLeft(CellRule rule) { return set(m_onCellLeft, std::move(rule)); }
    /// Enter, or a double click on a cell that cannot be edited.
    Grid& onActivate(Action action) { return set(m_onActivate, std::move(action)); }
    /// A double click on any cell, in place of editing it there; typing into an editable cell still edits it. Before
    /// the grid is placed.
    Grid& onDoubleClick(Action action) { return set(m_onDoubleClick, std::move(action)); }
    /// Takes the search in a text column, in place of `hledej`. It is told whether Ctrl+F or a right click began it.
    Grid& onTextSearch(std::function<void(const Field&, bool byKey)> search)
    {
        return set(m_onTextSearch, std::move(search));
    }

    Cursor& cursor() const { return m_cursor; }
    /// Builds the columns anew, as a list does at each reading when its settings decide them. A column that was
    /// there before keeps the width, place and visibility that the user gave it.
    void setColumns(Columns columns);
    /// Sorts by a column as its menu does, the current row keeping its place on the screen.
    void reorder(const QString& field, Qt::SortOrder order = Qt::AscendingOrder);
    /// The field of the column that the user is in.
    QString currentField() const;
    /// Gives the focus to the current row's cell in that column.
    void focusCell(const QString& field);

    void refresh() override;
    bool leave() override;
    bool handleKey(const QKeySequence& key) override;
    void windowActivated() override;
    void windowClosing() override;

private:
    QWidget* createWidget() override;
    QString layoutFile() const;
    void followCursor();
    void followReset();
    void moved(const QModelIndex& now, const QModelIndex& before);
    void cellLeft(const QModelIndex& cell);
    void write(int position, int column, const Value& typed);
    void storePending();
    bool enterPressed();
    void search(bool byKey);
    void prave_tl_header(int column, QPoint place);

    Cursor& m_cursor;
    std::unique_ptr<GridModel> m_model;
    QPointer<GridView> m_view;
    int m_column = -1;
    std::pair<int, int> m_beforeReset; ///< the current row and the number of rows
    bool m_following = false;
    bool m_storesAtOnce = false;
    bool m_keepsLayout = true;
    std::function<void(int, const QString&, const Value&)> m_onEdit;
    CellRule m_onChange;
    CellRule m_onCellLeft;
    Action m_onActivate;
    Action m_onDoubleClick;
    std::function<void(const Field&, bool)> m_onTextSearch;
};

} // namespace kovanta
