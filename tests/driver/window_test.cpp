/*
 * Sets up a workspace for tests to operate and checks the look of dialogs. The launcher's forms
 * are put behind the test's own before the base class gets the table. The window is then shown and
 * awaited, so that the keys of a test find an active window.
 */
#include "driver/window_test.h"

#include "app/frame/launcher_table.h"

#include <QScreen>
#include <QTest>

namespace kovanta {
namespace {

std::vector<FormEntry> withLauncherTable(std::vector<FormEntry> forms)
{
    std::ranges::copy(launcherTable(), std::back_inserter(forms));
    return forms;
}

} // namespace

TestWorkspace::TestWorkspace(Context& context, const std::vector<FormEntry>& more)
    : Workspace(context, withLauncherTable(more))
{
    resize(1366, 640);
    show();
    activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(this));
}

void expectDialogLook(const Driver& dialog, const QColor& ground)
{
    const QWidget& form = dialog.window();
    // Adds the dialog's name to each failure below, as several dialogs may share this check.
    SCOPED_TRACE(form.objectName().toStdString());
    EXPECT_TRUE(form.isModal());
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form.palette().color(QPalette::Window), ground);
    EXPECT_TRUE(form.autoFillBackground());
    const QPoint offCentre = form.geometry().center() - form.screen()->availableGeometry().center();
    // A pixel or two of rounding either way.
    EXPECT_TRUE(std::abs(offCentre.x()) <= 2 && std::abs(offCentre.y()) <= 2) << offCentre.x() << "," << offCentre.y();
}

} // namespace kovanta
