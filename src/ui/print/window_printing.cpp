/*
 * Carries out printing through Qt's printer classes and runs the print and mail dialogs, both of
 * which dereference the context, so attach() has to come before them.
 */
#include "ui/print/window_printing.h"

#include "platform/report/report.h"
#include "ui/print/fm_mail.h"
#include "ui/print/fm_tiskw.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace kovanta {

QStringList WindowPrinting::printers()
{
    return QPrinterInfo::availablePrinterNames();
}

QString WindowPrinting::defaultPrinter()
{
    return QPrinterInfo::defaultPrinterName();
}

bool WindowPrinting::print(const Report& report, const QString& printerName, int copies, PageRange pages)
{
    const QPrinterInfo installed = QPrinterInfo::printerInfo(printerName);
    // A name that the system does not know gives a null info and counts as a failed print.
    if (installed.isNull())
        return false;
    QPrinter printer(installed, QPrinter::HighResolution);
    printer.setDocName(report.name());
    // Puts the origin at the corner of the paper, not of its printable area.
    printer.setFullPage(true);
    printer.setCopyCount(copies);
    printer.setCollateCopies(true);
    return report.print(printer, pages) && printer.printerState() != QPrinter::Error;
}

void WindowPrinting::showPrintDialog(PrintRun& run)
{
    FmTiskw(*m_context, run).exec();
}

void WindowPrinting::showMailDialog(MailOut& mail)
{
    FmMail(*m_context, mail).exec();
}

} // namespace kovanta
