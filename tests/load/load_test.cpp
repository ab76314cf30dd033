/*
 * Lets several clerk processes work on one database while they are killed and replaced, then
 * checks that the stored orders and invoices agree with each other. startClerk() runs a Clerk in a
 * child process until the closing-time file appears, and work() leads the rounds. The processes
 * share the database, the journal and that file, and the journal tells the test what the clerks
 * believe they have stored. The checks wait until the last clerk has ended, since they compare
 * whole tables and counters.
 */
#include "invoicing/rules/faktura.h"
#include "load/clerk.h"
#include "orders/rules/order_number.h"
#include "platform/sql/connection.h"
#include "support/child_process.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QThread>

namespace kovanta {
namespace {

using namespace std::chrono_literals;

constexpr int workstations = 8;
constexpr int rounds = 16;
constexpr int triesPerRound = 60;

/// Eight workstation processes on the same data. After each round one of them is killed and started again.
class LoadTest : public OfficeTest
{
protected:
    void startClerk()
    {
        // The count goes on for replacements, so 8 clerks and 16 rounds use the numbers 1 to 24. A
        // repeated number would bring back the marks of a killed clerk, and expectStoredOnce()
        // would find duplicates.
        const int number = ++started;
        clerks.emplace_back([&] {
            // Stays empty until a construction succeeds, so a clerk who finds no server tries
            // again on the next pass.
            std::optional<Clerk> clerk;
            // The deadline ends the clerks of a test that has itself been killed.
            for (const QDeadlineTimer orphaned(5min); !QFile::exists(closingTime) && !orphaned.hasExpired();) {
                try {
                    (clerk ? *clerk : clerk.emplace(office, pattern, number)).doSomething();
                } catch (const Error& error) {
                    // The server was away when he started, or while he was only reading.
                    ASSERT_EQ(error.code(), ErrorCode::Connection) << error.what();
                    QThread::msleep(50);
                }
            }
        });
    }

    void replaceAClerk()
    {
        const auto victim = clerks.begin() + QRandomGenerator::global()->bounded(workstations);
        EXPECT_EQ(victim->kill(), ChildProcess::End::Killed);
        clerks.erase(victim);
        startClerk();
    }

    /// Waits until the journal has so many more entries of the kind.
    bool awaitMore(const QString& kind, int count, std::chrono::seconds limit)
    {
        // Counted from the entries at the time of the call, so that earlier work cannot satisfy
        // the wait.
        const qsizetype goal = journal.entries(kind).size() + count;
        for (const QDeadlineTimer deadline(limit); !deadline.hasExpired(); QThread::msleep(30))
            if (journal.entries(kind).size() >= goal)
                return true;
        return false;
    }

    void restartServer()
    {
        ASSERT_EQ(QProcess::execute("sh", {"-c", qEnvironmentVariable("KOVANTA_TEST_RESTART") + " >/dev/null"}), 0);
    }

    void work()
    {
        while (started < workstations)
            startClerk();
        for (int round = 1; round <= rounds; ++round) {
            // The result is ignored: a slow round ends after a second with fewer than 60 new
            // tries.
            awaitMore("try", triesPerRound, 1s);
            if (round == rounds / 2 && onPostgreSql())
                restartServer();
            replaceAClerk();
        }
        // After the last kill each kind of work must still advance, which it could not if a dead
        // clerk had left a lasting lock behind.
        for (const char* kind : {"order", "invoice", "cancel"})
            EXPECT_TRUE(awaitMore(kind, 1, 60s)) << "The work has come to a stop: " << kind;
        QFile(closingTime).open(QIODevice::WriteOnly);
        for (const ChildProcess& clerk : clerks)
            EXPECT_EQ(clerk.wait(), ChildProcess::End::Done);
    }

    void expectNumbersWithoutGaps()
    {
        // The pattern order has 12 and the clerks' orders follow. A number used up by a failed
        // save would leave a gap here, and the counter must end one past the last order.
        qint64 next = 12;
        for (const ObjednRow& order : db.select<ObjednRow>())
            ASSERT_EQ(order.cislo, composeOrderNumber(sample.firm, next++, order.datum));
        EXPECT_EQ(db.find<CradyRow>(sample.firm.id_crady)->ncislo, next);

        // Cancellation notes are left out because they repeat the number of the invoice they
        // cancel.
        next = 240001;
        for (const FakturyRow& invoice : db.select<FakturyRow>(where("not je_storno")))
            ASSERT_EQ(invoice.cislo, next++);
        EXPECT_EQ(db.find<CradyRow>(sample.firm.id_crady_f)->ncislo, next);
    }

    /// An order that a second invoice had taken would be missing from the sum of the first.
    void expectToAddUp(const FakturyRow& invoice)
    {
        SCOPED_TRACE("invoice " + std::to_string(invoice.cislo));
        EXPECT_GT(invoice.castka2, 0);
        // With castka2 1000.50 and dph2 210.11, the sum 1210.61 has to be stored as 1211.
        EXPECT_EQ(invoice.castka, (invoice.castka2 + invoice.dph2).rounded(0));
        EXPECT_EQ(db.count<FaktPolRow>(where("id_hl = ?", invoice.id)), invoice.typ == Faktura::Manual ? 1 : 0);

        // Cancelling sets the orders free, so a cancelled invoice must have none left.
        const bool holdsOrders = invoice.typ == Faktura::FromOrders && !invoice.stornovano;
        const Rows orders = db.fetch(Query("objedn").filter(where("id_fa = ?", invoice.id)));
        EXPECT_EQ(orders.sum("cena_zak"), holdsOrders ? invoice.castka2 : Decimal());

        const Rows notes = db.fetch(Query("faktury").filter(where("je_storno and cislo = ?", invoice.cislo)));
        EXPECT_EQ(notes.size(), invoice.stornovano ? 1 : 0);
        EXPECT_EQ(notes.sum("castka"), invoice.stornovano ? -invoice.castka : Decimal());
    }

    /// A killed clerk may have stored one more than he was told of.
    void expectStoredOnce(const QString& kind, const Query& query, const QString& field)
    {
        QStringList stored;
        for (const Row row : db.fetch(query))
            stored << (field == u"id" ? QString::number(row.integer(field)) : row.text(field));
        EXPECT_EQ(stored.removeDuplicates(), 0) << kind.toStdString();
        for (const QString& reported : journal.entries(kind))
            EXPECT_TRUE(stored.removeOne(reported)) << kind.toStdString() << ' ' << reported.toStdString();
        // What remains was stored but not journalled: at most one for each of the 16 kills, and
        // one more for the pattern order, which no clerk reported.
        EXPECT_LE(stored.size(), rounds + 1) << kind.toStdString();
    }

    SampleData sample{db, {{"mena", "Kč"}}};
    ObjednRow pattern = sample.addOrder({{"mno_prep", 1}});
    Journal journal{office};
    QString closingTime = office.folder() + "/closing-time";
    std::vector<ChildProcess> clerks;
    int started = 0;
};

TEST_F(LoadTest, TheBooksStayRightWhileWorkstationsDieAndTheServerRestarts)
{
    // The test holds no connection of its own while the clerks are started and the server
    // restarts.
    db.close();
    work();
    db.open(office.location());

    EXPECT_FALSE(db.connection().isDamaged());
    expectNumbersWithoutGaps();
    for (const FakturyRow& invoice : db.select<FakturyRow>(where("not je_storno")))
        expectToAddUp(invoice);
    EXPECT_EQ(db.count<ObjednRow>(where("id_fa <> 0 and id_fa not in (select id from faktury)")), 0);
    expectStoredOnce("order", Query("objedn"), "pozn");
    expectStoredOnce("invoice", Query("faktury").filter(where("not je_storno")), "text");
    expectStoredOnce("cancel", Query("faktury").filter(where("stornovano")), "id");

    for (const char* kind : {"try", "busy", "busy again", "away", "order", "invoice", "cancel"})
        std::cout << kind << ": " << journal.entries(kind).size() << "; ";
    std::cout << std::endl;
}

} // namespace
} // namespace kovanta
