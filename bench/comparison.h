#pragma once

#include <QString>
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <optional>

namespace kovanta {

/// Something to time. `before` runs ahead of each timed call and does not count.
struct Timed
{
    QString name;
    std::function<void()> run;
    std::function<void()> before;
};

/// Speed is stated as a ratio to a floor that is measured in the same run, so that it holds on any computer.
class Bench
{
public:
    /// Runs `body` once. It builds its data, with the fixtures of the tests if it likes, and calls `compare`.
    static void run(benchmark::State& state, void (*body)(Bench&));
    static void printHeading();

    /// Times the two in turns, takes the best time of each and prints a row of the table.
    /// The operation may take `bound` times as long as the floor; without a bound it is only reported.
    void compare(const Timed& operation, const Timed& floor, std::optional<double> bound = {});
    /// Times the operation as `compare` does, against a bound in milliseconds.
    void limitTime(const Timed& operation, double milliseconds);
    /// Prints a row of memory against the size of the data that it holds.
    void compareMemory(const QString& name, double megabytes, const QString& floorName, double floorMegabytes,
                       double bound);

    /// The peak memory (VmHWM) of a fresh process of this program that opens the lists, given by their launcher keys,
    /// in an office's working folder. In that process `peakMemoryOf` does the work.
    static double peakMegabytesOpening(const QString& folder, const QStringList& lists);
    /// The peak memory (VmHWM) of a fresh process of this program that runs the job registered under the name.
    static double peakMegabytesOfJob(const QString& job, const QStringList& arguments);
    /// Makes a job known to the fresh processes of `peakMegabytesOfJob`.
    static bool registerJob(const QString& name, std::function<void(const QStringList& arguments)> job);
    /// Returns the exit status; `arguments` are those after the program's name.
    static int peakMemoryOf(const QStringList& arguments);

private:
    static double bestOf(const Timed& operation, const Timed* floor, double& bestFloor);

    bool m_exceeded = false;
};

} // namespace kovanta

/// COMPARISON(orderList) { ...; bench.compare({"what", [&] {...}}, {"its floor", [&] {...}}, 3); }
#define COMPARISON(name)                                                                                               \
    void name(Bench& bench);                                                                                           \
    [[maybe_unused]] const auto* const name##Entry =                                                                   \
        benchmark::RegisterBenchmark(#name, Bench::run, name)->Iterations(1);                                          \
    void name(Bench& bench)
