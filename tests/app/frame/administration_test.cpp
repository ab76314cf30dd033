/*
 * Drives the administration dialogs through a Driver that clicks, types and reads their widgets. A
 * dialog runs until it is closed, so a test first registers with modals.onDialog the steps to take
 * inside it and then opens it; for a dialog within a dialog, the inner steps are registered before
 * the click that opens it. Results are checked in the widgets, in the messages and notes gathered
 * by prompts, in the printed text and in the database.
 */
#include "app/core/log/program_log.h"
#include "app/core/users/password.h"
#include "app/core/users/users.h"
#include "app/frame/admin/fm_uziv.h"
#include "app/frame/admin/fm_zheslo.h"
#include "app/frame/help/fminfo.h"
#include "app/frame/help/fmzmeny.h"
#include "driver/window_test.h"
#include "platform/files/files.h"
#include "support/sample_data.h"
#include "ui/log/fmchyby.h"

#include <QTreeWidget>

namespace kovanta {
namespace {

class Administration : public WindowTest
{
protected:
    Administration()
    {
        users.createFirst("Jana", "tajne");
        // Ties the rights in use to user 1, the row just made. Tests in which an administrator
        // edits the own rights depend on this number.
        context.osecurity.user_id = 1;
    }

    // Runs the steps inside the users list and then closes it with "konec". Whatever follows a
    // call therefore sees the state after closing, which matters because the signed-in user's
    // saved rights take effect only then.
    void inUsersList(const std::function<void(const Driver&)>& steps)
    {
        modals.onDialog("fm_uziv", [steps](const Driver& list) {
            steps(list);
            list.click("konec");
        });
        uzivatele(context);
    }

    Users users{context};
};

TEST_F(Administration, UsersAreAddedNamedAndFlaggedInTheList)
{
    inUsersList([this](const Driver& list) {
        // The answers are queued before the clicks, because a question is answered while the click
        // that raised it is still running.
        prompts.answers = {Answer::Yes, Answer::Yes};
        list.click("vlož");
        // User 1 exists, so 2 is proposed; the typed 12345 replaces it.
        EXPECT_EQ(list.text("cislo"), "2");
        list.type("12345\n\nPetr\n");
        EXPECT_FALSE(list.isEnabled("OK"));
        list.clickCell("Tq_grid1", 1, "jm_zrusen");
        // User 1 is the only administrator, so this click is refused and the first row keeps
        // "Ano".
        list.clickCell("Tq_grid1", 0, "admin");
        EXPECT_EQ(list.column("Tq_grid1", "admin"), (QStringList{"Ano", "Ne"})) << "the last administrator stays";
        // Del works on the current cell. In the admin column it leaves the password alone; after
        // the click into "heslo" the same key removes it.
        list.press("Del");
        EXPECT_TRUE(hasPassword(*users.numbered(1)));
        list.clickCell("Tq_grid1", 0, "heslo");
        list.press("Del");
        list.screenshot("fm_uziv");
    });
    EXPECT_FALSE(hasPassword(*users.numbered(1)));
    EXPECT_EQ(users.numbered(12345).value().jm_uziv, "Petr");
    EXPECT_TRUE(users.numbered(12345).value().jm_zrusen);
}

TEST_F(Administration, RightsAreEditedOnACopyAndCountOnlyWhenSaved)
{
    // The dispatcher has to be in the table before the editor opens, as the editor offers it by
    // its description.
    const Id dispatcher = db.insert(DispRow::table(), {{"cislo", 1}, {"popis", "Novák"}});
    users.add(2);
    // Opens the rights editor for one row, runs the steps and leaves by the button named in
    // ending. The handler may capture by reference because the click on "nastav" returns only
    // after the editor has closed.
    const auto edit = [&](const Driver& list, int row, const QString& ending,
                          std::function<void(const Driver&)> steps) {
        modals.onDialog("frmprava", [&](const Driver& editor) {
            steps(editor);
            // Checked before the editor is left: even with Orders just set to forbidden in the
            // editor, the rights in use still allow it.
            EXPECT_TRUE(context.osecurity.allows(Right::Orders));
            editor.click(ending);
        });
        list.clickCell("Tq_grid1", row, "jm_cislo");
        list.click("nastav");
    };
    inUsersList([&](const Driver& list) {
        // This edit of user 1 is thrown away, so the forbidden Orders must show up neither in
        // later edits nor in the rights in use.
        edit(list, 0, "Konec bez uložení", [](const Driver& editor) {
            editor.screenshot("frmprava");
            editor.choose("pravo30", "Zakázáno");
        });
        edit(list, 1, "Uložit přístupová práva", [](const Driver& editor) { editor.choose("pravo42", "Povoleno"); });
        // The second edit of user 1 is saved; its dispatcher and mail reach the context once the
        // list has closed.
        edit(list, 0, "Uložit přístupová práva", [](const Driver& editor) {
            editor.choose("dispecer", "Novák");
            editor.focus("mail");
            editor.type("jana@example.cz");
            editor.screenshot("frmprava_ostatni");
        });
    });
    EXPECT_TRUE(context.osecurity.allows(Right::Orders));
    EXPECT_EQ(context.osecurity.dispatcher, dispatcher);
    EXPECT_EQ(context.osecurity.mail, "jana@example.cz");

    // User 2 was given one right, so EditInvoice is allowed while Invoices stays forbidden. A
    // dispatcher of 0 shows that the choice made for user 1 did not leak into this row.
    const Security second = Security::fromMemo(users.numbered(2)->kovanta).value();
    EXPECT_TRUE(second.allows(Right::EditInvoice));
    EXPECT_FALSE(second.allows(Right::Invoices));
    EXPECT_EQ(second.dispatcher, 0) << "what the list showed";
}

TEST_F(Administration, AnAdministratorsOwnRightsTakeEffectWhenTheUsersListCloses)
{
    SampleData sample(db);
    const DispRow other = addDispatcher(db, "Petr Druhý");
    sample.addOrder();
    // One order belongs to the sample and one to the second dispatcher, so the count tells whether
    // the list is narrowed: 2 without a limit, 1 with it.
    addOrder(db, sample.firm, sample.customer.id, sample.carrier.id, {{"id_disp", other.id}});
    // pov_disp of the second dispatcher holds nothing but that dispatcher's own number, which
    // keeps the other order out of sight.
    db.update<DispRow>(other.id, {{"pov_disp", QString::number(other.cislo)}});
    context.osecurity = Security::unrestricted();
    // Replacing the whole Security object also replaced the user number set by the fixture, so it
    // is set again.
    context.osecurity.user_id = 1;
    const Driver orders = workspace.open("FMOBJ");
    // Refreshes the order list and fills in the year anew, so each call counts under the rights in
    // force at that moment.
    const auto listed = [&] {
        orders.press("Ctrl+R");
        orders.fill("tq_tbox1", "2024");
        return orders.text("StatusBar1");
    };
    ASSERT_EQ(listed(), "Počet objednávek: 2");

    inUsersList([&](const Driver& list) {
        modals.onDialog("frmprava", [](const Driver& editor) {
            editor.choose("dispecer", "Petr Druhý");
            // Orders is allowed explicitly, so the later drop in the count comes from the
            // dispatcher and not from a forbidden list.
            editor.choose("pravo30", "Povoleno");
            editor.click("Uložit přístupová práva");
        });
        list.clickCell("Tq_grid1", 0, "jm_cislo");
        list.click("nastav");
        EXPECT_EQ(listed(), "Počet objednávek: 2") << "saved, but the list is still open";
    });
    EXPECT_EQ(context.osecurity.dispatcher, other.id);
    EXPECT_EQ(listed(), "Počet objednávek: 1");
}

TEST_F(Administration, RightsArePrintedForOneUserOrAPageForEach)
{
    users.add(2);
    inUsersList([this](const Driver& list) {
        // Yes prints the selected user alone; No prints a page for each user.
        prompts.answers = {Answer::Yes, Answer::No};
        list.click("tisk");
        EXPECT_TRUE(printing.text().contains("Faktury | Oprava faktury | Povoleno"));
        // User 1 has nothing forbidden, so a single "Zakázáno" would mean that the page of user 2
        // had been printed as well.
        EXPECT_FALSE(printing.text().contains("Zakázáno"));
        list.click("tisk");
        // Pages are parted by form feeds; section 1 takes the text from the second page on, where
        // user 2 has the right forbidden.
        EXPECT_TRUE(printing.text().section(u'\f', 1).contains("Faktury | Oprava faktury | Zakázáno"));
    });
}

TEST_F(Administration, ThePasswordChangeTellsItsOutcome)
{
    // The keys are the old password, the new one, its repetition and a last Enter. The first round
    // has a wrong old password and must change nothing, so that the second one still succeeds with
    // "tajne".
    for (const QString keys : {"jine\nnove\nnove\n\n", "tajne\nnove\nnove\n\n"}) {
        modals.onDialog("fm_zheslo", [keys](const Driver& dialog) {
            dialog.screenshot("fm_zheslo");
            dialog.type(keys);
        });
        FmZheslo(context).exec();
    }
    EXPECT_EQ(prompts.takeSaid(), "Nesprávně zadané původní heslo.\n\nHeslo nebylo změněno.\nBylo uloženo nové heslo.");
    EXPECT_EQ(users.numbered(1)->jm_hash, passwordDigest("nove"));
}

TEST_F(Administration, TheLogViewerKeepsItsFilterForTheNextFile)
{
    ProgramLog log(context);
    log.write({0, "Přihlášení uživatele 1 Jana"});
    log.write({30, "Selhání"}, {"Datasession = 1: Formuláře: fmobj, "});
    log.writeAnswer(true);
    const QString file = context.paths.resolve("chyby.!!!");
    // Three answers for the file dialog: the first when the viewer opens, the second for the first
    // click on "document-open", and the empty one as a cancelled choice.
    prompts.files = {file, file, ""};
    modals.onDialog("fmchyby", [&](const Driver& viewer) {
        // The second entry was written with a session line, which appears in the info field
        // without its trailing space.
        viewer.press("Down");
        EXPECT_EQ(viewer.text("info"), "Datasession = 1: Formuláře: fmobj,");
        viewer.screenshot("fmchyby");
        viewer.choose("druh", "Pouze chyby");
        // Written while the viewer is open. After the file is opened again, the filter set before
        // still holds: codes 30 and 10 are listed as errors, 0 and -1 are not.
        log.write({10, "Další"});
        log.write({-1, "Vlastní"});
        viewer.click("document-open");
        EXPECT_EQ(viewer.column("Tq_grid1", "hlaseni"), (QStringList{"Selhání", "Další"}));
        viewer.click("document-open");
        // Cancelling the choice empties the list and gives the message checked at the end, while
        // the title keeps the last file.
        EXPECT_EQ(viewer.column("Tq_grid1", "hlaseni"), QStringList());
        EXPECT_EQ(viewer.window().windowTitle(), "Výpisy programu - " + file) << "nothing else happens";
        viewer.press("Esc");
    });
    FmChyby(context).exec();
    EXPECT_EQ(prompts.takeSaid(), "Musíte vybrat soubor pro zpracování !!!");
}

TEST_F(Administration, NewsAreSearchedInTitlesOrInTexts)
{
    // Four entries, two of them odd: the first stands before any opening tag and the last has no
    // date. Neither is listed.
    writeFile(context.paths.resolve("NOVINKY.XML"),
              "<datum>01.01.2019</datum><nadpis>Před prvním</nadpis></novinky>\n"
              "<novinky><datum>01.02.2020</datum><nadpis>Mýto</nadpis><popis>Na objednávce.</popis></novinky>\n"
              "<datum>03.04.2021</datum><nadpis>Faktury</nadpis><popis>Tisknou mýto.</popis></novinky>\n"
              "<nadpis>Bez data</nadpis></novinky>");
    modals.onDialog("fmzmeny", [](const Driver& news) {
        news.screenshot("fmzmeny");
        // An entry ends with its closing tag and needs no opening one; reading begins at the first opening tag.
        EXPECT_EQ(news.column("seznam", "popis"), (QStringList{"Mýto", "Faktury"}));
        // The search ignores the leading space and the case, accented letters included.
        news.fill("hledat", " MÝTO");
        news.click("Vyhledat");
        EXPECT_EQ(news.column("seznam", "popis"), QStringList{"Mýto"});
        // The same word now has to be in the text: the entry titled "Mýto" drops out and the one
        // titled "Faktury" is found.
        news.choose("kde", "popisu");
        news.click("Vyhledat");
        EXPECT_EQ(news.text("detail"), "Tisknou mýto.");
        news.press("Esc");
    });
    FmZmeny(context).exec();
}

TEST_F(Administration, AboutShowsThePathsInUseAndTheProgramFileOfItsFolder)
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    makeFolder(context.paths.resolve("Program"));
    // Seven bytes make this file recognisable by its size. The name is written in capitals, so
    // finding it must not depend on case.
    writeFile(context.paths.in("Program", name.toUpper()), "1234567");
    const auto fileSize = [](const Driver& about) {
        return about.find<QTreeWidget>("build").findItems("Velikost souboru", Qt::MatchExactly).value(0)->text(1);
    };
    context.paths.ccfcis = "Firma\\";
    QStringList sizes;
    // The first folder holds the seven-byte file; the second has no such file, so the size shown
    // is that of the running program.
    for (const char* folder : {"Program\\", "\\"}) {
        context.paths.ccfexe = folder;
        modals.onDialog("fminfo", [&](const Driver& about) {
            EXPECT_EQ(about.text("ccfcis"), "Firma\\");
            EXPECT_EQ(about.text("ccfexe"), folder);
            about.turnTo("Build Info");
            about.screenshot("fminfo");
            sizes << fileSize(about);
            about.press("Esc");
        });
        FmInfo(context).exec();
    }
    // The paths are shown just as they were set, while the size follows the folder in use at each
    // opening.
    EXPECT_EQ(sizes, (QStringList{"7", QString::number(QFileInfo(QCoreApplication::applicationFilePath()).size())}))
        << "the running program where the working folder has none";
}

} // namespace
} // namespace kovanta
