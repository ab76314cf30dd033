#pragma once

#include "app/core/paths.h"
#include "app/core/prompts.h"
#include "app/core/tq_proc.h"
#include "data/database.h"

#include <QString>

namespace kovanta {

class ImportSource;

/// The one-off import of dispatchers, countries, partners and orders from an office's previous programs.
/// It replaces what those tables hold, after asking. When it answers false it has said why and changed nothing.
class Import
{
public:
    /// What the one-off import works with. It is made from anything that has these members, such as the workstation.
    struct Uses
    {
        Database& db;
        Prompts& prompts;
        TqProc& tq;
        const Paths& paths;

        template <class From>
        Uses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
            : db(from.db), prompts(from.prompts), tq(from.tq), paths(from.paths)
        {
        }
    };

    explicit Import(const Uses& uses) : m_uses(uses) {}

    /// Asks for the folder and for the kind of its files.
    bool Import_Dat();
    /// From dBase tables in code page 852.
    bool Import_DBF(const QString& folder);
    /// From the code lists and text exports of a FAND application, in code page 895.
    bool Import_Fand(const QString& folder);

private:
    bool run(ImportSource& source, const QString& folder);
    bool hasFiles(const ImportSource& source, const QString& folder);
    bool mayEmpty(const QStringList& tables);
    bool replaceTables(ImportSource& source);

    Uses m_uses;
};

} // namespace kovanta
