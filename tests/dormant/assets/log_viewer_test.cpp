#include "app/core/log/program_log.h"
#include "dormant/assets/log_viewer.h"
#include "driver/window_test.h"

#include <QTableView>

namespace kovanta::tq_zpt {
namespace {

using AssetLogViewer = WindowTest;

TEST_F(AssetLogViewer, ReadsWhatTheProgramLogWroteWithTheRegistersHighlight)
{
    ProgramLog log(context);
    log.write({0, "Přihlášení uživatele 1 Jana"});
    log.write({30, "Selhání"}, {"Datasession = 1: Formuláře: fmmaj, "});
    log.writeAnswer(true);
    log.write({-1, "Vlastní"});
    const QString file = context.paths.resolve("chyby.!!!");
    prompts.files = {file};
    modals.onDialog("fmchyby", [&](const Driver& viewer) {
        EXPECT_EQ(viewer.window().windowTitle(), "Chybový hlášení - " + file);
        EXPECT_EQ(viewer.column("Tq_grid1", "hlaseni"),
                  QStringList({"Přihlášení uživatele 1 Jana", "Selhání", "Vlastní"}));
        EXPECT_EQ(viewer.find<QTableView>("Tq_grid1").palette().color(QPalette::Highlight), QColor(200, 230, 255));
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

} // namespace
} // namespace kovanta::tq_zpt
