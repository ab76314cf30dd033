/*
 * Fills an office with generated rows, turns its contents into comparable text and runs
 * maintenance operations with prepared answers, in this process or in a child. The crash and
 * full-disk helpers all end in inOtherProcess, which closes the parent's database, lets a child
 * work on the same office, checks how the child ended and opens the database again. A test can
 * therefore look at its own db straight after such a call.
 */
#include "maintenance_fixture.h"

#include "platform/sql/connection.h"
#include "support/child_process.h"
#include "support/failing_statements.h"

#include <QThread>

#include <csignal>
#include <sys/resource.h>

namespace kovanta {
namespace {

// The seed makes values differ from row to row and brings in the edge cases: a date is null for
// every fifth seed, a memo has no repeated part at seed 40, and decimals are negative for odd
// seeds. Whole numbers stay between 1 and 9, so they fit a field one digit wide.
Value sampleFor(const Field& field, int seed)
{
    switch (field.type) {
    case FieldType::Text:
        return QString("%1 žluťoučký kůň úpěl ďábelské ódy").arg(seed);
    case FieldType::Memo:
        return QString("Poznámka %1\r\n").arg(seed) + QString("ŘÁDEK ").repeated(seed % 40);
    case FieldType::Date:
        return seed % 5 ? QDate(2020, 1, 1).addDays(seed) : QDate();
    case FieldType::Logical:
        return seed % 2 == 0;
    default:
        return field.decimals > 0 ? Decimal::fromUnits(seed % 2 ? -seed : seed, field.decimals) : seed % 9 + 1;
    }
}

} // namespace

void fillEveryTable(Database& database)
{
    Transaction transaction = database.begin({});
    int seed = 0;
    for (const Table& table : dictionary()) {
        for (int row = 0; row < 2; ++row) {
            NamedValues values;
            for (const Field& field : table.fields)
                values.push_back({field.name, sampleFor(field, ++seed)});
            database.insert(table, values);
        }
        // The third row is inserted and removed again, so its key is used up and the next key
        // can't be worked out from the rows that remain.
        if (table.hasId())
            database.remove(table, Database::whereKey(table, database.insert(table, {})));
    }
    database.update(UzivatelRow::table(), {{"jm_heslo", ""}, {"kovanta", ""}, {"p_kovanta", ""}}, {});
    transaction.commit();
}

QString stateOf(Database& database)
{
    // The change journal tells of the saves, not of the data.
    QStringList lines = dumpOf(database).split(u'\n');
    lines.removeIf([](const QString& line) { return line.startsWith(u"zmeny:"); });
    QString state = lines.join(u'\n');
    // Rows alone wouldn't show a counter that was set back, so the next key of each table is part
    // of the state.
    for (const Table& table : dictionary())
        if (table.name != u"zmeny")
            state +=
                QString("%1 next %2\n").arg(table.name).arg(database.connection().nextKey(table.name, table.key.name));
    return state;
}

bool answering(Workstation& station, bool (*operation)(Context&), std::deque<Answer> answers)
{
    station.prompts.answers = std::move(answers);
    return operation(station.context);
}

void MaintenanceTest::inOtherProcess(const std::function<void(Workstation&)>& work, bool crashes)
{
    db.close();
    const ChildProcess child([&] {
        Workstation other(office);
        work(other);
    });
    ASSERT_EQ(child.wait(), crashes ? ChildProcess::End::Killed : ChildProcess::End::Done);
    // A server takes a moment to notice that the process is gone.
    for (int tries = 0; tries < 100 && !db.isOpen(); ++tries) {
        try {
            openDatabase(context);
        } catch (const Error&) {
            QThread::msleep(50);
        }
    }
}

void MaintenanceTest::crashAt(const QString& statement, bool (*operation)(Context&), const std::deque<Answer>& answers)
{
    crashWhen([&](const QString& sql) { return sql.startsWith(statement); }, operation, answers);
}

void MaintenanceTest::crashWhen(const std::function<bool(const QString&)>& crashes, bool (*operation)(Context&),
                                const std::deque<Answer>& answers)
{
    inOtherProcess(
        [&](Workstation& other) {
            // The watch must be set before the operation starts, or its first statements would
            // pass unseen.
            other.context.db.watchStatements([&](const QString& sql) {
                if (crashes(sql))
                    ChildProcess::crash();
            });
            answering(other, operation, answers);
        },
        true);
}

void MaintenanceTest::withFullDisk(const std::function<void(Workstation&)>& checks, qint64 room)
{
    inOtherProcess(
        [&](Workstation& other) {
            const rlimit limit{rlim_t(room), rlim_t(room)};
            // By default this signal ends the process when a file reaches the limit; ignored, it
            // lets the write fail with an error that the code under test must handle. The limit
            // holds for the child alone.
            signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &limit);
            checks(other);
        },
        false);
}

} // namespace kovanta
