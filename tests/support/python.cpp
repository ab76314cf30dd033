/*
 * Passes the folder as the last argument, which the added first line pops and makes the working
 * folder, so the program finds just its own arguments in `sys.argv[1:]`.
 */
#include "support/python.h"

#include "support/judges.h"

namespace kovanta {

QString runPython(const QString& program, const QString& folder, const QStringList& arguments)
{
    return pythonOutput("import os, sys; os.chdir(sys.argv.pop())\n" + program, arguments + QStringList{folder})
        .trimmed();
}

} // namespace kovanta
