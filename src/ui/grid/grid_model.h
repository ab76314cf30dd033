#pragma once

#include "data/cursor.h"
#include "ui/grid/column.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPointer>

namespace kovanta {

/// The arrow after the caption of a column that sorts, in the blue of its text.
QIcon sortMark();

/// A cursor's rows under a grid's columns. It only shows; edits go through `Grid`.
class GridModel : public QAbstractTableModel
{
public:
    GridModel(Cursor& cursor, Columns columns);

    const GridColumn& column(int index) const { return m_columns[index]; }
    /// Takes other columns, such as those that the settings give now; the rows stay. True when other fields came in or
    /// went, so that the columns were laid out afresh.
    bool setColumns(Columns columns);
    /// The cursor's field with the column's caption, mask and sortability.
    const Field& field(int column) const { return m_fields[column]; }
    int columnOf(const QString& field) const;
    Value value(const QModelIndex& cell) const;
    void markSorted(int column);
    Cursor* cursor() const { return m_cursor; }
    /// Paints through `paint`, noting what the rows showed of what may depend on more than the row: the colour and the
    /// texts that columns compute.
    void painting(const std::function<void()>& paint);
    /// Of the painted rows between these positions, those that would now show another colour or computed text. The
    /// notes of rows outside them are dropped: a row that comes into view is painted afresh.
    std::vector<int> rowsShownOtherwise(int first, int last);

    int rowCount(const QModelIndex& = {}) const override { return m_cursor ? m_cursor->size() : 0; }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(m_columns.size()); }
    QVariant data(const QModelIndex& cell, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& cell) const override;

    std::function<QColor(const Row&)> rowColour;
    /// The headings' font where it is not the program's.
    std::optional<QFont> headingFont;
    /// Shown after the caption of every column that can be sorted, in place of the program's own mark, which only the
    /// columns whose heading is their field's caption show.
    QIcon sortablePicture;
    /// Whether the heading shows a picture after its caption.
    bool isPictured(int column) const { return headerData(column, Qt::Horizontal, Qt::DecorationRole).isValid(); }
    std::function<bool(const Row&, const QString& field)> mayEdit;
    /// What every heading's caption passes through; none: shown as the field has it.
    std::function<QString(const QString&)> captionHook;

private:
    /// What a paint showed of a row, beyond its values.
    struct Painted
    {
        QColor colour;
        std::map<int, QString> texts; ///< by column
        bool operator==(const Painted&) const = default;
    };

    Painted shownNow(int position, const Painted& painted) const;
    /// Rows came into view or left it at `first`: the notes of the rows after them move.
    void shift(int first, int count);

    QPointer<Cursor> m_cursor; ///< a window's cursors die before its widgets
    Columns m_columns;
    std::vector<Field> m_fields;
    int m_sorted = -1;
    bool m_painting = false;
    mutable std::map<int, Painted> m_painted;             ///< by position
    mutable std::pair<int, QColor> m_colourOfRow{-1, {}}; ///< while painting
};

} // namespace kovanta
