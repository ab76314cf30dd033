/*
 * Writes a log through ProgramLog, then opens that file in the viewer dialog and drives it:
 * filtering by kind, stepping to a row's detail, asking for another file. The answers for the file
 * prompt and the handler for the dialog are set before exec, because the dialog is driven while
 * exec runs.
 */
#include "app/core/log/program_log.h"
#include "dormant/log/application_log_viewer.h"
#include "driver/window_test.h"

namespace kovanta::dormant {
namespace {

class ApplicationLogViewer : public WindowTest
{
};

TEST_F(ApplicationLogViewer, ShowsTheLogAsTheServiceLibrarysViewerDoesWithItsOwnMessageTitle)
{
    ProgramLog log(context);
    log.write({0, "Přihlášení uživatele 1 Jana"});
    log.write({30, "Selhání"}, {"Datasession = 1: Formuláře: fmobj, "});
    // An answer adds no row of its own: the viewer lists three messages after these four writes.
    log.writeAnswer(false);
    log.write({-1, "Vlastní"});
    const QString file = context.paths.resolve("chyby.!!!");
    // The log is opened with the first choice; the empty second one is used up by document-open,
    // which leaves the list empty and brings the message asserted at the end.
    prompts.files = {file, ""};
    QStringList titles;
    prompts.whileAsking = [&](const Message& message) { titles << message.title; };
    modals.onDialog("fmchyby", [&](const Driver& viewer) {
        EXPECT_EQ(viewer.window().windowTitle(), "Výpisy programu - " + file);
        EXPECT_EQ(viewer.column("Tq_grid1", "hlaseni"),
                  QStringList({"Přihlášení uživatele 1 Jana", "Selhání", "Vlastní"}));
        // Of the numbers 0, 30 and -1 only the negative one passes this filter.
        viewer.choose("druh", "Uživ. výpisy");
        EXPECT_EQ(viewer.column("Tq_grid1", "hlaseni"), QStringList({"Vlastní"}));
        viewer.choose("druh", "Zobrazit vše");
        EXPECT_EQ(viewer.column("Tq_grid1", "hlaseni").size(), 3);
        EXPECT_EQ(viewer.text("druh"), "Zobrazit vše");
        viewer.focus("Tq_grid1");
        // One step up from the last row reaches the middle entry, whose detail loses its trailing
        // blank.
        viewer.press("Up");
        EXPECT_EQ(viewer.text("info"), "Datasession = 1: Formuláře: fmobj,");
        viewer.screenshot("fmchyby_kovanta");
        viewer.click("document-open");
        EXPECT_EQ(viewer.column("Tq_grid1", "hlaseni"), QStringList());
        viewer.focus("druh");
        viewer.press("Esc");
        EXPECT_FALSE(viewer.isOpen());
    });
    FmChyby(context, applicationLogViewer()).exec();
    EXPECT_EQ(prompts.takeSaid(), "Musíte vybrat soubor pro zpracování !!!");
    EXPECT_EQ(titles, QStringList({"Upozornění ..."}));
}

} // namespace
} // namespace kovanta::dormant
