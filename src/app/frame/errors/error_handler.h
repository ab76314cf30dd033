#pragma once

#include "app/core/log/program_log.h"

#include <functional>

namespace kovanta {

class Workspace;

/// Where every run-time error ends: the program log, then the error dialog.
class ErrorHandler
{
public:
    explicit ErrorHandler(Workspace& workspace);
    ~ErrorHandler();

    /// Until this is called an error is only shown, as it is all the time in development.
    void startLogging() { m_logging = true; }
    void chyba(const LogEntry& error);
    /// Runs one command; an error ends only that. False after an error.
    bool guard(const std::function<void()>& command);

    /// What "PŘERUŠIT" does.
    std::function<void()> endProgram = [] { std::_Exit(EXIT_FAILURE); };

private:
    Workspace& m_workspace;
    bool m_logging = false;
    bool m_asking = false;
};

/// One line for each open window; each has a data session of its own.
QStringList chyba_detail(const Workspace& workspace);

} // namespace kovanta
