#include "support/python.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace kovanta {

QString runPython(const QString& program, const QString& folder, const QStringList& arguments)
{
    QProcess python;
    python.setWorkingDirectory(folder);
    python.start("/usr/bin/python3", QStringList{"-X", "utf8", "-c", program} + arguments);
    EXPECT_TRUE(python.waitForFinished() && python.exitCode() == 0) << python.readAllStandardError().toStdString();
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

} // namespace kovanta
