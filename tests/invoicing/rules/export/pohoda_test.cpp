/*
 * Checks the XML file that Export_Pohoda20 writes for the Pohoda accounting program, once as a
 * whole text and otherwise by the values found under one element path. The tests put rows into the
 * database first, then run the export and read pohodaFile back. In the expected lists the issued
 * invoice stands before the received ones, and values are joined by a bar, so an empty element
 * shows as nothing between two bars.
 */
#include "export_test.h"

#include <QRegularExpression>

namespace kovanta {
namespace {

using PohodaExport = ExportTest;

TEST_F(PohodaExport, LaysOutAnIssuedInvoice)
{
    // A number shorter than eight digits is padded on the left, so 298328 appears as 00298328 in
    // the pack header.
    sample.set({{"ico", 298328}});
    const Id order = sample.addOrder({{"cislo_obj", "PO&2024/0001-ABCDEFGH"}}).id;
    // Several values change on the way out. An ampersand becomes a space and the ends are trimmed,
    // so " A & B" gives "A   B" with three inner spaces. The order number is cut to 16 characters
    // and the postcode to 6, while "01" is appended to the ico.
    addInvoice({{"id_obj", order}, {"nazev1_z", " A & B"}, {"psc_z", "D-80331"}, {"ico_dop_z", "01"}, {"castka0", 5}});
    exports().Export_Pohoda20();

    QString expected = R"(<?xml version="1.0" encoding="Windows-1250"?>
<dat:dataPack id="KOVANTA" ico="00298328" application="Kovanta" version="2.0" note="Import FA"
 xmlns:dat="http://www.stormware.cz/schema/version_2/data.xsd"
 xmlns:inv="http://www.stormware.cz/schema/version_2/invoice.xsd"
 xmlns:typ="http://www.stormware.cz/schema/version_2/type.xsd">
 <dat:dataPackItem id="00001" version="2.0">
  <inv:invoice version="2.0">
   <inv:invoiceHeader>
    <inv:invoiceType>issuedInvoice</inv:invoiceType>
    <inv:number>
     <typ:numberRequested>240001</typ:numberRequested>
    </inv:number>
    <inv:symVar>240001</inv:symVar>
    <inv:originalDocument>240001</inv:originalDocument>
    <inv:date>2024-03-04</inv:date>
    <inv:dateTax>2024-03-01</inv:dateTax>
    <inv:dateAccounting>2024-03-01</inv:dateAccounting>
    <inv:dateDue>2024-03-18</inv:dateDue>
    <inv:accounting>
     <typ:ids>2Fv</typ:ids>
    </inv:accounting>
    <inv:classificationVAT>
     <typ:classificationVATType>inland</typ:classificationVATType>
    </inv:classificationVAT>
    <inv:text>Faktura za zboží</inv:text>
    <inv:partnerIdentity>
     <typ:address>
      <typ:company>A   B</typ:company>
      <typ:division></typ:division>
      <typ:city>Brno</typ:city>
      <typ:street>Dlouhá 5</typ:street>
      <typ:zip>D-8033</typ:zip>
      <typ:ico>2559664101</typ:ico>
      <typ:dic>CZ25596641</typ:dic>
     </typ:address>
     <typ:shipToAddress>
      <typ:name> </typ:name>
      <typ:city></typ:city>
      <typ:street></typ:street>
     </typ:shipToAddress>
    </inv:partnerIdentity>
    <inv:numberOrder>PO 2024/0001-ABC</inv:numberOrder>
    <inv:dateOrder>2024-03-05</inv:dateOrder>
    <inv:paymentType>
     <typ:ids>příkazem</typ:ids>
    </inv:paymentType>
    <inv:account>
     <typ:accountNo>19-2000145399</typ:accountNo>
     <typ:bankCode>0800</typ:bankCode>
    </inv:account>
   </inv:invoiceHeader>
   <inv:invoiceSummary>
    <inv:roundingDocument>math2one</inv:roundingDocument>
    <inv:homeCurrency>
     <typ:priceNone>5.00</typ:priceNone>
     <typ:priceLow>0.00</typ:priceLow>
     <typ:priceHigh>1000.00</typ:priceHigh>
     <typ:round>
      <typ:priceRound>0</typ:priceRound>
     </typ:round>
    </inv:homeCurrency>
   </inv:invoiceSummary>
  </inv:invoice>
 </dat:dataPackItem>
</dat:dataPack>
)";
    // The literal is indented with spaces but the file with tabs. The pattern takes a space right
    // after a line break, or one that directly continues such a match, so two leading spaces give
    // two tabs. Spaces inside a line, such as the lone one in the empty ship-to name, stay as they
    // are.
    expected.replace(QRegularExpression(R"((?:(?<=\n)|\G(?<= )) )"), "\t").replace(u'\n', "\r\n");
    EXPECT_EQ(content(pohodaFile).toStdString(), expected.toStdString());
}

TEST_F(PohodaExport, FindsTheBankCodeOfAnAccountWithoutOne)
{
    addRow<UctyRow>(db, {{"banka", "Druhá banka"}, {"ucet", "555"}, {"kod_banka", "0300"}});
    // The bank name is matched regardless of case and the account regardless of its leading space,
    // which yields code 0300. The next invoice names no bank and gets an empty code, and the third
    // carries its code after the slash, where the trailing word is dropped.
    addInvoice({{"banka", "DRUHÁ BANKA"}, {"ucet", " 555"}});
    addInvoice({{"ucet", "555"}});
    addInvoice({{"ucet", "777 / 0100 Praha"}});
    exports().Export_Pohoda20();
    EXPECT_EQ(texts(pohodaFile, "account/*"), "555|0300|555||777|0100");
    EXPECT_FALSE(content(pohodaFile).contains("Order>"));
}

// Rows with the same invoice number and due date become one item, while a different due date
// splits them. The text still names the three orders of the number in both items.
TEST_F(PohodaExport, MergesTheRowsOfOneReceivedInvoice)
{
    const Id branch = addRow<PobockyRow>(db, {{"nazev1", "Sklad"}, {"nazev2", "P&R"}, {"mesto", "Zlín"}}).id;
    addInvoice();
    addReceived(sample.addOrder().id);
    addReceived(sample.addOrder().id, {{"cast_uhr", 100.50_d}});
    addReceived(sample.addOrder().id, {{"dat_spl", QDate(2024, 5, 1)}});
    addReceived(sample.addOrder({{"id_dopr_p", branch}}).id, {{"cislo_fa", "78"}, {"ucet", "42"}});
    exports().Export_Pohoda20();

    const QString threeOrders = "Objednávky přepravy č.: OB000012/03/24, OB000013/03/24, OB000014/03/24";
    EXPECT_EQ(texts(pohodaFile, "text"),
              "Faktura za zboží|" + threeOrders + u'|' + threeOrders + "|Objednávky přepravy č.: OB000015/03/24");
    // A part payment replaces the full amount of its row: 968.00 + 100.50 = 1068.50. The row with
    // the other due date and the one numbered 78 keep 968.00 each.
    EXPECT_EQ(texts(pohodaFile, "priceHighSum"), "1068.50|968.00|968.00");
    EXPECT_EQ(texts(pohodaFile, "shipToAddress/name"), "|Sklad P R");
    EXPECT_EQ(texts(pohodaFile, "paymentAccount/*"), "123457|0100|123457|0100|42|");
    // Four items are written, yet the id 00001 occurs twice, so the numbering does not run on
    // through the whole file.
    EXPECT_EQ(content(pohodaFile).count(R"(id="00001")"), 2);
}

// Without an order the supplier comes from id_zakaz. An order id that finds no row leaves the
// company empty, but the invoice is exported all the same, with its amount under priceNone.
TEST_F(PohodaExport, AReceivedInvoiceWithoutAnOrderKeepsItsSupplier)
{
    addReceived(0, {{"id_zakaz", sample.carrier.id}});
    addReceived(0, {{"id_zakaz", addPartner(db, "Servis Novák").id}});
    addReceived(999);
    exports().Export_Pohoda20();
    EXPECT_EQ(texts(pohodaFile, "company"), "Autodoprava Čermák|Servis Novák|");
    EXPECT_EQ(texts(pohodaFile, "priceNone"), "968.00|968.00|968.00");
}

TEST_F(PohodaExport, TheCarriersVatRateChoosesThePrice)
{
    sample.set({{"dph1_k", 15}, {"dph2_k", 20}});
    // The part payment equals the rate, so each price in the result tells which row it came from.
    for (const int rate : {0, 12, 15, 20, 21})
        addReceived(sample.addOrder({{"dph_dopr", rate}}).id, {{"cast_uhr", rate}});
    const auto prices = [&] {
        // An exported row is marked and would be skipped by the next run, so the mark is cleared
        // before each export.
        db.update(PrijFaRow::table(), {{"export", false}}, {});
        exports().Export_Pohoda20();
        return texts(pohodaFile, "priceLowSum") + u' ' + texts(pohodaFile, "priceHighSum");
    };
    EXPECT_EQ(prices(), "12.00 21.00");
    // Once dat_dph_k holds a date, the rates 15 and 20 count as reduced and standard beside 12 and
    // 21.
    sample.set({{"dat_dph_k", QDate(2023, 12, 31)}});
    EXPECT_EQ(prices(), "12.00|15.00 20.00|21.00");
}

} // namespace
} // namespace kovanta
