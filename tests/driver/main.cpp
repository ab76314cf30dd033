#include "app/frame/errors/guarded_application.h"
#include "ui/look.h"

#include <gtest/gtest.h>

namespace {

void reportUnlessHarmless(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (!text.startsWith("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KOVANTA_TEST_SCREEN);
    qInstallMessageHandler(reportUnlessHarmless);
    testing::InitGoogleTest(&argc, argv);
    kovanta::GuardedApplication application(argc, argv);
    kovanta::applyLook();
    return RUN_ALL_TESTS();
}
