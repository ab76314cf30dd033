#pragma once

#include "app/core/print/printing.h"

#include <functional>
#include <memory>
#include <vector>

namespace kovanta {

struct PrintJob;

/// Printers that keep what they are given, and a user who presses "Tisk" and "Odeslat" in the two dialogs.
/// With KOVANTA_SCREENSHOTS=<folder> every printed page is saved there as a picture.
class ScriptedPrinting : public Printing
{
public:
    struct Printout
    {
        QString layout;
        QString printer;
        int copies = 0;
        /// A line for each line of cells, the cells that are not empty divided by " | "; a form feed ends each page.
        QString text;
    };

    QStringList printers() override { return installed; }
    QString defaultPrinter() override { return installed.value(0); }
    bool print(const Report& report, const QString& printer, int copies, PageRange pages) override;
    void showPrintDialog(PrintRun& run) override;
    void showMailDialog(MailOut& mail) override;

    /// Of the last printout; empty when there was none.
    QString text() const { return printouts.isEmpty() ? QString() : printouts.last().text; }

    QStringList installed{"Kancelář"};
    /// What the user does in the print dialog instead of printing.
    std::function<void(PrintRun&)> inPrintDialog;
    /// Shows the two dialogs in place of the scripted user.
    Printing* dialogs = nullptr;

    QList<Printout> printouts;
    std::vector<std::shared_ptr<const PrintJob>> jobs; ///< those that opened the print dialog
    int mailDialogs = 0;
};

/// What `Printout::text` holds.
QString reportText(const Report& report, PageRange pages);

} // namespace kovanta
