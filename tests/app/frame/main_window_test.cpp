/*
 * Tests the main window of a started program: toolbar, window list, rights on commands, error
 * handling, menu letters and help. The constructor installs a database with one user; startWork
 * then logs in, passes the start dialog and returns a Driver for the main window. The registered
 * forms are plain windows captioned "Okno" and their key, so what is checked is the frame around
 * them and not their content.
 */
#include "app/frame/program_fixture.h"

#include "app/core/print/print_run.h"

#include "platform/error.h"
#include "platform/files/files.h"
#include "ui/base/access_keys.h"

#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTextBrowser>

namespace kovanta {
namespace {

class MainWindowTest : public ProgramTest
{
protected:
    // The database and its user must be there before startWork, which logs in with them.
    MainWindowTest() { install(); }

    Workspace& workspace() { return program->window().workspace(); }
    QString activeWindow() { return workspace().active_form() ? workspace().active_form()->objectName() : ""; }

    /// Throws from an event handler of its own, in the middle of a save.
    void failInEvent()
    {
        QObject receiver;
        QTimer::singleShot(0, &receiver, [this] {
            auto transaction = context->tq.flock({"staty"});
            context->db.insert(StatyRow());
            // The line break is on purpose: the log joins the two lines with a space, while the
            // message on the screen keeps them apart.
            throw Error(ErrorCode::File, "Dva\nřádky");
        });
        QCoreApplication::processEvents();
    }
};

TEST_F(MainWindowTest, TheToolbarWorksOnTheWindowThatIsMeant)
{
    const Driver main = startWork();
    EXPECT_FALSE(main.isEnabled("cmdCloseActive"));
    main.click("cmdCommand1");
    main.click("cmdCommand2");
    main.click("cmdCommand3");
    main.choose("combo1", "Okno FMZAK");
    EXPECT_EQ(activeWindow(), "fmzak");
    // Goes back to the window that was active before: FMFAKTURY was opened last, just before FMZAK
    // was chosen from the list.
    main.click("cmdPreForm");
    EXPECT_EQ(main.text("combo1"), "Okno FMFAKTURY");
    main.choose("combo1", "Okno FMZAK");
    main.click("CmdMinAll");
    // The window that the list names is the one that Qt highlights, so closing takes that one.
    EXPECT_EQ(main.text("combo1"), "Okno FMZAK");
    EXPECT_EQ(static_cast<QWidget*>(workspace().activeSubWindow()), workspace().active_form()->parentWidget());
    EXPECT_TRUE(workspace().activeSubWindow()->isMinimized());
    // Choosing a minimised window from the list restores it, while the others stay as they are.
    main.choose("combo1", "Okno FMOBJ");
    EXPECT_FALSE(workspace().active_form()->parentWidget()->isMinimized());
    // Closes FMOBJ, the window chosen last; the remaining entries keep the order in which they
    // were opened.
    main.click("cmdCloseActive");
    EXPECT_EQ(main.entries("combo1"), (QStringList{"Okno FMZAK", "Okno FMFAKTURY"}));
    // With two windows still open, the main window refuses to close.
    EXPECT_FALSE(program->window().close());
}

TEST_F(MainWindowTest, EachForbiddenRightSwitchesOffItsOwnCommand)
{
    const Driver main = startWork();
    QMenu* settings = program->window().menuBar()->actions()[1]->menu();
    const auto switchedOff = [&] {
        program->window().enableCommands();
        // The menu is not really opened here, so its signal is sent by hand to bring its commands
        // up to date.
        emit settings->aboutToShow();
        QStringList off;
        // Commands without a text, such as separators, are left out. Names are joined with a bar,
        // so a right that switched off two commands would not equal the single name expected.
        for (const QAction* command : settings->actions() + program->window().tool().actions())
            if (!command->isEnabled() && !command->text().isEmpty())
                off.append(command->text().remove(u'&').trimmed());
        return off.join(u'|');
    };
    const std::pair<int, QString> guarded[] = {{1, "Nastavení programu"},
                                               {2, "Číselné řady"},
                                               {3, "Dispečeři"},
                                               {4, "Státy"},
                                               {5, "PSČ a města"},
                                               {6, "Označení zákazníků"},
                                               {7, "Typy vozidel"},
                                               {8, "Informace k nakládce a vykládce"},
                                               {9, "Výbava"},
                                               {10, "Řidiči"},
                                               {20, "Zákazníci"},
                                               {40, "Archiv vydaných faktur"},
                                               {50, "Archiv přijatých faktur"},
                                               {30, "Objednávky"}};
    for (const auto& [slot, command] : guarded) {
        // Starting each round from unrestricted rights leaves exactly one right forbidden.
        context->osecurity = Security::unrestricted();
        context->osecurity.set(Right(slot), false);
        EXPECT_EQ(switchedOff(), command);
    }
    // The last round forbade Orders; the button for customers must still work under those rights.
    main.click("cmdCommand1");
    EXPECT_EQ(activeWindow(), "fmzak");
}

TEST_F(MainWindowTest, TheListButtonsHaveNoKeysOfTheirOwnAndThePrintDialogSwitchesTheToolbarOff)
{
    const Driver main = startWork();
    QStringList tips;
    // Pressed with no window open: had one of these keys belonged to a list button, a window would
    // now be active.
    for (const char* key : {"F5", "F6", "F7", "F8"})
        main.press(key);
    EXPECT_EQ(activeWindow(), "");
    for (const QAction* command : program->window().tool().actions())
        if (!command->statusTip().isEmpty())
            tips.append(command->statusTip());
    EXPECT_EQ(tips, (QStringList{"Seznam zákazníků.", "Seznam objednávek.", "Archiv vydaných faktur.",
                                 "Archiv přijatých faktur."}));

    // Both earlier states are tried, because the dialog must put back the one it found and not
    // simply switch the toolbar on.
    for (const bool enabledBefore : {true, false}) {
        program->window().tool().setEnabled(enabledBefore);
        // Stays empty if the print dialog never runs, and an empty optional does not equal false,
        // so the check also proves that the dialog was reached.
        std::optional<bool> enabledWhileOpen;
        printing.inPrintDialog = [&](PrintRun&) { enabledWhileOpen = program->window().tool().isEnabled(); };
        context->tq.tiskw({"REPORTS\\RSTATY"});
        EXPECT_EQ(enabledWhileOpen, false);
        EXPECT_EQ(program->window().tool().isEnabled(), enabledBefore);
    }
}

TEST_F(MainWindowTest, AnErrorInAnEventIsLoggedShownAndRolledBack)
{
    const Driver main = startWork();
    // Opens the order list, so that the log has an active form to name.
    main.click("cmdCommand2");
    modals.onDialog("fm_chyba", [](const Driver& dialog) {
        EXPECT_EQ(dialog.text("cislo"), "Číslo chyby: 10");
        EXPECT_EQ(dialog.focused(), "POKRAČOVAT");
        dialog.screenshot("fm_chyba");
        // Esc counts as the focused button, "POKRAČOVAT", and the log records that the program
        // went on.
        dialog.press("Esc");
    });
    failInEvent();
    // The row inserted just before the throw is gone.
    EXPECT_EQ(context->db.count<StatyRow>(), 0);
    // The source line is matched as any number, so edits to this file do not break the test; the
    // closing $ requires the entry to be the last in the log.
    EXPECT_THAT(programLog().toStdString(),
                testing::ContainsRegex("Chyba:   10 - Dva řádky PROGRAM: main_window_test.cpp/[0-9]+/\r\n"
                                       "Datasession = 1: Formuláře: fmobj - aktivní, \r\n"
                                       "05.03.2024-09:30:00 POKRAČOVÁNÍ V PROGRAMU$"));

    QString logAtTheEnd;
    // Takes the place of the real end of the program and keeps the log as it stands at that
    // moment, when the closing line must already be written.
    program->errors().endProgram = [&] { logAtTheEnd = programLog(); };
    modals.onDialog("fm_chyba", [](const Driver& dialog) { dialog.click("PŘERUŠIT"); });
    failInEvent();
    EXPECT_TRUE(logAtTheEnd.endsWith("PROGRAM UKONČEN"));
}

TEST_F(MainWindowTest, InDevelopmentErrorsAreOnlyShownAndTheLogIsNotCopied)
{
    // The presence of this file marks a development folder; it is written first, because startWork
    // creates and starts the program.
    writeFile(folder.filePath("KOVANTA.PJX"), "");
    EXPECT_TRUE(startWork().isShown("Cmdrunbutton4"));
    failInEvent();
    // Shutting down is the point at which a copied log would appear in the HELP folder.
    program->shutDown();
    EXPECT_EQ(prompts.takeSaid(), "Dva\nřádky");
    EXPECT_FALSE(programLog().contains("Dva"));
    EXPECT_FALSE(QFile::exists(folder.filePath("HELP")));
}

TEST_F(MainWindowTest, MenuLettersAreTheCommandsOwnAndThePadsKeepTheirsFromTheButtons)
{
    startWork();
    QString pads;
    QStringList menus;
    for (const QAction* pad : program->window().menuBar()->actions()) {
        // Collects the letters in menu order: one string for the pads, and one string for the
        // commands of each pad.
        pads += accessKeyOf(pad->text());
        QString bars;
        for (const QAction* bar : pad->menu()->actions())
            if (const QChar letter = accessKeyOf(bar->text()); !letter.isNull())
                bars += letter;
        menus << bars;
    }
    EXPECT_EQ(pads, "KNSN") << "the settings and the help both have Alt+N";
    // The constant is kept apart from the menu texts, so this comparison notices when a changed
    // pad no longer agrees with it.
    EXPECT_EQ(pads, menuAccessKeys);
    // The settings menu gives s, t and i to two commands each, as the office has always had them; within every other
    // menu a letter chooses one command.
    EXPECT_EQ(menus[1], "NSDSPOTTIVI");
    for (qsizetype menu = 0; menu < menus.size(); ++menu) {
        if (menu == 1)
            continue;
        for (const QChar letter : menus[menu])
            EXPECT_EQ(menus[menu].count(letter), 1) << "menu " << menu << " letter " << QString(letter).toStdString();
    }
}

TEST_F(MainWindowTest, HelpOpensAtTheActiveDialogElseAtItsStart)
{
    // Opens the help with F1 from the given window, reads the name of the page shown and closes
    // the help again, so that the next call finds its own.
    const auto helpPage = [](const Driver& window) {
        window.press("F1");
        QWidget& help = *window.window().findChild<QWidget*>("help");
        Driver(&help).screenshot("help");
        const QString page = help.findChild<QTextBrowser*>()->source().fileName();
        help.close();
        return page;
    };
    EXPECT_EQ(helpPage(startWork()), "index.md");
    modals.onDialog("fm_login", [&](const Driver& login) {
        EXPECT_EQ(helpPage(login), "fm_login.md");
        // Leaving the login dialog ends the start, which is why startUp is expected to fail below.
        login.click("konec");
    });
    EXPECT_FALSE(startUp());
}

} // namespace
} // namespace kovanta
