/*
 * Checks the log viewer against files written by the real ProgramLog, so the writer's format and
 * the viewer's reading are tested together. The file to show comes from the queue in
 * prompts.files, which stands in for the file dialog. A handler given to modals.onDialog drives
 * the window while exec() runs, so it has to be set before exec() and has to close the window
 * itself.
 */
#include "app/core/log/program_log.h"
#include "dormant/assets/log_viewer.h"
#include "driver/window_test.h"
#include "platform/files/files.h"

#include <QTableView>

namespace kovanta::tq_zpt {
namespace {

using AssetLogViewer = WindowTest;

TEST_F(AssetLogViewer, ReadsWhatTheProgramLogWroteWithTheRegistersHighlight)
{
    ProgramLog log(context);
    log.write({0, "Přihlášení uživatele 1 Jana"});
    log.write({30, "Selhání"}, {"Datasession = 1: Formuláře: fmmaj, "});
    // The answer belongs to the entry before it and must not appear as a row: four writes give
    // three messages.
    log.writeAnswer(true);
    log.write({-1, "Vlastní"});
    const QString file = context.paths.resolve("chyby.!!!");
    prompts.files = {file};
    modals.onDialog("fmchyby", [&](const Driver& viewer) {
        EXPECT_EQ(viewer.window().windowTitle(), "Chybový hlášení - " + file);
        EXPECT_EQ(viewer.column("Tq_grid1", "hlaseni"),
                  QStringList({"Přihlášení uživatele 1 Jana", "Selhání", "Vlastní"}));
        EXPECT_EQ(viewer.find<QTableView>("Tq_grid1").palette().color(QPalette::Highlight), QColor(200, 230, 255));
        // Of the codes 0, 30 and -1 only the entry with 30 counts as an error. Its detail is shown
        // without the trailing space that was written.
        viewer.choose("druh", "Pouze chyby");
        EXPECT_EQ(viewer.column("Tq_grid1", "hlaseni"), QStringList({"Selhání"}));
        EXPECT_EQ(viewer.text("info"), "Datasession = 1: Formuláře: fmmaj,");
        viewer.screenshot("fmchyby_zpt");
        viewer.press("Esc");
    });
    AssetSettings settings;
    settings.DBARVA = QColor(200, 230, 255);
    FmChyby(context, fmchyby(settings)).exec();
}

TEST_F(AssetLogViewer, TheFileShownIsItsPropertyAndTheButtonChoosesAnother)
{
    ProgramLog log(context);
    log.write({30, "Selhání"});
    const QString first = context.paths.resolve("chyby.!!!");
    const QString second = context.paths.resolve("jinde.!!!");
    // Both files have the same content, so only the property and the title can tell which one is
    // shown.
    writeFile(second, readFile(first));
    prompts.files = {first};
    FmChyby viewer(context, fmchyby());
    EXPECT_EQ(viewer.soubor(), first) << "chosen as it opened, and not asked for again";
    EXPECT_TRUE(prompts.files.empty());
    modals.onDialog("fmchyby", [&](const Driver& window) {
        prompts.files = {second};
        window.click("document-open");
        EXPECT_EQ(viewer.soubor(), second);
        EXPECT_EQ(window.window().windowTitle(), "Chybový hlášení - " + second);
        EXPECT_EQ(window.column("Tq_grid1", "hlaseni"), QStringList({"Selhání"}));

        // An empty name stands for a cancelled choice. It clears the rows as well as the property,
        // which is why the next soubor() call takes a name from the queue again.
        prompts.files = {QString()};
        window.click("document-open");
        EXPECT_EQ(prompts.takeSaid(), "Musíte vybrat soubor pro zpracování !!!");
        EXPECT_TRUE(window.column("Tq_grid1", "hlaseni").isEmpty());
        prompts.files = {first};
        EXPECT_EQ(viewer.soubor(), first) << "an empty one asks again";
        viewer.setSoubor(second);
        EXPECT_EQ(viewer.soubor(), second);
        window.press("Esc");
    });
    viewer.exec();
}

} // namespace
} // namespace kovanta::tq_zpt
