#pragma once

#include "app/frame/errors/error_handler.h"
#include "app/frame/window/main_window.h"

namespace kovanta {

/// One run of the program, from its start-up to its shut-down.
class Program
{
public:
    /// `startSwitch` is the command line's one argument: "/I" for the path dialog, "/IMPORT" for the import too.
    Program(Context& context, std::vector<FormEntry> forms, const QString& startSwitch = {});

    /// Everything before the event loop. False when nobody has logged in.
    bool startUp();
    void shutDown();

    MainWindow& window() { return m_window; }
    ErrorHandler& errors() { return m_errors; }

private:
    void prepare();
    bool logIn();
    void welcomeUser();
    void beginWork();
    void logUser(const QString& event);

    Context& m_context;
    QString m_startSwitch;
    bool m_inDevelopment;
    MainWindow m_window;
    ErrorHandler m_errors;
};

} // namespace kovanta
