#include "app/core/maintenance/live_data.h"
#include "app/core/maintenance/maintenance.h"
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

#include <QRandomGenerator>
#include <QThread>

namespace kovanta::dormant {
namespace {

class VolumeBackupTest : public WindowTest
{
protected:
    VolumeBackupTest() { addPartners(1400); }

    void addPartners(int count)
    {
        QRandomGenerator random(21 + partners());
        auto transaction = db.begin({"zakaz"});
        for (int row = 0; row < count; ++row) {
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
        return QDir(context.paths.scratch()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
               + QDir(folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    /// Runs a volume backup in another process of the office, killed at the first step of its watch that `kills`.
    void killedBackUp(const std::function<bool(const QString& step, const QString& file)>& kills)
    {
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
        ASSERT_EQ(child.wait(), ChildProcess::End::Killed);
        // A server takes a moment to notice that the process is gone.
        for (int tries = 0; tries < 100 && !db.isOpen(); ++tries) {
            try {
                openDatabase(context);
            } catch (const Error&) {
                QThread::msleep(50);
            }
        }
        ASSERT_TRUE(db.isOpen());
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
        outputOf("cabextract", {"-q", "-d", alone, inFolder(volume)});
        EXPECT_FALSE(QDir(alone).entryList(QDir::Files).isEmpty());
    }
    EXPECT_TRUE(QFile::exists(context.paths.resolve("alone-ZAL_1.CAB/KOVANTA.DB.001")));
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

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
    middle[middle.size() / 2] = char(middle[middle.size() / 2] ^ 1);
    writeFile(inFolder("ZAL_2.CAB"), middle);
    prompts.takeSaid();
    EXPECT_FALSE(restore());
    EXPECT_TRUE(prompts.takeSaid().contains("Během rozbalení zálohovaných dat došlo k chybě !!!"));
    EXPECT_EQ(partners(), 0);

    // A whole set is not restored while another workstation works.
    {
        Workstation other(office);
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
    prompts.answers.clear();
    EXPECT_EQ(prompts.takeSaid(), "Nenašel jsem definiční soubor zálohy ! Obnovení dat ze zálohy nebylo provedeno.");
}

TEST_F(VolumeBackupTest, AVolumeEntryThatReachesOutsideIsRefused)
{
    for (const QString name : {"../x", "/x", "..\\x"}) {
        makeFolder(folder());
        writeCabinet(inFolder("ZAL_1.CAB"), {{name, "ven"}, {"KOVANTA.DB", "nic"}});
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
    for (const QString& name : previous.keys())
        QFile::rename(inFolder(name), inFolder(".zaloha-stara/" + name));
    writeFile(inFolder("ZAL_1.CAB"), "nový, nedopsaný");
    db.remove<ZakazRow>(Condition{});
    EXPECT_TRUE(restore());
    EXPECT_EQ(partners(), 1400);
    EXPECT_EQ(setNow(), previous);

    // A finished new backup with fewer volumes leaves none of the old ones beside it.
    writeFile(inFolder("ZAL_9.CAB"), "starý");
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
    const auto endsWith = [](const QString& wanted) {
        return
            [wanted](const QString& step, const QString& file) { return QString(step + ' ' + file).endsWith(wanted); };
    };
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
    EXPECT_TRUE(QRegularExpression("^Záloha by zabrala \\d{4,} disket, lze jich nejvýše 999\\. "
                                   "Záloha NEBYLA provedena !!!$")
                    .match(said)
                    .hasMatch())
        << said.toStdString();
    EXPECT_FALSE(packed);
    EXPECT_EQ(setNow(), previous);
    EXPECT_EQ(leftOver(), tidy);
}

TEST_F(VolumeBackupTest, DiskettesTakeOneVolumeEachAndTheirRestoreLeavesTheDiskBackupAlone)
{
    const QString floppy = context.paths.resolve("floppy");
    configureDrives("A=" + floppy);
    // The user puts in diskette n when asked for volume n.
    const auto diskette = [&](int number) { return context.paths.resolve("disketa" + QString::number(number)); };
    int inserted = 0;
    prompts.whileAsking = [&](const Message& message) {
        if (!message.text.startsWith("Založte disketu"))
            return;
        if (inserted > 0) {
            makeFolder(diskette(inserted));
            for (const QString& name : QDir(floppy).entryList(QDir::Files))
                QFile::rename(QDir(floppy).filePath(name), QDir(diskette(inserted)).filePath(name));
        }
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
    prompts.whileAsking({"Založte disketu"}); // the last diskette is taken out
    const int count = readVariables(inFolder(descriptionName))["ZAL_POC"].toInt();
    EXPECT_TRUE(QFile::exists(QDir(diskette(1)).filePath(descriptionName)));
    EXPECT_FALSE(QFile::exists(QDir(diskette(2)).filePath(descriptionName)));
    for (int number = 1; number <= count; ++number)
        EXPECT_TRUE(QFile::exists(QDir(diskette(number)).filePath(volumeName(number))));

    // Later the disk has a backup of its own, which the diskettes' restore leaves as it is.
    db.remove<ZakazRow>(Condition{});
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

    // No diskette in the drive: asked again, and given up.
    QDir(floppy).removeRecursively();
    prompts.whileAsking = {};
    prompts.answers = {Answer::No};
    backUp("A:");
    EXPECT_TRUE(prompts.takeSaid().endsWith("Založte disketu pro soubor ZAL_1.CAB a stiskněte OK.\n"
                                            "Není založena disketa ! Vložte disketu ! Pokračovat ?\n"
                                            "Záloha nebyla uložena na diskety ! Zopakujte zálohování !"));
}

TEST_F(VolumeBackupTest, PiecesFillTheVolumesAndJoinAgain)
{
    const QString source = context.paths.resolve("velky.bin");
    QByteArray content(50'000, Qt::Uninitialized);
    for (int index = 0; index < content.size(); ++index)
        content[index] = char(index * 7);
    writeFile(source, content);
    writeFile(context.paths.resolve("A.CFG"), "a");
    const VolumePlan plan = planVolumes({QFileInfo(context.paths.resolve("A.CFG")), QFileInfo(source)}, 12'000);
    ASSERT_GE(plan.size(), 5u);
    EXPECT_EQ(plan[0][0].name, "A.CFG");
    EXPECT_EQ(plan[0][1].name, "velky.bin.001");
    qint64 total = 0;
    for (const auto& volume : plan)
        for (const VolumePart& part : volume)
            total += part.size;
    EXPECT_EQ(total, content.size() + 1);
}

TEST_F(VolumeBackupTest, TheDialogsSayWhatCanBeChosen)
{
    modals.onDialog("fm_zaloha", [](const Driver& driver) {
        EXPECT_FALSE(driver.isEnabled("A:"));
        EXPECT_FALSE(driver.isEnabled("B:"));
        EXPECT_EQ(driver.text("jednotky"), "Disketové jednotky A: a B: nejsou nastaveny, záloha zůstane na disku.");
        driver.screenshot("fm_zaloha");
        driver.press("Esc");
    });
    TqZaloha(context).zuloz();
    EXPECT_EQ(prompts.takeSaid(), "Záloha nebyla provedena !");

    configureDrives("A=/media/floppy");
    modals.onDialog("fm_zaloha", [](const Driver& driver) {
        EXPECT_TRUE(driver.isEnabled("A:"));
        EXPECT_FALSE(driver.isEnabled("B:"));
        driver.screenshot("fm_zaloha-obnova");
        driver.click("tq_konec");
    });
    EXPECT_FALSE(TqZaloha(context).zobnov());
    EXPECT_EQ(prompts.takeSaid(), "Obnovení dat ze zálohy nebylo provedeno !");

    FmZalp progress(context);
    progress.show("/data/PRAC/zaloha/KOVANTA.DB", "ZAL_2.CAB", "47.5%   ");
    Driver driver(&progress);
    EXPECT_EQ(driver.text("archiv"), "ZAL_2.CAB");
    EXPECT_EQ(driver.text("prubeh"), "47.5%   ");
    driver.screenshot("fm_zalp");
}

} // namespace
} // namespace kovanta::dormant
