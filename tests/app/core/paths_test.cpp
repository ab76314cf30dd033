/*
 * Restores paths from saved files that are broken or hold unexpected values, and checks that the
 * defaults stay wherever a saved value can't be used.
 */
#include "app/core/paths.h"

#include "platform/files/files.h"
#include "support/printers.h"

namespace kovanta {
namespace {

TEST(Paths, TakesOnlyKnownTextsFromTheSavedFile)
{
    const QTemporaryDir folder;
    const auto restoredFrom = [&](const QByteArray& content) {
        writeFile(folder.filePath("ICESTY.CFG"), content);
        Paths paths{folder.path()};
        paths.restore();
        return paths;
    };
    // The JSON breaks off, so nothing of it is taken, not even the readable start.
    EXPECT_EQ(restoredFrom("{\"ccfcis\": \"X").ccfcis, "DATA\\");

    const Paths paths = restoredFrom(R"({"ccfcis": "Firma\\", "ccfzal": 5, "working": "/"})");
    EXPECT_EQ(paths.data(), folder.filePath("Firma"));
    EXPECT_EQ(paths.ccfzal, "ZAL\\");
}

} // namespace
} // namespace kovanta
