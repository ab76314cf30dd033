#include "support/memory.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kovanta {

qint64 peakMemorySinceLastCall()
{
    QFile status("/proc/self/status");
    EXPECT_TRUE(status.open(QIODevice::ReadOnly));
    static const QRegularExpression peak("VmHWM:\\s*(\\d+) kB");
    const qint64 bytes = peak.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong() * 1024;
    // Starts the next measure from what the process holds now.
    QFile reset("/proc/self/clear_refs");
    EXPECT_TRUE(reset.open(QIODevice::WriteOnly) && reset.write("5") == 1);
    return bytes;
}

} // namespace kovanta
