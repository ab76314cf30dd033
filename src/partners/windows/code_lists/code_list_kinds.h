#pragma once

#include "ui/grid/column.h"

namespace kovanta {

/// What tells one code-list window from another.
struct CodeListKind
{
    enum class Shape {
        Keyed,   ///< a row is added by typing its key, the first column; the list can be printed
        Ordered, ///< a row is added at the end, and moved up and down
        Plain,   ///< a blank row is added
    };

    struct Command
    {
        QString caption; ///< empty: the window has no such command
        QString hint;
    };

    QString name; ///< the window's; in capitals it is the launcher's key
    QString caption;
    QString table;
    Shape shape;
    SortKeys order;
    QString gridName = "Tq_grid1";
    Columns columns;
    Command add;
    Command remove;
    /// The question before removing; {field} stands for the row's value.
    QString question;
    bool retires = false; ///< removing only sets `vyrazeno`
    QString keyPrompt;
    QString layout;
    bool importsPostCodes = false;
};

const std::vector<CodeListKind>& codeListKinds();

} // namespace kovanta
