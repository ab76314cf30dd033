#pragma once

#include "app/core/context.h"

namespace kovanta {

enum class PostCodeFile {
    PostOfficeTable, ///< a dBase table with PSC and NAZPOST; its town replaces that of a known code
    Workbook,        ///< code and town in the first two columns; known codes are left as they are
};

/// Asks for the file and imports it, wholly or not at all. False, after a message, when nothing was imported.
bool importPostCodes(Context& context, PostCodeFile kind);

} // namespace kovanta
