/*
 * Puts the locks of the database and the prompts behind calls that tell the user themselves what
 * went wrong. `flock` and `rlock` answer a busy table or row with a notice and an empty result,
 * which the caller must test. `save` builds on `flock`.
 */
#include "app/core/tq_proc.h"

#include "app/core/context.h"
#include "app/core/log/program_log.h"
#include "app/core/version.h"
#include "platform/error.h"

namespace kovanta {
namespace {

constexpr char tryLater[] = "Pravděpodobně s ním pracuje jiný uživatel. Zkuste za chvíli.";

} // namespace

bool TqProc::jistota(const QString& question, bool yesByDefault)
{
    const Answer preset = yesByDefault ? Answer::Yes : Answer::No;
    return m_context.prompts.confirm(QString(question).replace(u'#', u'\n'), preset, programName);
}

void TqProc::oznam(const QString& text)
{
    constexpr int secondLineWidth = 60;
    // Only the first "#" splits the text. The second line is cut to 60 characters, and further "#"
    // signs stay in it.
    m_context.prompts.notice(text.section(u'#', 0, 0).trimmed(), text.section(u'#', 1).left(secondLineWidth).trimmed());
}

void TqProc::chyba(const std::exception& error)
{
    // Throws on the exception being handled, so this must be called from inside a `catch` block;
    // outside one it would end the program.
    if (!errorHandler)
        throw;
    errorHandler(error);
}

bool TqProc::save(const QStringList& tables, const std::function<QString()>& write, Tell tell)
{
    QString refusal;
    if (auto transaction = flock(tables)) {
        refusal = write();
        if (refusal.isEmpty()) {
            transaction.commit();
            return true;
        }
    }
    // Stands outside the `if` so that the transaction is gone before a box opens. The refusal is
    // empty when the lock failed, as `flock` has already given its notice.
    if (!refusal.isEmpty())
        (m_context.prompts.*tell)(refusal, "Upozornění ...");
    return false;
}

Transaction TqProc::flock(const QStringList& tables)
{
    try {
        return m_context.db.begin(tables);
    } catch (const Error& error) {
        // Only a lock timeout becomes a notice; other errors go on to the caller.
        if (error.code() != ErrorCode::LockTimeout)
            throw;
    }
    oznam("TQ.FLOCK: Soubor " + tables.value(0).toUpper() + " se nepodařilo uzamknout.#" + tryLater);
    return {};
}

AdvisoryLock TqProc::rlock(const Table& table, Id key)
{
    AdvisoryLock lock = m_context.db.rlock(table, key);
    if (!lock)
        oznam("Nemohl jsem uzamknout záznam v souboru " + table.name.toUpper() + ".#" + tryLater);
    return lock;
}

void TqProc::chyba(int code, const QString& text)
{
    ProgramLog(m_context).write({code, text});
}

} // namespace kovanta
