/*
 * Runs backup, restore and reindexing in a test office and compares its state before and after.
 * The fixture makes an archive and then changes the database and a settings file, so a test starts
 * from two known states, the one in the archive and the one in use. It then shows either that the
 * archived state came back or that the changed one was left alone, along with the message given.
 * Tests that need another archive write it to the same path, because the restore reads it there.
 */
#include "maintenance_fixture.h"

#include "app/core/maintenance/staging.h"

#include "platform/sql/connection.h"
#include "platform/zip/zip.h"
#include "support/child_process.h"
#include "support/python.h"
#include "support/settings_text.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

namespace kovanta {
namespace {

using enum Answer;
using testing::EndsWith;
using testing::HasSubstr;

/// Backed up, and changed since.
class Backup : public MaintenanceTest
{
protected:
    Backup()
    {
        writeFile(settings, "saved");
        // This file does not become an entry of the archive, as the list of names in
        // IsAPlainZipWithAPlainSqliteFile shows.
        writeFile(context.paths.data("1.INI"), "layout");
        saved = stateOf(db);
        EXPECT_TRUE(answering(station, backUpData, {Yes}));
        EXPECT_THAT(said(), HasSubstr("Záloha dat byla dokončena."));

        // One table loses its rows and another gains one, so a restore has to bring rows back as
        // well as take one away.
        db.remove<ZakazRow>(Condition());
        db.insert(ObjednRow());
        writeFile(settings, "changed");
        changed = stateOf(db);
    }

    void expectRestored()
    {
        EXPECT_EQ(stateOf(db), saved);
        EXPECT_EQ(readFile(settings), "saved");
    }

    void expectUntouched()
    {
        EXPECT_EQ(stateOf(db), changed);
        EXPECT_EQ(readFile(settings), "changed");
    }

    void expectRefusal(const char* reason)
    {
        // The whole folder is compared, hidden files included, so a file left behind by a refused
        // restore counts as a change too.
        const QMap<QString, QByteArray> before = dataFolder();
        EXPECT_FALSE(answering(station, restoreData, {Yes}));
        EXPECT_THAT(said(), HasSubstr(reason));
        expectUntouched();
        // A plain comparison keeps the bytes of the files out of the failure message.
        EXPECT_TRUE(dataFolder() == before);
    }

    /// Every file of the data folder with its bytes.
    QMap<QString, QByteArray> dataFolder() const
    {
        QMap<QString, QByteArray> files;
        for (const QFileInfo& file : QDir(context.paths.data()).entryInfoList(QDir::Files | QDir::Hidden))
            files[file.fileName()] = readFile(file.filePath());
        return files;
    }

    const QString archive = context.paths.resolve("ZAL/KOVANTA.ZIP");
    const QString settings = context.paths.data("ftp.cfg");
    QString saved;
    QString changed;
};

TEST_F(Backup, RestoresEveryTableAndCounterOnYes)
{
    EXPECT_FALSE(answering(station, restoreData, {No}));
    expectUntouched();
    EXPECT_TRUE(answering(station, restoreData, {Yes}));
    EXPECT_THAT(said(), HasSubstr("Rozbalení dat bylo dokončeno."));
    expectRestored();

    // Opening the database after a finished restore must not put the archived settings back a
    // second time, over what has been written since.
    writeFile(settings, "later");
    openDatabase(context);
    EXPECT_EQ(readFile(settings), "later");
}

// Two workstations back up at the same moment, round after round, started a little apart in turn: the archive is always
// a whole one, and a workstation is told that its backup is done only while its own archive is the one there.
TEST_F(Backup, TwoBackupsAtOnceLeaveOneWholeArchiveAndTellOnlyItsOwner)
{
    const QString done = "Záloha dat byla dokončena.";
    const QString refused = "Zálohu dat právě provádí jiná stanice. Záloha dat nebude provedena.";
    const QString journal = context.paths.resolve("journal");
    int doneCount = 0;
    int refusedCount = 0;
    for (int round = 1; round <= 24; ++round) {
        SCOPED_TRACE(round);
        // Both stations wait for this file, so neither gains from having been started first. It
        // has a new name in each round, because the file of the round before is still there.
        const QString go = context.paths.resolve("go" + QString::number(round));
        QFile::remove(journal);
        std::vector<std::unique_ptr<ChildProcess>> stations;
        for (int number = 1; number <= 2; ++number)
            stations.push_back(std::make_unique<ChildProcess>([&, number] {
                Workstation other(office);
                // What this workstation saved just before, which its own archive holds.
                const QString mark = QString("%1-%2").arg(round).arg(number);
                other.context.db.insert(ZakazRow::table(), {{"nazev1", mark}});
                // This runs while the message is being shown, so the archive is looked at just
                // when the station is told of its success. After the message the other station may
                // rightly replace it.
                other.prompts.whileAsking = [&](const Message& message) {
                    if (message.text != done)
                        return;
                    const QTemporaryDir unpacked;
                    ZipReader(archive).extract("DATA/KOVANTA.DB", QDir(unpacked.path()).filePath("KOVANTA.DB"));
                    Database saved;
                    saved.openUnchecked({unpacked.path()});
                    EXPECT_EQ(saved.connection().fetchInteger("select count(*) from zakaz where nazev1 = ?", {mark}),
                              1);
                };
                while (!QFile::exists(go))
                    QThread::usleep(200);
                // From together to one after the other.
                QThread::msleep(number == 1 ? 0 : round % 4 * 150 + round % 7 * 5);
                EXPECT_EQ(answering(other, backUpData, {Yes}), other.prompts.said.contains(done));
                const QString said = other.prompts.said.last();
                EXPECT_TRUE(said == done || said == refused) << said.toStdString();
                // The outcome goes into a file that both stations append to, and the test counts
                // the words once both have ended.
                QFile file(journal);
                ASSERT_TRUE(file.open(QIODevice::Append));
                file.write((said == done ? "done\n" : "refused\n"));
            }));
        writeFile(go, "");
        for (const auto& station : stations)
            EXPECT_EQ(station->wait(), ChildProcess::End::Done);
        const QByteArray told = readFile(journal);
        doneCount += int(told.count("done"));
        refusedCount += int(told.count("refused"));
        EXPECT_TRUE(told.contains("done")) << told.toStdString();
        EXPECT_NO_THROW(ZipReader(archive).verify());
        // Neither a half-written archive nor a staging folder may remain, whichever station was
        // refused.
        EXPECT_EQ(QDir(context.paths.resolve("ZAL")).entryList(QDir::Files), QStringList{"KOVANTA.ZIP"});
        EXPECT_TRUE(QDir(context.paths.scratch()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }
    // Both ways came about: backups one after the other, and one refused while the other ran.
    EXPECT_GT(refusedCount, 0);
    // One success a round would make 24, so a higher count shows that in some round both stations
    // succeeded.
    EXPECT_GT(doneCount, 24);
    // A row of the last round that a workstation saved after the other's snapshot, and whose own backup was refused,
    // is rightly not in the archive: the restore is judged against what the archive holds.
    const QTemporaryDir unpacked;
    ZipReader(archive).extract("DATA/KOVANTA.DB", QDir(unpacked.path()).filePath("KOVANTA.DB"));
    Database saved;
    saved.openUnchecked({unpacked.path()});
    bool missing = false;
    for (const QString mark : {"24-1", "24-2"})
        if (saved.connection().fetchInteger("select count(*) from zakaz where nazev1 = ?", {mark}) == 0) {
            // Taken out of the live database too, so that the state compared below is the one that
            // the archive can give back.
            db.remove<ZakazRow>(where("nazev1 = ?", mark));
            missing = true;
        }
    // Such a row has also drawn its id after the snapshot, which the restore rightly takes back.
    const auto compared = [missing](QString state) {
        return missing ? state.remove(QRegularExpression("(^|\\n)zakaz next \\d+")) : state;
    };
    const QString backedUp = compared(stateOf(db));
    // Emptied first, since a restore that did nothing would otherwise pass the comparison.
    db.remove<ZakazRow>(Condition());
    EXPECT_TRUE(answering(station, restoreData, {Yes}));
    EXPECT_EQ(compared(stateOf(db)), backedUp);
}

TEST_F(Backup, IsAPlainZipWithAPlainSqliteFile)
{
    // Python's own modules read the archive, so nothing of the program takes part. The output pins
    // the names and order of the entries and the types in which a rate and its currency are
    // stored.
    const auto program = R"(
import sqlite3, zipfile
archive = zipfile.ZipFile("ZAL/KOVANTA.ZIP")
saved = sqlite3.connect(archive.extract("DATA/KOVANTA.DB", "out"))
print(*archive.namelist(), *saved.execute("select typeof(kurz), typeof(mena) from kurzy").fetchone())
)";
    EXPECT_EQ(runPython(program, office.folder()).trimmed(), "DATA/KOVANTA.DB DATA/ftp.cfg real text");
}

TEST_F(Backup, OfAFileHoldsOnlyWhatTheProgramDeclaresAndNoFreeSpace)
{
    if (onPostgreSql())
        GTEST_SKIP() << "a server's data is copied table by table into a new file";
    // Adds a table, an index, a view and a trigger of the user's own. The filler is written and
    // dropped again to leave about a megabyte of free pages in the file.
    for (const char* sql :
         {"create table notes (text)", "create index kurzy_mine on kurzy (mena)",
          "create view rates as select * from kurzy", "create trigger stamp after insert on kurzy begin select 1; end",
          "create table filler (x)", "insert into filler values (zeroblob(1000000))", "drop table filler"})
        db.connection().command(sql);
    // This test makes a second backup, from the data as the fixture changed them, so both things
    // that expectRestored() compares with are set anew.
    writeFile(settings, "saved");
    saved = stateOf(db);
    EXPECT_TRUE(answering(station, backUpData, {Yes}));
    const auto program = R"py(
import sqlite3, zipfile
saved = sqlite3.connect(zipfile.ZipFile("ZAL/KOVANTA.ZIP").extract("DATA/KOVANTA.DB", "out"))
print(*saved.execute("select count(*) from sqlite_master where name in ('notes', 'kurzy_mine', 'rates', 'stamp')"
                     "union all select count(*) from sqlite_master where name = 'kurzy_by_datum_mena'"
                     "union all select freelist_count from pragma_freelist_count").fetchall())
)py";
    // None of the four added objects is in the copy, the declared index is, and the list of free
    // pages is empty.
    EXPECT_EQ(runPython(program, office.folder()).trimmed(), "(0,) (1,) (0,)");
    EXPECT_TRUE(answering(station, restoreData, {Yes}));
    expectRestored();
}

TEST_F(Backup, MovesAnOfficeToTheOtherEngineAndBack)
{
    if (!onPostgreSql())
        GTEST_SKIP();
    const QString ini = context.paths.resolve("kovanta.ini");
    // Without kovanta.ini the office opens on the other engine. The first pass restores the
    // server's archive there and makes a new one, which the second pass restores with the ini back
    // in place.
    for (const auto& [from, to] : {std::pair(ini, ini + ".off"), {ini + ".off", ini}}) {
        ASSERT_TRUE(QFile::rename(from, to));
        prompts.answers = {Yes}; // to a new database, where there is none yet
        ASSERT_TRUE(openDatabase(context));
        // Shows that the archived state was not there already, so that it can only come from the
        // restore.
        EXPECT_NE(stateOf(db), saved);
        EXPECT_TRUE(answering(station, restoreData, {Yes}));
        expectRestored();
        EXPECT_TRUE(answering(station, backUpData, {Yes}));
    }
}

TEST_F(Backup, ABadArchiveChangesNothing)
{
    const QByteArray whole = readFile(archive);
    const QString database = context.paths.resolve("unpacked");
    ZipReader(archive).extract("DATA/KOVANTA.DB", database);

    // Without its last 100 bytes the archive lacks the end of its directory.
    writeFile(archive, whole.first(whole.size() - 100));
    expectRefusal("je poškozený");
    // Four bytes are exchanged for four others, so the length and the directory stay right and
    // just the packed content is wrong.
    writeFile(archive, QByteArray(whole).replace(5000, 4, "xxxx"));
    expectRefusal("je poškozený");
    // Three ways to point out of the data folder: upwards with slashes, upwards with backslashes,
    // and an absolute path.
    for (const char* name : {"../x", "DATA\\..\\..\\x.cfg", "/tmp/x.cfg"}) {
        writeZip(archive, {{"DATA/KOVANTA.DB", database}, {name, settings}});
        expectRefusal("nepřípustný soubor");
    }
    // First a settings file under the name of the database, then an archive that has no entry of
    // that name. Both end in the same refusal.
    for (const char* name : {"DATA/KOVANTA.DB", "DATA/JINY.CFG"}) {
        writeZip(archive, {{name, settings}});
        expectRefusal("neobsahuje nepoškozenou databázi");
    }
    QFile::remove(archive);
    expectRefusal("nebyl nalezen");
}

/// States another unpacked size for an entry, as a forged archive does, in its local header and in the directory.
void stateSize(const QString& archive, const QByteArray& name, quint32 size)
{
    QByteArray bytes = readFile(archive);
    const auto patch = [&](const QByteArray& signature, int sizeAt, int nameLengthAt, int nameAt) {
        // The signature may also turn up by chance within packed data, so a place is changed only
        // if the wanted name stands where a header would have it. The search then goes on behind
        // it.
        for (qsizetype at = bytes.indexOf(signature); at >= 0; at = bytes.indexOf(signature, at + 4))
            if (bytes.mid(at + nameAt, qFromLittleEndian<quint16>(bytes.constData() + at + nameLengthAt)) == name)
                qToLittleEndian(size, bytes.data() + at + sizeAt);
    };
    // The numbers are offsets from the signature to the unpacked size, the length of the name and
    // the name, first in a local header and then in an entry of the directory, where they lie
    // further on.
    patch("PK\x03\x04", 22, 26, 30);
    patch("PK\x01\x02", 24, 28, 46);
    writeFile(archive, bytes);
}

TEST_F(Backup, RefusesAHostileArchiveBeforeUnpackingMoreThanABackupHolds)
{
    const QString database = context.paths.resolve("unpacked");
    ZipReader(archive).extract("DATA/KOVANTA.DB", database);
    const QString bulky = context.paths.resolve("bulky");
    const auto archiveWith = [&](const QByteArray& bulk, bool asDatabase) {
        writeFile(bulky, bulk);
        writeZip(archive, {{"DATA/KOVANTA.DB", asDatabase ? bulky : database}, {"DATA/ftp.cfg", bulky}});
    };

    // 20 MB of zeros make a tiny archive, so the size of the archive itself would give no hint of
    // what it unpacks to.
    archiveWith(QByteArray(20 << 20, '\0'), false);
    expectRefusal("DATA/ftp.cfg větší než 1 MB");
    // The file starts as a whole database; the 30 MB of zeros behind it are what makes it pack far
    // too tightly.
    archiveWith(readFile(database) + QByteArray(30 << 20, '\0'), true);
    expectRefusal("DATA/KOVANTA.DB, který se nedá rozbalit");
    // Random bytes hardly pack at all, so this entry is refused for its size alone. The fixed seed
    // gives the same bytes on each run.
    QByteArray noise(2 << 20, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    archiveWith(noise, false);
    expectRefusal("DATA/ftp.cfg větší než 1 MB");

    archiveWith("saved", false);
    // The content has 5 bytes, so a statement just one too high is already refused.
    stateSize(archive, "DATA/ftp.cfg", 6);
    expectRefusal("je poškozený");
    // Stated as smaller than it is: unpacking stops there, on a disk that would take no more.
    QByteArray lines;
    for (int line = 0; lines.size() < 8 << 20; ++line)
        lines += QByteArray::number(line * 7919 % 1000003) + '\n';
    archiveWith(lines, false);
    stateSize(archive, "DATA/ftp.cfg", 10'000);
    // The disk has room for the database and 1 MB more. Unpacking the settings entry to its real 8
    // MB would fill it, and the message would then not be the one for a damaged archive.
    withFullDisk(
        [](Workstation& other) {
            EXPECT_FALSE(answering(other, restoreData, {Yes}));
            EXPECT_THAT(other.prompts.takeSaid().toStdString(), HasSubstr("je poškozený"));
        },
        QFileInfo(database).size() + (1 << 20));
    expectUntouched();
}

TEST_F(Backup, RefusesADatabaseWhoseReadingRunsCode)
{
    const QString database = context.paths.resolve("unpacked");
    const auto program = R"(
import sqlite3, sys
database = sqlite3.connect(sys.argv[1])
database.executescript(sys.argv[2])
database.commit()
)";
    // Each pair has the statements that alter the database and the part of the refusal that names
    // the object. Reading the view that replaces objedn would count to fifty million, and the
    // trigger would empty zakaz as rows are added.
    const char* hostile[][2] = {
        {"drop table objedn; create view objedn as with recursive n(id) as (select 1 union all select id + 1 from n "
         "where id < 50000000) select id from n",
         "nepřípustný objekt objedn"},
        {"create trigger faster after insert on zakaz begin delete from zakaz; end", "objekt faster"},
        {"create index zakaz_quick on zakaz (id desc)", "objekt zakaz_quick"},
        {"alter table zakaz add column twice generated always as (id * 2) virtual", "objekt zakaz"},
        {"create table poznamky (text check (length(printf('%.*c', 900000000, 'x')) > 0))", "objekt poznamky"},
        {"create virtual table notes using fts4 (text)", "objekt notes"},
    };
    const QByteArray original = readFile(archive);
    for (const auto& [statements, reason] : hostile) {
        SCOPED_TRACE(statements);
        // Every round starts from the untouched archive, so the refusal can be put down to the
        // statements of that round alone.
        writeFile(archive, original);
        ZipReader(archive).extract("DATA/KOVANTA.DB", database);
        runPython(program, office.folder(), {database, statements});
        writeZip(archive, {{"DATA/KOVANTA.DB", database}, {"DATA/ftp.cfg", settings}});
        expectRefusal(reason);
    }
}

// A backup that its restore would refuse is refused before the last archive is replaced, the lock of the backup folder
// given back; without the file the next backup is made and restores.
TEST_F(Backup, RefusesASettingsFileThatItsRestoreWouldRefuseAndKeepsTheLastArchive)
{
    const struct
    {
        const char* name;
        QByteArray content;
        const char* reason;
    } refused[] = {
        {"VELKY.CFG", settingsLines((1 << 20) + 1), " je větší než 1 MB"},
        {"a:b.CFG", "tiskarna=1", " má jméno, pod kterým ho obnova nevrátí"},
    };
    const QByteArray last = readFile(archive);
    for (const auto& [name, content, reason] : refused) {
        SCOPED_TRACE(name);
        const QString file = context.paths.data(name);
        writeFile(file, content);
        EXPECT_FALSE(answering(station, backUpData, {Yes}));
        EXPECT_THAT(said(), EndsWith(("\nSoubor " + file + reason
                                      + ", ze zálohy by se data nedala obnovit. Záloha dat nebude provedena.")
                                         .toStdString()));
        EXPECT_TRUE(readFile(archive) == last);
        // The refusal comes without a trace: the old archive is alone in its folder and no staging
        // folder is left.
        EXPECT_EQ(QDir(context.paths.resolve("ZAL")).entryList(QDir::Files), QStringList{"KOVANTA.ZIP"});
        EXPECT_TRUE(QDir(context.paths.scratch()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
        // A claim that succeeds here shows that the refused backup has given its lock back.
        EXPECT_NE(claimBackupFolder(context.paths.resolve("ZAL")), nullptr);
        QFile::remove(file);
    }
    // Within the limits: 1 MB of settings, packed some ten times.
    writeFile(context.paths.data("VELKY.CFG"), settingsLines(1 << 20).first(1 << 20));
    // Taken anew, because the backup that follows holds the data as the fixture changed them.
    saved = stateOf(db);
    EXPECT_TRUE(answering(station, backUpData, {Yes}));
    EXPECT_THAT(said(), EndsWith("\nZáloha dat byla dokončena."));
    writeFile(settings, "later");
    db.remove<ZakazRow>(Condition());
    QFile::remove(context.paths.data("VELKY.CFG"));
    EXPECT_TRUE(answering(station, restoreData, {Yes}));
    EXPECT_EQ(stateOf(db), saved);
    // The fixture's changed settings were the current ones at this backup, so they come back and
    // not the older saved ones.
    EXPECT_EQ(readFile(settings), "changed");
    EXPECT_TRUE(readFile(context.paths.data("VELKY.CFG")) == settingsLines(1 << 20).first(1 << 20));
}

// A settings file is bounded by its 1 MB, so it is taken however tightly it packs, by the backup and by the restore.
TEST_F(Backup, TakesASettingsFileWithinItsBoundHoweverTightlyItPacks)
{
    // The file of zeros has exactly 1 MB, the largest size allowed, and the other two are small
    // but consist almost wholly of blanks.
    const std::map<QString, QByteArray> tight = {
        {"MEZERY.CFG", QByteArray(16 << 10, ' ')},
        {"HODNOTA.CFG", "{\"cesta\": \"" + QByteArray(40 << 10, ' ') + "\"}"},
        {"NULY.CFG", QByteArray(1 << 20, '\0')},
    };
    for (const auto& [name, content] : tight)
        writeFile(context.paths.data(name), content);
    EXPECT_TRUE(answering(station, backUpData, {Yes}));
    EXPECT_THAT(said(), EndsWith("\nZáloha dat byla dokončena."));
    // Confirms that the packing really is extreme, above 200 to 1; otherwise the test would pass
    // without having tried what it is about.
    for (const ZipContent& entry : ZipReader(archive).contents())
        if (entry.name == u"DATA/HODNOTA.CFG")
            EXPECT_GT(entry.size, 200 * entry.packedSize);
    // With the files gone, their content can only come back from the archive.
    for (const auto& [name, content] : tight)
        QFile::remove(context.paths.data(name));
    EXPECT_TRUE(answering(station, restoreData, {Yes}));
    EXPECT_THAT(said(), EndsWith("\nRozbalení dat bylo dokončeno."));
    for (const auto& [name, content] : tight)
        EXPECT_TRUE(readFile(context.paths.data(name)) == content) << name.toStdString();
}

// The program finds a file whatever the case of its name, so a restore would put two such files into one.
TEST_F(Backup, RefusesTwoSettingsFilesWhoseNamesDifferOnlyInCaseAndNamesThem)
{
    const QByteArray last = readFile(archive);
    // The names are joined as they stand, so that two separate files come about however the
    // program itself looks a name up.
    const QString upper = QDir(context.paths.data()).filePath("DVA.CFG");
    const QString lower = QDir(context.paths.data()).filePath("dva.CFG");
    writeFile(upper, "tiskarna=1");
    writeFile(lower, "tiskarna=2");
    EXPECT_FALSE(answering(station, backUpData, {Yes}));
    const std::string told = said();
    EXPECT_THAT(told, HasSubstr("Soubory "));
    EXPECT_THAT(told, HasSubstr(upper.toStdString()));
    EXPECT_THAT(told, HasSubstr(lower.toStdString()));
    EXPECT_THAT(told, EndsWith(" se liší jen velikostí písmen, ze zálohy by se data nedala obnovit. Záloha dat nebude "
                               "provedena."));
    EXPECT_TRUE(readFile(archive) == last);
    EXPECT_NE(claimBackupFolder(context.paths.resolve("ZAL")), nullptr);
    // One of the two is enough to make the names differ again, and the same backup then succeeds.
    QFile::remove(lower);
    EXPECT_TRUE(answering(station, backUpData, {Yes}));
    EXPECT_THAT(said(), EndsWith("\nZáloha dat byla dokončena."));
}

// A database that would pack tighter than its restore takes goes into the archive as it is: no backup can do without
// it.
TEST_F(Backup, StoresADatabaseThatWouldPackTighterThanItsRestoreTakes)
{
    // 20 MB of a single character would shrink to almost nothing if the database were packed.
    db.insert(ZakazRow::table(), {{"nazev1", "Dlouhá poznámka"}, {"pozn", QString(20 << 20, u'-')}});
    writeFile(settings, "saved");
    saved = stateOf(db);
    EXPECT_TRUE(answering(station, backUpData, {Yes}));
    EXPECT_THAT(said(), EndsWith("\nZáloha dat byla dokončena."));
    const QList<ZipContent> contents = ZipReader(archive).contents();
    ASSERT_EQ(contents.front().name, "DATA/KOVANTA.DB");
    // Equal sizes mean that the entry was stored without packing.
    EXPECT_EQ(contents.front().packedSize, contents.front().size);
    EXPECT_GT(contents.front().size, 20 << 20);
    writeFile(settings, "changed");
    db.remove<ZakazRow>(Condition());
    EXPECT_TRUE(answering(station, restoreData, {Yes}));
    EXPECT_THAT(said(), EndsWith("\nRozbalení dat bylo dokončeno."));
    expectRestored();
}

TEST_F(Backup, RestoreAndReindexingNeedTheDatabaseToThemselves)
{
    {
        // The second workstation lives to the end of this block. While it is there both jobs are
        // refused, and the reindexing after the block succeeds because it has gone.
        const Workstation other(office);
        expectRefusal("V programu patrně někdo pracuje.");
        EXPECT_FALSE(answering(station, reindexace, {Yes}));
        EXPECT_THAT(said(), HasSubstr("P O Z O R !!!"));
    }
    EXPECT_TRUE(answering(station, reindexace, {Yes}));
    expectUntouched();
}

TEST_F(Backup, AFullDiskKeepsTheDataAndTheLastArchive)
{
    const QByteArray last = readFile(archive);
    // Backup, restore and oprstru are tried one after the other on the same full disk, and each
    // has to fail by itself without harming what the next one needs.
    withFullDisk([](Workstation& other) {
        EXPECT_FALSE(answering(other, backUpData, {Yes}));
        EXPECT_THAT(other.prompts.takeSaid().toStdString(), HasSubstr("Záloha dat nebude provedena."));
        EXPECT_FALSE(answering(other, restoreData, {Yes}));
        EXPECT_FALSE(answering(other, oprstru, {Yes, Yes}));
    });
    EXPECT_EQ(readFile(archive), last);
    expectUntouched();
}

TEST_F(Backup, AKilledRestoreHappensWhollyOrNotAtAll)
{
    // The two places lie on either side of the point from which a restore counts. Killed while
    // faktury is being filled, it leaves the old data and settings; killed at the later statement,
    // it still ends with both from the archive.
    crashAt("insert into \"faktury\"", restoreData, {Yes});
    expectUntouched();
    crashAt("select name, base64", restoreData, {Yes});
    expectRestored();
}

/// What is in the scratch folder: each file and folder below it, with the content of each file.
QStringList scratchOf(const Context& context)
{
    QStringList found;
    const QDir scratch(context.paths.scratch());
    for (QDirIterator item(scratch.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                           QDirIterator::Subdirectories);
         item.hasNext();) {
        const QFileInfo entry = item.nextFileInfo();
        // A hash stands in for the content, so that a changed file shows up while the lists stay
        // short; a folder is marked by a slash.
        const QByteArray content =
            entry.isDir() ? "/" : QCryptographicHash::hash(readFile(entry.filePath()), QCryptographicHash::Md5).toHex();
        found << scratch.relativeFilePath(entry.filePath()) + u' ' + content;
    }
    // The order in which a folder is listed is not fixed, and two lists are compared as they are.
    found.sort();
    return found;
}

TEST_F(Backup, AKilledBackupOrRestoreLeavesNoStagingBehind)
{
    // These names come close to those of staging folders without belonging to the program, so they
    // and their files have to outlast each tidying.
    for (const char* folder : {"zaloha", "zaloha-mine"})
        makeFolder(context.paths.scratch(folder));
    writeFile(context.paths.scratch("ARES_dotaz.xml"), "mine");
    writeFile(context.paths.scratch("zaloha/KOVANTA.DB"), "mine too");
    writeFile(context.paths.scratch("zaloha-mine/KOVANTA.DB"), "and this");
    const auto killedBackup = [&] {
        // A file copies itself in one statement, a server's data is read table by table.
        crashWhen([](const QString& sql) { return sql.startsWith("vacuum into") || sql.contains("from \"objedn\""); },
                  backUpData, {Yes});
    };

    // The program's start removes what the killed backup left, when it is alone.
    const QStringList others = scratchOf(context);
    killedBackup();
    EXPECT_EQ(scratchOf(context), others);

    // With another one running, start-up leaves the scratch folder as it is; the next backup tidies it, and leaves
    // a backup that still runs alone.
    std::optional<Workstation> running(office);
    // Held until the test ends, so it counts as in use during both the backup and the restore
    // below, and has to survive them.
    const StagingFolder stillInUse(running->context.paths, StagingFolder::Work::Backup);
    writeFile(stillInUse.filePath("KOVANTA.DB"), "a copy being made");
    const QStringList withTheLiveOne = scratchOf(context);
    killedBackup();
    // Shows that the killed backup did leave something; without that, the comparison after the
    // next backup would prove nothing.
    EXPECT_GT(scratchOf(context).size(), withTheLiveOne.size());
    EXPECT_TRUE(answering(station, backUpData, {Yes}));
    EXPECT_EQ(scratchOf(context), withTheLiveOne);

    // So does a restore.
    running.reset();
    makeFolder(context.paths.scratch("obnova-x1y2z3"));
    writeFile(context.paths.scratch("obnova-x1y2z3/KOVANTA.DB"), "left by a killed restore");
    // This works only because the second workstation was closed first: a restore is refused while
    // another one has the database open.
    EXPECT_TRUE(answering(station, restoreData, {Yes}));
    EXPECT_EQ(scratchOf(context), withTheLiveOne);
}

TEST_F(Backup, RestoresOverADamagedFile)
{
    if (onPostgreSql())
        GTEST_SKIP();
    // Closed first, so that the file is exchanged while this workstation does not have it open.
    db.close();
    const QString file = context.paths.data("KOVANTA.DB");
    // Half of the first 100 kB behind the start is overwritten with as many other bytes, so the
    // file keeps its length and its beginning.
    const QByteArray damaged = readFile(file).replace(100'000, 50'000, QByteArray(50'000, 'x'));
    writeFile(file, damaged);
    EXPECT_TRUE(answering(station, restoreData, {Yes}));
    expectRestored();
    // The damaged file is not thrown away but kept under another name, byte for byte.
    EXPECT_TRUE(readFile(context.paths.data("KOVANTA.BAD")) == damaged);
}

} // namespace
} // namespace kovanta
