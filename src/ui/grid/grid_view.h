#pragma once

#include "app/core/context.h"
#include "ui/grid/grid_model.h"

#include <QTableView>

namespace kovanta {

/// The table widget of a grid: how cells are painted, typed into and ticked.
class GridView : public QTableView
{
public:
    GridView(GridModel& model, Context& context);

    /// Takes over the cell that is being edited. False when its text is refused.
    bool finishEdit();
    /// Moves to the row's next cell that can be edited. False when there is none.
    bool moveToEditable(int direction);
    /// The columns that are not hidden, in the order in which they stand.
    std::vector<int> shownColumns() const;
    /// On the screen.
    QPoint placeUnderCurrentCell() const;
    QSize sizeHint() const override;
    /// Paints again the rows that would now show another colour or computed text, after a change beyond the rows.
    void repaintChangedRows();
    /// Gives each column the width that its declaration and its values ask for.
    void fitColumns();
    /// Sets the columns' widths, places and visibility through the headings.
    void arrangeColumns(const std::function<void(QHeaderView&)>& arrange);

    /// Called when the cell's editor is gone, so that the rule may open dialogs and read the rows again.
    std::function<void(int row, int column, const Value&)> edited;
    std::function<void(const QModelIndex& now, const QModelIndex& before)> moved;
    std::function<void(bool byMouse)> menuAsked;
    /// Asked before a click moves the current row. False swallows the click.
    std::function<bool()> mayBeClicked;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& now, const QModelIndex& before) override;
    /// Letters start an edit; they never jump through the rows.
    void keyboardSearch(const QString&) override {}

private:
    class Delegate;
    struct Edit
    {
        int row;
        int column;
        Value value;
    };

    /// A row came or went: only the rows from it on are painted again, where the table would lay out and paint all.
    void rowCountChanged();
    void noteMoved(int first, int rows);
    /// Tells the scroll bar how many rows there are, as laying the table out would.
    void showLength();
    QWidget* openEditor() const;
    bool toggle(const QModelIndex& cell);
    /// What the editor holds, or nothing, after a note, when it is refused.
    std::optional<Value> read(QWidget* editor, const QModelIndex& cell) const;

    GridModel& m_model;
    Context& m_context;
    std::optional<Edit> m_edit;
    QModelIndex m_pressed;
    int m_firstMoved = -1;             ///< the first row that a coming or going row moves
    int m_movedBy = 0;                 ///< how many rows came (more than 0) or went (less than 0) there
    std::optional<bool> m_rowsNeedBar; ///< whether the rows needed the scroll bar at its last change of range
};

} // namespace kovanta
