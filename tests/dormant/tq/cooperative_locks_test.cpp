#include "dormant/tq/cooperative_locks.h"

#include "data/records.h"
#include "data/schema.h"
#include "support/child_process.h"
#include "support/office.h"

#include <QDeadlineTimer>
#include <QThread>

namespace kovanta::dormant {
namespace {

using namespace std::chrono_literals;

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
              ASSERT_TRUE(locks.z_flock(session));
              QFile(m_ready).open(QIODevice::WriteOnly);
              while (!QFile::exists(m_release))
                  QThread::msleep(10);
              if (locks.z_unlock(session))
                  QFile(m_freed).open(QIODevice::WriteOnly);
          })
    {
        for (const QDeadlineTimer deadline(20s); !QFile::exists(m_ready) && !deadline.hasExpired();)
            QThread::msleep(10);
        EXPECT_TRUE(QFile::exists(m_ready));
    }

    ChildProcess::End kill() const { return m_process.kill(); }

    /// Whether the holder's `z_unlock` said that it freed its lock.
    bool release() const
    {
        QFile(m_release).open(QIODevice::WriteOnly);
        EXPECT_EQ(m_process.wait(), ChildProcess::End::Done);
        return QFile::exists(m_freed);
    }

private:
    QString m_ready;
    QString m_release;
    QString m_freed;
    ChildProcess m_process;
};

class CooperativeLocksTest : public OfficeTest
{
protected:
    CooperativeLocksTest()
    {
        db.insert(UzivatelRow::table(), {{"jm_cislo", 1}, {"jm_uziv", "Jana"}});
        db.insert(UzivatelRow::table(), {{"jm_cislo", 2}, {"jm_uziv", "Eva Malá"}});
        locks.workstation = [] { return QString("pc-a # jana"); };
        session.use(tableNamed("vozidla"));
        session.use(tableNamed("ridici"));
        session.select("vozidla");
    }

    static void createLockTable(Database& database)
    {
        createTable(database.connection(), CooperativeLocks::lockTable());
        createIndexes(database.connection(), CooperativeLocks::lockTable());
    }

    /// The holder's row, made so many seconds old by the database's clock.
    void backdate(int seconds)
    {
        const QDateTime when = databaseNow(db).addSecs(-seconds);
        db.update(CooperativeLocks::lockTable(), {{"cas", when.toString("yyyy-MM-dd HH:mm:ss")}},
                  where("soubor = 'VOZIDLA'"));
    }

    /// The one row of VOZIDLA.
    Rows lockRow()
    {
        const Rows rows = db.fetch(Query(CooperativeLocks::lockTable()).filter(where("soubor = 'VOZIDLA'")));
        EXPECT_EQ(rows.size(), 1);
        return rows;
    }

    CooperativeLocks locks{context};
    DataSession session{db, 2};
};

TEST_F(CooperativeLocksTest, AnotherWorkstationsLockHoldsUntilItIsFiveMinutesOld)
{
    createLockTable(db);
    const Holder holder(office);
    EXPECT_EQ(holder.kill(), ChildProcess::End::Killed);
    EXPECT_EQ(lockRow()[0].text("stanice"), "PC-B # EVA");

    EXPECT_FALSE(locks.z_flock(session));
    const QStringList lines = prompts.takeSaid().split('\n');
    ASSERT_EQ(lines.size(), 3) << lines.join('|').toStdString();
    EXPECT_EQ(lines[0], "Soubor VOZIDLA má zamčený uživatel č. 2 Eva Malá");
    EXPECT_TRUE(QRegularExpression("^ od \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d$").match(lines[1]).hasMatch())
        << lines[1].toStdString();
    EXPECT_EQ(lines[2], "Na stanici: PC-B # EVA.");

    backdate(299);
    EXPECT_FALSE(locks.z_flock(session, "vozidla", true));
    EXPECT_EQ(prompts.takeSaid(), "");

    backdate(301);
    EXPECT_TRUE(locks.z_flock(session));
    const Rows rows = lockRow();
    const Row taken = rows[0];
    EXPECT_EQ(taken.text("program"), "KOVANTA");
    EXPECT_EQ(taken.integer("uzivatel"), 1);
    EXPECT_EQ(taken.text("stanice"), "PC-A # JANA");
    EXPECT_EQ(taken.integer("ds"), 2);
    EXPECT_EQ(session.selected(), "VOZIDLA");
}

TEST_F(CooperativeLocksTest, OfWorkstationsThatAskAtOnceOneTakesTheLock)
{
    createLockTable(db);
    const QString start = office.folder() + "/start";
    std::vector<std::unique_ptr<ChildProcess>> stations;
    for (int number = 1; number <= 4; ++number)
        stations.push_back(std::make_unique<ChildProcess>([&, number] {
            Workstation other(office);
            other.context.uz_cislo = number;
            CooperativeLocks theirs(other.context);
            theirs.workstation = [number] { return "pc-" + QString::number(number); };
            DataSession their(other.context.db);
            their.use(tableNamed("vozidla"));
            while (!QFile::exists(start))
                QThread::msleep(1);
            if (theirs.z_flock(their, {}, true))
                QFile(office.folder() + "/taken-" + QString::number(number)).open(QIODevice::WriteOnly);
        }));
    QFile(start).open(QIODevice::WriteOnly);
    for (const auto& station : stations)
        EXPECT_EQ(station->wait(), ChildProcess::End::Done);
    EXPECT_EQ(QDir(office.folder()).entryList({"taken-*"}).size(), 1);
    EXPECT_EQ(lockRow().size(), 1);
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
    db.update(UzivatelRow::table(), {{"jm_cislo", 7}}, where("jm_cislo = 2"));
    EXPECT_FALSE(locks.z_flock(session));
    EXPECT_THAT(prompts.takeSaid().toStdString(),
                testing::StartsWith("Soubor VOZIDLA má zamčený uživatel č. 2 (neznámý)\n"));

    EXPECT_TRUE(theirs.z_unlock(their));
    EXPECT_EQ(lockRow()[0].integer("uzivatel"), 0);
}

TEST_F(CooperativeLocksTest, TheHolderWhoseLockWasTakenOverCannotFreeItAnyMore)
{
    createLockTable(db);
    const Holder holder(office);
    backdate(301);
    ASSERT_TRUE(locks.z_flock(session));
    EXPECT_FALSE(holder.release());
    EXPECT_EQ(lockRow()[0].integer("uzivatel"), 1);
    EXPECT_EQ(lockRow()[0].text("stanice"), "PC-A # JANA");
}

TEST_F(CooperativeLocksTest, UnlockFreesOnlyOwnRowsOfTheSession)
{
    createLockTable(db);
    DataSession second(db, 4);
    second.use(tableNamed("ridici"));
    ASSERT_TRUE(locks.z_flock(session));
    ASSERT_TRUE(locks.z_flock(session, "ridici"));
    ASSERT_TRUE(locks.z_flock(second, "ridici") == false);
    prompts.takeSaid();

    EXPECT_TRUE(locks.z_unlock(session));
    EXPECT_EQ(lockRow()[0].integer("uzivatel"), 0);
    EXPECT_EQ(lockRow()[0].text("stanice"), "");
    EXPECT_TRUE(locks.z_unlock(session)) << "a free row";

    EXPECT_TRUE(locks.z_unlock_all(second));
    EXPECT_FALSE(locks.z_flock(second, "ridici", true)) << "another session's row stays";
    EXPECT_TRUE(locks.z_unlock_all(second, true));
    EXPECT_TRUE(locks.z_flock(second, "ridici"));
}

TEST_F(CooperativeLocksTest, WithoutTheLockTableTheTableLockEndsWithItsProgram)
{
    const Holder holder(office);
    EXPECT_FALSE(locks.z_flock(session));
    EXPECT_EQ(prompts.takeSaid(), "Soubor VOZIDLA se nepodařilo uzamknout.\n\n"
                                  "Pravděpodobně s ním pracuje jiný uživatel. Zkuste za chvíli.");
    EXPECT_EQ(holder.kill(), ChildProcess::End::Killed);
    EXPECT_TRUE(locks.z_flock(session));
    EXPECT_TRUE(session.holdsTableLock("vozidla"));
    EXPECT_TRUE(locks.z_unlock(session));
    EXPECT_FALSE(session.holdsTableLock("vozidla"));
}

} // namespace
} // namespace kovanta::dormant
