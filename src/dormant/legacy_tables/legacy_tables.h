#pragma once

#include "data/data_session.h"

#include <array>

namespace kovanta {
class Error;
}

namespace kovanta::dormant {

/// The older single-table upkeep of the service object `tq`. A table is described by the dictionary: an alias names
/// one of its tables (or one registered beside it), and "the file exists" means the table does. Every operation is one
/// transaction, and those that rebuild or empty a table hold the data alone meanwhile.
///
/// `reindex` works from the description in the properties below, which `soubory` fills from the dictionary. An index
/// entry is an expression with an optional leading "*" (unique) and an optional backslash before the tag's name
/// (without one the expression names the tag). The database indexes columns only, so an expression is built when it is
/// one column of the table or columns joined by "+", and skipped otherwise.
class LegacyTables
{
public:
    explicit LegacyTables(Context& context) : m_context(context) {}

    /// Describes the table of the alias in the properties below: every index of the dictionary becomes a tag entry,
    /// its columns joined by "+". False, changing nothing, for an alias that names no table.
    bool soubory(const QString& alias);
    /// Rebuilds the indexes of the table as its description says: with an alias, after `soubory`; without one, from
    /// the properties as they stand. True also when the table does not exist yet, which creates nothing. False, the
    /// indexes left as they were, when an index cannot be built: the error has gone to `chyba`. When the table is open
    /// in `datses` under its alias, that cursor is ordered by the last tag built.
    bool reindex(DataSession& datses, const QString& alias = {});
    /// Adds a blank row to the table open under the alias (the selected one when empty), holds its lock until the next
    /// `append` or the end of this object, and makes it current.
    bool append(DataSession& session, const QString& alias = {});
    /// Empties the table open under the alias, when the alias is the selected one.
    bool zap(DataSession& session, const QString& alias);
    /// Reindexes every table, or repairs the structures, after one question unless `withoutQuestion`.
    void vseoprav(bool reindexOnly, bool withoutQuestion);

    /// The Czech text of an error number of the older engine; another number gives `text`.
    static QString errtext(int number, const QString& text = {});
    /// The older engine's number for the kind of this failure, 0 for a kind it had no number for.
    static int errorNumber(const Error& error);

    QString f_alias; ///< the table described last
    QString f_path;  ///< where the table is kept: here the table's name
    /// `f_index[0]` is `f_index0`, one index of a name of its own beside the table's others, in place of the tags;
    /// empty when the table uses tags. `f_index[1]` … `f_index[25]` are the tag entries; the first empty one ends them.
    std::array<QString, 26> f_index;
    int opravtyp = 0; ///< 1 while the all-tables run only reindexes

private:
    /// Builds the indexes of the description in one transaction; the columns of the last tag built.
    QStringList rebuild(const Table& table);

    Context& m_context;
    AdvisoryLock m_appended;
};

} // namespace kovanta::dormant
