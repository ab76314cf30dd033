#pragma once

#include "platform/values/rows.h"

namespace kovanta {

/// Writes these columns of the rows as XLS, XML, CSV or TXT, by the end of the file's name. A column is named after
/// its caption, and left out when it has none. Throws when nothing was written.
void exportRows(const Rows& rows, const std::vector<Field>& columns, const QString& path);

} // namespace kovanta
