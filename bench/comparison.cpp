/*
 * Measures operations against a floor or a fixed limit, prints a table row for each, and marks the
 * benchmark as failed if a bound was exceeded. Times are the best of several rounds within this
 * process. For peak memory the program starts itself again with a special argument; peakMemoryOf()
 * does the work in that child and prints the kilobytes as the last line, which the parent reads
 * back.
 */
#include "comparison.h"

#include "desk.h"

#include <QElapsedTimer>
#include <QProcess>

#include <cmath>
#include <fstream>

namespace kovanta {
namespace {

double millisecondsOf(const Timed& timed)
{
    // The preparation runs before the timer starts, so it is not in the figure.
    if (timed.before)
        timed.before();
    QElapsedTimer timer;
    timer.start();
    timed.run();
    return timer.nsecsElapsed() / 1e6;
}

constexpr auto peakMemoryArgument = "--peak-memory-of";
constexpr auto peakMemoryOfJobArgument = "--peak-memory-of-job";

std::map<QString, std::function<void(const QStringList&)>>& jobs()
{
    // A static inside the function exists from the first call on, so jobs can be registered by the
    // initialisers of globals in other source files, whatever order those run in.
    static std::map<QString, std::function<void(const QStringList&)>> registered;
    return registered;
}

double peakMegabytesOfChild(const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(-1);
    bool read = false;
    // Only the last line counts, so a job may print lines of its own before it.
    const double kilobytes = child.readAllStandardOutput().trimmed().split('\n').last().toDouble(&read);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || !read)
        throw std::runtime_error("the process whose memory is measured failed");
    return kilobytes / 1000;
}

/// The most that the process has held at once, VmHWM in /proc/self/status.
qint64 peakKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stoll(line.substr(6));
    return 0;
}

void printRow(const QStringList& cells)
{
    // A negative width aligns to the left, a positive one to the right, and 0 does not pad. A row
    // has at most these seven cells.
    constexpr int widths[] = {-48, 10, -44, 10, 7, 6, 0};
    QString row;
    for (int column = 0; column < cells.size(); ++column)
        row += QString("%1  ").arg(cells[column], widths[column]);
    std::puts(qUtf8Printable(row.trimmed()));
    std::fflush(stdout);
}

} // namespace

void Bench::run(benchmark::State& state, void (*body)(Bench&))
{
    Bench bench;
    while (state.KeepRunning())
        body(bench);
    if (bench.m_exceeded)
        state.SkipWithError("a bound is exceeded");
}

void Bench::printHeading()
{
    printRow({"operation", "ms", "floor", "ms", "ratio", "bound"});
}

double Bench::bestOf(const Timed& operation, const Timed* floor, double& bestFloor)
{
    constexpr int leastRounds = 5, mostRounds = 50, enoughMilliseconds = 2000, tooManyMilliseconds = 30'000;
    double best = qInf();
    bestFloor = qInf();
    QElapsedTimer spent;
    spent.start();
    // At least five rounds, then more until two seconds have passed or fifty are done; rounds of
    // 100 ms end after about twenty. The check for thirty seconds overrides the least number:
    // rounds of 12 s stop after the third. Preparation counts towards this time.
    for (int round = 0; round < leastRounds || (round < mostRounds && !spent.hasExpired(enoughMilliseconds)); ++round) {
        // The floor takes turns with the operation, so that a slow spell of the machine touches
        // both.
        if (floor)
            bestFloor = std::min(bestFloor, millisecondsOf(*floor));
        best = std::min(best, millisecondsOf(operation));
        if (spent.hasExpired(tooManyMilliseconds))
            break;
    }
    return best;
}

void Bench::compare(const Timed& operation, const Timed& floor, std::optional<double> bound)
{
    double bestFloor = 0;
    const double best = bestOf(operation, &floor, bestFloor);
    const double ratio = best / bestFloor;
    const bool exceeded = bound && ratio > *bound;
    m_exceeded |= exceeded;
    printRow({operation.name, QString::number(best, 'f', 2), floor.name, QString::number(bestFloor, 'f', 2),
              QString::number(ratio, 'f', 2), bound ? QString::number(*bound) : "-", exceeded ? "EXCEEDED" : ""});
}

void Bench::limitTime(const Timed& operation, double milliseconds)
{
    double unused = 0;
    const double best = bestOf(operation, nullptr, unused);
    const bool exceeded = best > milliseconds;
    m_exceeded |= exceeded;
    printRow({operation.name,
              QString::number(best, 'f', 2),
              {},
              {},
              {},
              QString("%1 ms").arg(milliseconds),
              exceeded ? "EXCEEDED" : ""});
}

void Bench::compareMemory(const QString& name, double megabytes, const QString& floorName, double floorMegabytes,
                          double bound)
{
    const double ratio = megabytes / floorMegabytes;
    // Written as a negation so that a ratio that is not a number, as 0 / 0 gives, counts as
    // exceeded.
    const bool exceeded = !(ratio <= bound);
    m_exceeded |= exceeded;
    // A small figure keeps a decimal, so that a peak a little below its baseline does not read as "-0".
    const int decimals = std::abs(megabytes) < 10 ? 1 : 0;
    printRow({name, QString("%1 MB").arg(megabytes, 0, 'f', decimals), floorName,
              QString("%1 MB").arg(floorMegabytes, 0, 'f', 0), QString::number(ratio, 'f', 2), QString::number(bound),
              exceeded ? "EXCEEDED" : ""});
}

double Bench::peakMegabytesOpening(const QString& folder, const QStringList& lists)
{
    return peakMegabytesOfChild(QStringList{peakMemoryArgument, folder} + lists);
}

double Bench::peakMegabytesOfJob(const QString& job, const QStringList& arguments)
{
    return peakMegabytesOfChild(QStringList{peakMemoryOfJobArgument, job} + arguments);
}

bool Bench::registerJob(const QString& name, std::function<void(const QStringList&)> job)
{
    // A name already taken keeps its first job, and the result is false. Returning a value lets a
    // namespace-scope constant do the registration.
    return jobs().emplace(name, std::move(job)).second;
}

int Bench::peakMemoryOf(const QStringList& arguments)
{
    // Returns 0 after a measurement, 1 for an unknown job, and -1 when the arguments ask for no
    // measurement. The program's own name must not be among them.
    if (arguments.size() >= 2 && arguments[0] == peakMemoryOfJobArgument) {
        const auto job = jobs().find(arguments[1]);
        if (job == jobs().end())
            return 1;
        job->second(arguments.mid(2));
        std::printf("%lld\n", peakKilobytes());
        return 0;
    }
    if (arguments.size() < 2 || arguments[0] != peakMemoryArgument)
        return -1;
    Desk desk(arguments[1]);
    desk.workspace.show();
    // Paints at once rather than in a later event, so the peak includes the drawing of the window.
    desk.workspace.repaint();
    for (const QString& list : arguments.mid(2))
        desk.show(list);
    std::printf("%lld\n", peakKilobytes());
    return 0;
}

} // namespace kovanta
