/*
 * Lets users reserve whole tables by agreement, through rows of a lock table that name the holder
 * and the time. `z_flock` has `take` claim the row of a file, and `z_unlock` and `z_unlock_all`
 * have `freeRows` blank it again. A database without the lock table falls back on the session's
 * own table locks. `m_used` remembers that the lock table was tried, and so decides which of the
 * two the unlocking calls turn to. Times come from the database in UTC, so that the clocks of the
 * workstations play no part in deciding whether a lock has expired.
 */
#include "dormant/tq/cooperative_locks.h"

#include "app/core/context.h"
#include "data/records.h"
#include "data/table_registry.h"
#include "platform/sql/connection.h"

#include <QRegularExpression>
#include <QSysInfo>
#include <QTimeZone>

namespace kovanta::dormant {
namespace {

// Written into a claimed row and compared when it is freed; it must fit the ten characters of
// `program`.
constexpr auto programName = "KOVANTA";
// Gives 19 characters, which is the width of `cas` and the part that `databaseNow` cuts from the
// database's answer.
constexpr auto stampFormat = "yyyy-MM-dd HH:mm:ss";

QDateTime stamped(const QString& text);

} // namespace

QDateTime databaseNow(Database& database)
{
    const Rows rows =
        database.connection().fetch("select cast(current_timestamp as text)", {}, {Field::text("now", 64)});
    const QString text = rows.isEmpty() ? QString() : rows[0].text("now").trimmed();
    // The first 19 characters drop fractions and offset. Setting the zone then keeps the digits
    // and only labels them UTC; the offset is taken off below.
    QDateTime moment = QDateTime::fromString(text.left(19), stampFormat);
    moment.setTimeZone(QTimeZone::utc());
    const qsizetype zone = text.indexOf(QRegularExpression("[+-]\\d\\d(:?\\d\\d)?$"));
    // An offset can only stand after the ten characters of the date; the bound keeps the date's
    // own hyphens from being read as one. Without an offset the time is taken as UTC.
    if (zone > 10) {
        const QString offset = text.mid(zone);
        const int sign = offset.startsWith(u'-') ? -1 : 1;
        const int hours = offset.mid(1, 2).toInt();
        const int minutes = offset.size() > 3 ? offset.right(2).toInt() : 0;
        // Local time less its offset is UTC: 12:00:00+05:30 loses 19800 seconds and becomes
        // 06:30:00, while 12:00:00-02 gains 7200 and becomes 14:00:00.
        moment = moment.addSecs(-sign * (hours * 3600 + minutes * 60));
    }
    if (!moment.isValid())
        throw Error(ErrorCode::Database, "Databáze neudala svůj čas: " + text);
    return moment;
}

namespace {

// Text in another form gives an invalid moment rather than an error, and both `take` and
// `freeRows` count that as expired.
QDateTime stamped(const QString& text)
{
    QDateTime moment = QDateTime::fromString(text.trimmed(), stampFormat);
    moment.setTimeZone(QTimeZone::utc());
    return moment;
}

Table describeLockTable()
{
    Table table = describeTable("tq_lock",
                                {Field::text("program", 10), Field::text("soubor", 20), Field::number("uzivatel", 5),
                                 Field::text("stanice", 60), Field::number("ds", 5), Field::text("cas", 19)},
                                {{"soubor", Collation::Machine, {"soubor"}}});
    return table;
}

QString fileOf(DataSession& session, const QString& alias)
{
    const Table* table = session.cursor(alias).table();
    if (!table)
        throw Error(ErrorCode::Internal, "Alias " + session.resolve(alias) + " není otevřen nad tabulkou.");
    return table->name.toUpper();
}

} // namespace

QString systemWorkstation()
{
    // The home folder's name stands in only when `USER` is not set at all.
    const QString account = qEnvironmentVariable("USER", QDir::home().dirName());
    return QSysInfo::machineHostName() + " # " + account;
}

// Who holds a row, as read from the lock table; `since` is in UTC.
struct CooperativeLocks::Holder
{
    qint64 user = 0;
    QString station;
    QDateTime since;
};

CooperativeLocks::CooperativeLocks(Context& context) : m_context(context) {}

const Table& CooperativeLocks::lockTable()
{
    // Registered on the first call only; later calls return the same description.
    static const Table& table = registerTable(describeLockTable());
    return table;
}

bool CooperativeLocks::hasLockTable(Database& database) const
{
    return database.connection().tableNames().contains(lockTable().name);
}

QString CooperativeLocks::stationName(const Table& table) const
{
    // Brought to the form the column can hold, cut at its 60 characters, because this text is also
    // compared with stored stations. An uncut longer name would not match its own row.
    return workstation().trimmed().toUpper().left(table.field("stanice").width);
}

bool CooperativeLocks::z_flock(DataSession& session, const QString& alias, bool quiet)
{
    const KeepSelection keep(session);
    const QString file = fileOf(session, alias);
    std::optional<Holder> heldBy;
    try {
        if (!hasLockTable(session.database())) {
            if (session.lockTable(alias))
                return true;
            // Quiet keeps back only who holds a row of the lock table; a table that cannot be locked is always told.
            tellNotLocked(session, alias);
            return false;
        }
        // Set before the attempt, so that unlocking goes to the lock table even when this claim
        // fails.
        m_used = true;
        // `take` has ended its transaction by the time it returns, so the message below does not
        // keep the lock table busy while the user reads it.
        heldBy = take(session, file);
        if (heldBy && !quiet)
            tellHeld(file, *heldBy);
    } catch (const Error& error) {
        // The database was busy past its wait: the lock was not taken. That stands for a lock held by another,
        // which quiet keeps back.
        if (error.code() != ErrorCode::LockTimeout)
            throw;
        if (!quiet)
            tellNotLocked(session, alias);
        return false;
    }
    return !heldBy;
}

// Returns nothing when the lock was taken, else the holder who stands in the way. Reading the row
// and claiming it share one transaction.
std::optional<CooperativeLocks::Holder> CooperativeLocks::take(DataSession& session, const QString& file)
{
    Database& database = session.database();
    const Table& locks = lockTable();
    const QString station = stationName(locks);
    const qint64 user = m_context.uz_cislo;
    const int ds = session.number();
    std::optional<Holder> heldBy;
    Transaction transaction = database.begin({locks.name});
    const QDateTime now = databaseNow(database);
    const NamedValues mine{{"program", programName}, {"soubor", file}, {"uzivatel", user},
                           {"stanice", station},     {"ds", ds},       {"cas", now.toString(stampFormat)}};
    const Rows rows = database.fetch(Query(locks).filter(whereEqual(locks, "soubor", file)).limit(1));
    if (rows.isEmpty()) {
        database.insert(locks, mine);
    } else {
        const Row row = rows[0];
        const Holder holder{row.integer("uzivatel"), row.text("stanice").trimmed(), stamped(row.text("cas"))};
        // The data session counts too: the same user at the same station, but in another session,
        // is refused until the lock expires.
        const bool own = holder.user == user && holder.station == station && row.integer("ds") == ds;
        // The state in which `freeRows` leaves a row: rows are blanked and used again, not
        // deleted.
        const bool free = holder.user == 0 && holder.station.isEmpty();
        // A lock exactly `staleSeconds` old still holds; one second more and anyone may take it
        // over.
        const bool stale = !holder.since.isValid() || holder.since.secsTo(now) > staleSeconds;
        // Taking one's own lock again writes a new time, which starts its term afresh.
        if (own || free || stale)
            database.update(locks, mine, Database::whereKey(locks, row.integer(locks.key.name)));
        else
            heldBy = holder;
    }
    transaction.commit();
    return heldBy;
}

void CooperativeLocks::tellNotLocked(DataSession& session, const QString& alias) const
{
    m_context.prompts.stop("Soubor " + session.resolve(alias)
                           + " se nepodařilo uzamknout.\n\n"
                             "Pravděpodobně s ním pracuje jiný uživatel. Zkuste za chvíli.");
}

void CooperativeLocks::tellHeld(const QString& file, const Holder& holder) const
{
    const auto users = m_context.db.select<UzivatelRow>(where("jm_cislo = ?", holder.user));
    const QString name = users.empty() ? " (neznámý)" : u' ' + users.front().jm_uziv.trimmed();
    // The time is valid here, since `take` does not report a holder whose time cannot be read. It
    // is stored in UTC and shown in local time.
    m_context.prompts.stop("Soubor " + file + " má zamčený uživatel č. " + QString::number(holder.user) + name
                           + "\n od " + holder.since.toLocalTime().toString("dd.MM.yyyy HH:mm:ss")
                           + "\nNa stanici: " + holder.station + ".");
}

// Blanks the caller's rows among those that `which` selects. True means that no selected row is
// left with another holder, which also holds when none was selected. `session` counts only while
// `anySession` is false.
bool CooperativeLocks::freeRows(Database& database, const Condition& which, int session, bool anySession)
{
    const Table& locks = lockTable();
    const QString station = stationName(locks);
    const qint64 user = m_context.uz_cislo;
    bool heldByOthers = false;
    Transaction transaction = database.begin({locks.name});
    const QDateTime now = databaseNow(database);
    for (const Row row : database.fetch(Query(locks).filter(which))) {
        const qint64 holder = row.integer("uzivatel");
        const QString holderStation = row.text("stanice").trimmed();
        if (holder == 0 && holderStation.isEmpty())
            continue;
        const bool own = row.text("program").trimmed() == programName && holder == user && holderStation == station
                         && (anySession || row.integer("ds") == session);
        const QDateTime since = stamped(row.text("cas"));
        // An expired lock of the same user is freed whatever its station, session or program.
        // Another user's expired lock is left alone here and counts as held; only `take` claims
        // it.
        const bool staleOfMine = holder == user && (!since.isValid() || since.secsTo(now) > staleSeconds);
        if (!own && !staleOfMine) {
            // The loop goes on, so the caller's remaining rows are still freed.
            heldByOthers = true;
            continue;
        }
        database.update(locks,
                        {{"program", QString()},
                         {"uzivatel", 0},
                         {"stanice", QString()},
                         {"ds", 0},
                         {"cas", now.toString(stampFormat)}},
                        Database::whereKey(locks, row.integer(locks.key.name)));
    }
    transaction.commit();
    return !heldByOthers;
}

bool CooperativeLocks::z_unlock(DataSession& session, const QString& alias, bool)
{
    const KeepSelection keep(session);
    Database& database = session.database();
    try {
        // Without an attempt through the lock table, any lock can only be the session's own.
        if (!m_used || !hasLockTable(database)) {
            session.unlockTable(alias);
            return true;
        }
        return freeRows(database, whereEqual(lockTable(), "soubor", fileOf(session, alias)), session.number(), false);
    } catch (const Error& error) {
        // Busy past its wait: nothing was freed, so the row may still be held.
        if (error.code() != ErrorCode::LockTimeout)
            throw;
        return false;
    }
}

bool CooperativeLocks::z_unlock_all(DataSession& session, bool allSessions)
{
    Database& database = session.database();
    try {
        if (!m_used || !hasLockTable(database)) {
            session.unlockAll();
            return true;
        }
        // Only this workstation's own rows are freed; whatever others hold stays theirs.
        const Table& locks = lockTable();
        const Condition mine = whereEqual(locks, "program", programName)
                               && whereEqual(locks, "uzivatel", m_context.uz_cislo)
                               && whereEqual(locks, "stanice", stationName(locks));
        // The result is not needed: the condition selects only rows that `freeRows` recognises as
        // the caller's own. Rows already blank have no program name and are not selected.
        freeRows(database, allSessions ? mine : mine && whereEqual(locks, "ds", session.number()), session.number(),
                 allSessions);
        return true;
    } catch (const Error& error) {
        // Busy past its wait: nothing was freed, so this workstation's rows may still be held.
        if (error.code() != ErrorCode::LockTimeout)
            throw;
        return false;
    }
}

} // namespace kovanta::dormant
