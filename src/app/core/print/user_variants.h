#pragma once

#include "app/core/paths.h"
#include "app/core/prompts.h"
#include "app/core/tq_proc.h"
#include "data/cursor.h"
#include "data/database.h"

namespace kovanta {

/// The users' variants of the standard reports while they are being edited: the rules behind `fmuziv_sestavy`.
/// The commands work on the current row and tell the user why they refuse.
class UserVariants
{
public:
    /// What the editor of the users' report variants works with. It is made from anything that has these members, such
    /// as the workstation.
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

    explicit UserVariants(const Uses& uses);

    /// Takes the accents and the forbidden characters out of a file name, and says so when there were any.
    QString cleanedName(const QString& typed) const;
    /// Leaves the row the only main one of its report.
    void keepOnlyMain(int position);
    void addVariant();
    void toggleDeletion();
    /// The path of the current row's layout, when it is there to be edited.
    std::optional<QString> layoutToEdit() const;
    void copyStandardLayout() const;
    void stripPrinterSettings() const;
    /// Stores the rows that are not marked for deletion, numbered anew within each report.
    bool save();

    /// The catalogue's columns, and ureport, upopis, uinfo, poradi, smazat, uhlavni.
    Cursor urep;

private:
    QString currentName() const;
    void stripPrinterSettings(const QString& path) const;

    Uses m_uses;
};

} // namespace kovanta
