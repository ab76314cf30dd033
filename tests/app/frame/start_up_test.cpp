/*
 * Starts the whole program against a temporary working folder and drives its dialogs by
 * keystrokes, from creating the first user through the path dialog and login to the start dialog.
 * The dialogs run inside startUp, so each test has to queue its prompt answers and dialog handlers
 * before that call and check the outcome after it. Where a test starts the program twice, the
 * database, saved settings and log in the folder carry over from one start to the next, while a
 * handler is registered anew for each dialog expected.
 */
#include "app/frame/program_fixture.h"

#include "app/core/users/password.h"
#include "app/core/users/users.h"
#include "app/frame/start/fm_login.h"
#include "platform/files/files.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>

namespace kovanta {
namespace {

using StartUp = ProgramTest;

TEST_F(StartUp, LeadsFromAnEmptyFolderToWorkAndDoesSoAgain)
{
    prompts.answers = {Answer::Yes};
    modals.onDialog("first_user", [](const Driver& dialog) {
        dialog.screenshot("first_user");
        dialog.type("Šárka\ntajne\ntajne\n\n");
    });
    // The name is typed in lower case on purpose: login ignores case, the window title shows the
    // stored spelling, and the log further down keeps what was typed.
    expectLogin("šárka\ntajne\n\n");
    expectStartDialog();
    ASSERT_TRUE(startUp());
    EXPECT_EQ(program->window().windowTitle(), "Kovanta - přihlášený uživatel: Šárka");
    EXPECT_TRUE(context->uz_admin && context->osecurity.allows(Right::EditClosedDocuments));
    EXPECT_EQ(context->osecurity.dispatcher, 0);
    program->shutDown();

    modals.onDialog("fm_login", [](const Driver& login) {
        // The number of the user from the first session is already filled in, yet START stays
        // disabled as long as no password has been entered.
        EXPECT_EQ(login.text("ucislo"), "1");
        EXPECT_FALSE(login.isEnabled("START"));
        login.screenshot("fm_login");
        expectDialogLook(login);
        // Read as day.month.year, so this becomes 1 March, not 3 January.
        login.fill("uz_datum", "1.3.2024");
        // The name box also takes a user's number, here 1 for Šárka.
        login.type("1\ntajne\n\n");
    });
    expectStartDialog();
    ASSERT_TRUE(startUp());
    EXPECT_EQ(context->uz_datum, QDate(2024, 3, 1));
    program->shutDown();

    // %1 takes the action and %2 the name. All four entries carry 5 March although the second
    // session worked with 1 March, so the log does not follow the working date chosen at login.
    const QString entry = "\r\n05.03.2024-09:30:00 Chyba:    0 - %1 uživatele 1 %2 PROGRAM: Hlášení nepředáno";
    EXPECT_EQ(programLog(), entry.arg("Přihlášení", "šárka") + entry.arg("Odhlášení", "šárka")
                                + entry.arg("Přihlášení", "Šárka") + entry.arg("Odhlášení", "Šárka"));
    // Two sessions leave one copy of the log in HELP, and it has to match the log as it stands
    // after the last logout.
    const QFileInfoList copies = QDir(folder.filePath("HELP")).entryInfoList({"*.!!!"});
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(readFile(copies[0].filePath()), readFile(folder.filePath("chyby.!!!")));
    EXPECT_THAT(QDir(folder.path()).entryList(), testing::IsSupersetOf({"PRAC", "EXPORTY", "REPORTY"}));
}

TEST_F(StartUp, CreatesNothingWithoutConsent)
{
    prompts.answers = {Answer::No};
    EXPECT_FALSE(startUp());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(StartUp, EndsAfterFourFailedAttempts)
{
    install();
    // The four attempts are the unknown name, the empty password, "spatne" and the last entry.
    // Adding or removing an entry here shifts the point at which the dialog gives up.
    modals.onDialog("fm_login", [](const Driver& login) {
        login.type("Nikdo\n");
        EXPECT_EQ(login.text("refusal"), "Neznámý uživatel");
        EXPECT_EQ(login.focused(), "ujmeno");
        login.fill("ujmeno", "Jana");
        login.type("\n");
        EXPECT_EQ(login.focused(), "ujmeno") << "an empty password leads back to the name";
        login.type("\nspatne\n");
        EXPECT_EQ(login.focused(), "heslo");
        EXPECT_EQ(login.text("heslo"), "");
        // A Czech letter, a blank and Shift+Tab are ignored.
        login.type("ž x");
        login.press("Shift+Tab");
        EXPECT_EQ(login.focused(), "heslo");
        EXPECT_EQ(login.text("heslo"), "x");
        // The box still holds the x from before, so this entry does not match the password and
        // uses up the last attempt.
        login.type("TAJNE\n");
    });
    EXPECT_FALSE(startUp());
    EXPECT_EQ(programLog(), "");
}

TEST_F(StartUp, ThePathDialogChecksEveryBoxItPassesAndShortensOnlyChangedOnes)
{
    // Because this folder exists, its box passes without a question, which leaves four folders to
    // ask about.
    makeFolder(folder.filePath("DATA"));
    modals.onDialog("fmcesty", [this](const Driver& dialog) {
        prompts.answers = std::deque(5, Answer::No); // and the database's
        dialog.focus("ccfuzi/cesta");
        // Leaving a box is what triggers its check, so the tabs walk the focus through the boxes
        // one after another.
        dialog.type("\t\t\t\t\t\t\t");
        EXPECT_EQ(prompts.notes, QStringList{"Soubor se na zadané cestě nenachází."});
        EXPECT_EQ(prompts.said, QStringList(4, "Požadovaný adresář neexistuje.\nMá se vytvořit ?"))
            << "the help, backup, export and report folders";
        // These two were passed without being edited and keep their trailing backslash.
        EXPECT_EQ(dialog.text("ccfcis/cesta"), "DATA\\");
        EXPECT_EQ(dialog.text("ccfexe/cesta"), "\\");
        // Closing without saving does not end the start. It goes on to the database question, and
        // the fifth No makes startUp return false.
        dialog.window().close();
    });
    EXPECT_FALSE(startUp("/I"));
}

TEST_F(StartUp, AWrongPasswordIsToldOnlyWhenTheDialogIsAskedToAndEnteringThePasswordClearsIt)
{
    install();
    modals.onDialog("fm_login", [](const Driver& login) {
        login.type("Jana\nspatne\n");
        EXPECT_EQ(login.focused(), "heslo");
        EXPECT_EQ(login.text("refusal"), "") << "start-up's dialog says nothing of a wrong password";
        login.type("tajne");
        EXPECT_EQ(login.find<QLineEdit>("heslo").displayText(), "*****");
        login.type("\t");
        // A correct password lets the focus move on to START. Going back empties the box, so the
        // password has to be typed again before login can finish.
        EXPECT_EQ(login.focused(), "START");
        login.press("Shift+Tab");
        EXPECT_EQ(login.focused(), "heslo");
        EXPECT_EQ(login.text("heslo"), "");
        login.type("tajne\n\n");
    });
    expectStartDialog();
    ASSERT_TRUE(startUp());
    program->shutDown();
    // Empties the list so that the count at the end covers the second dialog's questions alone.
    prompts.said.clear();

    const QString question = "Heslo nebylo zadáno, nebo je zadáno chybně. Opakovat zadání hesla?";
    modals.onDialog("fm_login", [&](const Driver& login) {
        login.type("Jana\n");
        // Five tries are one more than the four after which start-up's dialog gives up, which
        // shows that a repeat agreed to is not counted.
        prompts.answers = std::deque(5, Answer::Yes);
        for (int attempt = 0; attempt < 5; ++attempt) {
            login.type("spatne\n");
            EXPECT_EQ(login.focused(), "heslo");
            EXPECT_EQ(login.text("heslo"), "");
            EXPECT_EQ(login.text("refusal"), "Opakujte zadání hesla.");
        }
        EXPECT_TRUE(login.isOpen()) << "a try again uses no attempt";
        prompts.answers = {Answer::No};
        login.type("spatne\n");
    });
    EXPECT_FALSE(FmLogin(*context, true).exec());
    // Five questions answered Yes and the last one answered No.
    EXPECT_EQ(prompts.said, QStringList(6, question));
}

TEST_F(StartUp, OfTwoNamesakesTheNameLogsInTheFirstAndTheNumberItsOwn)
{
    install();
    for (const auto& [number, password] : {std::pair(3, "treti"), {8, "osmy"}})
        context->db.insert(UzivatelRow::table(),
                           {{"jm_cislo", number}, {"jm_uziv", "Jan"}, {"jm_hash", passwordDigest(password)}});
    // The saved number 8 is not the first Jan, so the dialog's opening value differs from what
    // typing the name finds.
    writeFile(folder.filePath("login.cfg"), R"({"uz_jmeno": "Jan", "uz_cislo": 8})");
    modals.onDialog("fm_login", [](const Driver& login) {
        EXPECT_EQ(login.text("ucislo"), "8");
        login.fill("ujmeno", "jan");
        // Typing the name looks the user up afresh and replaces the remembered 8 by 3, the lower
        // number. Only the password of number 3 then fits.
        EXPECT_EQ(login.text("ucislo"), "3");
        login.type("treti\n\n");
    });
    expectStartDialog();
    ASSERT_TRUE(startUp());
    EXPECT_EQ(context->uz_cislo, 3);
    program->shutDown();

    expectLogin("8\nosmy\n\n");
    expectStartDialog();
    ASSERT_TRUE(startUp());
    EXPECT_EQ(context->uz_cislo, 8);
}

TEST_F(StartUp, SavedFilesCannotGrantAnythingAndMayBeDamaged)
{
    install();
    // Both Petr's stored settings and login.cfg claim the administrator's number and rights. The
    // login has to take them from the user's own row instead, so number 2 without rights is
    // expected. Petr has no password digest, which is why empty entries log him in.
    context->db.insert(UzivatelRow::table(),
                       {{"jm_cislo", 2}, {"jm_uziv", "Petr"}, {"p_kovanta", R"({"uz_cislo": 1, "uz_admin": true})"}});
    writeFile(folder.filePath("login.cfg"), R"({"uz_jmeno": "Petr", "uz_cislo": 1, "uz_admin": true})");
    // Neither valid UTF-8 nor JSON, so reading the paths has to cope with a file it cannot parse.
    writeFile(folder.filePath("icesty.cfg"), "\xff{{");
    expectLogin("\n\n\n");
    modals.onDialog("fmhlavni", [](const Driver& gate) {
        EXPECT_FALSE(gate.isEnabled("Uživatelé a přístupová práva"));
        gate.press("Esc");
        ASSERT_TRUE(gate.isOpen());
        gate.click("SPUSTIT PROGRAM");
    });
    ASSERT_TRUE(startUp());
    EXPECT_EQ(context->uz_cislo, 2);
    EXPECT_FALSE(context->uz_admin || context->osecurity.allows(Right::Orders));
    EXPECT_THAT(prompts.said,
                testing::Contains("Nemáte zadáno přístupové heslo do aplikace. Zadejte ho v menu Správa."));
}

TEST_F(StartUp, GoesOnAfterEveryKindOfMaintenance)
{
    install();
    expectLogin();
    modals.onDialog("fmhlavni", [this](const Driver& gate) {
        gate.screenshot("fmhlavni");
        prompts.answers = std::deque(5, Answer::Yes);
        gate.click("Uložení dat do zálohy");
        // Added after the backup and before the restore, so the row must be gone at the end. With
        // the order changed, the final count would no longer show that the restore took effect.
        context->db.insert(StatyRow());
        gate.click("Obnovení dat ze zálohy");
        gate.click("Reindexace datových souborů");
        gate.click("Oprava struktur datových souborů");
        gate.click("SPUSTIT PROGRAM");
    });
    ASSERT_TRUE(startUp());
    EXPECT_THAT(prompts.said, testing::Contains("Oprava struktur byla provedena."));
    EXPECT_EQ(context->db.count<StatyRow>(), 0);
}

TEST_F(StartUp, ThePathDialogTakesEffectAtOnceAndAtEveryLaterStart)
{
    makeFolder(folder.filePath("Stara"));
    writeFile(folder.filePath("Stara/uzivatel.dbf"), "");
    prompts.answers = {Answer::Yes, Answer::No, Answer::No, Answer::No};
    modals.onDialog("fmcesty", [this](const Driver& dialog) {
        dialog.type("stara\t" + folder.filePath("Firma") + "\tNikde\t");
        dialog.screenshot("fmcesty");
        expectDialogLook(dialog);
        dialog.click("Uložit");
    });
    EXPECT_FALSE(startUp("/i"));
    // The question asked last already names the new folder, so the choice counts within the same
    // start.
    EXPECT_THAT(prompts.said.last().toStdString(), testing::HasSubstr("/Firma"));

    prompts.answers = {Answer::No};
    // Without the switch the path dialog stays closed, so the paths checked below can only come
    // from what the first start saved.
    EXPECT_FALSE(startUp());
    // "stara" was typed as a folder in lower case. It is stored with the spelling found on disk
    // and with the file name added. The full path of Firma is shortened relative to the working
    // folder, and Nikde, which was not created, stays as typed.
    EXPECT_EQ(context->paths.ccfuzi, "Stara/uzivatel.dbf");
    EXPECT_EQ(context->paths.ccfcis, "Firma/");
    EXPECT_EQ(context->paths.ccfhlp, "Nikde");
    EXPECT_EQ(context->paths.ccfexe, "\\");
}

TEST_F(StartUp, TheSwitchOpensThePathDialogFromItsFirstCharacterAndTheImportOnlyWhole)
{
    install();
    const struct
    {
        const char* argument;
        bool pathDialog;
        bool import;
    } cases[] = {
        {"/i", true, false},   {"/Import", true, true},    {"/IMPORT  ", true, true}, {"/IMPORTY", true, false},
        {" /I", false, false}, {" /IMPORT", false, false}, {"/X", false, false},      {"", false, false},
    };
    for (const auto& [argument, pathDialog, import] : cases) {
        if (pathDialog)
            modals.onDialog("fmcesty", [](const Driver& dialog) { dialog.window().close(); });
        expectLogin();
        expectStartDialog();
        ASSERT_TRUE(startUp(argument)) << argument;
        // Taking the messages also empties the list. Otherwise the message of "/IMPORT  " would
        // still be there when "/IMPORTY" is judged.
        EXPECT_EQ(prompts.takeSaid().contains("Import dat nebyl proveden."), import) << argument;
        program->shutDown();
    }
}

TEST_F(StartUp, AProgramFolderThatBeginsWithABackslashTakesTheIconFromTheWorkingFolder)
{
    install();
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(folder.filePath("kovanta.ico"), "ICO"));
    for (const char* programFolder : {"\\", "\\PROGRAMY\\"}) {
        writeFile(folder.filePath("icesty.cfg"), QJsonDocument(QJsonObject{{"ccfexe", programFolder}}).toJson());
        // The icon belongs to the application and outlives the program object, so without this
        // reset the second round could pass on the icon of the first.
        QApplication::setWindowIcon(QIcon());
        expectLogin();
        expectStartDialog();
        ASSERT_TRUE(startUp());
        EXPECT_FALSE(QApplication::windowIcon().pixmap(16).isNull()) << programFolder;
        program->shutDown();
    }
}

} // namespace
} // namespace kovanta
