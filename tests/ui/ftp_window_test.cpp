#include "driver/window_test.h"
#include "platform/files/files.h"
#include "services/ftp/ftp.h"
#include "support/loopback.h"
#include "ui/ftp/fm_ftp.h"
#include "ui/ftp/fm_nastav.h"

#include <QListWidget>

namespace kovanta {
namespace {

using FtpWindowTest = WindowTest;

TEST_F(FtpWindowTest, ClosesByItselfOnlyWhenNoFileFailed)
{
    const QTemporaryDir remote;
    const LoopbackScript server = loopbackFtp(remote.path());
    writeFile(remote.filePath("a.zip"), "whole");
    Ftp ftp(context, transferWindow(context));
    ftp.useAccess({"127.0.0.1", "jana", "tajné heslo"});
    ftp.xx_PORT_FTP = server.port();
    EXPECT_TRUE(ftp.otevri_ftp() && ftp.adresar_z_ftp(false, true));

    writeFile(remote.filePath("cut.zip"), "half");
    modals.onDialog("fmftp", [](const Driver& window) {
        const auto& list = window.find<QListWidget>("seznam");
        EXPECT_EQ(list.count(), 2);
        EXPECT_EQ(list.item(0)->text(), "Soubor a.zip byl stažen z FTP serveru ...");
        EXPECT_EQ(list.currentItem()->text(), "Soubor cut.zip se nepodařilo z FTP serveru stáhnout ...");
        EXPECT_EQ(window.text("oddil1"), "Během stahování došlo k 1 chybám.");
        EXPECT_THAT(window.text("oddil2"), HasText("Čas: "));
        window.screenshot("fmftp");
        window.click("Zavřít");
    });
    EXPECT_TRUE(ftp.otevri_ftp());
    EXPECT_FALSE(ftp.adresar_z_ftp(false, true));
}

TEST_F(FtpWindowTest, TheSettingsPanelHidesAPasswordOfAnyCharacters)
{
    tq_www::InternetAddresses addresses;
    FtpSettings ftp;
    Dialog dialog(context, "panel", "Panel");
    dialog.setContent(dialog.add<tq_www::FmNastav>(addresses, ftp));
    modals.onDialog("panel", [](const Driver& window) {
        window.fill("xx_heslo_ftp", "a+b/c");
        EXPECT_EQ(window.find<QLineEdit>("xx_heslo_ftp").echoMode(), QLineEdit::Password);
        window.screenshot("fm_nastav");
        window.press("Esc");
    });
    dialog.exec();
    EXPECT_EQ(ftp.ftp_Heslo, "a+b/c");
}

} // namespace
} // namespace kovanta
