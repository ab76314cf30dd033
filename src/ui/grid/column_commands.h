#pragma once

#include "app/core/context.h"
#include "data/cursor.h"

class QHeaderView;

// The longer commands of a grid's column menu.
namespace kovanta {

/// Lets the user tick the columns to show.
void chooseColumns(Context& context, QHeaderView& headings);
void showSum(Context& context, const Cursor& cursor, const Field& field);
/// Asks for a file and writes the shown rows of these columns into it.
void export_dat(Context& context, const Cursor& cursor, const std::vector<Field>& columns);

} // namespace kovanta
