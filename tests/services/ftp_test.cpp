/*
 * Drives Ftp against a scripted server on the local machine that works on the folder remote, so
 * results can be checked both in the files and in the messages. A connection is opened with
 * otevri_ftp, and the transfers take their source, target and mask from fields set beforehand. The
 * last test covers how the settings are filled, saved and loaded.
 */
#include "services/ftp/ftp.h"
#include "services/service_test.h"

namespace kovanta {
namespace {

class FtpTest : public ServiceTest
{
protected:
    FtpTest()
    {
        ftp.useAccess({"127.0.0.1", "jana", "tajné heslo"});
        // The blanks around the port must not hinder the connection.
        ftp.xx_PORT_FTP = u' ' + ftpServer.port() + u' ';
        makeFolder(context.paths.scratch());
        makeFolder(remote.filePath("pub"));
    }

    // Hidden files are listed too, so a leftover under a dotted name would show.
    static QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir remote;
    // Declared after remote, whose path it takes, and so destroyed before that folder is removed.
    LoopbackScript ftpServer = loopbackFtp(remote.path());
    Ftp ftp{context};
};

TEST_F(FtpTest, TellsWhyItCannotConnect)
{
    // A password of blanks counts as none, so the message differs from that of a refused login.
    ftp.xx_HESLO_FTP = " ";
    EXPECT_FALSE(ftp.otevri_ftp());
    EXPECT_EQ(prompts.takeSaid(), "Není zadáno jméno, název, nebo heslo pro připojení FTP !!!");
    ftp.xx_HESLO_FTP = "jiné";
    EXPECT_FALSE(ftp.otevri_ftp());
    EXPECT_EQ(prompts.takeSaid(),
              "Nepodařilo se provést spojení s FTP serverem !!!\n67 Server odmítl jméno nebo heslo.");
    EXPECT_EQ(prompts.statuses.last(), "");
    ftp.llBezChybovychVypisu = true;
    EXPECT_FALSE(ftp.otevri_ftp());
    EXPECT_EQ(prompts.takeSaid(), "");
}

TEST_F(FtpTest, SendsAFolderAndFetchesItBack)
{
    for (const char* name : {"a.txt", "b.TXT", "c.dat"})
        writeFile(context.paths.scratch(name), name);
    ASSERT_TRUE(ftp.otevri_ftp());
    // The mask ignores case: a.txt and b.TXT go, c.dat stays, and the names arrive in upper case.
    ftp.xx_MASKA = "*.txt";
    ftp.xx_ZDROJOVY_ADRESAR = "PRAC\\";
    ftp.xx_CILOVY_ADRESAR = "pub/";
    EXPECT_TRUE(ftp.adresar_na_ftp(true, true));
    EXPECT_EQ(filesIn(remote.filePath("pub")), (QStringList{"A.TXT", "B.TXT"}));
    EXPECT_EQ(ftp.lcVysledekPrenosu,
              "Soubor a.txt byl odeslán na FTP server...\r\nSoubor b.TXT byl odeslán na FTP server...\r\n");

    ftp.xx_ZDROJOVY_ADRESAR = "none";
    EXPECT_FALSE(ftp.adresar_na_ftp());
    EXPECT_FALSE(ftp.adresar_z_ftp());
    EXPECT_EQ(prompts.takeSaid(), "Adresář none nebyl nalezen. Data nebudou odeslána!\n"
                                  "Adresář none nebyl na FTP serveru nalezen. Data nebudou stažena!");

    ftp.xx_ZDROJOVY_ADRESAR = "pub";
    ftp.xx_CILOVY_ADRESAR = "DATA\\";
    ftp.xx_SMAZ_PO_KOPIROVANI = true;
    EXPECT_TRUE(ftp.adresar_z_ftp());
    EXPECT_EQ(readFile(context.paths.data("B.TXT")), "b.TXT");
    EXPECT_EQ(filesIn(remote.filePath("pub")), QStringList());

    // The fetch above emptied pub, and fetching from an empty folder counts as a failure.
    ASSERT_TRUE(ftp.otevri_ftp());
    EXPECT_FALSE(ftp.adresar_z_ftp());
    EXPECT_THAT(prompts.takeSaid(), HasText("Nepodařilo se načíst adresář pub z FTP serveru"));
}

TEST_F(FtpTest, AHostileOrBrokenServerLeavesOnlyWholeFilesInTheTargetFolder)
{
    for (const char* name : {"escape", "pub/cut.zip", "pub/good"})
        writeFile(remote.filePath(name), "content");
    writeFile(remote.filePath("pub/listing"),
              ".\r\n..\r\n../escape\r\n..\\escape\r\ncut.zip\r\ngood\tDELE good\r\nmissing\r\ngood\r\n");
    ASSERT_TRUE(ftp.otevri_ftp());
    ftp.xx_ZDROJOVY_ADRESAR = "pub";
    ftp.xx_CILOVY_ADRESAR = "PRAC\\";

    EXPECT_FALSE(ftp.adresar_z_ftp());
    // All eight listed entries count, but only the plain name good at the end becomes a file;
    // cut.zip broke off and leaves nothing behind.
    EXPECT_EQ(ftp.lnCelkovyPocetSouboru, 8);
    EXPECT_EQ(ftp.lnPocetStazenychSouboru, 1);
    EXPECT_EQ(filesIn(context.paths.scratch()), QStringList{"good"});
    EXPECT_FALSE(QFile::exists(context.paths.resolve("escape")));
    EXPECT_EQ(prompts.said.size(), 3);
    EXPECT_EQ(prompts.said[0], "Chyba při stažení souboru: cut.zip\n\n18 Přenos byl přerušen.");
}

using FtpSettingsTest = ServiceTest;

TEST_F(FtpSettingsTest, TheInstallationFillsWhatTheFileLacksAndThePasswordIsProtected)
{
    configure("ftp", "host", "ftp.example.cz");
    configure("ftp", "mailbox", "podpora@example.cz");
    EXPECT_EQ(FtpSettings::load(context.paths), (FtpSettings{"ftp.example.cz", "", "", false, "podpora@example.cz"}));

    writeFile(
        context.paths.data("ftp.cfg"),
        R"({"FTP_ADRESA": " ", "ftp_jmeno": "jana", "ftp_Heslo": "secret", "ftp_Ne_Modem": true, "ftp_Mail": ""})");
    const FtpSettings settings = FtpSettings::load(context.paths);
    // An address of blanks counts as lacking and gives way to the one from the installation.
    EXPECT_EQ(settings, (FtpSettings{"ftp.example.cz", "jana", "secret", true, ""}));

    settings.save(context.paths);
    EXPECT_FALSE(readFile(context.paths.data("ftp.cfg")).contains("\"secret\""));
    // Another workstation must be able to read the protected password, not just the one that saved
    // it.
    EXPECT_EQ(FtpSettings::load(Workstation(office).context.paths), settings);
}

} // namespace
} // namespace kovanta
