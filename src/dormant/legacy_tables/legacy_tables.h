#pragma once

#include "data/data_session.h"

namespace kovanta {
class Error;
}

namespace kovanta::dormant {

/// The older single-table upkeep of the service object `tq`. A table is described by the dictionary: an alias names
/// one of its tables (or one registered beside it), and "the file exists" means the table does. Every operation is one
/// transaction, and those that rebuild or empty a table hold the data alone meanwhile.
class LegacyTables
{
public:
    explicit LegacyTables(Context& context) : m_context(context) {}

    /// Rebuilds the indexes of the table; without an alias, of the one described last. True also when the table
    /// does not exist yet, which creates nothing.
    bool reindex(const QString& alias = {});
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

    QString f_alias;  ///< the table described last
    int opravtyp = 0; ///< 1 while the all-tables run only reindexes

private:
    const Table* described(const QString& alias);

    Context& m_context;
    AdvisoryLock m_appended;
};

} // namespace kovanta::dormant
