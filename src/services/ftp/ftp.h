#pragma once

#include "app/core/paths.h"
#include "app/core/prompts.h"
#include "platform/net/ftp_client.h"
#include "services/ftp/ftp_settings.h"
#include "services/ftp/transfer_view.h"

namespace kovanta {

/// FTP access that tells the user what it does and what went wrong. Set the properties, open, transfer, close.
/// Local folders may be relative to the working folder.
class Ftp
{
public:
    /// What a transfer works with. It is made from anything that has these members, such as the workstation.
    struct Uses
    {
        Prompts& prompts;
        const Paths& paths;

        template <class From>
        Uses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
            : prompts(from.prompts), paths(from.paths)
        {
        }
    };

    /// Folder transfers show themselves in what `openView` gives; windows pass `transferWindow(...)`.
    explicit Ftp(const Uses& uses, OpenTransferView openView = std::make_unique<TransferView>);

    /// Takes host, user, password and the dial-up flag.
    void useAccess(const FtpSettings& settings);

    bool otevri_ftp();
    bool zavri_ftp();
    bool zmena_ftp_adresare(const QString& folder);
    /// From the current remote folder into the target folder. A failed download leaves no part of a file.
    bool soubor_z_ftp(const QString& name, bool quiet = false);
    bool soubor_na_ftp(const QString& name);
    /// These two answer true when no file failed. The fetch closes the connection after its files.
    bool adresar_na_ftp(bool autoClose = false, bool upperCase = false);
    bool adresar_z_ftp(bool quiet = false, bool autoClose = false);

    QString xx_NAZEV_FTP;
    QString xx_JMENO_FTP;
    QString xx_HESLO_FTP;
    QString xx_PORT_FTP; ///< empty: 21
    bool xx_NE_MODEM = false;
    QString xx_MASKA = "*.*";
    QString xx_ZDROJOVY_ADRESAR; ///< local for sending, remote for a folder fetch
    QString xx_CILOVY_ADRESAR;   ///< the start of the remote path for sending, local for fetching
    bool xx_SMAZ_PO_KOPIROVANI = false;
    bool llBezChybovychVypisu = false; ///< no message boxes

    int lnCelkovyPocetSouboru = 0;
    int lnPocetStazenychSouboru = 0;
    QString lcVysledekPrenosu;
    QString lcLastErrorText;

private:
    struct Direction;
    bool send(const QString& name, const QString& remoteName);
    /// Returns how many files failed.
    int transferFiles(TransferView& view, const Direction& direction, const QStringList& names,
                      const std::function<bool(const QString&)>& transfer);
    QStringList matchingMask(QStringList names) const;
    bool refuse(const QString& text, const QString& title, bool quiet = false);
    FtpClient& connection();

    Uses m_uses;
    OpenTransferView m_openView;
    std::unique_ptr<FtpClient> xx_FTP;
};

/// Which update archive to fetch, and how strictly.
struct UpdateArchive
{
    /// In the server's start folder, found in any letter case, and stored in the scratch folder.
    QString name = "KOVANTA.ZIP";
    /// Refuses to start, with this message, when the data folder holds no FTP.CFG; empty: the settings may come from
    /// kovanta.ini alone.
    QString missingSettings;
    QString messageTitle = "Upozornění ... ";
    /// Deletes an archive left by an earlier download first, so that only a new one counts.
    bool dropsOld = false;
    /// The server's port; empty: 21.
    QString port;
};

/// Fetches the update archive from the installation's FTP account into the scratch folder. True when it is there now.
bool stahni_aktualizaci(const Ftp::Uses& uses, OpenTransferView openView, const UpdateArchive& archive = {});

} // namespace kovanta
