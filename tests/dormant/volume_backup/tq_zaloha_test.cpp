/*
 * Checks a backup that splits the database and the settings files into cabinet volumes of limited
 * size, described by a file with their count, time and checksums. zuloz plans and packs a new set
 * beside the last one and then moves it into place; zobnov checks a set and puts its data back.
 * The tests make real sets in temporary folders, then damage them, kill the process midway or run
 * two backups at once. They compare the data, the checksums of the set and the folders' contents
 * before and after, since a failed backup or restore must leave all of them as they were.
 */
#include "app/core/maintenance/live_data.h"
#include "app/core/maintenance/maintenance.h"
#include "app/core/maintenance/staging.h"
#include "data/record.h"
#include "dormant/volume_backup/tq_zaloha.h"
#include "dormant/volume_backup/volume_set.h"
#include "dormant/volume_backup/zaloha_dialogs.h"
#include "driver/window_test.h"
#include "platform/cabinet/cabinet.h"
#include "platform/files/files.h"
#include "platform/files/ini_file.h"
#include "platform/files/saved_variables.h"
#include "support/child_process.h"
#include "support/failing_statements.h"
#include "support/judges.h"
#include "support/memory.h"
#include "support/settings_text.h"

#include <QRandomGenerator>
#include <QThread>

namespace kovanta::dormant {
namespace {

// Each test starts with 1400 partners and one settings file. The helpers answer the drive dialog,
// take snapshots of the data and of the set, and build sets by hand. Dialog handlers and answers
// have to be registered before the backup or restore that asks for them.
class VolumeBackupTest : public WindowTest
{
protected:
    VolumeBackupTest() { addPartners(1400); }

    void addPartners(int count)
    {
        // The seed grows with the rows already there, so added rows differ from earlier ones while
        // each run of the tests gets the same data.
        QRandomGenerator random(21 + partners());
        auto transaction = db.begin({"zakaz"});
        for (int row = 0; row < count; ++row) {
            // A thousand random bytes become 2000 hex digits in each row. 1400 rows thus hold 2.8
            // million characters, which is what spreads the database over at least three volumes
            // of 1200000 bytes.
            QByteArray noise(1000, Qt::Uninitialized);
            for (char& byte : noise)
                byte = char(random.bounded(256));
            db.insert(ZakazRow::table(),
                      {{"nazev1", "Partner " + QString::number(row)}, {"pozn", QString::fromLatin1(noise.toHex())}});
        }
        transaction.commit();
        writeFile(context.paths.data("TISK.CFG"), "tiskarna=1");
    }

    /// The data, without the change journal, which tells of the saves.
    QString dataNow()
    {
        QStringList lines = dumpOf(db).split(u'\n');
        lines.removeIf([](const QString& line) { return line.startsWith(u"zmeny:"); });
        return lines.join(u'\n');
    }

    /// What lies in the scratch folder and beside the volumes.
    QStringList leftOver() const
    {
        // Hidden entries are included because the folders for a set in the making have names that
        // begin with a dot. In the backup folder only directories count, as the volumes themselves
        // belong there.
        return QDir(context.paths.scratch()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
               + QDir(folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    /// Runs a volume backup in another process of the office, killed at the first step of its watch that `kills`.
    void killedBackUp(const std::function<bool(const QString& step, const QString& file)>& kills)
    {
        // This process gives up its connection before the child starts, so it is not using the
        // database while the other one is killed; it is opened again below.
        db.close();
        const ChildProcess child([&] {
            Workstation other(office);
            choose("C:");
            TqZaloha backup(other.context);
            backup.watch = [&](const QString& step, const QString& file) {
                if (kills(step, file))
                    ChildProcess::crash();
            };
            backup.zuloz();
        });
        // Also proves that the step was reached: had `kills` matched nothing, the child would have
        // ended by itself.
        ASSERT_EQ(child.wait(), ChildProcess::End::Killed);
        // A server takes a moment to notice that the process is gone.
        for (int tries = 0; tries < 100 && !db.isOpen(); ++tries) {
            try {
                openDatabase(context);
            } catch (const Error&) {
                // Tries again up to 100 times, 50 ms apart, while the server still refuses the
                // connection.
                QThread::msleep(50);
            }
        }
        ASSERT_TRUE(db.isOpen());
        // A restore needs the data to itself, so this waits, at most about five seconds, until no
        // trace of the killed process keeps others from being locked out.
        for (int tries = 0; tries < 1000 && !db.lockOutOthers(); ++tries)
            QThread::msleep(5);
    }

    QString folder() const { return context.paths.resolve("ZAL"); }
    QString inFolder(const QString& name) const { return QDir(folder()).filePath(name); }
    int partners() { return int(db.count<ZakazRow>()); }

    /// Answers the drive dialog with the button.
    void choose(const QString& button)
    {
        modals.onDialog("fm_zaloha", [button](const Driver& driver) { driver.click(button); });
    }

    void backUp(const QString& drive = "C:")
    {
        choose(drive);
        TqZaloha(context).zuloz();
    }

    bool restore(const QString& drive = "C:")
    {
        // The dialog handler and the Yes to the question about restoring are both set up first. A
        // restore that ends before the question leaves the Yes in the queue.
        choose(drive);
        prompts.answers.push_back(Answer::Yes);
        return TqZaloha(context).zobnov();
    }

    /// Each file of the set by its checksum.
    QMap<QString, QString> setNow() const
    {
        QMap<QString, QString> files;
        for (const QString& name : QDir(folder()).entryList(QDir::Files))
            files[name] = checksumOf(inFolder(name));
        return files;
    }

    void configureDrives(const QString& drives)
    {
        IniFile(context.paths.resolve("kovanta.ini")).write("backup", "drives", drives);
    }

    /// Puts the entries into the set as one more volume, which its description counts and vouches for.
    void addVolume(const QList<CabinetEntry>& entries, CabinetCompression compression = CabinetCompression::None)
    {
        // The checksum is taken from the volume as written, so a test that adds odd content sees
        // it refused for that content and not for a wrong checksum.
        QJsonObject description = readVariables(inFolder(descriptionName));
        const int number = description["ZAL_POC"].toInt() + 1;
        writeCabinet(inFolder(volumeName(number)), entries, compression);
        QJsonObject checksums = description["ZAL_KONTROLA"].toObject();
        checksums[volumeName(number)] = checksumOf(inFolder(volumeName(number)));
        description["ZAL_POC"] = number;
        description["ZAL_KONTROLA"] = checksums;
        writeVariables(inFolder(descriptionName), description);
    }

    /// A description of no volumes yet, in place of the set.
    void emptySet()
    {
        // The whole folder goes, including volumes that a test added before. The description
        // starts without checksums, and addVolume creates that list with its first volume.
        QDir(folder()).removeRecursively();
        makeFolder(folder());
        writeVariables(inFolder(descriptionName), {{"ZAL_POC", 0}, {"ZAL_DAT", "2024-03-05"}, {"ZAL_TIM", "09:30:00"}});
    }

    /// Restores, expecting a refusal for damage that leaves the data and the settings files as they were; what was
    /// said.
    QString expectDamage(const QString& reason)
    {
        const QString data = dataNow();
        const QStringList settings = QDir(context.paths.data()).entryList({"*.CFG"}, QDir::Files);
        // Drops what was said earlier, so that the message checked below comes from this restore
        // alone.
        prompts.takeSaid();
        EXPECT_FALSE(restore());
        const QString said = prompts.takeSaid();
        EXPECT_TRUE(said.startsWith("Zaloha ze dne 05.03.2024 / 09:30:00. Přejete si obnovit data?\n"
                                    "Během rozbalení zálohovaných dat došlo k chybě !!!\n\n"))
            << said.toStdString();
        EXPECT_TRUE(said.contains(reason)) << said.toStdString();
        EXPECT_EQ(dataNow(), data);
        EXPECT_EQ(QDir(context.paths.data()).entryList({"*.CFG"}, QDir::Files), settings);
        return said;
    }
};

TEST_F(VolumeBackupTest, TheDataGoIntoVolumesThatEachUnpackAloneAndComeBack)
{
    backUp();
    EXPECT_EQ(prompts.takeSaid(), "Záloha dat byla dokončena.");
    const QStringList volumes = QDir(folder()).entryList({"ZAL_*.CAB"}, QDir::Files, QDir::Name);
    ASSERT_GE(volumes.size(), 3);
    const QJsonObject description = readVariables(inFolder(descriptionName));
    EXPECT_EQ(description["ZAL_POC"].toInt(), volumes.size());
    EXPECT_EQ(description["ZAL_DAT"].toString(), "2024-03-05");
    EXPECT_EQ(description["ZAL_TIM"].toString(), "09:30:00");
    for (const QString& volume : volumes) {
        EXPECT_LE(QFileInfo(inFolder(volume)).size(), volumeLimit) << volume.toStdString();
        const QString alone = context.paths.resolve("alone-" + volume);
        makeFolder(alone);
        // An outside tool unpacks each volume in a folder of its own, which shows that no cabinet
        // needs the one before or after it.
        outputOf("cabextract", {"-q", "-d", alone, inFolder(volume)});
        EXPECT_FALSE(QDir(alone).entryList(QDir::Files).isEmpty());
    }
    // The database is larger than one volume, so its pieces carry numbers from .001 on.
    EXPECT_TRUE(QFile::exists(context.paths.resolve("alone-ZAL_1.CAB/KOVANTA.DB.001")));
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

    // Both the rows and the settings file are changed, so neither can pass merely because it was
    // never touched.
    db.remove<ZakazRow>(Condition{});
    writeFile(context.paths.data("TISK.CFG"), "tiskarna=2");
    EXPECT_TRUE(restore());
    EXPECT_EQ(prompts.takeSaid(), "Zaloha ze dne 05.03.2024 / 09:30:00. Přejete si obnovit data?\n"
                                  "Obnova dat ze zálohy byla dokončena.");
    EXPECT_EQ(partners(), 1400);
    EXPECT_EQ(readFile(context.paths.data("TISK.CFG")), "tiskarna=1");
}

TEST_F(VolumeBackupTest, ADamagedVolumeFailsTheRestoreAndChangesNothing)
{
    backUp();
    db.remove<ZakazRow>(Condition{});
    QByteArray middle = readFile(inFolder("ZAL_2.CAB"));
    // Turns over a single bit, which leaves the size as it was, so only the content can give the
    // damage away.
    middle[middle.size() / 2] = char(middle[middle.size() / 2] ^ 1);
    writeFile(inFolder("ZAL_2.CAB"), middle);
    prompts.takeSaid();
    EXPECT_FALSE(restore());
    EXPECT_TRUE(prompts.takeSaid().contains("Během rozbalení zálohovaných dat došlo k chybě !!!"));
    // The rows removed above stay removed: the check of the volumes comes before the first change
    // to the data.
    EXPECT_EQ(partners(), 0);

    // A whole set is not restored while another workstation works.
    {
        Workstation other(office);
        // A backup may be made while another workstation is open; only the restore needs the data
        // to itself. The row inserted afterwards is not in the set, so a restore that went ahead
        // would remove it.
        backUp();
        db.insert(ZakazRow::table(), {{"nazev1", "Nový"}});
        prompts.takeSaid();
        EXPECT_FALSE(restore());
        EXPECT_TRUE(prompts.takeSaid().endsWith(ExclusiveData::refusal));
        EXPECT_EQ(partners(), 1);
    }

    // Without its description no backup is found.
    QFile::remove(inFolder(descriptionName));
    EXPECT_FALSE(restore());
    // The restore found no description and never asked its question, so the Yes queued for it is
    // dropped.
    prompts.answers.clear();
    EXPECT_EQ(prompts.takeSaid(), "Nenašel jsem definiční soubor zálohy ! Obnovení dat ze zálohy nebylo provedeno.");
}

TEST_F(VolumeBackupTest, AVolumeEntryThatReachesOutsideIsRefused)
{
    for (const QString name : {"../x", "/x", "..\\x"}) {
        makeFolder(folder());
        writeCabinet(inFolder("ZAL_1.CAB"), {{name, "ven"}, {"KOVANTA.DB", "nic"}});
        // The checksum is right, so the name of the entry is the only thing left to refuse.
        writeVariables(inFolder(descriptionName),
                       {{"ZAL_POC", 1},
                        {"ZAL_DAT", "2024-03-05"},
                        {"ZAL_TIM", "09:30:00"},
                        {"ZAL_KONTROLA", QJsonObject{{"ZAL_1.CAB", checksumOf(inFolder("ZAL_1.CAB"))}}}});
        EXPECT_FALSE(restore());
        const QString said = prompts.takeSaid();
        // The cabinet itself writes either slash as a backslash.
        EXPECT_TRUE(said.contains("obsahuje nepřípustný soubor " + QString(name).replace(u'/', u'\\')))
            << said.toStdString();
        // Neither the folder above the scratch folder nor the scratch folder itself received the
        // file.
        EXPECT_FALSE(QFile::exists(context.paths.resolve("x")));
        EXPECT_FALSE(QFile::exists(context.paths.scratch("x")));
        EXPECT_EQ(partners(), 1400);
    }
}

TEST_F(VolumeBackupTest, AKilledBackupLeavesThePreviousOneRestorable)
{
    backUp();
    const auto previous = setNow();
    // Killed while packing: a part of a new set lies beside the old one.
    makeFolder(inFolder(".zaloha-nova"));
    writeFile(inFolder(".zaloha-nova/ZAL_1.CAB"), "rozepsaný");
    db.remove<ZakazRow>(Condition{});
    prompts.takeSaid();
    EXPECT_TRUE(restore());
    EXPECT_EQ(partners(), 1400);
    EXPECT_EQ(setNow(), previous);

    // Killed while the new set moved in: the old one is aside, its description gone, a new volume in its place.
    makeFolder(inFolder(".zaloha-stara"));
    // Recreates by hand the moment when the whole old set has been moved to the side folder.
    for (const QString& name : previous.keys())
        QFile::rename(inFolder(name), inFolder(".zaloha-stara/" + name));
    writeFile(inFolder("ZAL_1.CAB"), "nový, nedopsaný");
    db.remove<ZakazRow>(Condition{});
    // The restore first has to bring the old set back from the side folder and drop the unfinished
    // volume lying in its place.
    EXPECT_TRUE(restore());
    EXPECT_EQ(partners(), 1400);
    EXPECT_EQ(setNow(), previous);

    // A finished new backup with fewer volumes leaves none of the old ones beside it.
    writeFile(inFolder("ZAL_9.CAB"), "starý");
    // With no partners left the new backup fits into one volume, so the stray ninth and the old
    // second and third must all disappear.
    db.remove<ZakazRow>(Condition{});
    backUp();
    EXPECT_EQ(QDir(folder()).entryList({"ZAL_*.CAB"}, QDir::Files).size(), 1);
    EXPECT_EQ(readVariables(inFolder(descriptionName))["ZAL_POC"].toInt(), 1);
}

TEST_F(VolumeBackupTest, ABackupKilledWhilePackingOrMovingInLeavesThePreviousOneRestorable)
{
    backUp();
    prompts.takeSaid();
    const auto previous = setNow();
    const QString backedUp = dataNow();
    const QStringList tidy = leftOver();
    // Builds a test for one moment of a backup: the step and the file are joined with a space and
    // compared by their ending, which leaves out the changing front part of a path.
    const auto endsWith = [](const QString& wanted) {
        return
            [wanted](const QString& step, const QString& file) { return QString(step + ' ' + file).endsWith(wanted); };
    };
    // The list follows the order of the work: pack beside the old set, move the old description
    // aside and then the old volumes, move the new volumes in, and the new description last. The
    // watch is called before a step is done, so a kill at the new ZAL.CFG finds all new volumes in
    // place but no description, and the old set still counts.
    const std::vector<std::pair<const char*, std::function<bool(const QString&, const QString&)>>> kills{
        {"packing the second volume", endsWith("pack ZAL_2.CAB")},
        {"with the old description aside", endsWith("/ZAL/ZAL_1.CAB")},
        {"with the old volumes aside", endsWith("/.zaloha-nova/ZAL_1.CAB")},
        {"with a new volume in", endsWith("/.zaloha-nova/ZAL_2.CAB")},
        {"with every new volume in", endsWith("/.zaloha-nova/ZAL.CFG")},
    };
    for (const auto& [when, kills] : kills) {
        SCOPED_TRACE(when);
        // The new backup is larger, so that its set has more volumes than the old one.
        addPartners(700);
        killedBackUp(kills);
        // The restore also returns the data to 1400 partners, so the next round grows from the
        // same state instead of adding to the last.
        EXPECT_TRUE(restore());
        EXPECT_EQ(prompts.takeSaid(), "Zaloha ze dne 05.03.2024 / 09:30:00. Přejete si obnovit data?\n"
                                      "Obnova dat ze zálohy byla dokončena.");
        EXPECT_EQ(dataNow(), backedUp);
        EXPECT_EQ(setNow(), previous);
    }

    addPartners(700);
    const QString grown = dataNow();
    backUp();
    EXPECT_EQ(prompts.takeSaid(), "Záloha dat byla dokončena.");
    // The old set has one file more than volumes, its description, hence the 1 taken off.
    EXPECT_GT(readVariables(inFolder(descriptionName))["ZAL_POC"].toInt(), previous.size() - 1);
    EXPECT_EQ(leftOver(), tidy);
    db.remove<ZakazRow>(Condition{});
    EXPECT_TRUE(restore());
    EXPECT_EQ(dataNow(), grown);
}

TEST_F(VolumeBackupTest, MoreThanTheMostVolumesAreRefusedBeforePacking)
{
    backUp();
    prompts.takeSaid();
    const auto previous = setNow();
    const QStringList tidy = leftOver();
    choose("C:");
    TqZaloha backup(context);
    // A small volume takes the database in well over a thousand pieces.
    backup.volumeSize = 2000;
    bool packed = false;
    backup.watch = [&](const QString&, const QString&) { packed = true; };
    backup.zuloz();
    const QString said = prompts.takeSaid();
    // At least four digits stand for a number of volumes above 999, without tying the test to the
    // exact size of the database.
    EXPECT_TRUE(QRegularExpression("^Záloha by zabrala \\d{4,} disket, lze jich nejvýše 999\\. "
                                   "Záloha NEBYLA provedena !!!$")
                    .match(said)
                    .hasMatch())
        << said.toStdString();
    // The count is known from the plan alone, so the refusal comes before a single volume is
    // written.
    EXPECT_FALSE(packed);
    EXPECT_EQ(setNow(), previous);
    EXPECT_EQ(leftOver(), tidy);
}

TEST_F(VolumeBackupTest, DiskettesTakeOneVolumeEachAndTheirRestoreLeavesTheDiskBackupAlone)
{
    const QString floppy = context.paths.resolve("floppy");
    // Makes a plain folder play drive A.
    configureDrives("A=" + floppy);
    // The user puts in diskette n when asked for volume n.
    const auto diskette = [&](int number) { return context.paths.resolve("disketa" + QString::number(number)); };
    int inserted = 0;
    // Plays the user at the drive. What was written since the last change is moved to the folder
    // of the diskette that was in, then the drive is emptied and filled with the files of the
    // wanted one. A diskette not used before has no folder yet and so goes in empty.
    prompts.whileAsking = [&](const Message& message) {
        if (!message.text.startsWith("Založte disketu"))
            return;
        if (inserted > 0) {
            makeFolder(diskette(inserted));
            for (const QString& name : QDir(floppy).entryList(QDir::Files))
                QFile::rename(QDir(floppy).filePath(name), QDir(diskette(inserted)).filePath(name));
        }
        // Takes the number out of the message: "ZAL_12.CAB" gives 12.
        const int wanted = message.text.section("ZAL_", 1).section(u'.', 0, 0).toInt();
        QDir(floppy).removeRecursively();
        makeFolder(floppy);
        for (const QString& name : QDir(diskette(wanted)).entryList(QDir::Files))
            QFile::copy(QDir(diskette(wanted)).filePath(name), QDir(floppy).filePath(name));
        inserted = wanted;
    };
    backUp("A:");
    const QString said = prompts.takeSaid();
    EXPECT_TRUE(said.startsWith("Založte disketu pro soubor ZAL_1.CAB a stiskněte OK.\n"
                                "Založte disketu pro soubor ZAL_2.CAB a stiskněte OK.\n"))
        << said.toStdString();
    EXPECT_TRUE(said.endsWith("Záloha dat byla dokončena."));
    // Calls the handler once by hand. The message names no volume, so the number read is 0: the
    // last diskette's files are stored and the drive is left empty.
    prompts.whileAsking({"Založte disketu"}); // the last diskette is taken out
    const int count = readVariables(inFolder(descriptionName))["ZAL_POC"].toInt();
    // The description travels on the first diskette only, and each diskette carries exactly the
    // volume of its number.
    EXPECT_TRUE(QFile::exists(QDir(diskette(1)).filePath(descriptionName)));
    EXPECT_FALSE(QFile::exists(QDir(diskette(2)).filePath(descriptionName)));
    for (int number = 1; number <= count; ++number)
        EXPECT_TRUE(QFile::exists(QDir(diskette(number)).filePath(volumeName(number))));

    // Later the disk has a backup of its own, which the diskettes' restore leaves as it is.
    db.remove<ZakazRow>(Condition{});
    // This set on the disk has no partners in it, so the 1400 that come back below can only be
    // from the diskettes.
    backUp();
    const auto onDisk = setNow();
    // The first diskette is in the drive, with the description.
    prompts.whileAsking({"Založte disketu se souborem ZAL_1.CAB"});
    prompts.takeSaid();
    EXPECT_TRUE(restore("A:"));
    const QString restored = prompts.takeSaid();
    EXPECT_TRUE(restored.contains(". Obsahuje " + QString::number(count)
                                  + " disket. Přejete si obnovit data?\n"
                                    "Založte disketu se souborem ZAL_1.CAB a stiskněte OK !\n"))
        << restored.toStdString();
    EXPECT_EQ(partners(), 1400);
    EXPECT_EQ(setNow(), onDisk);
    const QString first = QDir(floppy).filePath("ZAL_1.CAB");
    const qsizetype copying = prompts.statuses.indexOf("Kopírování souboru " + first + " z diskety ... ");
    // A volume is copied from the drive to the scratch folder before it is unpacked, and the next
    // status line names both places.
    ASSERT_GE(copying, 0);
    EXPECT_TRUE(prompts.statuses.value(copying + 1).startsWith("copy file " + first + " TO " + context.paths.scratch()))
        << prompts.statuses.value(copying + 1).toStdString();

    // No diskette in the drive: asked again, and given up.
    QDir(floppy).removeRecursively();
    prompts.whileAsking = {};
    // The No answers the question whether to go on without a diskette, which ends the backup.
    prompts.answers = {Answer::No};
    backUp("A:");
    EXPECT_TRUE(prompts.takeSaid().endsWith("Založte disketu pro soubor ZAL_1.CAB a stiskněte OK.\n"
                                            "Není založena disketa ! Vložte disketu ! Pokračovat ?\n"
                                            "Záloha nebyla uložena na diskety ! Zopakujte zálohování !"));
}

TEST_F(VolumeBackupTest, RefusesAHostileSetBeforeAnythingChanges)
{
    backUp();
    // The bytes of a good set are kept in memory so that every case starts from the same set,
    // whatever the one before did to the folder.
    QMap<QString, QByteArray> sound;
    for (const QString& name : QDir(folder()).entryList(QDir::Files))
        sound[name] = readFile(inFolder(name));
    const auto soundSet = [&] {
        emptySet();
        for (auto file = sound.begin(); file != sound.end(); ++file)
            writeFile(inFolder(file.key()), file.value());
    };
    const QByteArray bigSettings = settingsLines(5 << 20);
    const struct
    {
        const char* what;
        std::function<void()> make;
        QString reason;
    } hostile[] = {
        {"a settings file of 5 MB",
         [&] {
             addVolume({{"BIG.CFG", bigSettings}}, CabinetCompression::Mszip);
         },
         "Archiv obsahuje soubor BIG.CFG větší než 1 MB."},
        {"a settings file of 1.2 MB in two pieces",
         [&] {
             // Either piece is below 1 MB, but together they hold 1200000 bytes against a limit of
             // 1048576. The size therefore has to be added up over the pieces, and the second one
             // is named.
             addVolume({{"BIG.CFG.001", bigSettings.first(600'000)}});
             addVolume({{"BIG.CFG.002", bigSettings.sliced(600'000, 600'000)}});
         },
         "Archiv obsahuje soubor BIG.CFG.002 větší než 1 MB."},
        {"a database that unpacks to over 200 times its volume",
         [&] {
             // The 100 MB of zeros pack into a volume well within its size limit, so the
             // proportion between packed and unpacked size is what has to be refused.
             emptySet();
             addVolume({{"KOVANTA.DB", QByteArray(100 << 20, '\0')}}, CabinetCompression::Mszip);
         },
         "Archiv obsahuje soubor KOVANTA.DB, který se nedá rozbalit."},
        {"a settings file of zeros that unpacks to over 1 MB",
         [&] {
             addVolume({{"ZERO.CFG", QByteArray(20 << 20, '\0')}}, CabinetCompression::Mszip);
         },
         "Archiv obsahuje soubor ZERO.CFG větší než 1 MB."},
        {"a file stated as larger than the data that its volume holds",
         [&] {
             addVolume({{"A.CFG", "tiskarna=1"}});
             const QString last = inFolder(volumeName(readDescription(inFolder(descriptionName)).count));
             QByteArray bytes = readFile(last);
             // In a cabinet the record of a file begins 16 bytes before its name, with the
             // unpacked size, lowest byte first. The size stated thus changes from 10 to 200,
             // while the data stay as they are.
             bytes[bytes.indexOf("A.CFG") - 16] = char(200);
             writeFile(last, bytes);
             QJsonObject description = readVariables(inFolder(descriptionName));
             // The checksum is renewed after the change, since otherwise it would refuse the
             // volume before the stated size is looked at.
             QJsonObject checksums = description["ZAL_KONTROLA"].toObject();
             checksums[QFileInfo(last).fileName()] = checksumOf(last);
             description["ZAL_KONTROLA"] = checksums;
             writeVariables(inFolder(descriptionName), description);
         },
         "je poškozený"},
        {"a volume larger than a diskette",
         [&] {
             // Stored without compression, so the volume itself is larger than the 1200000 bytes
             // allowed.
             addVolume({{"VELKY.BIN", QByteArray(1'300'000, 'x')}});
         },
         "je větší než 1200000 bajtů."},
    };
    for (const auto& [what, make, reason] : hostile) {
        SCOPED_TRACE(what);
        soundSet();
        make();
        expectDamage(reason);
        // Checked after every case, as a settings file must not appear even when the refusal comes
        // late.
        EXPECT_FALSE(QFile::exists(context.paths.data("BIG.CFG")));
    }

    // A settings file within its 1 MB comes back however tightly it packs.
    soundSet();
    const QByteArray padded = "{\"cesta\": \"" + QByteArray(40 << 10, ' ') + "\"}";
    // Long runs of spaces pack very tightly, yet for a settings file only the unpacked size
    // counts, here 16 KB and little over 40 KB.
    addVolume({{"MEZERY.CFG", QByteArray(16 << 10, ' ')}, {"HODNOTA.CFG", padded}}, CabinetCompression::Mszip);
    prompts.takeSaid();
    EXPECT_TRUE(restore());
    EXPECT_TRUE(prompts.takeSaid().endsWith("Obnova dat ze zálohy byla dokončena."));
    EXPECT_TRUE(readFile(context.paths.data("MEZERY.CFG")) == QByteArray(16 << 10, ' '));
    EXPECT_TRUE(readFile(context.paths.data("HODNOTA.CFG")) == padded);

    // A description that counts more volumes than a set can have.
    soundSet();
    QJsonObject description = readVariables(inFolder(descriptionName));
    // One above the limit of 999. The volumes are unchanged, so the count alone leads to the
    // refusal.
    description["ZAL_POC"] = 1000;
    writeVariables(inFolder(descriptionName), description);
    prompts.takeSaid();
    EXPECT_FALSE(restore());
    EXPECT_TRUE(prompts.takeSaid().endsWith("udává 1000 disket, lze jich nejvýše 999."));
    EXPECT_EQ(partners(), 1400);
}

// A backup that its restore would refuse is refused before the last set is replaced, the lock of the backup folder
// given back. Stored volumes pack nothing tighter than it is, so a settings file of zeros is backed up and restores.
TEST_F(VolumeBackupTest, RefusesASettingsFileThatItsRestoreWouldRefuseAndKeepsTheLastSet)
{
    backUp();
    prompts.takeSaid();
    const auto previous = setNow();
    const QStringList tidy = leftOver();
    // The first file is over the limit by size. The other two have names with a backslash or a
    // colon, which the file system here allows but a restore would not give back.
    const struct
    {
        const char* name;
        QByteArray content;
        const char* reason;
    } refused[] = {
        {"VELKY.CFG", settingsLines((1 << 20) + 1), " je větší než 1 MB"},
        {"a\\b.CFG", "tiskarna=1", " má jméno, pod kterým ho obnova nevrátí"},
        {"a:b.CFG", "tiskarna=1", " má jméno, pod kterým ho obnova nevrátí"},
    };
    for (const auto& [name, content, reason] : refused) {
        SCOPED_TRACE(name);
        // As the folder lists it: a path of the program reads a backslash as a separator.
        const QString file = QDir(context.paths.data()).filePath(name);
        writeFile(file, content);
        bool packed = false;
        choose("C:");
        TqZaloha backup(context);
        backup.watch = [&](const QString&, const QString&) { packed = true; };
        backup.zuloz();
        EXPECT_EQ(prompts.takeSaid(),
                  "Soubor " + file + reason + ", ze zálohy by se data nedala obnovit. Záloha NEBYLA provedena !!!");
        EXPECT_FALSE(packed);
        EXPECT_EQ(setNow(), previous);
        EXPECT_EQ(leftOver(), tidy);
        // The claim can be made again, so the refused backup no longer holds the folder. The
        // result is dropped at once, which leaves the folder free for the next case.
        EXPECT_NE(claimBackupFolder(folder()), nullptr);
        // The file has to go before the next case, which would otherwise be refused because of
        // this one.
        QFile::remove(file);
    }

    // Two names that differ only in case, which the program takes for one file: both named.
    const QString upper = QDir(context.paths.data()).filePath("DVA.CFG");
    const QString lower = QDir(context.paths.data()).filePath("dva.CFG");
    writeFile(upper, "tiskarna=1");
    writeFile(lower, "tiskarna=2");
    backUp();
    const QString told = prompts.takeSaid();
    EXPECT_TRUE(told.startsWith("Soubory ") && told.contains(upper) && told.contains(lower)
                && told.endsWith(" se liší jen velikostí písmen, ze zálohy by se data nedala obnovit. Záloha NEBYLA "
                                 "provedena !!!"))
        << told.toStdString();
    EXPECT_EQ(setNow(), previous);
    EXPECT_EQ(leftOver(), tidy);
    // Both are removed, because the backup below must find nothing to refuse.
    QFile::remove(lower);
    QFile::remove(upper);

    // Within the limits: 1 MB of settings, in pieces, and 1 MB of zeros.
    const QByteArray lines = settingsLines(1 << 20).first(1 << 20);
    writeFile(context.paths.data("VELKY.CFG"), lines);
    writeFile(context.paths.data("NULY.CFG"), QByteArray(1 << 20, '\0'));
    const QString data = dataNow();
    backUp();
    EXPECT_EQ(prompts.takeSaid(), "Záloha dat byla dokončena.");
    EXPECT_NE(setNow(), previous);
    db.remove<ZakazRow>(Condition{});
    // Deleted first, so that the files compared below can only have come out of the set.
    QFile::remove(context.paths.data("VELKY.CFG"));
    QFile::remove(context.paths.data("NULY.CFG"));
    EXPECT_TRUE(restore());
    EXPECT_EQ(dataNow(), data);
    EXPECT_TRUE(readFile(context.paths.data("VELKY.CFG")) == lines);
    EXPECT_TRUE(readFile(context.paths.data("NULY.CFG")) == QByteArray(1 << 20, '\0'));
}

// A set that comes out other than its restore takes, here from volumes larger than a diskette, is dropped before it
// takes the place of the last one.
TEST_F(VolumeBackupTest, RefusesASetThatItsRestoreWouldRefuseAfterPacking)
{
    backUp();
    prompts.takeSaid();
    const auto previous = setNow();
    const QStringList tidy = leftOver();
    QStringList steps;
    choose("C:");
    TqZaloha backup(context);
    // Volumes of up to 2400000 bytes are packed without complaint; they break only the limit that
    // a restore applies.
    backup.volumeSize = 2 * volumeLimit;
    backup.watch = [&](const QString& step, const QString&) { steps << step; };
    backup.zuloz();
    const QString said = prompts.takeSaid();
    EXPECT_TRUE(said.startsWith("Při vytváření záložního souboru došlo k chybě. Záloha NEBYLA provedena !!!")
                && said.endsWith(" je větší než 1200000 bajtů."))
        << said.toStdString();
    // The finished set is checked between packing and moving, so the refusal comes while the last
    // set is still in its place.
    EXPECT_TRUE(steps.contains("pack"));
    EXPECT_FALSE(steps.contains("move"));
    EXPECT_EQ(setNow(), previous);
    EXPECT_EQ(leftOver(), tidy);
    EXPECT_NE(claimBackupFolder(folder()), nullptr);
}

// The volumes are unpacked to the disk as they are read: a set of 300 MB takes little memory. Its database is no
// database, so the restore ends at its check, and names the set, not one of its volumes.
TEST_F(VolumeBackupTest, ASetOfHundredsOfMegabytesIsUnpackedInLittleMemory)
{
    emptySet();
    for (int piece = 1; piece <= 3; ++piece) {
        // Packs some hundred times tighter, within what a restore accepts.
        QByteArray content(100 << 20, '\0');
        QRandomGenerator random(piece);
        // Each block of 32 KB gets up to 60 random bytes. Zeros alone would unpack to over 200
        // times the volume and be refused for that, before memory is put to the test.
        for (qsizetype block = 0; block < content.size(); block += 32768)
            for (int byte = 0; byte < 60; ++byte)
                content[block + random.bounded(32768)] = char(random.bounded(256));
        addVolume({{"KOVANTA.DB.00" + QString::number(piece), content}}, CabinetCompression::Mszip);
        ASSERT_LT(QFileInfo(inFolder(volumeName(piece))).size(), volumeLimit);
    }
    // The first call only resets the measure; the second gives the level from which the restore's
    // own use is counted.
    peakMemorySinceLastCall();
    const qint64 before = peakMemorySinceLastCall();
    expectDamage("Archiv zálohy ve složce " + folder() + " neobsahuje nepoškozenou databázi.");
    const qint64 peak = peakMemorySinceLastCall() - before;
    // The bound of 64 MB is below the 100 MB of a single piece, so not even one piece can have
    // been held in memory whole.
    EXPECT_LT(peak, 64 << 20) << peak;
}

// Volume 2 holds other data under its own checksum: the set is damaged, and volume 1 is sound.
TEST_F(VolumeBackupTest, DamageThatTheDatabaseShowsNamesTheSet)
{
    backUp();
    const int count = readDescription(inFolder(descriptionName)).count;
    // The replacement keeps the name and the size of the original piece, so the volumes still fit
    // together and only the joined database can show the damage.
    const CabinetContent second = CabinetReader(inFolder("ZAL_2.CAB")).contents().front();
    QByteArray other(second.size, Qt::Uninitialized);
    QRandomGenerator(3).fillRange(reinterpret_cast<quint32*>(other.data()), other.size() / 4);
    writeCabinet(inFolder("ZAL_2.CAB"), {{second.name, other}});
    QJsonObject description = readVariables(inFolder(descriptionName));
    QJsonObject checksums = description["ZAL_KONTROLA"].toObject();
    checksums["ZAL_2.CAB"] = checksumOf(inFolder("ZAL_2.CAB"));
    description["ZAL_KONTROLA"] = checksums;
    writeVariables(inFolder(descriptionName), description);
    db.remove<ZakazRow>(Condition{});
    // With more than two volumes, the second holds a piece from the middle of the database.
    ASSERT_GT(count, 2);
    const QString said = expectDamage("Archiv zálohy ve složce " + folder() + " neobsahuje nepoškozenou databázi.");
    // Volume 1 is sound, and the message does not name it.
    EXPECT_FALSE(said.contains("ZAL_1.CAB")) << said.toStdString();
    EXPECT_EQ(partners(), 0);
}

// Two workstations back up at the same moment, round after round, started a little apart in turn: the folder always
// holds one whole set that restores, and a workstation is told that its backup is done only while its set is there.
TEST_F(VolumeBackupTest, TwoBackupsAtOnceLeaveOneWholeSetAndTellOnlyItsOwner)
{
    const QString done = "Záloha dat byla dokončena.";
    const QString refused = "Do složky " + folder() + " právě zálohuje jiná stanice. Záloha NEBYLA provedena !!!";
    const QString journal = context.paths.resolve("journal");
    const QString data = dataNow();
    QStringList told;
    for (int round = 1; round <= 24; ++round) {
        SCOPED_TRACE(round);
        // Both processes wait for this file, so the time each takes to start does not decide which
        // one comes first.
        const QString go = context.paths.resolve("go" + QString::number(round));
        QFile::remove(journal);
        std::vector<std::unique_ptr<ChildProcess>> stations;
        for (int number = 1; number <= 2; ++number)
            stations.push_back(std::make_unique<ChildProcess>([&, number] {
                Workstation other(office);
                // The time of the backup tells whose set it is.
                other.desktop.clock = QDateTime(QDate(2024, 3, 5), QTime(10, round, number));
                const QString mine = other.desktop.clock.time().toString("HH:mm:ss");
                // Looks at the description at the moment of the message, because the other station
                // may replace the set soon after.
                other.prompts.whileAsking = [&](const Message& message) {
                    if (message.text == done)
                        EXPECT_EQ(readDescription(inFolder(descriptionName)).time, mine);
                };
                choose("C:");
                while (!QFile::exists(go))
                    QThread::usleep(200);
                // From together to one after the other.
                QThread::msleep(number == 1 ? 0 : round % 4 * 150 + round % 7 * 5);
                TqZaloha(other.context).zuloz();
                const QString said = other.prompts.takeSaid();
                EXPECT_TRUE(said == done || said == refused) << said.toStdString();
                // Opened for appending, as both processes write their outcome into the same
                // journal.
                QFile file(journal);
                ASSERT_TRUE(file.open(QIODevice::Append));
                file.write((said == done ? mine + "\n" : QString("refused\n")).toUtf8());
            }));
        writeFile(go, "");
        for (const auto& station : stations)
            EXPECT_EQ(station->wait(), ChildProcess::End::Done);
        const QStringList outcomes = QString::fromUtf8(readFile(journal)).split(u'\n', Qt::SkipEmptyParts);
        told += outcomes;

        const VolumeSetDescription set = readDescription(inFolder(descriptionName));
        // The set in the folder carries the time of a station that reported success in this round,
        // so it is neither left from an earlier round nor made by a station that was refused.
        EXPECT_TRUE(outcomes.contains(set.time)) << outcomes.join(u' ').toStdString();
        EXPECT_EQ(QDir(folder()).entryList({"ZAL_*.CAB"}, QDir::Files).size(), set.count);
        // Each volume matches the checksum in the description, which a mixture of two sets would
        // not.
        for (int number = 1; number <= set.count; ++number)
            EXPECT_EQ(checksumOf(inFolder(volumeName(number))), set.checksums[volumeName(number)].toString());
        EXPECT_TRUE(QDir(folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        // Restoring in every sixth round is enough to show that the sets work, and it leaves the
        // same data for the rounds to come.
        if (round % 6 == 0) {
            db.remove<ZakazRow>(Condition{});
            EXPECT_TRUE(restore());
            EXPECT_EQ(dataNow(), data);
        }
    }
    // Both ways came about: backups one after the other, and one refused while the other ran.
    EXPECT_GT(told.count("refused"), 0);
    // 24 rounds give at most one success each if one station is refused every time, so more than
    // 24 means that in some round both succeeded, one after the other.
    EXPECT_GT(told.size() - told.count("refused"), 24);
}

TEST_F(VolumeBackupTest, PiecesFillTheVolumesAndJoinAgain)
{
    const QString source = context.paths.resolve("velky.bin");
    QByteArray content(50'000, Qt::Uninitialized);
    for (int index = 0; index < content.size(); ++index)
        content[index] = char(index * 7);
    writeFile(source, content);
    writeFile(context.paths.resolve("A.CFG"), "a");
    // 50001 bytes at 12000 to a volume need at least five volumes.
    const VolumePlan plan = planVolumes({QFileInfo(context.paths.resolve("A.CFG")), QFileInfo(source)}, 12'000);
    ASSERT_GE(plan.size(), 5u);
    EXPECT_EQ(plan[0][0].name, "A.CFG");
    // The large file starts in the room that the small one leaves in the first volume, instead of
    // opening a new one.
    EXPECT_EQ(plan[0][1].name, "velky.bin.001");
    qint64 total = 0;
    for (const auto& volume : plan)
        for (const VolumePart& part : volume)
            total += part.size;
    // The 1 is the single byte of A.CFG; the pieces neither overlap nor leave anything out.
    EXPECT_EQ(total, content.size() + 1);
}

TEST_F(VolumeBackupTest, TheDialogsSayWhatCanBeChosen)
{
    modals.onDialog("fm_zaloha", [](const Driver& driver) {
        EXPECT_FALSE(driver.isEnabled("A:"));
        EXPECT_FALSE(driver.isEnabled("B:"));
        EXPECT_EQ(driver.text("jednotky"), "Disketové jednotky A: a B: nejsou nastaveny, záloha zůstane na disku.");
        driver.screenshot("fm_zaloha");
        driver.click("tq_help");
        // Leaving by Esc chooses no drive, which the backup reports as not done.
        driver.press("Esc");
    });
    QString topic;
    TqZaloha backup(context);
    // Catches the topic that the help button asks for instead of opening the help.
    backup.help.whelp = [&](const QString& shown) { topic = shown; };
    backup.zuloz();
    EXPECT_EQ(prompts.takeSaid(), "Záloha nebyla provedena !");
    EXPECT_EQ(topic, "ZALOHA");

    // Only A is configured, so B has to stay disabled; the same dialog serves the restore below.
    configureDrives("A=/media/floppy");
    modals.onDialog("fm_zaloha", [](const Driver& driver) {
        EXPECT_TRUE(driver.isEnabled("A:"));
        EXPECT_FALSE(driver.isEnabled("B:"));
        driver.screenshot("fm_zaloha-obnova");
        driver.click("tq_konec");
    });
    EXPECT_FALSE(TqZaloha(context).zobnov());
    EXPECT_EQ(prompts.takeSaid(), "Obnovení dat ze zálohy nebylo provedeno !");

    // The progress window is filled directly, without a running backup, so its three texts are
    // known in advance.
    FmZalp progress(context);
    progress.show("/data/PRAC/zaloha/KOVANTA.DB", "ZAL_2.CAB", "47.5%   ");
    Driver driver(&progress);
    EXPECT_EQ(driver.text("archiv"), "ZAL_2.CAB");
    EXPECT_EQ(driver.text("prubeh"), "47.5%   ");
    driver.screenshot("fm_zalp");
}

} // namespace
} // namespace kovanta::dormant
