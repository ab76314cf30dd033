/*
 * Checks that a text protected with a key file comes back through another box on the same file,
 * and that a box with a different key file or a shortened text gives nullopt.
 */
#include "platform/secret/secret_box.h"
#include "support/printers.h"

namespace kovanta {
namespace {

TEST(SecretBox, OnlyItsOwnKeyRevealsAnUnchangedText)
{
    const QTemporaryDir folder;
    const SecretBox box(folder.filePath("key"));
    const QString stored = box.protect("tajné heslo");
    EXPECT_NE(box.protect("tajné heslo"), stored);
    EXPECT_EQ(SecretBox(folder.filePath("key")).reveal(stored), "tajné heslo");
    EXPECT_FALSE(QFile::permissions(folder.filePath("key")).testFlag(QFile::ReadOther));

    const SecretBox other(folder.filePath("other key"));
    EXPECT_EQ(other.reveal(stored), std::nullopt);
    other.protect("x");
    EXPECT_EQ(other.reveal(stored), std::nullopt);
    EXPECT_EQ(box.reveal(stored.chopped(4)), std::nullopt);
    EXPECT_EQ(box.reveal(stored.first(14)), std::nullopt);
    // A text that was never protected comes back as it is.
    EXPECT_EQ(box.reveal("in the clear"), "in the clear");
}

} // namespace
} // namespace kovanta
