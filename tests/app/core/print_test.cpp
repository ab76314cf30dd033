/*
 * Runs print jobs through context.tq and checks what reaches paper, PDF and other files, mail and
 * the error handler. The fixture's layout prints one page per row together with the flags of the
 * run, so the text of a printout shows both which pages were printed and how the run was started.
 * Jobs begin with an exclamation mark to print at once; inDialog takes it away and hands the
 * PrintRun to a callback that plays the user. Later tests cover the mail settings and the standard
 * layouts.
 */
#include "app/core/print/mail_out.h"
#include "app/core/print/print_run.h"
#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/report/sample_data.h"
#include "support/judges.h"
#include "support/office.h"

namespace kovanta {
namespace {

using testing::ElementsAre;

class PrintTest : public OfficeTest
{
protected:
    PrintTest()
    {
        layout("REPORTS/RTEST", "standard {hned} {llOdeslani_Mailem} {Export_Do_Souboru}");
        job.data.rows = Rows({Field::integer("n")});
        addPages(3);
    }

    /// A page for each row.
    void layout(const QString& name, const QString& text)
    {
        makeFolder(QFileInfo(path(name)).path());
        LayoutSource{{}, "[page]", "detail new-page\n  cell \"" + text + " #{n}\""}.write(path(name));
    }

    // Numbers go on from the rows already there: 1000 more after the first three give 4 to 1003.
    void addPages(int count)
    {
        while (count-- > 0)
            job.data.rows.append({{"n", job.data.rows.size() + 1}});
    }

    void variant(int poradi, const QString& file, bool main)
    {
        // The report name has a leading blank and mixed case, so the lookup must find it in spite
        // of both.
        db.insert(UreportyRow::table(), {{"report", " rTest"},
                                         {"poradi", poradi},
                                         {"ureport", file},
                                         {"upopis", "popis " + file},
                                         {"uhlavni", main}});
    }

    bool inDialog(std::function<void(PrintRun&)> user)
    {
        // The job is a member and keeps this command, so a later tiskw(job) in the same test no
        // longer has the exclamation mark.
        job.prikaz = "reports\\rtest";
        printing.inPrintDialog = std::move(user);
        return context.tq.tiskw(job);
    }

    QString path(const QString& name) const { return context.paths.resolve(name); }

    PrintJob job{"!reports\\rtest"};
};

TEST_F(PrintTest, AtOnceTheFirstMainVariantIsPrintedWhenItsFilesExist)
{
    // Three variants are marked as main. The one without a file is passed over, and PRVNI comes
    // next by poradi but has no layout yet. Printing at once then falls back to the standard
    // layout and not to DRUHA, while the dialog offers the standard and DRUHA and preselects
    // DRUHA.
    layout("REPORTY/DRUHA", "druhá");
    variant(2, "DRUHA", true);
    variant(1, "PRVNI", true);
    variant(0, "", true);
    EXPECT_TRUE(context.tq.tiskw(job));
    EXPECT_THAT(printing.text(), HasText("standard Ano Ne Ne #3"));

    inDialog([](PrintRun& run) {
        ASSERT_EQ(run.polerep.size(), 2u);
        EXPECT_EQ(run.polerep[run.vyberrep].description, "popis DRUHA");
    });

    layout("REPORTY/PRVNI", "první");
    job.prikaz = "\\REPORTS\\RTEST";
    context.tq.tiskw(job);
    EXPECT_THAT(printing.text(), HasText("první #1"));
}

TEST_F(PrintTest, OnlyPaperNeedsAPrinterAndPagesCanBeAppended)
{
    printing.installed.clear();
    EXPECT_FALSE(context.tq.tiskw(job));
    EXPECT_THAT(prompts.notes, ElementsAre("Není nainstalována žádná tiskárna"));
    EXPECT_THAT(prompts.noteStays, ElementsAre(NoteStay::OneSecond));

    job.xx_SOUBOR = "EXPORTY\\FA_1 ";
    // The file doesn't exist at first, so appending starts it with 3 pages; the second run adds 3
    // to make 6, and the last replaces them all.
    for (const auto& [append, pages] : {std::pair{true, 3}, {true, 6}, {false, 3}}) {
        job.llPripojitNaKonec = append;
        EXPECT_TRUE(context.tq.tiskw(job));
        EXPECT_EQ(pdfText(path("EXPORTY/FA_1.PDF")).count("standard Ano Ano Ne"), pages);
    }
    EXPECT_TRUE(desktop.mails.isEmpty());
}

TEST_F(PrintTest, ThePdfIsMailedWithTheExtraFilesThatExist)
{
    writeFile(path("podminky.txt"), "x");
    // Longer than the 40 characters that the subject and the body take from the file name, while
    // the attachment keeps all 45.
    const QString name(45, u'a');
    job.xx_SOUBOR = name;
    job.xx_MAIL = " jan@example.cz ";
    // The missing file and the empty name are left out without a message. The last one is found in
    // spite of its capitals and trailing blank.
    job.laPrilohy = {"neni.txt", "", "PODMINKY.TXT "};
    EXPECT_TRUE(context.tq.tiskw(job));

    // Now the mail goes out without the dialog, so mailDialogs stays at 1, and the line break in
    // the subject turns into a blank.
    job.llOdeslat_Mail_Bez_Zobrazeni = true;
    job.lcSubject = "Objednávka\r\nč. 1";
    EXPECT_TRUE(context.tq.tiskw(job));

    EXPECT_EQ(printing.mailDialogs, 1);
    ASSERT_THAT(desktop.deliveries, ElementsAre(MailDelivery::Draft, MailDelivery::AtOnce));
    EXPECT_EQ(desktop.mails[0].to, "jan@example.cz");
    EXPECT_EQ(desktop.mails[0].subject, name.left(40));
    EXPECT_EQ(desktop.mails[0].body, "V příloze je připojený soubor: " + name.left(40));
    EXPECT_THAT(desktop.mails[0].attachments, ElementsAre(path(name + ".PDF"), path("podminky.txt")));
    EXPECT_EQ(desktop.mails[1].subject, "Objednávka č. 1");
    EXPECT_EQ(prompts.takeSaid(), "");

    desktop.canMail = false;
    job.llOdeslat_Mail_Bez_Zobrazeni = false;
    EXPECT_FALSE(context.tq.tiskw(job));
    EXPECT_THAT(prompts.takeSaid(), HasText("E-mail se nepodařilo předat"));
}

TEST_F(PrintTest, NoMailFollowsAFailedExport)
{
    // A folder with the name of the target makes writing fail, whatever rights the test runs with.
    makeFolder(path("a.pdf"));
    makeFolder(path("a.tiff"));
    for (const auto& [file, message] : {std::pair{"a.pdf", "Cílový soubor není přístupný."},
                                        {"a.tiff", "do TIFF formátu"},
                                        {"a.exe", "Neznámé chyba"}}) {
        prompts.files = {path(file)};
        EXPECT_FALSE(inDialog(&PrintRun::exportToFile));
        EXPECT_THAT(prompts.takeSaid(), HasText(message));
    }

    // The layout fails before the export may touch its target, so the older file must keep its
    // contents and no mail may follow.
    writeFile(path("old.PDF"), "older");
    layout("REPORTS/RTEST", "{neni}");
    EXPECT_FALSE(context.tq.tiskw({"!RTEST", job.data, "old", "jan@example.cz"}));
    EXPECT_THAT(prompts.takeSaid(), HasText("RTEST.FRT na řádku 2"));
    EXPECT_EQ(readFile(path("old.PDF")), "older");
    EXPECT_TRUE(desktop.mails.isEmpty());
}

TEST_F(PrintTest, AnErrorOfTheLayoutGoesToTheErrorHandlerWhenPrintingOrPreviewing)
{
    QStringList handled;
    context.tq.errorHandler = [&](const std::exception& error) {
        // The cast to a reference throws if the handler gets another kind of exception, so a wrong
        // type can't pass unnoticed.
        handled.append(dynamic_cast<const Error&>(error).message());
    };
    layout("REPORTS/RTEST", "{neni}");
    EXPECT_FALSE(context.tq.tiskw(job)) << "on paper at once";
    EXPECT_FALSE(inDialog([](PrintRun& run) { run.printOn("Kancelář"); }));
    EXPECT_FALSE(inDialog([](PrintRun& run) { EXPECT_FALSE(run.render()) << "the preview"; }));
    EXPECT_EQ(handled.size(), 3);
    for (const QString& error : handled)
        EXPECT_THAT(error, HasText("Sestava nemá údaj „neni“."));
    EXPECT_EQ(prompts.takeSaid(), "");
    EXPECT_TRUE(printing.printouts.isEmpty());
}

// The upper end of the range stands at 999 until the user changes it, and as long as it does it
// means the end of the report. Nothing touched prints all 1003 pages.
TEST_F(PrintTest, TheUntouchedRangeIsTheWholeReport)
{
    addPages(1000);
    EXPECT_TRUE(inDialog({}));
    EXPECT_EQ(printing.text().count(u'\f'), 1003);

    inDialog([](PrintRun& run) {
        // An end below the start gives the start page alone.
        run.qq_sod = 5;
        run.qq_sdo = 3;
        run.printOn("Kancelář");
    });
    EXPECT_EQ(printing.text(), "standard Ne Ne Ne #5\n\f");

    // Yes exports from page 2 to the real end, 1003 - 1 = 1002 rows, and not just to 999. No
    // exports everything.
    for (const auto& [answer, rows] : {std::pair{Answer::Yes, 1002}, {Answer::No, 1003}}) {
        prompts.answers = {answer};
        prompts.files = {path("a.htm")};
        inDialog([](PrintRun& run) {
            run.qq_sod = 2;
            run.exportToFile();
        });
        EXPECT_THAT(prompts.takeSaid(), HasText("pro export 2 - 999."));
        EXPECT_EQ(readFile(path("a.htm")).count("standard Ne Ne Ano"), rows);
    }
    // Each of the two exports is also handed over as a mail.
    EXPECT_EQ(desktop.mails.size(), 2);
}

TEST_F(PrintTest, TheChosenPrinterIsRememberedUnlessItWasPrescribed)
{
    printing.installed = {"Kancelář", "Sklad 2", "Sklad"};
    inDialog([](PrintRun& run) { run.printOn("Sklad"); });
    // The preselection goes by the beginning of the name, so "Sklad" already meets "Sklad 2" at
    // index 1. "KANCEL" finds its printer in the same way below.
    inDialog([&](PrintRun& run) { EXPECT_EQ(run.preselectedPrinter(printing.installed), 1); });
    job.lcTiskarna = "KANCEL";
    inDialog({});
    EXPECT_EQ(printing.printouts.last().printer, "Kancelář");

    // A new job without a prescribed printer goes back to "Sklad", so the prescribed one was not
    // remembered.
    EXPECT_TRUE(context.tq.tiskw({"!RTEST", job.data}));
    EXPECT_EQ(printing.printouts.last().printer, "Sklad");
    // With "Sklad" gone the job has to fail; it must not move to "Sklad 2" on its own.
    printing.installed.removeLast();
    EXPECT_FALSE(context.tq.tiskw({"!RTEST", job.data}));
    EXPECT_EQ(prompts.takeSaid(), "Na tiskárně Sklad se nepodařilo tisknout.");
}

TEST_F(PrintTest, MailSettingsAndMissingAttachments)
{
    writeFile(path("mail.cfg"), "mail = outlook\nzobrazovat = off");
    MailOut mail(context);
    EXPECT_TRUE(mail.outlook);
    mail.att_add("neni.zip");
    EXPECT_TRUE(mail.offer());
    EXPECT_EQ(printing.mailDialogs, 0);
    EXPECT_EQ(prompts.takeSaid(), "Nebyl nalezen soubor: neni.zip\n\nSoubor nebyl připojen k mailu.");
    mail.send(true);
    // One draft comes from offer() and one from send(). The file turns the display off, so offer()
    // delivers without a dialog.
    EXPECT_THAT(desktop.deliveries, ElementsAre(MailDelivery::Draft, MailDelivery::Draft));

    QFile::remove(path("mail.cfg"));
    // A folder in place of the settings file makes saving fail.
    makeFolder(path("MAIL.CFG"));
    mail.saveSettings();
    EXPECT_THAT(prompts.takeSaid(), HasText("MAIL.CFG se nepodařilo zapsat."));
}

TEST_F(PrintTest, EveryStandardLayoutRunsAndIsInTheCatalogue)
{
    const Rows catalogue = reportCatalogue(context.paths);
    // Compares the catalogue with the built-in layout files, so a layout added without an entry
    // shows up here.
    EXPECT_EQ(catalogue.size(), QDir(":/reports").entryList({"*.FRT"}).size());
    for (const Row entry : catalogue) {
        SCOPED_TRACE(entry.text("report").toStdString());
        EXPECT_LE(entry.text("report").size(), 10);
        EXPECT_NE(entry.text("popis"), "");
        const LayoutSource source = LayoutSource::read(layoutPath(context.paths, entry.text("report")));
        // The sample data are derived from the layout itself, so each report runs without a data
        // source of its own.
        EXPECT_NO_THROW(Report(source, sampleData(Layout::parse(source))));
    }
}

} // namespace
} // namespace kovanta
