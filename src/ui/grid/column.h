#pragma once

#include "platform/values/rows.h"

#include <QStringList>

namespace kovanta {

enum class Cell { ReadOnly, Editable };

/// One column of a grid. Heading, mask and whether it sorts come from the cursor's field unless they are given.
struct GridColumn
{
    QString field;
    int width = 80; ///< in pixels of a small font; the grid scales it and makes room for a date or a heading's word
    Cell cell = Cell::ReadOnly;
    std::optional<QString> caption;
    QString mask;
    std::optional<bool> sortable;
    /// The column shows a field of a related table (a country code beside a partner): it is seen, sorted and
    /// searched like the others, but the export writes only the list's own fields.
    bool related = false;
    /// The cell is edited with a drop-down list of these.
    std::function<QStringList()> choices;
    /// Sees an edited value before it is written and returns the one to write.
    std::function<Value(const Value&)> check;
    /// What the cell shows, where one mask does not suit all rows.
    std::function<QString(const Row&)> text;
};
using Columns = std::vector<GridColumn>;

} // namespace kovanta
