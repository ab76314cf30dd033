/*
 * Offers the start button, which accepts the dialog and lets Program::startUp() go on, and below
 * it the maintenance jobs, after which the dialog is shown again. Each job is a plain function on
 * the context, wrapped by command().
 */
#include "app/frame/start/fmhlavni.h"

#include "app/core/maintenance/maintenance.h"
#include "app/core/version.h"
#include "app/frame/admin/fm_uziv.h"
#include "app/frame/window/banner.h"

namespace kovanta {

FmHlavni::FmHlavni(Context& context) : Dialog(context, "fmhlavni", programName)
{
    closesOnlyByButtons();
    Button& start = button("SPUSTIT PROGRAM", "media-playback-start", [this] { accept(); });
    start.widget()->setStyleSheet("font-weight: bold; padding: 12px");
    setContent(Column{
        programBanner(),
        wide(start),
        Group{"Údržba",
              Column{
                  command("Uložení dat do zálohy", "document-save", backUpData),
                  command("Obnovení dat ze zálohy", "document-revert", restoreData),
                  command("Uživatelé a přístupová práva", "system-users", uzivatele, context.uz_admin),
                  command("Reindexace datových souborů", "view-refresh", reindexace),
                  command("Oprava struktur datových souborů", "tools-wizard", oprstru),
              }},
    });
    setPreferredSize(360, 0);
}

Item FmHlavni::command(const QString& caption, const QString& iconName, std::function<void(Context&)> job, bool enabled)
{
    // The job is captured by copy, since the parameter is gone when the button is pressed.
    // `enabled` is read just once, here, so the button for users follows the value uz_admin has
    // when the dialog is built, after the log-in.
    Button& command = button(caption, iconName, [this, job] {
        hide();
        run([&] { job(context()); });
        show();
        activateWindow();
    });
    command.enabledIf(enabled).widget()->setStyleSheet("QPushButton { text-align: left; padding: 6px 12px }");
    return wide(command);
}

} // namespace kovanta
