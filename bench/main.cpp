#include "comparison.h"
#include "driver/offscreen.h"
#include "ui/look.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

/// The comparisons print the table themselves; this only notes how they ended.
struct Verdict : benchmark::BenchmarkReporter
{
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        failed |= std::ranges::any_of(runs, &Run::error_occurred);
    }

    bool failed = false;
};

} // namespace

int main(int argc, char** argv)
{
    kovanta::useOffscreen();
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    kovanta::applyLook();
    if (const int status = kovanta::Bench::peakMemoryOf(application.arguments().mid(1)); status >= 0)
        return status;

    kovanta::Bench::printHeading();
    Verdict verdict;
    benchmark::RunSpecifiedBenchmarks(&verdict);
    // The tests' fixtures report through GoogleTest, also outside a test.
    return verdict.failed || testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
}
