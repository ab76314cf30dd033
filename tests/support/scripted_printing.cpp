/*
 * Stands in for the printers and for both dialogs during tests, so that a printout ends as text in
 * a list. print() refuses a printer that is not installed, and otherwise records the text from
 * reportText before it saves pictures of the pages. The two dialog methods act at once in the
 * user's place, unless `dialogs` is set and takes over both.
 */
#include "support/scripted_printing.h"

#include "app/core/print/mail_out.h"
#include "app/core/print/print_run.h"
#include "platform/report/export/writers.h"

#include <gtest/gtest.h>

namespace kovanta {
namespace {

void savePictures(const Report& report, PageRange pages, qsizetype printout)
{
    // Without the variable, outside a running test or when the folder cannot be made, nothing is
    // saved and the test goes on.
    const QString folder = qEnvironmentVariable("KOVANTA_SCREENSHOTS");
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (folder.isEmpty() || !test || !QDir().mkpath(folder))
        return;
    report.forEachPage(pages, {}, [&](int number) {
        const QString name =
            QString("%1-%2-%3-%4.png").arg(bareReportName(report.name()), test->name()).arg(printout).arg(number);
        // Names of parametrised tests contain slashes, which would otherwise be read as folders.
        report.pageImage(number, 110).save(folder + u'/' + QString(name).replace(u'/', u'_'));
    });
}

} // namespace

QString reportText(const Report& report, PageRange pages)
{
    QString text;
    report.forEachPage(pages, {}, [&](int number) {
        for (const Slice& slice : report.page(number)) {
            // A slice whose `after` is above zero adds no lines, but its page still ends with a
            // form feed.
            for (const FlatLine& line : slice.after > 0 ? std::vector<FlatLine>() : flatLines(*slice.block)) {
                QStringList cells;
                for (const FlatCell& cell : line)
                    if (!cell.block->text.isEmpty())
                        cells.append(cell.block->text);
                text += cells.isEmpty() ? QString() : cells.join(" | ") + u'\n';
            }
        }
        text += u'\f';
    });
    return text;
}

bool ScriptedPrinting::print(const Report& report, const QString& printer, int copies, PageRange pages)
{
    if (!installed.contains(printer))
        return false;
    printouts.append({report.name(), printer, copies, reportText(report, pages)});
    // The record is appended first, so the pictures of the first printout carry the number 1.
    savePictures(report, pages, printouts.size());
    return true;
}

void ScriptedPrinting::showPrintDialog(PrintRun& run)
{
    if (dialogs)
        return dialogs->showPrintDialog(run);
    // The job is copied before anyone acts on the run, so the record shows it as the dialog
    // received it.
    jobs.push_back(std::make_shared<PrintJob>(run.job()));
    if (inPrintDialog)
        inPrintDialog(run);
    else
        run.printOn(installed.value(run.preselectedPrinter(installed)));
}

void ScriptedPrinting::showMailDialog(MailOut& mail)
{
    if (dialogs)
        return dialogs->showMailDialog(mail);
    ++mailDialogs;
    mail.send();
}

} // namespace kovanta
