/*
 * Collects facts about the computer from /proc, the C library and Qt into one struct. The sources
 * do not depend on each other: one that gives nothing leaves its own field empty, and the rest are
 * still filled in.
 */
#include "platform/machine/machine_facts.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStorageInfo>
#include <QSysInfo>

#include <sys/resource.h>

namespace kovanta {
namespace {

// Counts the "processor" entries and takes the first model line, whose key differs between
// architectures. Eight entries with the model "X" give "X (8×)"; a single one gives just "X".
QString processorModel()
{
    QFile info("/proc/cpuinfo");
    if (!info.open(QIODevice::ReadOnly))
        return {};
    QString model;
    int cores = 0;
    for (const QByteArray& line : info.readAll().split('\n')) {
        const QByteArray key = line.left(line.indexOf(':')).trimmed();
        if (key == "processor")
            ++cores;
        else if (model.isEmpty() && (key == "model name" || key == "Model" || key == "cpu model"))
            model = QString::fromUtf8(line.mid(line.indexOf(':') + 1)).simplified();
    }
    // Some processors are listed without a model line, so the architecture stands in for it.
    if (model.isEmpty())
        model = QSysInfo::currentCpuArchitecture();
    return cores > 1 ? model + " (" + QString::number(cores) + "×)" : model;
}

QString screenList()
{
    QStringList screens;
    // Screens are known only to a QGuiApplication. In a console program the cast gives null and
    // the list stays empty.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        for (const QScreen* screen : QGuiApplication::screens()) {
            const QString name =
                screen->manufacturer().isEmpty() ? screen->name() : screen->manufacturer() + ' ' + screen->model();
            // QScreen measures in device-independent pixels, so a screen 3840 pixels wide at a
            // scale of 2 is listed as 1920.
            screens << name.simplified() + ' ' + QString::number(screen->size().width()) + "×"
                           + QString::number(screen->size().height());
        }
    return screens.join(", ");
}

// This is the soft limit, the one in force for this process. No limit at all gives no number, just
// as a failed query does.
std::optional<qint64> openFileLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return qint64(limit.rlim_cur);
}

} // namespace

MachineFacts gatherMachineFacts(const QString& folder)
{
    MachineFacts facts;
    facts.runtime = "Qt " + QString::fromLatin1(qVersion());
    facts.processor = processorModel();
    facts.screens = screenList();
    facts.system = QSysInfo::prettyProductName() + ", " + QSysInfo::kernelType() + ' ' + QSysInfo::kernelVersion();
    facts.openFiles = openFileLimit();
    const QStorageInfo volume(folder);
    // A folder that lies on no mounted volume leaves the drive empty and the free space unset.
    if (volume.isValid() && volume.isReady()) {
        facts.drive = volume.rootPath();
        facts.freeBytes = volume.bytesAvailable();
    }
    facts.hostName = QSysInfo::machineHostName();
    return facts;
}

} // namespace kovanta
