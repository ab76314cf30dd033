/*
 * Presents a cursor's rows as a Qt table model. Column declarations are joined with the cursor's
 * fields into m_fields, which runs parallel to m_columns, and the cursor's signals become the
 * model's own begin and end calls. While painting runs, data notes the colours and computed texts
 * it hands out; rowsShownOtherwise later works them out again and names the rows that no longer
 * match. That record is keyed by row number, so inserts and removals shift it and resets clear it.
 */
#include "ui/grid/grid_model.h"

#include "platform/values/mask.h"

#include <QFont>
#include <QPainter>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace kovanta {

QIcon sortMark()
{
    static const QIcon arrow = [] {
        QPixmap picture(12, 12);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 255));
        // y grows downwards, so the flat side at 4 and the tip at 9 make an arrow that points
        // down.
        painter.drawPolygon(QPolygonF{QPointF(2, 4), QPointF(10, 4), QPointF(6, 9)});
        return QIcon(picture);
    }();
    return arrow;
}

namespace {

/// A heading that the window gives stays as it is; one taken from the field marks a sortable column with five blanks
/// after the caption and the arrow.
bool isMarked(const GridColumn& column, const Field& field)
{
    return field.tagged && !column.caption;
}

std::vector<Field> fieldsOf(const Cursor& cursor, const Columns& columns)
{
    std::vector<Field> fields;
    for (const GridColumn& column : columns) {
        // A copy, so the captions and masks changed here do not reach the cursor's own field. The
        // order of the steps matters: isMarked reads the tagged flag just set, and maskOf gets the
        // field with the column's mask already in it.
        Field field = cursor.field(column.field);
        field.caption = column.caption.value_or(field.heading());
        field.tagged = column.sortable.value_or(field.tagged);
        if (isMarked(column, field))
            field.caption += "     ";
        if (!column.mask.isEmpty())
            field.mask = column.mask;
        if (field.isNumeric())
            field.mask = maskOf(field);
        fields.push_back(field);
    }
    return fields;
}

} // namespace

// The fields are built from m_columns because the parameter has been moved from, which requires
// m_columns to be declared before m_fields.
GridModel::GridModel(Cursor& cursor, Columns columns)
    : m_cursor(&cursor), m_columns(std::move(columns)), m_fields(fieldsOf(cursor, m_columns))
{
    connect(&cursor, &Cursor::aboutToReset, this, &GridModel::beginResetModel);
    connect(&cursor, &Cursor::reset, this, &GridModel::endResetModel);
    connect(&cursor, &Cursor::aboutToInsert, this, [this](int position) { beginInsertRows({}, position, position); });
    connect(&cursor, &Cursor::inserted, this, &GridModel::endInsertRows);
    connect(&cursor, &Cursor::aboutToRemove, this, [this](int position) { beginRemoveRows({}, position, position); });
    connect(&cursor, &Cursor::removed, this, &GridModel::endRemoveRows);
    // The whole row, since its colour may depend on any value.
    connect(&cursor, &Cursor::valueChanged, this,
            [this](int position) { emit dataChanged(index(position, 0), index(position, columnCount() - 1)); });
    // A view paints everything again after these; rows that came or went move the rows after them.
    connect(this, &QAbstractItemModel::modelReset, this, [this] { m_painted.clear(); });
    connect(this, &QAbstractItemModel::layoutChanged, this, [this] { m_painted.clear(); });
    // Inserting rows 3 and 4 gives shift(3, 2), removing them shift(3, -2).
    connect(this, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { shift(first, last - first + 1); });
    connect(this, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { shift(first, first - last - 1); });
}

void GridModel::painting(const std::function<void()>& paint)
{
    const QScopedValueRollback noting(m_painting, true);
    // Within one paint every cell of a row asks for the row's colour, which is worked out once.
    m_colourOfRow = {-1, {}};
    // Reset on the way out too, even if paint throws; row -1 matches no cell.
    const auto forget = qScopeGuard([this] { m_colourOfRow = {-1, {}}; });
    paint();
}

void GridModel::shift(int first, int count)
{
    // Built as a new map because the keys change. After shift(3, -2) rows 3 and 4 are dropped and
    // row 5 becomes 3; after shift(3, 2) row 3 becomes 5.
    std::map<int, Painted> moved;
    for (auto& [position, painted] : m_painted) {
        if (position < first)
            moved.emplace(position, std::move(painted));
        else if (count > 0 || position >= first - count)
            moved.emplace(position + count, std::move(painted));
    }
    m_painted = std::move(moved);
}

GridModel::Painted GridModel::shownNow(int position, const Painted& painted) const
{
    Painted now;
    const Row row = (*m_cursor)[position];
    if (rowColour)
        now.colour = rowColour(row);
    // Only the columns noted at painting are worked out again, so the two records can be compared
    // as a whole. A noted column has a text function, since data notes no other.
    for (const auto& [column, text] : painted.texts)
        now.texts[column] = m_columns[column].text(row);
    return now;
}

std::vector<int> GridModel::rowsShownOtherwise(int first, int last)
{
    std::vector<int> changed;
    for (auto at = m_painted.begin(); at != m_painted.end();) {
        const int position = at->first;
        if (position < first || position > last || position >= rowCount()) {
            at = m_painted.erase(at);
        } else if (shownNow(position, at->second) != at->second) {
            changed.push_back(position);
            at = m_painted.erase(at);
        } else {
            ++at;
        }
    }
    return changed;
}

bool GridModel::setColumns(Columns columns)
{
    const auto fieldNames = [](const Columns& columns) {
        QStringList names;
        for (const GridColumn& column : columns)
            names.append(column.field);
        return names;
    };
    // The same fields in the same sequence need no reset, which would lose the view's place in the rows.
    const bool reshaped = fieldNames(columns) != fieldNames(m_columns);
    // The sort mark follows its field, not its index: if the sorted field goes from column 2 to
    // column 0 the mark goes with it, and if the field is gone so is the mark.
    const QString sorted = m_sorted >= 0 ? m_columns[m_sorted].field : QString();
    if (reshaped)
        beginResetModel();
    m_fields = fieldsOf(*m_cursor, columns);
    m_columns = std::move(columns);
    m_sorted = columnOf(sorted);
    // The record must go with the old columns: shownNow would otherwise call the text function of
    // a column that may no longer have one.
    m_painted.clear();
    if (reshaped) {
        endResetModel();
    } else if (columnCount() > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
    return reshaped;
}

int GridModel::columnOf(const QString& field) const
{
    // The first match wins if a field stands in two columns; -1 means none.
    const auto found = std::ranges::find(m_columns, field, &GridColumn::field);
    return found == m_columns.end() ? -1 : static_cast<int>(found - m_columns.begin());
}

Value GridModel::value(const QModelIndex& cell) const
{
    return (*m_cursor)[cell.row()].value(field(cell.column()).name);
}

void GridModel::markSorted(int column)
{
    m_sorted = column;
    // The whole header is announced, since the first sorting gives the other headings a background
    // too.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

QVariant GridModel::data(const QModelIndex& cell, int role) const
{
    if (!cell.isValid() || cell.row() >= rowCount())
        return {};
    const Field& shown = field(cell.column());
    const bool tick = shown.type == FieldType::Logical;
    switch (role) {
    case Qt::DisplayRole:
        if (const auto& text = column(cell.column()).text) {
            QString shown = text((*m_cursor)[cell.row()]);
            if (m_painting)
                m_painted[cell.row()].texts[cell.column()] = shown;
            return shown;
        }
        // Keeps the cell to one line: a CR LF within the text becomes a single blank, as the CR is
        // dropped and the LF replaced.
        return tick ? QVariant() : formatValue(value(cell), shown.mask).remove(u'\r').replace(u'\n', u' ');
    case Qt::CheckStateRole:
        return tick ? QVariant(value(cell).flag() ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignVCenter | (shown.isNumeric() ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::BackgroundRole: {
        // Outside a paint the colour is worked out at each request, because the row's values may
        // have changed since the last one.
        if (!m_painting || m_colourOfRow.first != cell.row())
            m_colourOfRow = {cell.row(), rowColour ? rowColour((*m_cursor)[cell.row()]) : QColor()};
        const QColor colour = m_colourOfRow.second;
        if (m_painting)
            m_painted[cell.row()].colour = colour;
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    const bool sorted = section == m_sorted;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return captionHook ? captionHook(field(section).caption) : field(section).caption;
    // chooseColumns falls back on this name where the caption is empty.
    case Qt::UserRole:
        return column(section).field;
    case Qt::ForegroundRole:
        return QColor(sorted ? Qt::white : field(section).tagged ? Qt::blue : Qt::black);
    case Qt::BackgroundRole:
        // No heading has a background until a column is sorted; then that one is dark grey and the
        // rest light.
        return m_sorted < 0 ? QVariant() : sorted ? QColor(128, 128, 128) : QColor(192, 192, 192);
    case Qt::DecorationRole:
        // A picture given by the window marks each sortable column, while the built-in arrow
        // leaves out those whose caption was given.
        if (!sortablePicture.isNull())
            return field(section).tagged ? QVariant(sortablePicture) : QVariant();
        return isMarked(column(section), field(section)) ? QVariant(sortMark()) : QVariant();
    case Qt::FontRole: {
        QFont font = headingFont.value_or(QFont());
        font.setBold(sorted);
        return font;
    }
    default:
        return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& cell) const
{
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!cell.isValid() || cell.row() >= rowCount() || column(cell.column()).cell == Cell::ReadOnly)
        return flags;
    // The test can narrow but not widen: a read-only cell has returned before it is asked.
    if (mayEdit && !mayEdit((*m_cursor)[cell.row()], column(cell.column()).field))
        return flags;
    return flags | (field(cell.column()).type == FieldType::Logical ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

} // namespace kovanta
