/*
 * Drives the archives of issued and received invoices and their summaries over a small database,
 * and reads the outcome from the lists, the captured print jobs, the mails and the stored rows. An
 * archive loads its list when it is constructed, so the tests add their invoices first and build
 * the archive afterwards. Issued invoices are numbered from 240001 in the order they are added,
 * and the expected strings tell them apart by that number. The working date is 5 March 2024, which
 * decides the default periods.
 */
#include "app/core/print/print_job.h"
#include "invoice_test.h"
#include "invoicing/rules/archive/invoice_summaries.h"
#include "invoicing/rules/archive/issued_archive.h"
#include "invoicing/rules/archive/received_archive.h"
#include "support/judges.h"

namespace kovanta {
namespace {

using testing::AllOf;

// Joins one column into a single string, so that one comparison checks both values and row order.
// Columns that are not text are read as decimals; no rows give an empty string.
QString columnOf(const Rows& rows, const QString& column)
{
    QStringList texts;
    for (const Row row : rows)
        texts.append(row.value(column).isText() ? row.text(column) : row.decimal(column).toString());
    return texts.join(u' ');
}

class ArchiveTest : public InvoiceTest
{
protected:
    // Looks at the latest print job, so something must have been printed before; back() has no
    // meaning on an empty list.
    QString printed(const QString& column) const { return columnOf(printing.jobs.back()->data.rows, column); }

    // With 21 % VAT its invoice comes to 121 EUR, and 121 × 24.555 = 2971.155 is shown as 2971.16
    // crowns.
    ObjednRow euroOrder() { return sample.addOrder({{"cena_zak", 100}, {"mena_zak", "EUR"}, {"kurz_zak", 24.555_d}}); }
};

TEST_F(ArchiveTest, ListsInvoicesWithTheirValueInCrowns)
{
    // The list runs from the newest issue date to the oldest. A rate of 0 does no harm to a crown
    // invoice, but leaves the euro invoice from January with 0.00 crowns. The print still counts
    // that one in euros: 2 × 121 = 242.
    addInvoice(db, sample.addOrder(), {{"kurs", 0}, {"vystaveno", QDate(2024, 4, 1)}});
    addInvoice(db, euroOrder());
    addInvoice(db, euroOrder(), {{"kurs", 0}, {"vystaveno", QDate(2024, 1, 1)}});
    IssuedArchive archive(context);
    EXPECT_EQ(columnOf(archive.pom_data.shown(), "castka_kc"), "12100.00 2971.16 0.00");
    archive.printList();
    EXPECT_THAT(printing.text(), AllOf(Says("Všechny firmy, všechny faktury"), Says("Celkem (1) | 12.100,00 | Kč"),
                                       Says("Celkem (2) | 242,00 | EUR")));
}

TEST_F(ArchiveTest, AnInvoiceWithoutAnOrderHasOrderNumberZeroInTheListAndInBothPrints)
{
    // Three cases in order of date: an invoice whose order is deleted afterwards, one made by
    // hand, and one with a living order. The list shows the newest first, so 130324 leads there,
    // while the summary below runs the other way and puts it last.
    const ObjednRow gone = sample.addOrder();
    addInvoice(db, gone, {{"vystaveno", QDate(2024, 3, 1)}});
    db.remove<ObjednRow>(gone.id);
    addManualInvoice(db, sample.firm, sample.customer, {"Skladné"}, {{"vystaveno", QDate(2024, 3, 2)}});
    addInvoice(db, sample.addOrder(), {{"vystaveno", QDate(2024, 3, 3)}});
    IssuedArchive archive(context);
    EXPECT_EQ(columnOf(archive.pom_data.shown(), "cislo_obj"), "130324 0 0");
    archive.printList();
    EXPECT_EQ(printed("objednavka"), "000013/03/24 000000/00/00 000000/00/00");
    EXPECT_THAT(printing.text(), Says("000000/00/00"));

    sample.set({{"cis_obj", 1}});
    InvoiceSummaries(context).soupis();
    EXPECT_EQ(printed("cislo_obj"), "0 0 130324");
    EXPECT_EQ(printed("objednavka"), "0 0 1303/24");
}

TEST_F(ArchiveTest, CopyOfAnEmptyListIsAnEmptyInvoiceWithoutAFirm)
{
    // Without a row there is no firm to take, so the lookup runs with ID 0, and its message
    // appears instead of a print.
    IssuedArchive archive(context);
    archive.printCopy();
    EXPECT_EQ(prompts.takeSaid(), "Nebyla nalezena firma ID = 0 v nastavení programu !");
    EXPECT_TRUE(printing.jobs.empty());
}

TEST_F(ArchiveTest, RestrictedUserSeesOnlyInvoicesOfHisDispatchersOrders)
{
    for (const ObjednRow& order : {sample.addOrder(), sample.addOrder({{"id_disp", addDispatcher(db, "Petr").id}})}) {
        addInvoice(db, order);
        addReceivedInvoice(db, order);
    }
    addManualInvoice(db, sample.firm, sample.customer, {});
    addRow<PrijFaRow>(db, {{"cislo_fa", "bez objednávky"}});
    // The restriction and the current dispatcher must be set before the archives are built, since
    // the constructors load the lists. Petr's invoices and those without an order then drop out,
    // which leaves 240001.
    db.update<DispRow>(sample.dispatcher.id, {{"pov_disp", "1"}});
    context.osecurity.dispatcher = sample.dispatcher.id;

    EXPECT_EQ(columnOf(IssuedArchive(context).pom_data.shown(), "cislo"), "240001");
    EXPECT_EQ(ReceivedArchive(context).pom_data.size(), 1);
    InvoiceSummaries(context).soupis();
    EXPECT_EQ(printed("cislo"), "240001");
}

TEST_F(ArchiveTest, StaleListNeitherOverwritesNorLetsACorrectionThrough)
{
    const Id invoice = addInvoice(db, sample.addOrder()).id;
    IssuedArchive archive(context);
    ASSERT_TRUE(archive.mayCorrect());
    db.update<FakturyRow>(invoice, {{"uhrazeno", true}, {"export", true}});

    // The list was loaded before the invoice was paid and exported. Setting the date must write
    // that one column; storing the whole row from the list would turn uhrazeno back to false.
    archive.UhrazeniFaktury(0, "dat_uhr", QDate(2024, 3, 20));
    EXPECT_TRUE(stored(invoice).uhrazeno);
    EXPECT_EQ(stored(invoice).dat_uhr, QDate(2024, 3, 20));
    EXPECT_TRUE(archive.mayCorrect());
    // While the user holds this right, a closed invoice may still be corrected. Once it is
    // withdrawn the answer is no, although the list was loaded when the invoice was open.
    context.osecurity.set(Right::EditClosedDocuments, false);
    EXPECT_FALSE(archive.mayCorrect());
}

TEST_F(ArchiveTest, HiddenMarksArePrintedButNotMailed)
{
    sample.set({{"mail_fakt", "ucetni@vltava.example"}});
    addInvoice(db, sample.addOrder(), {{"uhrazeno", true}});
    prompts.answers = {Answer::Yes};
    Faktura(context).Storno(addInvoice(db, sample.addOrder()).id);
    addInvoice(db, sample.addOrder());
    IssuedArchive archive(context);
    // Row 0 stays unmarked, so the invoice added last is missing from the print.
    for (int row = 1; row < 4; ++row)
        archive.UhrazeniFaktury(row, "vyber", true);
    // The filter hides the paid 240001 but leaves its mark in place. The print takes it along; the
    // mail attaches just the cancelled invoice and its credit note, which share the number 240002.
    archive.onlyUnpaid = true;
    archive.NastavFiltr();

    archive.printList();
    EXPECT_EQ(printed("cislo"), "240002 240001 240002");
    archive.mailToAccountant();
    const QStringList files = desktop.mails.at(0).attachments;
    ASSERT_EQ(files.size(), 2);
    EXPECT_THAT(pdfText(files[0]), Says("stornována"));
    EXPECT_THAT(pdfText(files[1]), Says("DOBROPIS"));
    // Mailing clears the marks of what was sent, so the hidden invoice alone keeps its mark. Marks
    // live in the list and do not reach the database, as the count of 0 shows.
    EXPECT_EQ(columnOf(archive.pom_data.all().filtered([](const Row& row) { return row.flag("vyber"); }), "cislo"),
              "240001");
    EXPECT_EQ(db.count<FakturyRow>(where("vyber")), 0);
}

TEST_F(ArchiveTest, PaymentOrderTakesThePartnersAccountAndItsQrPayment)
{
    sample.set({{"nek_prfa", true}, {"qrplatba", true}, {"qrprijfa", true}});
    // The first invoice names no account, so the carrier's first one is used: 19-2000145399/0800
    // becomes CZ6508000000192000145399. The second invoice has an account of its own.
    for (const char* account : {"19-2000145399 / 0800", "1/0100"})
        addRow<UctyZakRow>(db, {{"id_zakaz", sample.carrier.id}, {"ucet", account}, {"swift", "GIBACZPX"}});
    addReceivedInvoice(db, sample.addOrder(), {{"popis", "Přeprava Praha - Brno"}, {"var_symbol", "202417"}});
    addReceivedInvoice(db, sample.addOrder(),
                       {{"id_zakaz", sample.customer.id}, {"ucet", "DE89 3704 0044 0532 0130 00"}, {"mena", "EUR"}});
    ReceivedArchive archive(context);
    EXPECT_EQ(columnOf(archive.pom_data.shown(), "cislo"), "1 2");
    archive.printPaymentOrder();
    EXPECT_EQ(prompts.takeSaid(), "Musíte označit faktury pro příkaz k úhradě.");

    archive.UhrazeniFaktury(0, "vyber", true);
    archive.UhrazeniFaktury(1, "vyber", true);
    archive.printPaymentOrder();
    // The column qrplatba holds image files, which a separate program decodes. Splitting at spaces
    // relies on paths without spaces.
    EXPECT_EQ(outputOf("zbarimg", QStringList{"-q", "--raw"} + printed("qrplatba").split(u' ')).trimmed(),
              "SPD*1.0*ACC:DE89370400440532013000*AM:9680.00*CC:EUR*MSG:FAKTURA:2024-17\n"
              "SPD*1.0*ACC:CZ6508000000192000145399*AM:9680.00*CC:CZK*MSG:FAKTURA:2024-17");
    archive.printList();
    EXPECT_THAT(printing.text(), AllOf(Says("Pouze označené přijaté faktury"), Says("OB000012/03/24")));
}

TEST_F(ArchiveTest, SummariesTakeOnlyInvoicesThatMeetEveryTickedRange)
{
    const ZakazRow second = addPartner(db, "Sklárny Žďár");
    addInvoice(db, sample.addOrder({{"id_zakaz", second.id}}), {{"vystaveno", QDate(2024, 3, 31)}});
    addInvoice(db, euroOrder(), {{"vystaveno", QDate(2024, 4, 1)}});
    addInvoice(db, sample.addOrder(), {{"vystaveno", QDate(2023, 3, 8)}});
    InvoiceSummaries summaries(context);
    // The month of issue is ticked from the start. 31 March 2024 falls within it; 1 April does
    // not, nor does 8 March 2023, which shares the month but not the year.
    summaries.soupis();
    EXPECT_EQ(printed("cislo"), "240001");

    // Without the month all three invoices appear, grouped by customer. The crown total covers
    // 240001 and 240003, 2 × 12,100 = 24,200, and leaves out the euro invoice.
    summaries.mes_vyst = false;
    summaries.zakaznici();
    EXPECT_EQ(printed("cislo"), "240002 240003 240001");
    EXPECT_THAT(printing.text(), Says("20.000,00 | 4.200,00 | 24.200,00 | Kč"));

    summaries.id_firma = sample.firm.id;
    summaries.dat_vyst = summaries.zakaznik = true;
    // An empty lower bound leaves the range open at the start, and the description prints it as a
    // blank. The upper bound of 5 March 2024 excludes 240001 and 240002.
    summaries.dat_vyst1 = {};
    summaries.zakaznik1 = 1;
    summaries.soupis();
    EXPECT_EQ(printed("cislo"), "240003");
    EXPECT_EQ(summaries.Popis_podminky,
              "FIRMA: Spedice Vltava s.r.o., DATUM VYSTAVENÍ:  - 05.03.2024, Zákazník: 1 Pivovar Hora a.s.");
}

} // namespace
} // namespace kovanta
