/*
 * Sends one mixed set of invoices through the Pohoda, Ucto, Stereo and Money exports and compares
 * the files with the stored amounts. The constructor of MixedOffice fills the database anew for
 * each test. The files are read back by separate tools, namely xmllint, Python's XML parser and
 * dbfread, and as raw text where the exact spelling counts. Ucto, Stereo and Money end with a
 * question and need a prepared Yes; Pohoda asks none. Many expected values are sums over the
 * stored columns, so a change to the set shifts several tests at once.
 */
#include "export_test.h"

namespace kovanta {
namespace {

// Each XML format treats the ampersand in its own way: Pohoda puts a space in its place, Money
// drops it, and Stereo keeps the name whole.
constexpr char awkwardName[] = "A & B <CZ> \"Žluť\"";

/// An office with one invoice of every kind.
class MixedOffice : public ExportTest
{
protected:
    // The first invoice uses three VAT bands at once: 50 + 100 + 12 + 1000 + 210 = 1372. It also
    // has no due date, an order without a date and a customer number of six digits.
    MixedOffice()
    {
        sample.set({{"m_firma", "V&\"1\""}, {"m_clen_dph", "19Ř01"}, {"m_cl_dph1", "19Ř21"}, {"m_ucet", "BAN"}});
        const Id undatedOrder = sample.addOrder({{"datum", QDate()}}).id;
        // clang-format off
        addInvoice({{"nazev1_z", awkwardName}, {"ulice_z", "Søndre\x01🚚\t1"}, {"cislo_z", 123456}, {"splatno", QDate()},
                    {"hrom_fakt", true}, {"id_obj", undatedOrder},
                    {"castka0", 50}, {"castka1", 100}, {"dph1", 12}, {"castka", 1372}});
        addInvoice({{"mena", "EUR"}, {"kurs", 25.345_d}, {"stornovano", true}});
        // The credit note repeats number 240002 and negates its amounts, so the pair cancels out
        // in the sums. Default numbers follow the row count, so the next invoice is 240004 and
        // 240003 does not occur.
        addInvoice({{"mena", "EUR"}, {"kurs", 25.345_d}, {"je_storno", true}, {"cislo", 240002},
                    {"castka2", -1000}, {"dph2", -210}, {"castka", -1210}});
        // clang-format on
        addTotalOnly(100.10_d, "EUR", 25.345_d);
        // A home currency in capitals with a rate of 0 must still count as crowns at rate 1.
        addTotalOnly(0.50_d, "KČ", 0);

        const Id branch = addRow<PobockyRow>(db, {{"nazev1", QString(30, u'A')}, {"nazev2", QString(30, u'B')}}).id;
        // Twenty orders billed under the same number 77 reach Pohoda as one invoice, whose text
        // would grow with the long branch names.
        for (int order = 0; order < 20; ++order)
            addReceived(sample.addOrder({{"id_dopr_p", branch}}).id, {{"dat_spl", QDate()}});
        addReceived(0, {{"cislo_fa", "A&1"}, {"mena", "EUR"}, {"kurz", 24.5_d}, {"cast_uhr", 80}});
    }

    Decimal sum(const QString& file, const QString& elements) const
    {
        // An amount that does not parse has no value, so value() makes the test fail instead of
        // leaving a gap in the sum.
        Decimal total;
        for (const QString& amount : texts(file, elements).split(u'|'))
            total += Decimal::parse(amount).value();
        return total;
    }

    // Adds the rows without converting currencies: castka gives 1372 + 1210 - 1210 + 100.10 + 0.50
    // = 1472.60.
    Decimal stored(const QString& column) { return db.fetch(Query("faktury")).sum(column); }
};

TEST_F(MixedOffice, TheFilesAreValidAgainstThePublishedSchemas)
{
    const QString schemas = qEnvironmentVariable("KOVANTA_PEER_DATA");
    if (schemas.isEmpty())
        GTEST_SKIP() << "KOVANTA_PEER_DATA is not set";
    const auto validate = [&](const char* file, const char* schema) {
        outputOf("xmllint", {"--noout", "--schema", schemas + u'/' + schema, path(file)});
        // Clears the export flags in both tables after each file; otherwise the next export would
        // find nothing left to write and its file would prove little.
        for (const Table* table : {&FakturyRow::table(), &PrijFaRow::table()})
            db.update(*table, {{"export", false}}, {});
    };
    ASSERT_TRUE(exports().Export_Pohoda20());
    validate(pohodaFile, "pohoda/v2/data.xsd");
    ASSERT_TRUE(exports().Export_Pohoda());
    validate(pohodaFile, "pohoda/v1/data.xsd");
    prompts.answers = {Answer::Yes};
    exports().ExportMoney();
    validate(moneyFile, "money/_Document.xsd");
}

TEST_F(MixedOffice, Pohoda)
{
    exports().Export_Pohoda20();
    EXPECT_EQ(texts(pohodaFile, "company").section(u'|', 0, 0), "A   B <CZ> \"Žluť\"");
    // The control character turns into a space, while the tab, the foreign letter and the truck
    // come through unchanged.
    EXPECT_EQ(texts(pohodaFile, "street").section(u'|', 0, 0), "Søndre 🚚\t1");
    // The cancelled 240002 goes out once; its credit note is left out.
    EXPECT_EQ(texts(pohodaFile, "symVar"), "240001|240002|240004|240005|77|A&1");
    EXPECT_EQ(texts(pohodaFile, "dateDue"), "2024-03-18|2024-03-18|2024-03-18|2024-04-02");
    // The issued invoices hold places 0 to 3, so place 4 is the collected invoice 77, whose text
    // is cut at 240 characters.
    EXPECT_EQ(texts(pohodaFile, "text").section(u'|', 4, 4).size(), 240);
    EXPECT_EQ(texts(pohodaFile, "rate"), "25.345|25.345|24.500");

    // Pohoda adds the VAT to the home currency's bases itself, and gets no credit note.
    Decimal total;
    for (const char* price : {"priceNone", "priceLow", "priceHigh", "priceHighSum", "priceSum"})
        total += sum(pohodaFile, price);
    // The VAT is 12 + 210 from the first invoice. The file's prices come to 21900.60, and 21900.60
    // + 222 - 1210 = 20912.60, which equals 1472.60 issued plus 19440 received.
    const Decimal homeVat = 222, creditNote = -1210;
    EXPECT_EQ(total + homeVat + creditNote, stored("castka") + db.fetch(Query("prij_fa")).sum("cast_uhr"));
}

TEST_F(MixedOffice, Ucto)
{
    prompts.answers = {Answer::Yes};
    EXPECT_TRUE(exports().ExportUcto());
    const QString script = R"(
import dbfread
table = dbfread.DBF(sys.argv[1])
print(hex(table.header.dbversion), table.encoding, len(table.fields))
print(*(f'{f.name}:{f.type}{f.length}' + f'.{f.decimal_count}' * (f.decimal_count > 0) for f in table.fields))
print(*next(iter(table)).values(), sep='|')
print(*(f"{row['MĚNA2']}={row['KČ2']}" for row in table))
print(*(f'{sum(row[name] for row in table):.2f}' for name in 'CELKEM BEZDANEZ DPHZ BEZDANES DPHS BEZDANE0'.split()))
)";
    const QString output = pythonOutput(script, {path(uctoFile)});
    QStringList totals;
    // The order must match the field names in the script's last print, since the totals are
    // compared as one line.
    for (const char* column : {"castka", "castka2", "dph2", "castka1", "dph1", "castka0"})
        totals.append(stored(column).toString(2));
    // Field widths show in the values: customer 123456 is cut to 12345 in five characters, and the
    // rate 25.345 becomes 25.35 with two decimals. The stored rate of 0 appears as 1.0.
    const QStringList expected{
        "0xf5 cp1250 28",
        "VETA:N6 DATUMVYST:D8 DATUMSPL:D8 DATUM:D8 DOKLAD:C30 TYPD:C3 TEXT:C30 DRUH:C3 FIRMA:C5 ICO:C10 VYKON:C5 "
        "PLAT:C1 CELKEM:N11.2 DATUMDPH:D8 BEZDANEZ:N11.2 DPHZ:N11.2 BEZDANES:N11.2 DPHS:N11.2 BEZDANES2:N11.2 "
        "DPHS2:N11.2 BEZDANE0:N11.2 ZALOHA:N11.2 PRIKAZ:L1 DATUMPRIK:D8 POZN:M10 OZN:L1 MĚNA2:C3 KČ2:N11.2",
        "0|2024-03-04|None|None|240001|||PV|12345|25596641||B|1372.0|2024-03-01|1000.0|210.0|100.0|12.0|0.0|0.0|50.0|"
        "0.0|False|None|None|False|Kč|1.0",
        "Kč=1.0 EUR=25.35 EUR=25.35 EUR=25.35 KČ=1.0",
        totals.join(u' '),
    };
    EXPECT_EQ(output.split(u'\n'), expected);
    EXPECT_EQ(pythonOutput(script, {path("ZAL/UCTO/F_05_03_2024_09_30_00.DBF")}), output);
}

TEST_F(MixedOffice, Stereo)
{
    prompts.answers = {Answer::Yes};
    exports().ExportStereo();
    outputOf("xmllint", {"--noout", path(stereoFile)});
    const QString file = content(stereoFile);
    EXPECT_TRUE(file.startsWith(R"(<?xml version="1.0" encoding="Windows-1250"?><DocumentPack><HEADER><Source>)"));
    EXPECT_TRUE(file.endsWith("<Rows/></Document></DOCUMENTS></DocumentPack>") && !file.contains(u'\n'));
    // Checked in the raw text because a parser cannot tell an empty pair of tags from a
    // self-closing one.
    EXPECT_TRUE(file.contains("<CompanyRegistrationNo></CompanyRegistrationNo><VATPayer/></Company></Buyer>"));

    EXPECT_EQ(texts(stereoFile, "Buyer/Company/Company").section(u'|', 0, 0), awkwardName);
    EXPECT_EQ(texts(stereoFile, "DocumentID"), "240001|240002|240002|240004|240005");
    EXPECT_EQ(texts(stereoFile, "CurrencyCode"), "Kč|EUR|EUR|EUR|Kč");
    EXPECT_EQ(texts(stereoFile, "VatDate"), "2024-03-01|2024-03-01|2024-03-01||2024-03-01");
    // Twenty values are the first invoice's four rate rows of five columns: 21 %, 15 %, no VAT and
    // 10 %.
    EXPECT_EQ(texts(stereoFile, "VATTableRow/*").section(u'|', 0, 19),
              "21.00|21%|1000.00|210.00|1210.00|15.00|15%|100.00|12.00|112.00|"
              "0.00|--|50.00|0.00|0.00|10.00|10%|0.00|0.00|0.00");

    // The foreign invoice that has only its total goes in crowns, and only into the rounded total.
    EXPECT_EQ(sum(stereoFile, "NetTotal"), stored("castka") - 100.10_d);
    // The euro invoice with only a total is converted, 100.10 × 25.345 = 2537.03, while the other
    // euro invoices keep their 1210.00.
    EXPECT_EQ(texts(stereoFile, "NetPaymentTotalRounded"), "1372.00|1210.00|-1210.00|2537.03|0.50");
    EXPECT_EQ(sum(stereoFile, "TaxableTotal"), stored("castka0") + stored("castka1") + stored("castka2"));
    EXPECT_EQ(sum(stereoFile, "VatTotal"), stored("dph1") + stored("dph2"));
}

TEST_F(MixedOffice, Money)
{
    prompts.answers = {Answer::Yes};
    exports().ExportMoney();
    const QString file = content(moneyFile);
    EXPECT_EQ(file.left(file.indexOf("<SazbaDPH1>")),
              "<?xml version=\"1.0\" encoding=\"WINDOWS-1250\"?>\r\n"
              R"(<MoneyData VyberZaznamu="0" ExpTime="09:30:00" ExpDate="2024-03-05" ExpZkratka="_FP+FV" )"
              R"(description="faktury přijaté a vydané" HospRokDo="2024-03-31" HospRokOd="2024-01-01" )"
              R"(KodAgendy="V&amp;&quot;1&quot;"><SeznamFaktVyd><FaktVyd><Doklad>240001</Doklad><Rada></Rada>)"
              "<Popis>Prodej služeb</Popis><Vystaveno>2024-03-04</Vystaveno><DatUcPr>2024-03-04</DatUcPr>"
              "<PlnenoDPH>2024-03-01</PlnenoDPH><DatSkPoh>2024-03-01</DatSkPoh><KonstSym>0008</KonstSym>"
              "<KodDPH>19Ř01</KodDPH><ZjednD>0</ZjednD><VarSymbol>240001</VarSymbol><CObjednavk>0</CObjednavk>"
              "<Ucet>BAN</Ucet><Druh>N</Druh><Dobropis>0</Dobropis><Uhrada>převodem</Uhrada><PredKontac></PredKontac>");
    EXPECT_EQ(texts(moneyFile, "DodOdb/Nazev").section(u'|', 0, 0), "A  B <CZ> \"Žluť\"");
    // Invoices with VAT carry the code from m_clen_dph; the last two, which have none, carry that
    // from m_cl_dph1.
    EXPECT_EQ(texts(moneyFile, "KodDPH"), "19Ř01|19Ř01|19Ř01|19Ř21|19Ř21");

    EXPECT_EQ(sum(moneyFile, "PriUhrZbyv"), stored("castka"));
    EXPECT_EQ(texts(moneyFile, "FaktVyd/Celkem"), "1372.00|30667.45|-30667.45|2537.03|0.50");
    // Five values for each invoice, three bases and then two VAT amounts, in crowns: 1000 × 25.345
    // = 25345.00 and 210 × 25.345 = 5322.45. An invoice with only a total puts it into the first
    // base.
    EXPECT_EQ(texts(moneyFile, "FaktVyd/SouhrnDPH/*"),
              "50.00|100.00|1000.00|12.00|210.00|0.00|0.00|25345.00|0.00|5322.45|0.00|0.00|-25345.00|0.00|-5322.45|"
              "2537.03|0.00|0.00|0.00|0.00|0.50|0.00|0.00|0.00|0.00");
    EXPECT_EQ(texts(moneyFile, "Valuty/Mena/Kurs"), "25.345|25.345|25.345");
    EXPECT_EQ(texts(moneyFile, "Valuty/SouhrnDPH/Zaklad0"), "0.00|0.00|100.10");
    EXPECT_EQ(texts(moneyFile, "ValutyProp"), "0|1210.00|-1210.00|100.10|0");
}

} // namespace
} // namespace kovanta
