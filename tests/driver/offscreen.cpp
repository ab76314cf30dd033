/*
 * Puts Qt on its offscreen platform and prints its messages to stderr, except for two kinds that
 * are dropped by their wording.
 */
#include "driver/offscreen.h"

namespace kovanta {
namespace {

void reportUnlessHarmless(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

void useOffscreen()
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KOVANTA_TEST_SCREEN);
    qInstallMessageHandler(reportUnlessHarmless);
}

} // namespace kovanta
