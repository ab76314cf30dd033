/*
 * Checks how `CooperativeLocks` takes, refuses, takes over and frees the lock of a table when
 * other workstations want it too. Rivals run in child processes or as a second `Workstation` in
 * this one, and they meet in the lock table of the common database, whose row names the user,
 * workstation, session and time. The processes keep in step through marker files in the office's
 * folder, where a file's existence is the signal. The lock table has to be created before the
 * first lock is asked for; the last test leaves it out, and then the lock lies on the table itself
 * and ends with its program.
 */
#include "dormant/tq/cooperative_locks.h"

#include "data/records.h"
#include "data/schema.h"
#include "support/child_process.h"
#include "support/office.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QThread>

namespace kovanta::dormant {
namespace {

using namespace std::chrono_literals;

// Expected word for word in two cases: when the database stays busy too long, and when another
// program locks the table itself.
const QString notLocked = "Soubor VOZIDLA se nepodařilo uzamknout.\n\n"
                          "Pravděpodobně s ním pracuje jiný uživatel. Zkuste za chvíli.";

/// Another program, of another user at another computer, that takes the lock of VOZIDLA and then waits: to be killed,
/// or to try to free it.
class Holder
{
public:
    explicit Holder(const Office& office)
        : m_ready(office.folder() + "/holder-ready"), m_release(office.folder() + "/holder-release"),
          m_freed(office.folder() + "/holder-freed"), m_process([this, &office] {
              Workstation other(office);
              other.context.uz_cislo = 2;
              CooperativeLocks locks(other.context);
              locks.workstation = [] { return QString("pc-b # eva"); };
              DataSession session(other.context.db, 3);
              session.use(tableNamed("vozidla"));
              // A failed assertion leaves this function, so the ready marker is not made and the
              // constructor reports it after its 20 seconds.
              ASSERT_TRUE(locks.z_flock(session));
              // Opening for writing creates the empty file and the temporary closes it again; its
              // existence is the whole message.
              QFile(m_ready).open(QIODevice::WriteOnly);
              // There is no deadline here: the holder stays until `release` makes the marker or
              // `kill` ends the process.
              while (!QFile::exists(m_release))
                  QThread::msleep(10);
              // The process ends normally whether or not the lock was freed, so the answer of
              // `z_unlock` travels in a file of its own.
              if (locks.z_unlock(session))
                  QFile(m_freed).open(QIODevice::WriteOnly);
          })
    {
        // The test goes on only when the child holds the lock; otherwise its own `z_flock` could
        // come first and win.
        for (const QDeadlineTimer deadline(20s); !QFile::exists(m_ready) && !deadline.hasExpired();)
            QThread::msleep(10);
        EXPECT_TRUE(QFile::exists(m_ready));
    }

    ChildProcess::End kill() const { return m_process.kill(); }

    /// Whether the holder's `z_unlock` said that it freed its lock.
    bool release() const
    {
        // The order matters: the marker lets the child go on, and only after its end is it settled
        // whether the freed file exists.
        QFile(m_release).open(QIODevice::WriteOnly);
        EXPECT_EQ(m_process.wait(), ChildProcess::End::Done);
        return QFile::exists(m_freed);
    }

private:
    QString m_ready;
    QString m_release;
    QString m_freed;
    // Declared after the three paths, because members are initialised in this order and the
    // child's function reads the paths as soon as it runs.
    ChildProcess m_process;
};

class CooperativeLocksTest : public OfficeTest
{
protected:
    CooperativeLocksTest()
    {
        // Refusals give the holder's name from these rows: a lock of user 2 is told as "č. 2 Eva
        // Malá".
        db.insert(UzivatelRow::table(), {{"jm_cislo", 1}, {"jm_uziv", "Jana"}});
        db.insert(UzivatelRow::table(), {{"jm_cislo", 2}, {"jm_uziv", "Eva Malá"}});
        // Given in small letters on purpose: the lock row is expected to hold "PC-A # JANA".
        locks.workstation = [] { return QString("pc-a # jana"); };
        session.use(tableNamed("vozidla"));
        session.use(tableNamed("ridici"));
        // Opening `ridici` came last, so `vozidla` is selected again; `z_flock(session)` without a
        // name then means VOZIDLA.
        session.select("vozidla");
    }

    // Call it before a `Holder` starts, or the holder locks the table itself and there is no row
    // to look at.
    static void createLockTable(Database& database)
    {
        createTable(database.connection(), CooperativeLocks::lockTable());
        createIndexes(database.connection(), CooperativeLocks::lockTable());
    }

    /// The holder's row, made so many seconds old by the database's clock.
    void backdate(int seconds)
    {
        // With 299 the row is 4 minutes 59 seconds old, with 301 it is 5 minutes and 1 second.
        const QDateTime when = databaseNow(db).addSecs(-seconds);
        db.update(CooperativeLocks::lockTable(), {{"cas", when.toString("yyyy-MM-dd HH:mm:ss")}},
                  where("soubor = 'VOZIDLA'"));
    }

    /// The one row of VOZIDLA.
    Rows lockRow()
    {
        // A freed lock keeps its row with user 0, so exactly one row is expected both while the
        // lock is held and after it is freed.
        const Rows rows = db.fetch(Query(CooperativeLocks::lockTable()).filter(where("soubor = 'VOZIDLA'")));
        EXPECT_EQ(rows.size(), 1);
        return rows;
    }

    CooperativeLocks locks{context};
    // The session's number is part of the holder's identity: a row that it takes shows 2 in `ds`.
    DataSession session{db, 2};
};

TEST_F(CooperativeLocksTest, AnotherWorkstationsLockHoldsUntilItIsFiveMinutesOld)
{
    createLockTable(db);
    const Holder holder(office);
    // A killed program frees nothing, so its row stays behind and age alone can end the lock.
    EXPECT_EQ(holder.kill(), ChildProcess::End::Killed);
    EXPECT_EQ(lockRow()[0].text("stanice"), "PC-B # EVA");

    EXPECT_FALSE(locks.z_flock(session));
    const QStringList lines = prompts.takeSaid().split('\n');
    ASSERT_EQ(lines.size(), 3) << lines.join('|').toStdString();
    EXPECT_EQ(lines[0], "Soubor VOZIDLA má zamčený uživatel č. 2 Eva Malá");
    // Just the form of the time is compared, since its value comes from the moment the holder took
    // the lock.
    EXPECT_TRUE(QRegularExpression("^ od \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d$").match(lines[1]).hasMatch())
        << lines[1].toStdString();
    EXPECT_EQ(lines[2], "Na stanici: PC-B # EVA.");

    backdate(299);
    // The third argument asks quietly: the lock is still refused, but nobody is told who holds it.
    EXPECT_FALSE(locks.z_flock(session, "vozidla", true));
    EXPECT_EQ(prompts.takeSaid(), "");

    backdate(301);
    // The takeover rewrites the dead holder's row instead of adding a second one, which `lockRow`
    // confirms by its count.
    EXPECT_TRUE(locks.z_flock(session));
    const Rows rows = lockRow();
    const Row taken = rows[0];
    EXPECT_EQ(taken.text("program"), "KOVANTA");
    EXPECT_EQ(taken.integer("uzivatel"), 1);
    EXPECT_EQ(taken.text("stanice"), "PC-A # JANA");
    EXPECT_EQ(taken.integer("ds"), 2);
    // Taking a lock must leave the caller's selected alias as it was.
    EXPECT_EQ(session.selected(), "VOZIDLA");
}

TEST_F(CooperativeLocksTest, OfWorkstationsThatAskAtOnceOneTakesTheLock)
{
    // The table starts empty, so the four stations also race to make the first row of VOZIDLA; two
    // such rows would fail the last check.
    createLockTable(db);
    const QString start = office.folder() + "/start";
    std::vector<std::unique_ptr<ChildProcess>> stations;
    for (int number = 1; number <= 4; ++number)
        stations.push_back(std::make_unique<ChildProcess>([&, number] {
            // Everything slow is done before the start marker is awaited, so that the calls of
            // `z_flock` fall close together.
            Workstation other(office);
            other.context.uz_cislo = number;
            CooperativeLocks theirs(other.context);
            theirs.workstation = [number] { return "pc-" + QString::number(number); };
            DataSession their(other.context.db);
            their.use(tableNamed("vozidla"));
            while (!QFile::exists(start))
                QThread::msleep(1);
            // A station that wins leaves a file with its number, and the lock is not freed, so a
            // second file would mean a second winner.
            if (theirs.z_flock(their, {}, true))
                QFile(office.folder() + "/taken-" + QString::number(number)).open(QIODevice::WriteOnly);
        }));
    QFile(start).open(QIODevice::WriteOnly);
    // The files are counted after all four have ended; counted earlier, a late winner would be
    // missed.
    for (const auto& station : stations)
        EXPECT_EQ(station->wait(), ChildProcess::End::Done);
    EXPECT_EQ(QDir(office.folder()).entryList({"taken-*"}).size(), 1);
    EXPECT_EQ(lockRow().size(), 1);
}

/// Writes a line to a file of the office that several processes share; each line is written whole.
void record(const QString& path, const QString& line)
{
    QFile file(path);
    // Appending puts each line at the end of the file as it is at that moment, so the processes do
    // not overwrite one another.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write((line + u'\n').toUtf8());
}

QStringList recorded(const QString& path)
{
    QFile file(path);
    // A file that is not there yet counts as no lines, which lets a caller poll it from the start.
    // The empty part after the last line break is dropped: "1\n2\n" gives two lines.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                          : QStringList();
}

TEST_F(CooperativeLocksTest, WhileTheDatabaseIsBusyPastItsWaitTheyAnswerFalseAndDoNotThrow)
{
    createLockTable(db);
    const QString answers = office.folder() + "/answers";
    const QString start = office.folder() + "/start", done = office.folder() + "/done";
    std::vector<std::unique_ptr<ChildProcess>> stations;
    for (int number = 1; number <= 6; ++number)
        stations.push_back(std::make_unique<ChildProcess>([&, number] {
            Workstation other(office);
            other.context.uz_cislo = number;
            CooperativeLocks theirs(other.context);
            theirs.workstation = [number] { return "pc-" + QString::number(number); };
            DataSession their(other.context.db, 2);
            their.use(tableNamed("vozidla"));
            while (!QFile::exists(start))
                QThread::msleep(1);
            // Also when one of them throws, so that the test does not wait for it in vain.
            const auto finished = qScopeGuard([&] { record(done, QString::number(number)); });
            // The first call may speak and the second is quiet. What was said is taken between
            // them, so the two land in separate parts of the answer line.
            const bool told = theirs.z_flock(their);
            const QString message = other.prompts.takeSaid();
            const bool quiet = theirs.z_flock(their, {}, true);
            const bool freed = theirs.z_unlock(their);
            const bool allFreed = theirs.z_unlock_all(their);
            QString line = QString("%1 %2 %3 %4 %5|").arg(told).arg(quiet).arg(freed).arg(allFreed).arg(number)
                           + message + u'|' + other.prompts.takeSaid();
            // A message has line breaks of its own, and the file holds one line per station, so
            // they become slashes. Station 3 writes "0 0 0 0 3|", then the refusal with "//"
            // between its two sentences, then "|" and nothing after it.
            record(answers, line.replace(u'\n', u'/'));
        }));
    {
        // Another program writes, and keeps the database busy for longer than anyone waits.
        Transaction busy = db.begin({CooperativeLocks::lockTable().name});
        // The transaction is already open when the stations are let go, so that all of their calls
        // meet a busy database.
        QFile(start).open(QIODevice::WriteOnly);
        // The transaction has to outlast the last call, so it stays open until six stations have
        // reported or a minute has passed.
        for (const QDeadlineTimer deadline(60s); recorded(done).size() < 6 && !deadline.hasExpired();)
            QThread::msleep(20);
    }
    for (const auto& station : stations)
        EXPECT_EQ(station->wait(), ChildProcess::End::Done);
    QStringList lines = recorded(answers);
    // The stations finish in no fixed order. With equal answers in front, sorting puts station 1
    // first and station 6 last.
    lines.sort();
    // A station that threw has written to `done` but not to `answers`, so it shows here as a
    // missing line.
    ASSERT_EQ(lines.size(), 6);
    for (int number = 1; number <= 6; ++number)
        EXPECT_EQ(lines[number - 1],
                  QString("0 0 0 0 %1|").arg(number) + QString(notLocked).replace(u'\n', u'/') + u'|')
            << "told once, and not when quiet";
}

TEST_F(CooperativeLocksTest, ManyWorkstationsTakingAndFreeingAtOnceNeverThrowAndNeverShareTheLock)
{
    createLockTable(db);
    // Six stations with 25 tries make 150 tries in a round.
    constexpr int rounds = 4, stationsInRound = 6, takes = 25;
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The files of earlier rounds stay in the folder, so each round needs its own names; an
        // old start marker would let the new stations go at once.
        const QString prefix = office.folder() + "/round-" + QString::number(round);
        const QString start = prefix + "-start", stop = prefix + "-stop", answers = prefix + "-answers",
                      holding = prefix + "-holding";
        std::vector<std::unique_ptr<ChildProcess>> stations;
        for (int number = 1; number <= stationsInRound; ++number)
            stations.push_back(std::make_unique<ChildProcess>([&, number] {
                Workstation other(office);
                other.context.uz_cislo = number;
                CooperativeLocks theirs(other.context);
                theirs.workstation = [number] { return "pc-" + QString::number(number); };
                DataSession their(other.context.db, 1);
                their.use(tableNamed("vozidla"));
                while (!QFile::exists(start))
                    QThread::msleep(1);
                int taken = 0, refused = 0, busyFree = 0;
                for (int take = 0; take < takes; ++take) {
                    if (!theirs.z_flock(their, {}, true)) {
                        // A refusal uses up one of the 25 tries and is not repeated, which is why
                        // taken and refused add up to a fixed sum.
                        ++refused;
                        continue;
                    }
                    ++taken;
                    // Only the holder may stand here.
                    QFile alone(holding);
                    // `NewOnly` fails when the file exists, so a second holder is caught even
                    // though it runs in another process.
                    EXPECT_TRUE(alone.open(QIODevice::NewOnly)) << "two workstations hold the lock at once";
                    alone.close();
                    // Staying a moment gives a wrongly admitted second holder time to run into the
                    // file.
                    QThread::msleep(1);
                    // The file goes before the lock does. The other way round, the next holder
                    // could come in, find the file still there and fail without cause.
                    QFile::remove(holding);
                    // Freeing answers false while the database is busy, so it is tried until it
                    // succeeds; giving up would leave the row held and block the others.
                    while (!theirs.z_unlock(their))
                        ++busyFree;
                }
                record(answers, QString("%1 %2 %3").arg(taken).arg(refused).arg(busyFree));
            }));
        {
            // Now and then another program keeps the database busy for longer than anyone waits.
            Transaction busy = db.begin({CooperativeLocks::lockTable().name});
            QFile(start).open(QIODevice::WriteOnly);
            QThread::msleep(900);
        }
        // A short free spell between the two busy ones, in which locks can be taken and freed.
        QThread::msleep(150);
        {
            Transaction busy = db.begin({CooperativeLocks::lockTable().name});
            QThread::msleep(900);
        }
        for (const auto& station : stations)
            EXPECT_EQ(station->wait(), ChildProcess::End::Done);
        int taken = 0, refused = 0;
        const QStringList lines = recorded(answers);
        EXPECT_EQ(lines.size(), stationsInRound);
        for (const QString& line : lines) {
            // A line "12 13 0" means 12 taken and 13 refused, together the 25 tries of one
            // station.
            taken += line.section(u' ', 0, 0).toInt();
            refused += line.section(u' ', 1, 1).toInt();
        }
        EXPECT_EQ(taken + refused, stationsInRound * takes);
        // The stations start while the database is busy, so the first try of each is refused; six
        // stations give at least six refusals.
        EXPECT_GE(refused, stationsInRound) << "each was refused while the database was busy";
        EXPECT_GT(taken, 0);
        EXPECT_EQ(lockRow()[0].integer("uzivatel"), 0) << "every lock taken was freed";
    }
}

TEST_F(CooperativeLocksTest, TheHolderTakesItAgainAndFreesItAndOthersAreToldOfUnknownHolders)
{
    createLockTable(db);
    Workstation other(office);
    other.context.uz_cislo = 2;
    CooperativeLocks theirs(other.context);
    theirs.workstation = [] { return QString("pc-b # eva"); };
    DataSession their(other.context.db, 1);
    their.use(tableNamed("vozidla"));

    ASSERT_TRUE(theirs.z_flock(their));
    EXPECT_TRUE(theirs.z_flock(their)) << "the same user, workstation and session take it again";
    // The holder's number loses its name in the list of users while the lock row still says 2.
    db.update(UzivatelRow::table(), {{"jm_cislo", 7}}, where("jm_cislo = 2"));
    EXPECT_FALSE(locks.z_flock(session));
    EXPECT_THAT(prompts.takeSaid().toStdString(),
                testing::StartsWith("Soubor VOZIDLA má zamčený uživatel č. 2 (neznámý)\n"));

    // Freeing goes by the number in the row, so it works although user 2 is no longer listed.
    EXPECT_TRUE(theirs.z_unlock(their));
    EXPECT_EQ(lockRow()[0].integer("uzivatel"), 0);
}

TEST_F(CooperativeLocksTest, TheHolderWhoseLockWasTakenOverCannotFreeItAnyMore)
{
    createLockTable(db);
    const Holder holder(office);
    // The holder is alive and still waiting here; the age of its row is enough for another to take
    // the lock.
    backdate(301);
    ASSERT_TRUE(locks.z_flock(session));
    // The row now names another user and workstation, so the former holder gets false and the new
    // lock stays untouched.
    EXPECT_FALSE(holder.release());
    EXPECT_EQ(lockRow()[0].integer("uzivatel"), 1);
    EXPECT_EQ(lockRow()[0].text("stanice"), "PC-A # JANA");
}

TEST_F(CooperativeLocksTest, UnlockFreesOnlyOwnRowsOfTheSession)
{
    createLockTable(db);
    // The same user at the same workstation; the session's number, 4 instead of 2, is all that
    // sets it apart.
    DataSession second(db, 4);
    second.use(tableNamed("ridici"));
    ASSERT_TRUE(locks.z_flock(session));
    ASSERT_TRUE(locks.z_flock(session, "ridici"));
    ASSERT_TRUE(locks.z_flock(second, "ridici") == false);
    // Drops the refusal just told to the second session.
    prompts.takeSaid();

    EXPECT_TRUE(locks.z_unlock(session));
    EXPECT_EQ(lockRow()[0].integer("uzivatel"), 0);
    EXPECT_EQ(lockRow()[0].text("stanice"), "");
    // Freeing what is already free counts as success.
    EXPECT_TRUE(locks.z_unlock(session)) << "a free row";

    // The answer is true although the second session owns no row; the row of session 2 is left
    // alone.
    EXPECT_TRUE(locks.z_unlock_all(second));
    EXPECT_FALSE(locks.z_flock(second, "ridici", true)) << "another session's row stays";
    // With the second argument true, the rows of this user's other sessions are freed as well.
    EXPECT_TRUE(locks.z_unlock_all(second, true));
    EXPECT_TRUE(locks.z_flock(second, "ridici"));
}

TEST_F(CooperativeLocksTest, WithoutTheLockTableTheTableLockEndsWithItsProgram)
{
    const Holder holder(office);
    EXPECT_FALSE(locks.z_flock(session));
    EXPECT_EQ(prompts.takeSaid(), notLocked);
    // Quiet keeps back only who holds a row of the lock table.
    EXPECT_FALSE(locks.z_flock(session, {}, true));
    EXPECT_EQ(prompts.takeSaid(), notLocked) << "told when quiet too";
    // The lock goes with the process, so the next call succeeds at once, with no five minutes to
    // wait for.
    EXPECT_EQ(holder.kill(), ChildProcess::End::Killed);
    EXPECT_TRUE(locks.z_flock(session));
    EXPECT_TRUE(session.holdsTableLock("vozidla"));
    EXPECT_TRUE(locks.z_unlock(session));
    EXPECT_FALSE(session.holdsTableLock("vozidla"));
}

} // namespace
} // namespace kovanta::dormant
