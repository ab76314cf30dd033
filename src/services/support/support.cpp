#include "services/support/support.h"

#include "app/core/print/mail_out.h"
#include "platform/files/files.h"
#include "platform/signature/code_signature.h"
#include "platform/zip/zip.h"
#include "services/ftp/ftp.h"

namespace kovanta {
namespace {

constexpr char logArchive[] = "PRAC\\VYPISY.ZIP";
constexpr char supportProgram[] = "teamviewerqs_cs.exe";

/// False when there is none.
bool packLogs(const SupportUses& uses)
{
    const Paths& paths = uses.paths;
    const QFileInfoList logs = QDir(paths.resolve(paths.ccfhlp)).entryInfoList({"*.!!!"}, QDir::Files);
    if (logs.isEmpty())
        return false;

    const auto progress = uses.prompts.progress("Odeslání výpisů programu");
    QList<ZipEntry> entries;
    for (const QFileInfo& log : logs) {
        entries.append({log.fileName(), log.filePath()});
        progress->show(static_cast<int>(entries.size() * 100 / logs.size()), "Zabalení souboru " + log.fileName());
    }
    progress->show(100, "Dokončení ... ");
    makeFolder(paths.scratch());
    writeZip(paths.resolve(logArchive), entries);
    return true;
}

void downloadSupportProgram(const SupportUses& uses)
{
    Ftp ftp(uses);
    ftp.useAccess(FtpSettings::load(uses.paths));
    ftp.xx_PORT_FTP = uses.paths.setting("support/port");
    if (!ftp.otevri_ftp())
        return;
    makeFolder(uses.paths.scratch());
    ftp.xx_CILOVY_ADRESAR = uses.paths.scratch();
    if (const QString folder = uses.paths.setting("support/folder");
        folder.isEmpty() || ftp.zmena_ftp_adresare(folder)) {
        uses.prompts.status("Probíhá stažení programu pro vzdálenou správu z internetu ...");
        ftp.soubor_z_ftp(supportProgram);
    }
    ftp.zavri_ftp();
    uses.prompts.status({});
}

Publisher expectedPublisher(const SupportUses& uses)
{
    const QString authorities = uses.paths.setting("support/authorities");
    return {uses.paths.setting("support/publisher"),
            authorities.isEmpty() ? QString() : uses.paths.resolve(authorities)};
}

} // namespace

void mailProgramLogs(const SupportUses& uses)
{
    Prompts& prompts = uses.prompts;
    if (!prompts.confirm("Opravdu chcete provést odeslání výpisů programu ?", Answer::No, "Dotaz ... "))
        return;
    const QString recipient = FtpSettings::load(uses.paths).ftp_Mail.trimmed();
    if (recipient.isEmpty())
        return prompts.warn("Není vyplněna mailová adresa, na kterou se budou výpisy programu posílat.\n\n"
                            "Nejprve nastavte mailovou adresu v menu Nastavení - Nastavení programu.",
                            "Upozornění ... ");
    if (!packLogs(uses))
        return prompts.warn("Zatím není co odeslat. Výpis se ukládá při ukončení programu.", "Upozornění ... ");

    MailOut mail(uses);
    mail.addr_to = recipient;
    mail.att_add(uses.paths.resolve(logArchive));
    mail.subject = "Výpisy programu Kovanta";
    mail.text = "V příloze je připojený soubor: " + QString(logArchive);
    mail.offer();
}

void startRemoteSupport(const SupportUses& uses)
{
    downloadSupportProgram(uses);

    Prompts& prompts = uses.prompts;
    const QString program = uses.paths.scratch(supportProgram);
    if (!QFile::exists(program))
        return prompts.warn("Program pro povolení vzdálené správy počítače se nepodařilo stáhnout z internetu.");
    if (!isSignedBy(program, expectedPublisher(uses))) {
        QFile::remove(program);
        return prompts.warn("U staženého programu pro vzdálenou správu se nepodařilo ověřit podpis vydavatele. "
                            "Nebyl spuštěn a byl smazán.");
    }
    prompts.inform("Nyní bude spuštěn program pro povolení vzdálené správy. V případě dotazu na povolení provedení "
                   "změn ve Vašem počítače odpovězte kladně.");
    if (!uses.desktop.open(QUrl::fromLocalFile(program)))
        prompts.warn("Program pro vzdálenou správu se nepodařilo spustit.");
}

} // namespace kovanta
