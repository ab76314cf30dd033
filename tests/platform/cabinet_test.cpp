#include "platform/cabinet/cabinet.h"
#include "platform/error.h"
#include "platform/files/files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kovanta {
namespace {

TEST(Cabinet, ReadsWhatItWroteStoredOrPackedAndRefusesAForeignOne)
{
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("A.CAB");
    const QByteArray zeros(200'000, '\0');
    for (const CabinetCompression compression : {CabinetCompression::None, CabinetCompression::Mszip}) {
        writeCabinet(path, {{"A.CFG", "a=1"}, {"NULY.BIN", zeros}}, compression);
        const CabinetReader reader(path);
        ASSERT_EQ(reader.contents().size(), 2);
        EXPECT_EQ(reader.contents()[0].name, "A.CFG");
        EXPECT_EQ(reader.contents()[1].size, zeros.size());
        // Stored, a file's blocks are as large as it; packed, zeros take a small part.
        if (compression == CabinetCompression::None)
            EXPECT_GE(reader.contents()[1].packedSize, zeros.size());
        else
            EXPECT_LT(reader.contents()[1].packedSize * 100, zeros.size());
        reader.extract(folder.path(), {{"NULY.BIN", "nuly"}});
        EXPECT_EQ(readFile(QDir(folder.path()).filePath("nuly")), zeros);
        EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath("A.CFG")));
    }

    QByteArray bytes = readFile(path);
    for (const auto& [at, value] : std::vector<std::pair<int, char>>{{0, 'X'}, {30, 0x2}, {8, 0x7f}}) {
        QByteArray foreign = bytes;
        foreign[at] = value; // not a cabinet, one that continues in another, a size that is not the file's
        writeFile(path, foreign);
        EXPECT_THROW(CabinetReader{path}, Error) << at;
    }
}

} // namespace
} // namespace kovanta
