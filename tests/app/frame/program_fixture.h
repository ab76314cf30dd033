#pragma once

#include "app/frame/program.h"
#include "driver/window_test.h"

namespace kovanta {

/// A workstation on which the whole program is started, over an empty working folder.
class ProgramTest : public testing::Test
{
protected:
    /// Every list of the toolbar and "FMDISP" open a plain window whose object name is the key in lower case.
    bool startUp(const QString& startSwitch = {});
    /// Creates the database with its first user, Jana with the password "tajne".
    void install();
    void expectLogin(const QString& keys = "Jana\ntajne\n\n");
    void expectStartDialog();
    /// Logs Jana in and passes the start dialog.
    Driver startWork();
    QString programLog() const;

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    ScriptedDesktop desktop;
    ScriptedPrinting printing;
    std::optional<Context> context{std::in_place, folder.path(), prompts, desktop, printing};
    Modals modals;
    std::optional<Program> program;
};

} // namespace kovanta
