/*
 * Builds the objects one run lives on and drives Program through start-up, event loop and
 * shut-down. Prompts and printing are built before the context and attached to it afterwards,
 * since each side needs the other.
 */
#include "app/frame/errors/guarded_application.h"
#include "app/frame/launcher_table.h"
#include "app/frame/program.h"
#include "ui/base/window_prompts.h"
#include "ui/look.h"
#include "ui/print/window_printing.h"

int main(int argc, char** argv)
{
    using namespace kovanta;

    GuardedApplication application(argc, argv);
    // With this off, closing the last window does not by itself end exec().
    GuardedApplication::setQuitOnLastWindowClosed(false);
    applyLook();

    WindowPrompts prompts;
    SystemDesktop desktop;
    WindowPrinting printing;
    Context context(QDir::currentPath(), prompts, desktop, printing);
    prompts.attach(context);
    printing.attach(context);

    Program program(context, launcherTable(), GuardedApplication::arguments().value(1));
    if (!program.startUp())
        return EXIT_FAILURE;
    GuardedApplication::exec();
    program.shutDown();
    return EXIT_SUCCESS;
}
