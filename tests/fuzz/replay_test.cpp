/*
 * Runs the fuzz targets as ordinary tests, on their own sound inputs and on the saved cases.
 */
#include "fuzz/fuzz_target.h"
#include "platform/files/files.h"

namespace kovanta {
namespace {

// A fuzzer that starts from a refused input never gets past the reader's first check.
TEST(FuzzTargets, StartFromInputsThatTheirReadersTake)
{
    for (const FuzzTarget& target : fuzzTargets()) {
        FuzzBench bench(target);
        EXPECT_TRUE(bench.accepts(bench.soundInput())) << target.name.toStdString();
    }
}

TEST(FuzzTargets, SurviveTheInputsThatOnceFoundAFault)
{
    const QDir cases("fuzz/cases");
    QStringList waiting = cases.entryList(QDir::Files);
    ASSERT_FALSE(waiting.isEmpty());
    for (const FuzzTarget& target : fuzzTargets()) {
        // The dot keeps "dbase.*" from taking the cases of "dbase-append". Names are struck off as
        // their target runs them; one that is left belongs to no target and fails the test.
        for (const QString& name : cases.entryList({target.name + ".*"})) {
            EXPECT_NO_THROW(FuzzBench(target).accepts(readFile(cases.filePath(name)))) << name.toStdString();
            waiting.removeOne(name);
        }
    }
    EXPECT_THAT(waiting, testing::IsEmpty()) << "A case is named target.what-it-shows";
}

} // namespace
} // namespace kovanta
