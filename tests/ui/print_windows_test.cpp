/*
 * Runs the print dialogs and the window of report variants over scripted printers. The fixture
 * writes two layouts as files, fills a job with 110 rows and puts RealDialogs between the windows
 * and ScriptedPrinting, so that what a dialog prints ends up as a recorded printout. The tests of
 * variants change rows in the grid, then check the stored rows and the layout files. The handler
 * of a nested dialog is registered inside the handler of the dialog that opens it.
 */
#include "app/core/print/print_run.h"
#include "driver/window_test.h"
#include "platform/files/files.h"
#include "support/judges.h"
#include "ui/print/window_printing.h"

#include <QPrinter>
#include <QPushButton>

namespace kovanta {
namespace {

using testing::ElementsAre;

/// The real dialogs over scripted printers.
class RealDialogs : public WindowPrinting
{
public:
    // Registers itself as the dialogs of the scripted printing; the destructor takes the pointer
    // back, so that the script is not left pointing to a destroyed object. The overrides below go
    // the other way: printer names and printouts come from the script, the windows from the base
    // class.
    RealDialogs(Context& context, ScriptedPrinting& paper) : m_paper(paper)
    {
        attach(context);
        paper.dialogs = this;
    }
    ~RealDialogs() override { m_paper.dialogs = nullptr; }

    QStringList printers() override { return m_paper.printers(); }
    QString defaultPrinter() override { return m_paper.defaultPrinter(); }
    bool print(const Report& report, const QString& printer, int copies, PageRange pages) override
    {
        return m_paper.print(report, printer, copies, pages);
    }

private:
    ScriptedPrinting& m_paper;
};

class PrintWindowsTest : public WindowTest
{
protected:
    PrintWindowsTest()
    {
        // These two come first in the catalogue.
        layout("REPORTS/RPRVNI", "První",
               "[page]\nDEVICE=Stará\nORIENTATION=0\nPAPERSIZE=11\n[catalogue]\nkod=1\npopis=První\ninfo=O první");
        layout("REPORTS/RDRUHA", "Druhá", "[page]\n[catalogue]\nkod=2\npopis=Druhá");
        job.data.rows = Rows({Field::text("nazev", 20, "Název"), Field::number("cena", 10, 2, "Cena")});
        // The prices run from 100 to 11000 and add up to 100 x 110 x 111 / 2 = 610500, the total
        // looked for in the exported sheet.
        for (int row = 1; row <= 110; ++row)
            job.data.rows.append({{"nazev", QString("Položka %1").arg(row)}, {"cena", row * 100}});
    }

    void layout(const QString& name, const QString& title, const QString& page = "[page]")
    {
        // The folder may not exist yet. The title goes into the text, so that a printout tells
        // which layout it came from.
        makeFolder(QFileInfo(path(name)).path());
        const QString bands =
            "use list\nlet nadpis \"" + title + "\"\ntable\n  column 3 \"{nazev}\"\n  column 1 \"{cena}\" sum\n";
        LayoutSource{{}, page, bands}.write(path(name));
    }

    /// Described by its file's name in lower case unless a description is given.
    void variant(const QString& report, int poradi, const QString& file, bool main = false,
                 std::optional<QString> description = {})
    {
        db.insert(UreportyRow::table(), {{"report", report},
                                         {"poradi", poradi},
                                         {"ureport", file},
                                         {"upopis", description.value_or(file.toLower())},
                                         {"uhlavni", main}});
    }

    /// The stored rows of the test's own reports.
    QStringList stored()
    {
        QStringList rows;
        // Names are compared in capitals because a test stores rprvni as well. A star marks the
        // main variant, and trimming removes the blank left by an empty uinfo.
        for (const UreportyRow& row : db.select<UreportyRow>())
            if (QStringList{"RPRVNI", "RDRUHA", "ZRUSENA"}.contains(row.report.toUpper()))
                rows.append(
                    QString("%1 %2 %3%4 %5")
                        .arg(row.report, formatValue(row.poradi), row.ureport, row.uhlavni ? "*" : "", row.uinfo)
                        .trimmed());
        return rows;
    }

    QString path(const QString& name) const { return context.paths.resolve(name); }

    RealDialogs dialogs{context, printing};
    PrintJob job{"REPORTS\\RDRUHA"};
};

TEST_F(PrintWindowsTest, TheDialogPrintsAndPreviewsWhatIsChosen)
{
    printing.installed = {"Kancelář", "Sklad"};
    layout("REPORTY/MOJE", "Moje");
    layout("REPORTY/BEZPOPISU", "Bez popisu");
    variant("RDRUHA", 0, "MOJE", true);
    variant("RDRUHA", 1, "BEZPOPISU", false, "");
    job.lnKopie = 2;
    modals.onDialog("fm_tiskw", [&](const Driver& dialog) {
        dialog.screenshot("fm_tiskw");
        EXPECT_THAT(dialog.entries("Tq_combobox1"), ElementsAre(" Kancelář", " Sklad", " Export do souboru"));
        EXPECT_THAT(dialog.entries("sestava"), ElementsAre("Základní sestava", "moje", ""));
        // Return prints what the dialog offers at first: the main variant on Kancelář with the
        // job's two copies.
        dialog.press("Return");

        dialog.choose("Tq_combobox1", " Sklad");
        dialog.choose("sestava", "Základní sestava");
        dialog.fill("kopie", "3");
        dialog.fill("qq_sod", "3");
        // An end before the start is raised to it, so pages 3 to 3 are printed and the second
        // printout has one page.
        dialog.fill("qq_sdo", "2");
        dialog.click("tisk");
        EXPECT_EQ(dialog.text("qq_sdo"), "3");

        modals.onDialog("nahled_sestavy", [&](const Driver& preview) {
            preview.screenshot("nahled_sestavy");
            EXPECT_EQ(preview.window().windowTitle(), "Náhled tiskové sestavy - REPORTS\\RDRUHA");
            preview.press("Ctrl+PgDown");
            EXPECT_EQ(preview.text("strana"), "Strana 2 z 3");
            preview.press("End");
            preview.choose("meritko", "Celá strana");
            EXPECT_EQ(preview.text("strana"), "Strana 3 z 3");
            preview.press("Esc");
        });
        dialog.click("nahled");
        dialog.press("Esc");
    });
    EXPECT_TRUE(context.tq.tiskw(job));

    ASSERT_EQ(printing.printouts.size(), 2);
    const auto &first = printing.printouts[0], &second = printing.printouts[1];
    EXPECT_THAT(first.text, HasText("Moje"));
    EXPECT_EQ(std::tuple(first.printer, first.copies, first.text.count(u'\f')), std::tuple("Kancelář", 2, 3));
    EXPECT_THAT(second.text, HasText("Druhá"));
    EXPECT_EQ(std::tuple(second.printer, second.copies, second.text.count(u'\f')), std::tuple("Sklad", 3, 1));
}

TEST_F(PrintWindowsTest, WithoutAPrinterItExportsAndOffersTheMail)
{
    printing.installed.clear();
    job.xx_MAIL = "jan@example.cz";
    prompts.files = {path("a.xls"), path("b.pdf")};
    modals.onDialog("fm_tiskw", [&](const Driver& dialog) {
        EXPECT_FALSE(dialog.isShown("sestava"));
        // There is one handler but two exports: nezobrazovat, once saved, makes the second export
        // go to the mail without this dialog.
        modals.onDialog("fm_mail", [&](const Driver& mail) {
            mail.screenshot("fm_mail");
            EXPECT_EQ(mail.text("zobr_files"), path("a.xls"));
            mail.click("nezobrazovat");
            mail.click("Uložit nastavení");
            mail.click("Odeslat");
        });
        dialog.click("tisk");
        dialog.click("tisk");
        dialog.click("Konec");
    });
    EXPECT_TRUE(context.tq.tiskw(job));

    EXPECT_EQ(readFile(path("MAIL.CFG")), "MAIL=MAPI\r\nZOBRAZOVAT=OFF\r\n");
    EXPECT_THAT(xlsText(path("a.xls")), HasText("'Celkem'|610500.0"));
    ASSERT_EQ(desktop.mails.size(), 2);
    EXPECT_EQ(desktop.mails[1].to, "jan@example.cz");
    EXPECT_THAT(desktop.mails[1].attachments, ElementsAre(path("b.pdf")));
}

TEST_F(PrintWindowsTest, APrinterOfAnotherResolutionGetsTheSamePages)
{
    const Report report({"TEST", "[page]\nORIENTATION=1", "title\n  cell right \"konec\""}, job.data);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(path("printer.pdf"));
    // Positions are then measured from the edge of the sheet and not from the printable area. The
    // sheet is 841.89 points wide and 15 mm are 42.52, so the text ends near 799.37.
    printer.setFullPage(true);
    ASSERT_TRUE(report.print(printer));
    // 15 mm from the right edge of a landscape A4.
    EXPECT_THAT(outputOf("pdftotext", {"-bbox", path("printer.pdf"), "-"}),
                testing::AnyOf(HasText("xMax=\"798.9"), HasText("xMax=\"799.")));
    // Calls the base class by name, as the override would hand the job to the scripted printers.
    EXPECT_FALSE(dialogs.WindowPrinting::print(report, "no such printer", 1, {}));
}

TEST_F(PrintWindowsTest, VariantsAreNumberedAnewAndForeignRowsStay)
{
    // The fixture writes no layout for ZRUSENA, so its row must come through the saving untouched,
    // with its number 4.
    variant("ZRUSENA", 4, "CIZI");
    variant("rprvni", 2, "C");
    variant("RPRVNI", 0, "A", true);
    variant("RPRVNI", 1, "B");
    variant("RDRUHA", 0, "D", true);
    const QStringList before = stored();

    Driver window = workspace.open("FMUZIV_SESTAVY");
    window.fillCell("Tq_grid1", 0, "ureport", "JINA");
    window.press("Esc");
    EXPECT_EQ(stored(), before);

    window = workspace.open("FMUZIV_SESTAVY");
    EXPECT_EQ(window.text("info"), "O první");
    window.click("Smazat / zrušit smazání");
    window.click("Další sestava");
    ASSERT_EQ(window.currentRow("Tq_grid1"), 3);
    // Becomes CA1: capitals without the accent, with the blank and the point taken out.
    window.fillCell("Tq_grid1", 3, "ureport", "č a.1");
    EXPECT_EQ(prompts.takeSaid(), "Nepovolené znaky byly odstraněny !");
    // Marked one after the other, the two rows must not both stay main; the later one wins.
    window.clickCell("Tq_grid1", 1, "uhlavni");
    window.clickCell("Tq_grid1", 3, "uhlavni");
    window.focus("uinfo");
    window.type("poznámka"); // and the click on another row must not take it along
    window.clickCell("Tq_grid1", 4, "popis");
    window.click("Smazat / zrušit smazání");
    window.screenshot("fmuziv_sestavy");
    window.click("Uložení změn");

    EXPECT_FALSE(window.isOpen());
    // A is gone, so B and C move from 1 and 2 to 0 and 1 and the new row follows; D, the sole
    // variant of RDRUHA, was deleted too.
    EXPECT_THAT(stored(), ElementsAre("ZRUSENA 4 CIZI", "RPRVNI 0 B", "RPRVNI 1 C", "RPRVNI 2 CA1* poznámka"));
}

TEST_F(PrintWindowsTest, AStandardLayoutIsCopiedEditedAndStripped)
{
    variant("RDRUHA", 0, "NENI");
    const Driver window = workspace.open("FMUZIV_SESTAVY");
    const auto answerTo = [&](const QString& button) {
        window.click(button);
        return prompts.takeSaid();
    };
    const QString copy = "Uložit standardní sestavu jako...";
    // Row 0 belongs to RPRVNI, which has no variant yet, so both commands miss a name.
    EXPECT_EQ(answerTo(copy), "Zadejte název uživatelské sestavy.");
    EXPECT_EQ(answerTo("Oprava sestavy"), "Jméno uživatelské sestavy je prázdné !");
    window.fillCell("Tq_grid1", 0, "ureport", "moje");
    window.clickCell("Tq_grid1", 0, "popis");
    EXPECT_EQ(answerTo("Oprava sestavy"), "Soubor REPORTY\\MOJE.FRT nebo .FRX nebyl nalezen na zadané cestě !");
    // Copying creates the file that the command before could not find; a second copy does not
    // overwrite it.
    EXPECT_EQ(answerTo(copy), "Byla vytvořena sestava REPORTY\\MOJE.FRX");
    EXPECT_EQ(answerTo(copy), "Soubor již existuje.");

    modals.onDialog("navrhar_sestav", [&](const Driver& designer) {
        designer.press("Ctrl+End");
        designer.type("summary\n  cell \"Konec");
        prompts.answers = {Answer::No};
        designer.press("Ctrl+S");
        EXPECT_THAT(designer.text("chyba"), HasText("MOJE.FRT na řádku 7"));
        designer.screenshot("navrhar_sestav");
        designer.type("\"");
        prompts.answers = {Answer::Yes};
        designer.press("Esc");
    });
    answerTo("Oprava sestavy");
    EXPECT_TRUE(readFile(path("REPORTY/MOJE.FRT")).endsWith("sum\nsummary\n  cell \"Konec\""));

    // NENI has no file and is reported, yet MOJE is still rewritten: the DEVICE line it took over
    // from the standard layout is gone, and PAPERSIZE has changed from 11 to 9.
    prompts.answers = {Answer::Yes};
    EXPECT_THAT(answerTo("printer"), HasText("Soubor NENI.FRT nebo .FRX nebyl nalezen"));
    EXPECT_TRUE(
        readFile(path("REPORTY/MOJE.FRX")).startsWith("[page]\nORIENTATION=0\nTTOPTION=1\nPAPERSIZE=9\n\n[catalogue]"));

    // The sections stand in the wrong order, so the file is refused.
    writeFile(path("REPORTY/MOJE.FRX"), "[catalogue]\n[page]");
    prompts.answers = {Answer::Yes};
    EXPECT_THAT(answerTo("printer"), HasText("Objtype=1 neni prvni zaznam."));
}

TEST_F(PrintWindowsTest, TheVariantsButtonsShowPicturesAndTheStandardLayoutIsSoughtByItsBareNameFirst)
{
    layout("DATA/RDRUHA", "Z datové složky");
    const Driver window = workspace.open("FMUZIV_SESTAVY");
    for (const char* command : {"Uložení změn", "Oprava sestavy", "Uložit standardní sestavu jako...", "Další sestava",
                                "Smazat / zrušit smazání"}) {
        const auto& button = window.find<QPushButton>(command);
        EXPECT_EQ(button.text(), "") << command;
        EXPECT_FALSE(button.icon().isNull()) << command;
        EXPECT_EQ(button.toolTip(), command);
        // A click must leave the focus where it is; the Tab key can still give it to the button.
        EXPECT_EQ(button.focusPolicy(), Qt::TabFocus) << command;
    }

    const auto copied = [&](const QString& name) {
        // Row 1 is the line of RDRUHA. The two copies get different names, as an existing file is
        // not overwritten.
        window.fillCell("Tq_grid1", 1, "ureport", name);
        window.clickCell("Tq_grid1", 1, "popis");
        window.click("Uložit standardní sestavu jako...");
        EXPECT_EQ(prompts.takeSaid(), "Byla vytvořena sestava REPORTY\\" + name + ".FRX");
        return QString::fromUtf8(readFile(path("REPORTY/" + name + ".FRT")));
    };
    EXPECT_THAT(copied("ZDAT"), HasText("Z datové složky")) << "along the search path before REPORTS";
    // The file in DATA is still there; the one under the bare name comes before it.
    layout("RDRUHA", "Z pracovní složky");
    EXPECT_THAT(copied("ZPRACOVNI"), HasText("Z pracovní složky"));
}

} // namespace
} // namespace kovanta
