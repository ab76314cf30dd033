#include "driver/window_test.h"

#include "app/frame/launcher_table.h"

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

} // namespace kovanta
