/*
 * Turns an invoice into a printout, a PDF file or a mail. Printing starts from the invoice's own
 * firm, whose settings decide about the QR picture, the language question and the way of mailing;
 * the report data then goes into a print job that `tq` carries out. The file name of an export and
 * the path that `pdfFile` gives out come from one helper, so that they agree. Copies of stored
 * invoices take the same way.
 */
#include "app/core/print/mail_out.h"
#include "app/core/print/print_job.h"
#include "invoicing/rules/faktura.h"
#include "invoicing/rules/invoice_report.h"
#include "invoicing/rules/qr_payment.h"

#include <QFileInfo>

namespace kovanta {
namespace {

int printLanguage(Prompts& prompts, const DodRow& firm, bool mayAsk)
{
    const bool slovak = firm.std_jazyk == 2;
    // The answer less one becomes the language, so the choices count from 1 in the order of
    // `Preklad`'s languages.
    if (mayAsk && !firm.ne_fa_cj)
        return prompts.chooseLanguage("Vyberte jazyk pro tisk faktury", slovak) - 1;
    return slovak ? Preklad::Slovak : Preklad::Czech;
}

QString pdfStem(const Faktura& invoice, const QString& suffix)
{
    return invoice.uses().paths.ccfexp + "FA_" + QString::number(invoice.cislo) + suffix;
}

} // namespace

void printInvoiceCopy(const Faktura::Uses& uses, Id invoice)
{
    if (Faktura stored(uses, invoice); stored.id != 0)
        stored.Tisk();
}

QString Faktura::pdfFile(const QString& suffix) const
{
    return m_uses.paths.resolve(pdfStem(*this, suffix) + ".PDF");
}

bool Faktura::Tisk(const QString& lcmail, bool llpouze_export_do_souboru, const QString& suffix) const
{
    const auto firm = m_uses.db.find<DodRow>(id_firma);
    if (!firm) {
        m_uses.prompts.stop(missingFirmMessage(id_firma));
        return false;
    }
    InvoicePrint print{preklad, makeQrPayment(*firm)};
    print.preklad.Jazyk = printLanguage(m_uses.prompts, *firm, !llpouze_export_do_souboru);

    const QString address = lcmail.trimmed();
    const bool atOnce = llpouze_export_do_souboru || !address.isEmpty();
    PrintJob job{atOnce ? "!REPORTS\\RFAKTURA" : "REPORTS\\RFAKTURA", invoiceReport(*this, *firm, print)};
    // The address decides before the export flag: with both given, the invoice is mailed. An
    // address of blanks alone counts as none.
    if (address.isEmpty()) {
        job.xx_SOUBOR = pdfStem(*this, suffix);
        return m_uses.tq.tiskw(job);
    }
    job.xx_SOUBOR = m_uses.paths.in(m_uses.paths.ccfexp, QString::number(cislo));
    // The PDF has to be written before it can be attached, so the mail is offered only after
    // `tiskw` succeeded.
    if (firm->vf_pril)
        return m_uses.tq.tiskw(job) && mailWithAttachments(job.xx_SOUBOR + ".PDF", address);
    job.xx_MAIL = address;
    return m_uses.tq.tiskw(job);
}

QString Faktura::makeQrPayment(const DodRow& firm) const
{
    const QString number = QString::number(cislo);
    return firm.qrplatba ? qrPayment(m_uses, firm, cislo, ucet, iban, {castka, mena, number, "Faktura:" + number})
                         : QString();
}

bool Faktura::mailWithAttachments(const QString& pdf, const QString& address) const
{
    MailOut mail(m_uses);
    mail.addr_to = address;
    mail.subject = "Faktura č.: " + QString::number(cislo);
    mail.att_add(pdf);
    const Condition ofItsOrders = where("typ = 0 and id_dbf in (select id from objedn where id_fa = ?)", id);
    for (const Row attachment : m_uses.db.fetch(Query("prilohy").filter(ofItsOrders).orderBy({{"id_dbf"}}))) {
        // An attachment whose file is gone is passed over and the mail goes without it; `isFile`
        // also turns down a directory.
        if (const QString file = m_uses.paths.resolve(attachment.text("soubor").trimmed()); QFileInfo(file).isFile())
            mail.att_add(file);
    }
    return mail.offer();
}

} // namespace kovanta
