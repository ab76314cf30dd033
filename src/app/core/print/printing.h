#pragma once

#include <QStringList>

namespace kovanta {

class MailOut;
class PrintRun;
class Report;
struct PageRange;

/// The printers and the two dialogs of printing, as far as a test must be able to replace them.
class Printing
{
public:
    virtual ~Printing() = default;

    virtual QStringList printers() = 0;
    virtual QString defaultPrinter() = 0;
    /// False when the printer is gone or refused the job.
    virtual bool print(const Report& report, const QString& printer, int copies, PageRange pages) = 0;
    /// `fm_tiskw`; returns when the user has closed it.
    virtual void showPrintDialog(PrintRun& run) = 0;
    /// `fm_mail`; returns when the user has sent or dropped the mail.
    virtual void showMailDialog(MailOut& mail) = 0;
};

} // namespace kovanta
