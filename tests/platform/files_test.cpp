/*
 * Exercises the file helpers on a real temporary folder: path lookup, reading and writing, file
 * names, INI files and saved variables. Plain file operations report failure by throwing Error,
 * while reading damaged variables gives an empty object.
 */
#include "platform/files/files.h"

#include "platform/error.h"
#include "platform/files/ini_file.h"
#include "platform/files/saved_variables.h"
#include "support/printers.h"

namespace kovanta {
namespace {

class Files : public testing::Test
{
protected:
    QTemporaryDir folder;
};

TEST_F(Files, AreFoundInAnyLetterCaseAndWithEitherSeparator)
{
    makeFolder(folder.filePath("Data"));
    writeFile(folder.filePath("Data/Účty.cfg"), "x");
    EXPECT_EQ(resolvePath(folder.path(), "DATA\\ÚČTY.CFG"), folder.filePath("Data/Účty.cfg"));
    // Parts that exist take their spelling from the disk, a part that does not stays as given, and
    // the closing separator goes.
    EXPECT_EQ(resolvePath(folder.path(), "data\\Nový\\"), folder.filePath("Data/Nový"));
    // An absolute path ignores the base folder but still has its letter case corrected.
    EXPECT_EQ(resolvePath("/elsewhere", folder.filePath("DATA")), folder.filePath("Data"));
}

TEST_F(Files, FailuresAreThrown)
{
    EXPECT_THROW(writeFile(folder.filePath("missing/a.txt"), "x"), Error);
    EXPECT_THROW(readFile(folder.filePath("a.txt")), Error);
    writeFile(folder.filePath("a.txt"), "x");
    EXPECT_THROW(makeFolder(folder.filePath("a.txt/b")), Error);
}

TEST_F(Files, ASafeNameCannotLeaveItsFolder)
{
    // Separators and the colon become underscores, while the line break at the end is dropped.
    EXPECT_EQ(safeFileName("../a\\b:c\n"), ".._a_b_c");
    EXPECT_EQ(safeFileName(".."), "_");
    EXPECT_EQ(safeFileName(""), "_");
}

TEST_F(Files, IniValuesAreLiteralAndOtherLinesStay)
{
    const QString path = folder.filePath("1.INI");
    // The byte order mark stands right before the first section, which must be found all the same.
    writeFile(path, "\xEF\xBB\xBF[Okno]\r\n; poznámka\r\nGrid = a,b;c=d\\e\r\n[jiné]\r\nsloupce=1\r\n");
    // The key exists only under the other section, so this has to add it to Okno and leave that
    // one alone.
    IniFile(path).write("OKNO", "sloupce", "2");
    IniFile(path).write("jiné", "SLOUPCE", "3");

    const IniFile ini(path);
    EXPECT_EQ(ini.value("okno", "grid"), "a,b;c=d\\e");
    EXPECT_EQ(ini.value("okno", "sloupce"), "2");
    EXPECT_EQ(ini.value("jiné", "sloupce"), "3");
    EXPECT_EQ(ini.value("jiné", "grid", "nic"), "nic");
    EXPECT_TRUE(readFile(path).contains("; poznámka"));
}

TEST_F(Files, SavedVariablesComeBackAndDamagedOnesAreNone)
{
    const QString path = folder.filePath("FTP.CFG");
    const QJsonObject variables{{"jmeno", "Říha"}, {"cislo", 3}};
    writeVariables(path, variables);
    EXPECT_EQ(readVariables(path), variables);
    writeFile(path, readFile(path).first(12));
    EXPECT_TRUE(readVariables(path).isEmpty());
}

} // namespace
} // namespace kovanta
