/*
 * Checks the transfer window and the FTP settings panel from the user's side. The first test runs
 * real downloads through Ftp from a loopback server over a temporary folder; the second feeds
 * lines to the window directly; the third types into the panel inside a modal dialog. Checks of a
 * modal window sit in a handler given to modals.onDialog, which has to be registered before the
 * call that opens the window.
 */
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
    // The first run had no handler, as its window closes without a click. This run leaves one line
    // for a.zip and one for cut.zip, and the failed file keeps the window up until Zavřít is
    // clicked.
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

TEST_F(FtpWindowTest, ALineThatIsNotNewReplacesOnlyALineThatIsThere)
{
    FmFtp window(context);
    const Driver driver(&window);
    const auto& list = driver.find<QListWidget>("seznam");
    const auto lines = [&] {
        QStringList texts;
        for (int row = 0; row < list.count(); ++row)
            texts << list.item(row)->text();
        return texts;
    };
    // Each step: whether the line is new, its text, and the lines then shown.
    const std::tuple<bool, const char*, QStringList> steps[] = {
        {false, "Soubor a.zip byl odeslán ...", {"Soubor a.zip byl odeslán ..."}},
        {true, "Odesílám soubor b.zip ...", {"Soubor a.zip byl odeslán ...", "Odesílám soubor b.zip ..."}},
        {false, "Soubor b.zip byl odeslán ...", {"Soubor a.zip byl odeslán ...", "Soubor b.zip byl odeslán ..."}},
    };
    for (const auto& [isNew, text, shown] : steps) {
        // With a line present, false overwrites the last one: in the third step the line about
        // sending b.zip becomes the one about it being sent, while a.zip's line stays.
        window.zapis(isNew, text, TransferView::Picture::Success);
        EXPECT_EQ(lines(), shown) << text;
        EXPECT_EQ(list.currentRow(), list.count() - 1) << "the newest line is selected";
        EXPECT_EQ(driver.text("oddil1"), text);
    }
    driver.screenshot("fmftp_zapis");
}

TEST_F(FtpWindowTest, TheSettingsPanelHidesAPasswordOfAnyCharacters)
{
    tq_www::InternetAddresses addresses;
    FtpSettings ftp;
    Dialog dialog(context, "panel", "Panel");
    dialog.setContent(dialog.add<tq_www::FmNastav>(addresses, ftp));
    modals.onDialog("panel", [](const Driver& window) {
        window.fill("xx_heslo_ftp", "a+b/c");
        // One asterisk for each of the five characters.
        EXPECT_EQ(window.find<QLineEdit>("xx_heslo_ftp").displayText(), "*****");
        window.screenshot("fm_nastav");
        window.press("Esc");
    });
    dialog.exec();
    // Esc closes the panel, yet what was typed has already reached the settings.
    EXPECT_EQ(ftp.ftp_Heslo, "a+b/c");
}

} // namespace
} // namespace kovanta
