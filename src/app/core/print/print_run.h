#pragma once

#include "app/core/desktop.h"
#include "app/core/frm_admin.h"
#include "app/core/paths.h"
#include "app/core/print/catalogue.h"
#include "app/core/print/print_job.h"
#include "app/core/print/printing.h"
#include "app/core/prompts.h"
#include "app/core/tq_proc.h"
#include "data/database.h"
#include "platform/report/export/export.h"

namespace kovanta {

/// One call of `tiskw`: printing at once, and the rules behind the buttons of the print dialog.
/// Each operation tells the user itself what went wrong.
class PrintRun
{
public:
    /// What a print works with. It is made from anything that has these members, such as the workstation.
    struct Uses
    {
        Database& db;
        Prompts& prompts;
        TqProc& tq;
        FrmAdmin& frm_app;
        const Paths& paths;
        Desktop& desktop;
        Printing& printing;
        const QString& uz_jmeno; ///< the user's name

        template <class From>
        Uses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
            : db(from.db), prompts(from.prompts), tq(from.tq), frm_app(from.frm_app), paths(from.paths),
              desktop(from.desktop), printing(from.printing), uz_jmeno(from.uz_jmeno)
        {
        }
    };

    /// As the last page of a range, this means "to the end", however long the report is.
    static constexpr int lastPageOffered = 999;

    PrintRun(const Uses& uses, const PrintJob& job);

    /// Prints at once or through the dialog. False when the last thing that was tried failed.
    bool run();

    const PrintJob& job() const { return m_job; }
    /// The first of the printers whose name starts with that of the preferred one, else the first.
    int preselectedPrinter(const QStringList& printers) const;
    /// The chosen variant run over the job's data, to be printed or previewed. Nothing after an error, which went to
    /// the run-time error handler.
    std::optional<Report> render();
    /// Prints the chosen pages and copies, and remembers the printer unless the job prescribed one.
    void printOn(const QString& printer);
    /// Asks for the file, exports and offers the file for mailing.
    void exportToFile();

    std::vector<ReportVariant> polerep;
    int vyberrep = 0; ///< the chosen variant, from 0
    int kopie = 1;
    int qq_sod = 1;
    int qq_sdo = lastPageOffered;

private:
    Report report() const;
    /// As `render`, but a failure is told as a failed export is.
    std::optional<Report> renderForExport();
    void runAtOnce();
    void runDialog();
    QString preferredPrinter() const;
    void printOnPaper(const QString& printer);
    PageRange chosenPages() const;
    void confirmPageRange();
    bool writeExport(const QString& path, bool append);
    void mail(const QString& path, const QString& subject, bool atOnce);
    ReportData reportData() const;
    void fail(const QString& message);

    Uses m_uses;
    const PrintJob& m_job;
    const bool m_atOnce;
    bool m_exporting = false;
    bool m_failed = false;
};

} // namespace kovanta
