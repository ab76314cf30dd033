#pragma once

#include <QString>

class QHeaderView;

namespace kovanta {

/// Where one user's layout of one grid is kept: an INI file, a section per window and a key per grid.
struct LayoutPlace
{
    QString file;
    QString window;
    QString grid;
};

/// Order, widths and visibility of the columns. Whatever cannot be understood is ignored.
void loadLayout(QHeaderView& headings, const LayoutPlace& place);
/// Throws when the file cannot be written.
void saveLayout(QHeaderView& headings, const LayoutPlace& place);

} // namespace kovanta
