/*
 * Carries a print job from the layout to paper, or to a file and from there into a mail. tiskw
 * builds a PrintRun and calls run, which either works straight through or opens the dialog; the
 * choices are held in the public fields polerep, vyberrep, kopie, qq_sod and qq_sdo. Paper and
 * export both make a fresh Report from these fields and the job's data. m_exporting must be set
 * before that, since the layout gets it through variables. m_failed holds the outcome of the
 * latest step and becomes the result of run.
 */
#include "app/core/print/print_run.h"

#include "app/core/context.h"
#include "app/core/print/mail_out.h"
#include "app/core/print/printing.h"
#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/files/saved_variables.h"

#include <QScopeGuard>

namespace kovanta {
namespace {

constexpr char savedPrinterFile[] = "tiskw.cfg";

QString exportFailure(const Error& error, ExportFormat format)
{
    if (error.code() != ErrorCode::File)
        return error.message() + "\nExport nebyl proveden.";
    return format == ExportFormat::Tiff ? "Během vygerování tiskové sestavy do TIFF formátu se vyskytla chyba."
                                        : "Cílový soubor není přístupný. Export nebyl proveden.";
}

} // namespace

bool TqProc::tiskw(const PrintJob& job)
{
    return PrintRun(m_context, job).run();
}

// m_job is a reference, so the job must outlive the run; in tiskw it does, as run ends before the
// call returns. Either leading mark selects printing without the dialog, and runAtOnce cuts it
// off.
PrintRun::PrintRun(const Uses& uses, const PrintJob& job)
    : m_uses(uses), m_job(job), m_atOnce(job.prikaz.startsWith(u'!') || job.prikaz.startsWith(u'\\'))
{
}

bool PrintRun::run()
{
    if (m_atOnce)
        runAtOnce();
    else
        runDialog();
    return !m_failed;
}

void PrintRun::runAtOnce()
{
    // A list of one, to which vyberrep points with its initial 0. "!REPORTS\RSTATY" loses its mark
    // here and then gives way to the users' main variant if there is one.
    polerep = {{{}, mainVariantOf(m_uses, m_job.prikaz.mid(1))}};
    m_exporting = !m_job.xx_SOUBOR.trimmed().isEmpty();
    if (!m_exporting)
        return printOnPaper(preferredPrinter());
    const QString path = m_uses.paths.resolve(m_job.xx_SOUBOR.trimmed() + ".PDF");
    if (writeExport(path, m_job.llPripojitNaKonec) && !m_job.xx_MAIL.trimmed().isEmpty())
        mail(path, m_job.lcSubject.trimmed(), m_job.llOdeslat_Mail_Bez_Zobrazeni);
}

void PrintRun::runDialog()
{
    polerep = variantsOf(m_uses, m_job.prikaz);
    const auto main = std::ranges::find_if(polerep, &ReportVariant::isMain);
    // The standard layout at 0 is not marked main, so it is preselected just when no user's
    // variant is marked.
    vyberrep = main == polerep.end() ? 0 : main - polerep.begin();
    kopie = std::max(m_job.lnKopie, 1);
    // The toolbar would open lists behind the dialog; it gets back the state that it had.
    const FrmAdmin::Tool& tool = m_uses.frm_app.tool;
    const bool toolWasEnabled = tool.isEnabled && tool.isEnabled();
    if (tool.setEnabled)
        tool.setEnabled(false);
    // Runs on every way out of the method, an exception included. setEnabled is tested again
    // because it may have been cleared while the dialog was open.
    const auto restoreTool = qScopeGuard([&] {
        if (m_uses.frm_app.tool.setEnabled)
            m_uses.frm_app.tool.setEnabled(toolWasEnabled);
    });
    m_uses.printing.showPrintDialog(*this);
}

// The job's printer comes first, then the one saved in tiskw.cfg, then the default one. An empty
// result is allowed: printOnPaper then takes the first printer.
QString PrintRun::preferredPrinter() const
{
    if (!m_job.lcTiskarna.trimmed().isEmpty())
        return m_job.lcTiskarna.trimmed();
    const QString saved = readVariables(m_uses.paths.resolve(savedPrinterFile)).value("cftwt").toString();
    return saved.isEmpty() ? m_uses.printing.defaultPrinter() : saved;
}

int PrintRun::preselectedPrinter(const QStringList& printers) const
{
    // A preferred name "Sklad" selects "Sklad A4", whatever the case. The result 0 also stands for
    // no match and for an empty list.
    const auto found = std::ranges::find_if(printers, [preferred = preferredPrinter()](const QString& name) {
        return name.startsWith(preferred, Qt::CaseInsensitive);
    });
    return found == printers.end() ? 0 : found - printers.begin();
}

ReportData PrintRun::reportData() const
{
    ReportData data = m_job.data;
    data.folder = m_uses.paths.working;
    const DodRow firm = m_uses.db.first<DodRow>().value_or(DodRow());
    const QDateTime now = m_uses.desktop.now();
    const NamedValues common{{"hned", m_atOnce},
                             {"llodeslani_mailem", m_atOnce && m_exporting},
                             {"export_do_souboru", !m_atOnce && m_exporting},
                             {"qq_sod", qq_sod},
                             {"qq_sdo", qq_sdo},
                             {"xx_text_sestavy", m_uses.frm_app.xx_text_sestavy},
                             {"firma", (firm.nazev1 + u' ' + firm.nazev2).trimmed()},
                             {"uz_jmeno", m_uses.uz_jmeno},
                             {"dnes", now.date()},
                             {"cas", now.toString("H:mm")}};
    for (const auto& [name, value] : common)
        if (!data.variables.contains(name))
            data.set(name, value);
    return data;
}

Report PrintRun::report() const
{
    return Report(LayoutSource::read(layoutPath(m_uses.paths, polerep[vyberrep].report)), reportData());
}

std::optional<Report> PrintRun::render()
{
    // Cleared first, so that a success after an earlier failure counts as one.
    m_failed = false;
    try {
        return report();
    } catch (const Error& error) {
        // As any run-time error: the program log and the error dialog.
        m_failed = true;
        m_uses.tq.chyba(error);
        return std::nullopt;
    }
}

std::optional<Report> PrintRun::renderForExport()
{
    m_failed = false;
    try {
        return report();
    } catch (const Error& error) {
        m_uses.tq.chyba(static_cast<int>(error.code()), error.message());
        fail(error.message());
        return std::nullopt;
    }
}

PageRange PrintRun::chosenPages() const
{
    if (m_job.if_label)
        return {};
    // From 3 to 999 becomes an open range from page 3, so a report of 1200 pages is printed to its
    // end; 3 to 5 stays as it is.
    return qq_sdo == lastPageOffered && qq_sod <= qq_sdo ? PageRange{qq_sod} : PageRange{qq_sod, qq_sdo};
}

void PrintRun::printOn(const QString& printer)
{
    m_exporting = false;
    if (m_job.lcTiskarna.trimmed().isEmpty()) {
        try {
            writeVariables(m_uses.paths.resolve(savedPrinterFile), {{"cftwt", printer}});
        } catch (const Error& error) {
            m_uses.prompts.note(error.message());
        }
    }
    // A range from 5 to 3 becomes page 5 alone. This comes before rendering because the layout
    // gets both numbers as variables.
    qq_sdo = std::max(qq_sod, qq_sdo);
    printOnPaper(printer);
}

void PrintRun::printOnPaper(const QString& printer)
{
    const QStringList printers = m_uses.printing.printers();
    if (printers.isEmpty()) {
        m_uses.prompts.note("Není nainstalována žádná tiskárna", NoteStay::OneSecond);
        m_failed = true;
        return;
    }
    const std::optional<Report> report = render();
    const QString name = printer.isEmpty() ? printers.first() : printer;
    try {
        if (report && !m_uses.printing.print(*report, name, kopie, chosenPages()))
            fail("Na tiskárně " + name + " se nepodařilo tisknout.");
    } catch (const Error& error) {
        m_failed = true;
        m_uses.tq.chyba(error);
    }
}

void PrintRun::exportToFile()
{
    m_exporting = true;
    confirmPageRange();
    const QString offered = m_job.xx_SOUBOR.trimmed().isEmpty() ? "EXPORT" : m_job.xx_SOUBOR.trimmed();
    const QString path = m_uses.prompts.chooseFile(
        {FileRequest::Purpose::Save, "Vyberte soubor", m_uses.paths.resolve(offered),
         "PDF (*.pdf *.PDF);;HTM (*.htm *.HTM *.html);;DOC (*.doc *.DOC);;TIFF (*.tiff *.TIFF);;XLS (*.xls *.XLS)"});
    // An empty path ends the export and leaves m_failed as it was. After a written file the mail
    // is offered even without a recipient.
    if (!path.isEmpty() && writeExport(path, false))
        mail(path, {}, false);
}

void PrintRun::confirmPageRange()
{
    if (qq_sod <= 1 && qq_sdo >= lastPageOffered)
        return;
    qq_sdo = std::max(qq_sod, qq_sdo);
    const QString question = "Máte nastaveno rozmezí stránek pro export %1 - %2.\n\n"
                             "Chcete exportovat sestavu do souboru podle nastaveného rozmezí stránek "
                             "(pokud odpovíte Ne, budou se exportovat všechny stránky sestavy)?";
    if (!m_uses.prompts.confirm(question.arg(qq_sod).arg(qq_sdo))) {
        // The full range stays in the fields, so a later print in the same run starts from it too.
        qq_sod = 1;
        qq_sdo = lastPageOffered;
    }
}

bool PrintRun::writeExport(const QString& path, bool append)
{
    const std::optional<ExportFormat> format = exportFormatOf(path);
    if (!format) {
        fail("Neznámé chyba během exportu tiskové sestavy do souboru. Export nebyl proveden.\n\n"
             "Soubor musí mít příponu PDF, HTM, DOC, TIFF nebo XLS.");
        return false;
    }
    const std::optional<Report> report = renderForExport();
    if (!report)
        return false;
    try {
        const auto progress = m_uses.prompts.progress("Export tiskové sestavy do souboru");
        const QByteArray content = exportReport(*report, *format, chosenPages(), [&](int page, int percent) {
            progress->show(percent, "Strana č. " + QString::number(page));
        });
        makeFolder(QFileInfo(path).absolutePath());
        // The new content is complete before writing begins, so an error while exporting leaves an
        // existing file as it was. Appending is for PDF; runAtOnce, the one caller that can ask
        // for it, adds that extension itself.
        writeFile(path, append && QFile::exists(path) ? appendedPdf(path, content) : content);
    } catch (const Error& error) {
        fail(exportFailure(error, *format));
    }
    return !m_failed;
}

void PrintRun::mail(const QString& path, const QString& subject, bool atOnce)
{
    constexpr int longestName = 40;
    const QString name = QFileInfo(path).fileName().left(longestName);
    MailOut mail(m_uses);
    mail.addr_to = m_job.xx_MAIL.trimmed();
    mail.subject = subject.isEmpty() ? name : subject;
    mail.text = "V příloze je připojený soubor: " + name;
    mail.att_add(path);
    // Further files that do not exist are skipped here silently; passed on, each would bring up a
    // message in existingAttachments.
    for (const QString& extra : m_job.laPrilohy)
        if (const QString file = m_uses.paths.resolve(extra.trimmed()); QFileInfo(file).isFile())
            mail.att_add(file);
    // A failed mail makes the run fail although the file has been written.
    m_failed = !(atOnce ? mail.send(true) : mail.offer());
}

void PrintRun::fail(const QString& message)
{
    m_failed = true;
    m_uses.prompts.warn(message, "Upozornění ... ");
}

} // namespace kovanta
