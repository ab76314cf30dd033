/*
 * Writes cabinets with writeCabinet, reads them back with CabinetReader, then changes single bytes
 * and expects an Error. Both tests work on one A.CAB in a temporary folder, and each write
 * replaces the one before. The second test finds the bytes to change by following the cabinet's
 * own structure: the folder entry gives the first data block, and that block's packed size leads
 * to the next.
 */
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
    // The packed form comes last, so the bytes damaged after the loop are those of the Mszip
    // cabinet.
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
        // Only the listed members are unpacked, each under the name given beside it, so A.CFG must
        // not turn up in the folder.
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

TEST(Cabinet, BlocksThatStateOtherSizesThanTheyUnpackToAreRefused)
{
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("A.CAB");
    QByteArray content(200'000, Qt::Uninitialized);
    for (int index = 0; index < content.size(); ++index)
        content[index] = char(index * 7 % 251);
    writeCabinet(path, {{"DATA.BIN", content}}, CabinetCompression::Mszip);
    const QByteArray bytes = readFile(path);
    const auto number = [](const QByteArray& from, qsizetype at) {
        // The bytes go through quint8 because a signed char from 0x80 up would spread its sign
        // over the higher bytes.
        return quint8(from[at]) | quint8(from[at + 1]) << 8 | quint8(from[at + 2]) << 16 | quint8(from[at + 3]) << 24;
    };
    const qsizetype first = number(bytes, 36); // the first folder's first block
    // A block opens with eight bytes of header: a checksum, the packed size at 4 and the unpacked
    // size at 6, both little-endian.
    const qsizetype second = first + 8 + (quint8(bytes[first + 4]) | quint8(bytes[first + 5]) << 8);
    // The first block states less than it holds and the second more, the total as the file states it.
    for (const int shift : {100, -100, 32000}) {
        SCOPED_TRACE(shift);
        QByteArray foreign = bytes;
        const auto move = [&](qsizetype block, int by) {
            const int size = (quint8(foreign[block + 6]) | quint8(foreign[block + 7]) << 8) + by;
            foreign[block + 6] = char(size & 0xff);
            foreign[block + 7] = char(size >> 8 & 0xff);
        };
        // With full blocks of 32768 bytes, a shift of 32000 makes the first state 768 and the
        // second 64768, which still fits two bytes.
        move(first, -shift);
        move(second, shift);
        writeFile(path, foreign);
        try {
            // Either the constructor or extract may refuse the file; getting past both is the
            // failure.
            const CabinetReader reader(path);
            reader.extract(folder.path(), {{"DATA.BIN", "data"}});
            ADD_FAILURE() << "unpacked " << QFileInfo(QDir(folder.path()).filePath("data")).size() << " bytes, "
                          << (readFile(QDir(folder.path()).filePath("data")) == content ? "as written" : "other");
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains("je poškozený")) << error.message().toStdString();
        }
    }
}

} // namespace
} // namespace kovanta
