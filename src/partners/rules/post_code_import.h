#pragma once

#include "app/core/prompts.h"
#include "app/core/tq_proc.h"
#include "data/database.h"

namespace kovanta {

/// What the import of post codes work with. It is made from anything that has these members, such as the workstation.
struct PostCodeImportUses
{
    Database& db;
    Prompts& prompts;
    TqProc& tq;

    template <class From>
    PostCodeImportUses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
        : db(from.db), prompts(from.prompts), tq(from.tq)
    {
    }
};

enum class PostCodeFile {
    PostOfficeTable, ///< a dBase table with PSC and NAZPOST; its town replaces that of a known code
    Workbook,        ///< code and town in the first two columns; known codes are left as they are
};

/// Asks for the file and imports it row by row; a row that cannot be read ends it, and the rows before it stay. False,
/// after a message, when nothing was imported.
bool importPostCodes(const PostCodeImportUses& uses, PostCodeFile kind);

} // namespace kovanta
