/*
 * Passes a mail with its attachments to the user's mail program and keeps two settings in
 * MAIL.CFG. The constructor reads the settings; offer then shows the dialog or goes straight to
 * send, depending on nezobrazovat. send gathers the attachments that exist and records in m_failed
 * whether the hand-over worked, which offer reads for its own result.
 */
#include "app/core/print/mail_out.h"

#include "app/core/print/printing.h"
#include "platform/error.h"
#include "platform/files/files.h"

namespace kovanta {
namespace {

constexpr char settingsFile[] = "MAIL.CFG";

} // namespace

MailOut::MailOut(const Uses& uses) : m_uses(uses)
{
    constexpr int bytesThatCount = 512;
    // A missing file counts as empty and leaves both settings false. Blanks and case do not
    // matter: "Mail = Outlook" is read as MAIL=OUTLOOK.
    const QByteArray settings =
        tryReadFile(uses.paths.resolve(settingsFile)).value_or("").left(bytesThatCount).replace(" ", "").toUpper();
    outlook = settings.contains("MAIL=OUTLOOK");
    nezobrazovat = settings.contains("ZOBRAZOVAT=OFF");
}

bool MailOut::offer()
{
    if (nezobrazovat)
        return send();
    m_uses.printing.showMailDialog(*this);
    return !m_failed;
}

bool MailOut::send(bool atOnce)
{
    const MailMessage mail{headerText(addr_to), headerText(subject), text, existingAttachments()};
    QString reason = "Zkontrolujte nastavení výchozího poštovního programu.";
    try {
        // Without a recipient even a mail meant to leave at once becomes a draft.
        m_failed =
            !m_uses.desktop.handOver(mail, atOnce && !mail.to.isEmpty() ? MailDelivery::AtOnce : MailDelivery::Draft);
    } catch (const Error& error) {
        m_failed = true;
        reason = error.message();
    }
    if (m_failed)
        m_uses.prompts.stop("E-mail se nepodařilo předat poštovnímu programu.\n\n" + reason);
    return !m_failed;
}

QStringList MailOut::existingAttachments() const
{
    QStringList files;
    for (const QString& path : att_files) {
        if (const QString file = m_uses.paths.resolve(path); QFileInfo(file).isFile())
            files.append(file);
        else
            m_uses.prompts.stop("Nebyl nalezen soubor: " + path + "\n\nSoubor nebyl připojen k mailu.");
    }
    return files;
}

void MailOut::saveSettings() const
{
    // The empty last item gives the second line its line break.
    const QByteArrayList lines{outlook ? "MAIL=OUTLOOK" : "MAIL=MAPI",
                               nezobrazovat ? "ZOBRAZOVAT=OFF" : "ZOBRAZOVAT=ON", ""};
    try {
        writeFile(m_uses.paths.resolve(settingsFile), lines.join("\r\n"));
    } catch (const Error& error) {
        m_uses.prompts.stop(error.message());
        return;
    }
    m_uses.prompts.stop("Nastavení bylo uloženo do souboru MAIL.CFG.", "Oznámení");
}

} // namespace kovanta
