#pragma once

#include "data/data_session.h"

namespace kovanta {
struct Context;
}

namespace kovanta::dormant {

/// The database's clock, in UTC, to the second. Both engines give it as text; a server may add its zone.
QDateTime databaseNow(Database& database);

/// This computer and its system user, as the co-operative locks record a workstation: "PC-12 # NOVAK".
QString systemWorkstation();

/// Locks of whole tables that every workstation sees in the database's table `tq_lock`, one row per table ever locked.
/// A row is taken for a user, a workstation and a data session, and counts as free again once it is 300 seconds old
/// by the database's clock, so that a program that ended without freeing its rows leaves them to others. Where the
/// database has no `tq_lock`, the session's table lock stands in, which ends with its program.
class CooperativeLocks
{
public:
    explicit CooperativeLocks(Context& context);

    /// The description of `tq_lock`. Nothing in the program creates the table.
    static const Table& lockTable();
    static constexpr int staleSeconds = 300;

    /// Takes the lock of the alias's table (the selected one when empty). False when another holds it; unless `quiet`,
    /// the user has then been told who. False too, never an exception, when the database stays busy past its wait;
    /// unless `quiet`, the user is then told that the table could not be locked. Without `tq_lock`, a table lock that
    /// fails is told whatever `quiet` says.
    bool z_flock(DataSession& session, const QString& alias = {}, bool quiet = false);
    /// Frees this workstation's lock of the table; also one of this user that has gone stale. False when another holds
    /// it, or when the database stays busy past its wait. `quiet` changes nothing, as nothing is told.
    bool z_unlock(DataSession& session, const QString& alias = {}, bool quiet = false);
    /// Frees every lock of this program, user and workstation in this data session, or in all with `allSessions`.
    /// False, with nothing freed and never an exception, when the database stays busy past its wait.
    bool z_unlock_all(DataSession& session, bool allSessions = false);

    /// Where the workstation comes from; a test gives each of its workstations its own.
    std::function<QString()> workstation = systemWorkstation;

private:
    struct Holder;

    bool hasLockTable(Database& database) const;
    QString stationName(const Table& table) const;
    bool freeRows(Database& database, const Condition& which, int session, bool anySession);
    /// Takes the row of the file in one transaction; who holds it when another does.
    std::optional<Holder> take(DataSession& session, const QString& file);
    void tellHeld(const QString& file, const Holder& holder) const;
    void tellNotLocked(DataSession& session, const QString& alias) const;

    Context& m_context;
    bool m_used = false; ///< the lock table has been used in this program
};

} // namespace kovanta::dormant
