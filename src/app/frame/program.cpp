/*
 * Takes one run from the command line's switch to the log-out. startUp() prepares the paths and
 * the main window, opens the database and logs a user in, and only then shows the start dialog and
 * begins the work; without a log-in it returns false and main() ends the program. Many steps run
 * inside ErrorHandler::guard(), each handled apart from the next. The user number in the context,
 * read only after the log-in, serves the greeting, the rights and both log entries.
 */
#include "app/frame/program.h"

#include "app/core/maintenance/maintenance.h"
#include "app/core/users/password.h"
#include "app/core/users/users.h"
#include "app/frame/start/first_user_dialog.h"
#include "app/frame/start/fm_login.h"
#include "app/frame/start/fmcesty.h"
#include "app/frame/start/fmhlavni.h"
#include "platform/error.h"
#include "platform/files/files.h"
#include "services/import/import.h"
#include "services/startup/daily_checks.h"

namespace kovanta {
namespace {

/// Nothing, after a notice, when the users cannot be read.
std::optional<qint64> countUsers(Context& context)
{
    // No value and zero mean different things to logIn(): zero users leads to FirstUserDialog, an
    // unreadable table ends the start-up.
    try {
        return context.db.count<UzivatelRow>();
    } catch (const Error& error) {
        ProgramLog(context).write(errorEntry(error));
        context.tq.oznam("Pravděpodobně nejste správně připojeni na síť (1)#Soubor: UZIVATEL");
        return std::nullopt;
    }
}

/// Blanks after the switch do not count; blanks before it make it another argument.
QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

// The switch is put in capitals once here, so "/import" works like "/IMPORT". A KOVANTA.PJX file
// found through the paths turns on development mode, which adds the debugging buttons and leaves
// out both starting the log and copying it at the end.
Program::Program(Context& context, std::vector<FormEntry> forms, const QString& startSwitch)
    : m_context(context), m_startSwitch(startSwitch.toUpper()),
      m_inDevelopment(QFile::exists(context.paths.resolve("KOVANTA.PJX"))), m_window(context, std::move(forms)),
      m_errors(m_window.workspace())
{
}

bool Program::startUp()
{
    // Stays false if prepare() or openDatabase() throws, so a failed start is treated like a
    // missing log-in.
    bool loggedIn = false;
    m_errors.guard([&] {
        prepare();
        loggedIn = openDatabase(m_context) && logIn();
    });
    if (!loggedIn)
        return false;
    m_errors.guard([this] { welcomeUser(); });
    FmHlavni(m_context).exec();
    beginWork();
    return true;
}

void Program::prepare()
{
    Paths& paths = m_context.paths;
    paths.restore();
    // "\" in front stands for the working folder, whatever follows it.
    const QString ownIcon = paths.in(paths.ccfexe.startsWith(u'\\') ? "." : paths.ccfexe, "kovanta.ico");
    if (QFile::exists(ownIcon))
        QApplication::setWindowIcon(QIcon(ownIcon));
    if (m_inDevelopment)
        m_window.tool().addDevelopmentButtons();
    m_window.showMaximized();
    // A prefix test, so that "/IMPORT" gets the dialog as well; beginWork() compares the whole
    // switch.
    if (m_startSwitch.startsWith("/I"))
        FmCesty(m_context).exec();
}

bool Program::logIn()
{
    if (!m_inDevelopment)
        m_errors.startLogging();
    const auto users = countUsers(m_context);
    if (!users || (users == 0 && !FirstUserDialog(m_context).exec()))
        return false;
    return FmLogin(m_context).exec();
}

void Program::welcomeUser()
{
    const UzivatelRow user = Users(m_context).numbered(m_context.uz_cislo).value();
    if (!hasPassword(user))
        m_context.prompts.inform("Nemáte zadáno přístupové heslo do aplikace. Zadejte ho v menu Správa.",
                                 "Upozornění ... ");
    logUser("Přihlášení uživatele ");
    m_window.setWindowTitle(m_window.windowTitle() + " - přihlášený uživatel: " + user.jm_uziv.trimmed());
    // The number goes in before the restore, which is given no user of its own.
    m_context.osecurity.user_id = m_context.uz_cislo;
    m_context.osecurity.restore_from_memo(m_context.db, m_context.prompts);
}

/// Each step stands alone: one that fails keeps neither the others nor the user from working.
void Program::beginWork()
{
    const Paths& paths = m_context.paths;
    for (const QString& folder : {paths.scratch(), paths.resolve("EXPORTY"), paths.resolve(paths.ccfrep)})
        m_errors.guard([&] { makeFolder(folder); });
    m_window.enableCommands();
    m_window.activateWindow();
    if (withoutTrailingBlanks(m_startSwitch) == "/IMPORT")
        m_errors.guard([this] { Import(m_context).Import_Dat(); });
    m_errors.guard([this] { runDailyChecks(m_context); });
}

void Program::shutDown()
{
    logUser("Odhlášení uživatele ");
    if (!m_inDevelopment)
        m_errors.guard([this] { ProgramLog(m_context).fileCopy(); });
    m_window.hide();
}

void Program::logUser(const QString& event)
{
    // The events end in a blank because the number follows at once: user 7 gives "Přihlášení
    // uživatele 7", a blank and the name.
    m_context.tq.chyba(0, event + QString::number(m_context.uz_cislo) + u' ' + m_context.uz_jmeno);
}

} // namespace kovanta
