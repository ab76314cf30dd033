/*
 * Shows that a save is all or nothing. A watcher on the database throws at one chosen statement,
 * and the rows dumped as text must then equal the dump taken before. The loop moves the failure
 * one statement further until a run meets none, and that run stores its data. `save` is therefore
 * called repeatedly and must be able to start again from the same state.
 */
#include "support/failing_statements.h"

#include "platform/error.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

namespace kovanta {

QString dumpOf(Database& database)
{
    QString dump;
    for (const Table& table : dictionary()) {
        for (const Row row : database.fetch(Query(table.name))) {
            dump += table.name + u':';
            // Empty values are left out; the others read ` name=value` after the table's name.
            for (const auto& [name, value] : row.values())
                if (!value.isEmpty())
                    dump += u' ' + name + u'=' + value.text() + value.date().toString(Qt::ISODate)
                            + (value.isNumber() ? value.decimal().toString() : QString());
            dump += u'\n';
        }
    }
    return dump;
}

void expectNoTraceOfFailures(Database& database, const std::function<void()>& save,
                             const std::function<void()>& afterFailure)
{
    const std::string before = dumpOf(database).toStdString();
    for (int failing = 1;; ++failing) {
        int statements = 0;
        bool committed = false;
        QString failed;
        // What follows the commit, such as reading a list again, is no part of the save.
        database.watchStatements([&](const QString& sql) {
            // Counting ends with the commit, which can itself be made to fail. A save of three
            // statements including the commit runs four times: failures at 1, 2 and 3, then an
            // undisturbed run.
            if (!committed && ++statements == failing) {
                failed = sql;
                throw Error(ErrorCode::Database, "Zkušební chyba databáze.");
            }
            committed = committed || sql == u"commit";
        });
        try {
            // The watcher refers to variables of this pass, so it must go even when `save` throws.
            // It must also be gone before `dumpOf` runs its own queries.
            const auto stopWatching = qScopeGuard([&] { database.watchStatements({}); });
            save();
        } catch (const Error&) {
            // No failure was planted yet, so this error is the save's own and goes on to the test.
            if (failed.isEmpty())
                throw;
        }
        // `failed` decides here, not the catch, because `save` may have handled the error itself.
        if (failed.isEmpty())
            return;
        ASSERT_EQ(dumpOf(database).toStdString(), before) << "after a failure of " << failed.toStdString();
        if (afterFailure)
            afterFailure();
    }
}

} // namespace kovanta
