#include "comparison.h"

#include <QElapsedTimer>

#include <fstream>
#include <unistd.h>

namespace kovanta {
namespace {

double millisecondsOf(const Timed& timed)
{
    if (timed.before)
        timed.before();
    QElapsedTimer timer;
    timer.start();
    timed.run();
    return timer.nsecsElapsed() / 1e6;
}

int residentMegabytes()
{
    qint64 mappedPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return static_cast<int>(residentPages * sysconf(_SC_PAGESIZE) / 1'000'000);
}

void printRow(const QStringList& cells)
{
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

void Bench::compare(const Timed& operation, const Timed& floor, std::optional<double> bound)
{
    constexpr int leastRounds = 5, mostRounds = 50, enoughMilliseconds = 2000, tooManyMilliseconds = 30'000;
    double best = qInf(), bestFloor = qInf();
    QElapsedTimer spent;
    spent.start();
    for (int round = 0; round < leastRounds || (round < mostRounds && !spent.hasExpired(enoughMilliseconds)); ++round) {
        bestFloor = std::min(bestFloor, millisecondsOf(floor));
        best = std::min(best, millisecondsOf(operation));
        if (spent.hasExpired(tooManyMilliseconds))
            break;
    }
    const double ratio = best / bestFloor;
    const bool exceeded = bound && ratio > *bound;
    m_exceeded |= exceeded;
    printRow({operation.name, QString::number(best, 'f', 2), floor.name, QString::number(bestFloor, 'f', 2),
              QString::number(ratio, 'f', 2), bound ? QString::number(*bound) : "-", exceeded ? "EXCEEDED" : ""});
}

void Bench::limitMemory(const QString& state, int megabytes)
{
    const int held = residentMegabytes();
    m_exceeded |= held == 0 || held > megabytes;
    printRow({state,
              QString("%1 MB").arg(held),
              {},
              {},
              {},
              QString::number(megabytes),
              held > megabytes ? "EXCEEDED" : ""});
}

} // namespace kovanta
