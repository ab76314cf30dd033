#pragma once

#include "app/core/prompts.h"
#include "data/database.h"

namespace kovanta {

struct Context;
struct PrintJob;

/// The service object `tq`: notices, questions and locks. It tells the user itself what went wrong.
class TqProc
{
public:
    using Tell = void (Prompts::*)(const QString& text, const QString& title);

    explicit TqProc(Context& context) : m_context(context) {}

    /// A yes/no question; "#" starts a new line.
    bool jistota(const QString& question, bool yesByDefault = false);
    /// A notice; "#" starts its second line.
    void oznam(const QString& text);
    /// Starts the transaction of a save over these tables. False, after a notice, when another user holds them.
    Transaction flock(const QStringList& tables);
    /// A save with guards: runs `write` under `flock` and commits, unless it returns the reason for a refusal. The user
    /// is told that by `tell` once everything has been rolled back. True when it was committed.
    bool save(const QStringList& tables, const std::function<QString()>& write, Tell tell = &Prompts::warn);
    /// Locks one row until the result is dropped. Null, after a notice, when another user holds it.
    [[nodiscard]] AdvisoryLock rlock(const Table& table, Id key);
    /// Prints, previews, exports or mails a report. False, after telling the user, when that failed.
    bool tiskw(const PrintJob& job);
    /// An entry in the program log, without a dialog: code 0 for a plain one. Errors that are thrown get there anyway.
    void chyba(int code, const QString& text);
    /// Hands an error that is being caught to `errorHandler`. Without a handler, as in most tests, it is thrown on.
    void chyba(const std::exception& error);
    std::function<void(const std::exception&)> errorHandler;

private:
    Context& m_context;
};

} // namespace kovanta
