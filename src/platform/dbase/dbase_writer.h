#pragma once

#include "platform/text/code_page.h"
#include "platform/values/rows.h"

namespace kovanta {

/// Writes the rows as a dBase table dated `today`, its field names in upper case: of type 0x03, or with a memo field
/// of type 0xF5 with an FPT file beside it. Text is cut to its width. Throws when a number has no room, before
/// anything is written, and when a file cannot be written.
void writeDbase(const QString& path, const Rows& rows, CodePage page, QDate today);

} // namespace kovanta
