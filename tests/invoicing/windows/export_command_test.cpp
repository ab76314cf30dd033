/*
 * Drives the export of issued invoices from the archive window: the choice of program, the
 * question for the period, the file written and the flag set on the invoice. Menu choices and
 * typed periods are queued before the click that will ask for them.
 */
#include "driver/window_test.h"
#include "support/sample_data.h"
#include "support/sample_invoices.h"

namespace kovanta {
namespace {

/// The export button of the archive of issued invoices.
class ExportCommand : public WindowTest
{
protected:
    Id addInvoiceOf(const DodRow& firm)
    {
        return addManualInvoice(db, firm, addPartner(db, "Alfa"), {}, {{"zdan_pln", QDate(2024, 2, 1)}}).id;
    }

    qsizetype filesIn(const QString& folder) { return QDir(context.paths.resolve(folder)).entryList({"*.XML"}).size(); }
};

TEST_F(ExportCommand, ASingleProgramRunsAtOnce)
{
    const Id invoice = addInvoiceOf(addFirm(db));
    const Driver archive = workspace.open("FMFAKTURY");

    // An empty period is refused with a message and leaves the invoice for the second click, which
    // is given no line here and goes through.
    prompts.lines = {""};
    archive.click("Export");
    EXPECT_EQ(prompts.takeSaid(), "Musíte zadat rok zdanitelného plnění faktur.");

    archive.click("Export");
    EXPECT_EQ(prompts.takeSaid(), "Byl vytvořen soubor EXPORTY\\FAKTURY_05_03_2024_09_30_00.XML.");
    EXPECT_TRUE(db.find<FakturyRow>(invoice)->export_);
}

TEST_F(ExportCommand, TheHighlightedInvoicesFirmOffersBothItsPrograms)
{
    // This invoice belongs to the first firm, while the row highlighted below is the second
    // firm's: the highlight decides which programs are offered, yet this one gets exported too.
    const Id invoice = addInvoiceOf(addFirm(db));
    addInvoiceOf(addFirm(db, {{"nazev1", "Druhá"}, {"typ_expfa", 2}, {"typ_expfa1", 3}}));
    const Driver archive = workspace.open("FMFAKTURY");
    archive.clickCell("tq_grid1", archive.column("tq_grid1", "nazev_dod").indexOf("Druhá"), "cislo");

    modals.onMenu("");
    archive.click("Export");
    EXPECT_EQ(modals.lastMenu, (QStringList{"Export faktur - STEREO", "Export faktur - MONEY"}));
    EXPECT_EQ(prompts.takeSaid(), "");

    // The STEREO entry sets export_ and the MONEY entry sets export1, so an invoice taken by one
    // program is still open to the other.
    const auto exportThrough = [&](const QString& entry, const QString& period) {
        modals.onMenu(entry);
        prompts.lines = {period};
        archive.click("Export");
        EXPECT_EQ(prompts.lineAsked.title, entry);
        const FakturyRow stored = *db.find<FakturyRow>(invoice);
        return std::pair(stored.export_, stored.export1);
    };
    EXPECT_EQ(exportThrough("Export faktur - MONEY", "2024/01"), std::pair(false, false));
    EXPECT_EQ(prompts.takeSaid(), "Nebyly nalezeny faktury pro export pro období 01.01.2024 - 31.01.2024.");

    prompts.answers = {Answer::Yes, Answer::Yes};
    EXPECT_EQ(exportThrough("Export faktur - MONEY", "2024/02"), std::pair(false, true));
    EXPECT_EQ(exportThrough("Export faktur - STEREO", "2024/03"), std::pair(true, true));
    EXPECT_EQ(filesIn("EXPORTY/MONEY"), 1);
    EXPECT_EQ(filesIn("EXPORTY/STEREO"), 1);
}

} // namespace
} // namespace kovanta
