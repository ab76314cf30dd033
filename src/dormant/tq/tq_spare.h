#pragma once

#include "dormant/tq/cooperative_locks.h"
#include "dormant/tq/week_label.h"

#include <QObject>

namespace kovanta {
class Workspace;
}

namespace kovanta::dormant {

/// A column of the pick list that `vyber` opens.
struct PickColumn
{
    QString field;
    QString caption;
    QString mask;
    int width = 0; ///< pixels
};

/// The pick list `fm_vyber` over the cursor, read-only: true when the user chose the current row.
using PickList = std::function<bool(Cursor& cursor, const std::vector<PickColumn>& columns)>;

/// A class that `exist` can make: a window of the launcher's table, or one of this library's.
struct MakableClass
{
    QString name; ///< upper case
    std::function<std::unique_ptr<QObject>(Workspace&)> make;
};

/// The launcher's windows and this library's classes.
std::vector<MakableClass> makableClasses();

/// One row of `laUse`: a table that `usevypis` opens.
struct TableToOpen
{
    QString alias;
    QString file;     ///< the table's path; its name without folder and extension names the table
    bool withIndex{}; ///< kept as given: the database keeps every table's indexes itself
};

/// The spare operations of the service object `tq`, which nothing in the running program calls. Those that speak of
/// aliases work in the data session that they are given, and select again what was selected before.
class TqSpare
{
public:
    explicit TqSpare(Context& context);

    /// A message box of the given type (the sum of buttons 0 OK, 3 Yes/No/Cancel or 4 Yes/No; icon 16 stop,
    /// 32 question, 48 warning or 64 information; default button 0, 256 or 512), which returns the number of the button
    /// pressed: 1 OK, 2 Cancel, 6 Yes, 7 No. With a location, the text first goes to the program log as a plain entry.
    int mb(const QString& text = "Hlášení neuvedeno", int type = 0, const QString& title = {},
           const QString& location = {});

    /// The week label of a date; the caller reads the settings from the current row of `DODV`.
    Value prevod(QDate date, const WeekSettings& settings) const { return dormant::prevod(date, settings); }

    /// The one-record clipboard, a dBase file in the scratch folder. Mode 1 copies the current row of the selected
    /// table and deletes it, mode 2 copies it, mode 3 puts the copied values into the current row's fields of the same
    /// names, but for the two protected ones and the key, and stores them. False when nothing was done.
    bool copy(DataSession& session, int mode, const QString& keep1 = {}, const QString& keep2 = {});
    /// Where the clipboard is kept.
    QString clipboardFile() const;

    /// An object of the class of that name, in any case and with blanks around it; null when none can be made.
    std::unique_ptr<QObject> exist(Workspace& workspace, const QString& className,
                                   const std::vector<MakableClass>& classes = makableClasses()) const;

    /// The pick list over the alias (the selected one when empty): the first field of the chosen row, or nothing when
    /// none was chosen or the alias is not open, which the user is told.
    std::optional<Value> vyber(DataSession& session, const QString& alias, const PickList& pickList);
    /// The columns that `vyber` shows for a table: its first field as "Ozn." when it is a text or a number, and the
    /// first text field after it as "Popis".
    static std::vector<PickColumn> pickColumns(const std::vector<Field>& fields);

    /// Repairs the structure of the alias's table (the last one named when empty) against its description in the
    /// dictionary or beside it: a table that differs is made anew and filled by field names, keys and counter kept, in
    /// one transaction while no other workstation works, so that it stays as it was when that fails. A missing table is
    /// created. With `reindexOnly` it is only reindexed. False, after telling the user, when it could not be done.
    bool oprstru(DataSession& session, const QString& alias = {}, bool reindexOnly = false);

    /// Opens the table of the file under the alias in the session, and selects it; an alias that is open already is
    /// selected. False, after telling the user, when it cannot be opened.
    bool use(DataSession& session, const QString& alias, const QString& file);
    /// Adds a table for `usevypis`: into the last row of the list when that row has no alias, else into a new row.
    bool usepridej(const QString& alias, const QString& file, bool withIndex);
    /// Opens every table of the list, telling its progress. After the first failure the rest are counted through but
    /// not opened. True when every table opened.
    bool usevypis(DataSession& session);
    const std::vector<TableToOpen>& laUse() const { return m_laUse; }

    CooperativeLocks locks;

private:
    Context& m_context;
    std::vector<TableToOpen> m_laUse{1};
    QString m_fAlias; ///< the table that `oprstru` repaired last
};

} // namespace kovanta::dormant
