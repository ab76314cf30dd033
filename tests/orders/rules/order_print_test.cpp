/*
 * Checks the text, file name and e-mail that an order produces for its carrier. Print variables
 * are read straight from orderPrintData, whereas whole documents go through Tisk() and are
 * searched as the text of the captured print job. Firm settings steer most of the result, so cases
 * change them first and then load the order afresh. Mails are captured by the desktop object,
 * where their number and attachments can be checked.
 */
#include "orders/rules/order_print.h"
#include "platform/files/files.h"
#include "support/judges.h"
#include "support/office.h"
#include "support/sample_data.h"

namespace kovanta {
namespace {

class OrderPrintTest : public OfficeTest
{
protected:
    Value printed(Id order, const QString& variable)
    {
        Objednavka loaded(context, order);
        // Variables are looked up in lower case, so callers may write names such as
        // loObj.pozn_nakl.
        return orderPrintData(loaded).variables.value(variable.toLower());
    }

    QString picture(const QString& name, const QColor& colour)
    {
        QImage image(300, 100, QImage::Format_RGB32);
        image.fill(colour);
        // The image goes into the office folder and the bare name is returned, because the
        // settings refer to it by name.
        image.save(office.folder() + u'/' + name);
        return name;
    }

    SampleData sample{db};
    const Id czechia = addRow<StatyRow>(db, {{"ozn", "CZ"}, {"popis", "Česko"}}).id;
};

TEST_F(OrderPrintTest, ShowsTheCarrierHisOrderInEachLanguageAndNothingOfTheCustomersPrice)
{
    sample.set({{"logo", picture("logo.bmp", Qt::darkCyan)},
                {"podpis", picture("podpis.bmp", Qt::lightGray)},
                {"psc_nakl", true},
                {"procleni", true},
                {"or1", "Zapsáno u Městského soudu v Praze"},
                {"obj_myto", true}});
    // The order names this row in a list that also holds an empty entry, a letter and a zero;
    // printing must still find the valid id.
    const Id straps = addRow<VybavaRow>(db, {{"popis", "kurty"}, {"popis_a", "straps"}, {"popis_n", "Gurte"}}).id;
    const Id ramp = addRow<InfoNvRow>(db, {{"popis", "rampa"}, {"popis_a", "ramp"}, {"popis_n", "Rampe"}}).id;
    // clang-format off
    const Id order = sample.addOrder({
        {"cena_zak", 12345}, {"provize", 4321}, {"pozn", "interní"}, {"cena_prep", 400}, {"mno_prep", 20}, {"jm_prep", "t"},
        {"id_vybava", QString("%1,,x,0").arg(straps)}, {"id_infon", QString::number(ramp)}, {"cena_myto", 900}, {"mena_myto", "Kč"},
        {"id_stat_n", czechia}, {"psc_nakl", "170 00"}, {"pozn_nakl", "Pivovar Hora, sklad 4\nU Sladovny 18"}, {"term_nakl", "8:00 - 12:00"},
        {"code_nakl", "Z-771"}, {"zacleni", "Rudná"}, {"pozn_vykl", "Velkoobchod Morava\nTuřanka 115"}, {"popis_nak2", "Kolín"},
        {"dat_nakl2", QDate(2024, 3, 6)}, {"term_nakl2", "15:00"}, {"popis_vyk3", "Zlín"}, {"naklad", "pivo v sudech, 33 palet"},
        {"hmotn", "20 t"}, {"loznemetry", "13,6"}, {"spz1", "1AB2345"}, {"spz2", "2AB6789"}, {"typ_voz", "plachta"}, {"palety", 2},
        {"skonto", true}, {"sk_spl1", 10}, {"sk_proc1", 3}, {"spl_dopr", 45}, {"dopr_kont", "pan Čermák"},
        {"spl_fa", "45 dní"}, {"spl_fa_a", "45 days"}, {"spl_fa_n", "45 Tage"}, {"text_pal", "výměna na nakládce"},
        {"pla_fa", "Fakturu zašlete spolu s potvrzeným nákladním listem CMR."}, {"zvl_disp", "Každé zdržení ihned hlaste dispečerovi."},
    }).id;
    // clang-format on
    const QStringList expected[] = {
        {"Objednávka přepravy č.", "kurty", "rampa", "45 dní", "ANO – výměna"},
        {"Transport order no.", "straps", "45 days", "YES"},
        {"Ladeauftrags Nr.", "Gurte", "Rampe", "45 Tage", "davon Maut"},
        {"Objednávka prepravy č.", "kurty", "45 dní", "ÁNO"},
    };
    // Expected in all four languages. The total is 400 × 20 t = 8.000,00.
    const QStringList always{"OB000012/03/24", "Autodoprava Čermák", "CZ 170 00 Praha", "2. Kolín",
                             "2. Zlín",        "400,00 Kč / t",      "8.000,00 Kč",     "skonto 3 %"};
    for (int language = 0; language < 4; ++language) {
        // The scripted language answers count from 1, the expectations from 0.
        prompts.languages = {language + 1};
        Objednavka(context, order).Tisk();
        for (const QString& text : expected[language] + always)
            EXPECT_TRUE(printing.text().contains(text)) << text.toStdString() << " in\n"
                                                        << printing.text().toStdString();
        // The customer's price, the commission and the internal note must not reach the carrier in
        // any language.
        for (const char* secret : {"12.345", "4.321", "interní"})
            EXPECT_FALSE(printing.text().contains(secret)) << secret;
    }
    EXPECT_EQ(printing.jobs.back()->xx_SOUBOR, "OBJ_OB000012_03_24");
}

TEST_F(OrderPrintTest, PlaceNotesAreComposedByTheSettings)
{
    // Lines are trimmed and joined by CR LF; the blank line in the middle stays and the one at the
    // end goes, giving "a\r\n\r\nb".
    const Id order =
        sample.addOrder({{"id_stat_n", czechia}, {"psc_nakl", "110 00"}, {"pozn_nakl", " a \n\nb\r  \r\n"}}).id;
    const struct
    {
        // With post codes the place line reads CZ 110 00 Praha, otherwise CZ Česko. atEnd moves it
        // behind the note, but without post codes it then disappears.
        bool postCodes, atEnd;
        QString note;
    } cases[] = {{false, false, "CZ Česko\ra\r\n\r\nb"},
                 {true, false, "CZ 110 00 Praha\ra\r\n\r\nb"},
                 {true, true, "a\r\n\r\nb\rCZ 110 00 Praha"},
                 {false, true, "a\r\n\r\nb"}};
    for (const auto& each : cases) {
        sample.set({{"psc_nakl", each.postCodes}, {"psc_naklk", each.atEnd}});
        EXPECT_EQ(printed(order, "loObj.pozn_nakl").text(), each.note);
    }
}

TEST_F(OrderPrintTest, TheOrdersOwnFirmDecidesLanguageTextsAndFileName)
{
    const DodRow firm = addFirm(db, {{"std_vykl", true}, {"cis_obj", 1}, {"ne_obj_nem", true}, {"std_jazyk", 2}});
    const Id order =
        addOrder(db, firm, 0, 0, {{"vykl_a", "see CMR"}, {"pozn_vykl", "brána 2"}, {"popis_nakl", "A/B: C\\.."}}).id;
    // With this firm's settings the order's own English unloading text is left out although it is
    // stored.
    EXPECT_EQ(printed(order, "loObj.vykl_a").text(), "");
    Objednavka(context, order).Tisk();
    EXPECT_TRUE(printing.text().contains("Objednávka prepravy č."));
    // Slashes are dropped here, while the colon and the backslash become underscores; in the
    // longer form of the name the slashes of the number become underscores.
    EXPECT_EQ(printing.jobs.back()->xx_SOUBOR, "OB1224 AB_ C_.. Brno");
}

TEST_F(OrderPrintTest, IsMailedToTheCarrierOnlyAsAFreshPdfWithTheTerms)
{
    writeFile(office.folder() + "/podminky.pdf", "%PDF");
    sample.set({{"obj_mail", 2}, {"obch_podm", "podminky.pdf"}});
    const Id order = sample.addOrder({{"spz1", "1AB2345"}}).id;
    mailOrderToCarrier(context, order);
    ASSERT_EQ(desktop.mails.size(), 1);
    EXPECT_EQ(desktop.mails[0].subject, "Objednávka č. OB000012/03/24, SPZ: 1AB2345");
    EXPECT_EQ(desktop.mails[0].attachments.size(), 2);
    EXPECT_TRUE(pdfText(office.folder() + "/EXPORTY/OBJ_120324.PDF").contains("Autodoprava Čermák"));

    makeFolder(office.folder() + "/REPORTS");
    writeFile(office.folder() + "/REPORTS/ROBJ.FRX", "");
    // The PDF of the first mail is still in the folder. With a broken report no new one can be
    // made, and the old one must not be sent instead, so the count stays at one.
    writeFile(office.folder() + "/REPORTS/ROBJ.FRT", "vadná sestava");
    mailOrderToCarrier(context, order);
    prompts.takeSaid();
    mailOrderToCarrier(context, sample.addOrder({{"id_dopr", 0}}).id);
    EXPECT_EQ(prompts.takeSaid(), "Nejprve doplňte mailovou adresu na kartě dopravce.");
    EXPECT_EQ(desktop.mails.size(), 1);
}

} // namespace
} // namespace kovanta
