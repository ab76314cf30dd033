#pragma once

#include "data/cursor.h"
#include "ui/grid/column.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPointer>

namespace kovanta {

/// A cursor's rows under a grid's columns. It only shows; edits go through `Grid`.
class GridModel : public QAbstractTableModel
{
public:
    GridModel(Cursor& cursor, Columns columns);

    const GridColumn& column(int index) const { return m_columns[index]; }
    /// The cursor's field with the column's caption, mask and sortability.
    const Field& field(int column) const { return m_fields[column]; }
    int columnOf(const QString& field) const;
    Value value(const QModelIndex& cell) const;
    void markSorted(int column);
    /// Within one paint every cell of a row asks for the row's colour, which is worked out once.
    void paintingStarts() { m_painting = true; }
    void paintingEnds() { m_painting = false, m_colourOfRow = {-1, {}}; }
    Cursor* cursor() const { return m_cursor; }

    int rowCount(const QModelIndex& = {}) const override { return m_cursor ? m_cursor->size() : 0; }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(m_columns.size()); }
    QVariant data(const QModelIndex& cell, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& cell) const override;

    std::function<QColor(const Row&)> rowColour;
    /// The headings' font where it is not the program's.
    std::optional<QFont> headingFont;
    /// Shown after the caption of a column that can be sorted; none in the program's own grids.
    QIcon sortablePicture;
    std::function<bool(const Row&, const QString& field)> mayEdit;

private:
    QPointer<Cursor> m_cursor; ///< a window's cursors die before its widgets
    Columns m_columns;
    std::vector<Field> m_fields;
    int m_sorted = -1;
    bool m_painting = false;
    mutable std::pair<int, QColor> m_colourOfRow{-1, {}};
};

} // namespace kovanta
