/*
 * Builds and starts a whole program in the test's folder, with plain windows in place of the real
 * forms. install prepares the database and its first user; startWork registers the answers to the
 * login and start dialogs and then runs startUp, which makes a new context and program on each
 * call.
 */
#include "app/frame/program_fixture.h"

#include "app/core/users/users.h"
#include "platform/files/files.h"
#include "platform/text/code_page.h"

namespace kovanta {
namespace {

FormEntry plainWindow(const QString& key)
{
    // The key is captured by value because the functions outlive the loop that made the entry.
    return {key, [key](const std::any&) { return "Okno " + key; },
            [key](Workspace& workspace, const std::any&) {
                auto window = std::make_unique<ChildWindow>(workspace, key.toLower());
                window->setContent(window->button("OK", {}, [] {}));
                return window;
            }};
}

} // namespace

bool ProgramTest::startUp(const QString& startSwitch)
{
    // The program holds on to the context, so the old one must go before the context is replaced.
    program.reset();
    context.emplace(folder.path(), prompts, desktop, printing);
    std::vector<FormEntry> forms;
    for (const char* key : {"FMZAK", "FMOBJ", "FMFAKTURY", "FMPRIJFA", "FMDISP"})
        forms.push_back(plainWindow(key));
    return program.emplace(*context, forms, startSwitch).startUp();
}

void ProgramTest::install()
{
    // The order counts: soubory prepares the location, the database is opened there, and the user
    // is then written through it.
    soubory(context->databaseLocation());
    context->db.open(context->databaseLocation());
    Users(*context).createFirst("Jana", "tajne");
}

void ProgramTest::expectLogin(const QString& keys)
{
    modals.onDialog("fm_login", [keys](const Driver& login) { login.type(keys); });
}

void ProgramTest::expectStartDialog()
{
    modals.onDialog("fmhlavni", [](const Driver& gate) { gate.click("SPUSTIT PROGRAM"); });
}

Driver ProgramTest::startWork()
{
    // Both dialogs appear while startUp is running, so their answers must be registered
    // beforehand.
    expectLogin();
    expectStartDialog();
    EXPECT_TRUE(startUp());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&program->window()));
    // Drops the messages of the start, so that a test sees only its own.
    prompts.takeSaid();
    return Driver(&program->window());
}

QString ProgramTest::programLog() const
{
    // A log that does not exist yet reads as empty text.
    return decode(tryReadFile(folder.filePath("chyby.!!!")).value_or(""), CodePage::Windows1250);
}

} // namespace kovanta
