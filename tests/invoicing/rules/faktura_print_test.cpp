/*
 * Prints invoices and checks the text, the QR payment picture, the PDF and the mail that result.
 * Some tests print through a draft, either before the save or as part of it, others load a stored
 * invoice and call Tisk on it. The printed text and the pictures are read from the last print, so
 * they must be checked before the next one starts. Answers and languages for the prompts are
 * queued beforehand.
 */
#include "app/core/print/print_job.h"
#include "invoice_test.h"
#include "platform/files/files.h"
#include "support/judges.h"

#include <QImage>

namespace kovanta {
namespace {

using testing::AllOf;
using testing::Not;

// Turns on the QR payment and fills in the sentences that the printed pages are searched for, in
// Czech, English and German.
class FakturaPrintTest : public InvoiceTest
{
protected:
    FakturaPrintTest()
    {
        sample.set({{"qrplatba", true},
                    {"or1", "Zapsáno u Městského soudu v Praze,"},
                    {"or2", "oddíl C, vložka 1234"},
                    {"faktura", "Fakturujeme Vám za provedenou přepravu."},
                    {"fak_a", "We invoice you for the transport."},
                    {"fak_n", "Wir berechnen Ihnen den Transport."},
                    {"fa_bez_dph", "Daň odvede zákazník."}});
    }

    // The text comes from the print that save() itself makes, since Tisk is not called here. A
    // fatal ASSERT cannot be used in a function that returns a value, hence EXPECT here and in
    // copyOf.
    QString issued(const QList<Id>& orders)
    {
        EXPECT_TRUE(draftOf(orders)->save());
        return printing.text();
    }

    // Loads the invoice from the database first, so the print shows what was stored and nothing
    // that lives only in a draft.
    QString copyOf(Id invoice)
    {
        EXPECT_TRUE(Faktura(context, invoice).Tisk());
        return printing.text();
    }

    /// The QR picture that the last print in the dialog showed.
    QString qrPicture() const { return printing.jobs.back()->data.variables.value("lofaktura.lcqrplatba").text(); }

    // Folders are stripped so that names can be compared wherever the test's files lie. At least
    // one mail must have been sent before the call.
    QStringList attachments() const
    {
        QStringList names;
        for (const QString& path : desktop.mails.last().attachments)
            names.append(QFileInfo(path).fileName());
        return names;
    }
};

// The transport of 3086.25 and the toll of 350.00 make a base of 3436.25. VAT at 21 % is 721.61,
// the sum 4157.86, and 0.14 of rounding brings it to 4158.00. The credit note shows the same
// amounts with a minus.
TEST_F(FakturaPrintTest, InvoiceIsATaxDocumentAndItsCreditNoteMirrorsIt)
{
    const Id order = addOrderWithToll({{"cislo_obj", "PH-2024/55"}, {"spz1", "1AB 2345"}, {"druh_nakl", "Slad"}}).id;
    const QString invoice = issued({order});
    for (const char* text :
         {"D A Ň O V Ý", "IČO | 12345679", "DIČ | CZ25596641", "Variabilní symbol | 240001",
          "Datum splatnosti dokladu | 19.03.2024", "Celkem za přepravu | 3.086,25 Kč", "Mýtné D1 | 350,00 Kč",
          "Std.sazba DPH 21 % | 3.436,25 | 721,61 | 4.157,86", "Zaokrouhlení | 0,14", "4.158,00 Kč"})
        EXPECT_THAT(invoice, Says(text));
    EXPECT_THAT(invoice, Not(Says("Kurz")));

    Faktura note(context);
    prompts.answers = {Answer::Yes};
    // Storno turns the empty object into the credit note, so the Tisk that follows prints the note
    // and not the invoice.
    ASSERT_TRUE(note.Storno(invoiceOf(order)) && note.Tisk());
    EXPECT_THAT(printing.text(), AllOf(Says("DOBROPIS"), Says("Celkem za přepravu | -3.086,25 Kč"),
                                       Says("Mýtné D1 | -350,00 Kč"), Says("-4.158,00 Kč")));
    // A credit note asks for no payment. It bears the invoice's number, so a picture named
    // QR240001.PNG must not be left behind either.
    EXPECT_EQ(qrPicture(), "");
    EXPECT_FALSE(QFile::exists(context.paths.scratch("QR240001.PNG")));
}

// A toll row without a description still counts, so its amount stands alone on the line after the
// transport price.
TEST_F(FakturaPrintTest, ATollWithoutADescriptionIsPrintedToo)
{
    const Id order = sample.addOrder().id;
    addRow<MytneRow>(db, {{"id_obj", order}, {"castka", 77}, {"mena", "Kč"}});
    EXPECT_THAT(issued({order}), Says("10.000,00 Kč\n77,00 Kč"));
}

// The PDF is turned into an image and the code is read by a real scanner, which covers the drawing
// as well as the payment text. Crowns are rounded to 4158.00, whereas euros stay at 4157.86, and
// the lower-case "eur" comes out as EUR.
TEST_F(FakturaPrintTest, PaymentCanBeScannedOffThePdf)
{
    // The currency is the invoice's own, also where its rate happens to be 1.
    const std::pair<NamedValues, const char*> cases[] = {
        {{}, "SPD*1.0*ACC:CZ6508000000192000145399*AM:4158.00*CC:CZK*MSG:FAKTURA:240001*X-VS:240001"},
        {{{"mena_zak", "eur"}, {"kurz_zak", 1}},
         "SPD*1.0*ACC:CZ6508000000192000145399*AM:4157.86*CC:EUR*MSG:FAKTURA:240002*X-VS:240002"},
    };
    for (const auto& [order, payment] : cases) {
        const auto draft = draftOf({addOrderWithToll(order).id});
        ASSERT_TRUE(draft->faktura.Ulozeni() && draft->faktura.Tisk({}, true));
        const QString pdf = draft->faktura.pdfFile();
        const QString page = context.paths.scratch("page");
        // With -singlefile, pdftoppm adds only ".png" to the given name and no page number, which
        // is why the scanner is handed page + ".png". Both cases write the same image, so each
        // must be scanned before the next is converted.
        outputOf("pdftoppm", {"-r", "150", "-png", "-singlefile", pdf, page});
        EXPECT_EQ(outputOf("zbarimg", {"-q", "--raw", page + ".png"}).trimmed(), payment);
    }
}

TEST_F(FakturaPrintTest, AnInvoiceWithNeitherAccountNorIbanSaysThatItsPictureFailed)
{
    Faktura invoice(context, addInvoice(db, sample.addOrder()).id);
    const std::pair<QString, QString> accounts[] = {{"", ""}, {"  ", "CZ6508000000192000145399"}, {"", ""}};
    const char* said[] = {"Během generování QR platby došlo k problému.", "",
                          "Během generování QR platby došlo k problému."};
    for (int each = 0; each < 3; ++each) {
        // The values are set on the loaded object alone and never saved, since the print takes
        // them from there. An account of blanks counts as none, but an IBAN is enough on its own.
        std::tie(invoice.ucet, invoice.iban) = accounts[each];
        // Drops earlier messages, so the comparison below sees only what this print said.
        prompts.takeSaid();
        // The print succeeds even when the picture cannot be made; the user is merely told.
        ASSERT_TRUE(invoice.Tisk());
        EXPECT_EQ(prompts.takeSaid(), said[each]) << each;
        EXPECT_EQ(qrPicture().isEmpty(), each != 1) << "and the earlier picture is not shown" << each;
    }
}

// A foreign invoice states its tax in crowns too: 400 EUR at 24.5 is 9800, and 21 % of that is
// 2058.
TEST_F(FakturaPrintTest, SpeaksFourLanguagesAndStatesForeignVatInCrowns)
{
    QImage picture(300, 90, QImage::Format_RGB32);
    picture.fill(0x9db8d6);
    picture.save(context.paths.resolve("logo.png"));
    sample.set({{"logo", "logo.png"}, {"podpis", "logo.png"}});
    const Id order = sample.addOrder({{"cena_zak", 400}, {"mena_zak", "EUR"}, {"kurz_zak", 24.5_d}}).id;
    EXPECT_THAT(issued({order}), AllOf(Says("Celkem za přepravu | 400,00 EUR"), Says("9.800,00 | 2.058,00"),
                                       Says("Kurz EUR 24,500 podle ČNB dle dne 05.03.2024.")));
    // The invoice was already printed in Czech by its save; each of the three copies below takes
    // the next language from this queue.
    prompts.languages = {2, 3, 4};
    EXPECT_THAT(copyOf(invoiceOf(order)), AllOf(Says("SUPPLIER"), Says("Date of issuance"), Says("We invoice you")));
    EXPECT_THAT(copyOf(invoiceOf(order)), AllOf(Says("Lieferant"), Says("gemäss ČNB vom"), Says("Wir berechnen")));
    // The rate in the settings now differs from the invoice's, and the copy must still show the
    // stored 24,500.
    sample.set({{"kurz_e", 25}});
    EXPECT_THAT(copyOf(invoiceOf(order)),
                AllOf(Says("Odberateľ"), Says("Kurz EUR 24,500 / 1 Kč"), Says("Fakturujeme")));
}

// The period runs from the earliest to the latest loading date, whatever the order of the list:
// the first order is of 28 January, the second of 2 January. Two orders of 10000 make the
// 20.000,00.
TEST_F(FakturaPrintTest, CollectiveInvoiceNamesItsPeriodBeforeAndAfterTheSave)
{
    const Id branch =
        addRow<PobockyRow>(db, {{"id_zakaz", sample.customer.id}, {"nazev1", "Sklad Zlín"}, {"mesto", "Zlín"}}).id;
    const auto draft = draftOf({sample.addOrder({{"dat_nakl", QDate(2024, 1, 28)}, {"id_zakaz_p", branch}}).id,
                                sample.addOrder({{"dat_nakl", QDate(2024, 1, 2)}}).id});
    const auto period = Says("Fakturujeme Vám přepravy za období 02.01.2024 - 28.01.2024 | 20.000,00 Kč");
    draft->printPreliminary();
    EXPECT_THAT(printing.text(), period);
    // An unsaved invoice has number 0, and its picture is named after that; nothing is stored by a
    // preliminary print.
    EXPECT_TRUE(qrPicture().endsWith("QR0.PNG"));
    EXPECT_EQ(db.count<FakturyRow>(), 0);

    // With adr_pob set, the stored copy also shows the branch of the first order.
    draft->faktura.adr_pob = true;
    ASSERT_TRUE(draft->faktura.Ulozeni());
    EXPECT_THAT(copyOf(draft->faktura.id), AllOf(period, Says("Sklad Zlín"), Says("OB000013/03/24")));
}

TEST_F(FakturaPrintTest, APrintLeavesTheInvoiceAsItWasAndOnlyAPreliminaryOneReadsTheCustomerAgain)
{
    const auto draft = draftOf({sample.addOrder().id});
    draft->faktura.text = "Upraveno před tiskem";
    // The reference follows the live invoice while the copy below keeps the state before the
    // print, so comparing the two reveals any field that printing changed.
    const FakturyRow& fields = draft->faktura;
    const FakturyRow before = fields;
    db.update<ZakazRow>(sample.customer.id, {{"nazev1", "Pivovar Hora nový"}});
    draft->printPreliminary();
    EXPECT_THAT(printing.text(), Says("Předběžný tisk"));
    EXPECT_TRUE(RecordView(fields).changesSince(before).empty());
    // The customer held beside the invoice was read anew, though the invoice's own fields, edited
    // text included, stayed the same.
    EXPECT_EQ(draft->faktura.zakaznik.nazev1.trimmed(), "Pivovar Hora nový");

    ASSERT_TRUE(draft->save());
    // Loaded before the next renaming, so this object holds the previous name and would show it if
    // a print read the customer again.
    Faktura stored(context, draft->faktura.id);
    const FakturyRow storedBefore = stored;
    const ZakazRow customerBefore = stored.zakaznik;
    db.update<ZakazRow>(sample.customer.id, {{"nazev1", "Pivovar Hora potřetí"}});
    for (const bool toFile : {false, true}) {
        ASSERT_TRUE(stored.Tisk({}, toFile));
        EXPECT_TRUE(RecordView(static_cast<const FakturyRow&>(stored)).changesSince(storedBefore).empty());
        EXPECT_TRUE(RecordView(stored.zakaznik).changesSince(customerBefore).empty()) << "a copy prints as loaded";
    }
}

TEST_F(FakturaPrintTest, ManualLinesPrintWhole)
{
    // 24 times six characters and six more make a line of 150, which must reach the page up to its
    // last word. The empty line before it leaves no gap.
    const QString longest = QString("slovo ").repeated(24) + "konec.";
    const NamedValues withoutVat{
        {"bez_dph", true}, {"castka2", 0}, {"dph2", 0}, {"text_bez_dph", "Daň odvede zákazník."}};
    EXPECT_THAT(copyOf(addManualInvoice(db, sample.firm, sample.customer, {"Skladné", "", longest}, withoutVat).id),
                AllOf(Says("Skladné\nslovo"), Says("konec."), Says("Daň odvede zákazník."), Not(Says("Rekapitulace"))));
}

TEST_F(FakturaPrintTest, MailsItsPdfWithTheOrdersAttachmentsButNeverAnOlderOne)
{
    const ObjednRow order = sample.addOrder();
    Faktura invoice(context, addInvoice(db, order).id);
    writeFile(context.paths.resolve("cmr.txt"), "CMR");
    // Only a file that exists is attached, so missing.txt is passed over without failing the mail.
    // The attachments go along only once vf_pril is set.
    for (const char* file : {"cmr.txt", "missing.txt"})
        addRow<PrilohyRow>(db, {{"id_dbf", order.id}, {"soubor", file}});

    ASSERT_TRUE(invoice.Tisk("ucty@hora.example"));
    EXPECT_EQ(attachments(), QStringList{"240001.PDF"});
    sample.set({{"vf_pril", true}});
    ASSERT_TRUE(invoice.Tisk("ucty@hora.example"));
    EXPECT_EQ(attachments(), QStringList({"240001.PDF", "cmr.txt"}));
    EXPECT_EQ(desktop.mails.last().subject, "Faktura č.: 240001");

    makeFolder(context.paths.resolve("REPORTS"));
    writeFile(context.paths.resolve("REPORTS/RFAKTURA.FRX"), "[page]\n");
    writeFile(context.paths.resolve("REPORTS/RFAKTURA.FRT"), "nonsense\n");
    // The form now in REPORTS cannot be used, so the print fails. 240001.PDF was already produced
    // by the earlier prints, but it must not be sent in place of a new one: the count stays at two
    // mails.
    EXPECT_FALSE(invoice.Tisk("ucty@hora.example"));
    EXPECT_EQ(desktop.mails.size(), 2);
}

} // namespace
} // namespace kovanta
