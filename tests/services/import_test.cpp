#include "platform/files/files.h"
#include "services/import/import.h"
#include "support/failing_statements.h"
#include "support/office.h"
#include "support/python.h"

namespace kovanta {
namespace {

class ImportTest : public OfficeTest
{
protected:
    ImportTest()
    {
        firm = db.insert(DodRow::table(), {{"pla_fa", "Do 30 dnů"}});
        oldPartner = db.insert(ZakazRow::table(), {{"nazev1", "Dosavadní"}});
    }

    void writeDbaseFiles() { runPython(readFile("services/old_dbase_files.py"), source.path()); }

    /// The texts are in the Kamenický code, byte by byte as its published table gives them.
    void writeFandFiles()
    {
        runPython(R"(
code = dict(zip("ČčěíýŠšřŘžáňůú", b"\x80\x87\x88\xa1\x98\x9b\xa8\xa9\x9e\x91\xa0\xa4\x96\xa3"))
def write(name, text): open(name, "wb").write(bytes(code.get(letter, ord(letter)) for letter in text))
def line(cells):
    text = ""
    for position, cell in cells.items(): text = text.ljust(position - 1) + cell
    return text + "\r\n"
write("dispecer.000", "header\0\1Řehoř Černý \0")
write("staty.000", "header\1CZ Česko\0D  Německo\1")
write("firmy.txt", "\r\n" + line({1: "Štáva a kůň", 27: "Plzeň", 59: "123", 81: "456"}) + "\x1a")
write("obj.txt", "titul\r\n" + line({7: "  123", 13: "30.07", 19: "02.08", 25: "řeh", 29: "CZ", 33: "Děčín", 55: "D",
      145: "štáva a kůň", 171: "12000,50", 180: "Kč", 184: "     400", 193: "EUR", 197: "    -250,25"})))",
                  source.path());
    }

    QTemporaryDir source;
    Import importer{context};
    Id firm = 0;
    Id oldPartner = 0;
};

TEST_F(ImportTest, BringsOverDbaseTables)
{
    writeDbaseFiles();
    for (const char* code : {"DOP", "ZAK", "NEP"})
        db.insert(OznZakRow::table(), {{"ozn", code}});
    prompts.files = {source.path()};
    prompts.answers = {Answer::Yes, Answer::Yes};
    ASSERT_TRUE(importer.Import_Dat()) << prompts.takeSaid().toStdString();

    const auto dispatchers = db.select<DispRow>();
    const auto countries = db.select<StatyRow>();
    const auto partners = db.select<ZakazRow>();
    const auto orders = db.select<ObjednRow>();
    ASSERT_EQ((std::vector{dispatchers.size(), countries.size(), partners.size(), orders.size()}),
              (std::vector<size_t>{1, 2, 3, 2}));
    EXPECT_EQ(dispatchers[0].popis, "Jiří Šťastný");
    EXPECT_EQ(dispatchers[0].cislo, 2);
    EXPECT_EQ(countries[1].popis, "Německá republika");
    EXPECT_GT(partners[0].id, oldPartner);
    EXPECT_EQ(partners[0].nazev1 + partners[1].nazev1, "Dopravci ChrudimDopravci Hořice");
    EXPECT_EQ(partners[0].id_stat, 0);
    EXPECT_EQ((QStringList{partners[2].mesto, partners[2].tel, partners[2].dic}),
              (QStringList{"Žďár", "+49 123", "CZ456"}));
    EXPECT_EQ(partners[2].id_stat, countries[1].id);
    EXPECT_EQ(partners[2].splatnost, 14);
    EXPECT_EQ(db.count<ZakazOznRow>(where("id_zakaz = ?", partners[2].id)), 2);

    const ObjednRow& order = orders[0];
    EXPECT_EQ(order.cislo, 1230705);
    EXPECT_EQ(order.datum, QDate(2005, 7, 1));
    EXPECT_EQ((std::vector{order.id_firma, order.id_disp, order.id_zakaz, order.id_stat_n, order.id_stat_v}),
              (std::vector<Id>{firm, dispatchers[0].id, partners[2].id, countries[1].id, 0}));
    EXPECT_EQ(order.id_dopr, partners[1].id) << "H comes before Ch";
    EXPECT_EQ((QStringList{order.popis_nakl, order.hmotn, order.cislo_obj, order.pozn, order.pla_fa}),
              (QStringList{"Děčín", "2,5", "1234567890", "Křehké", "Do 30 dnů"}));
    EXPECT_EQ(order.vicenakl, 124.4_d);
    EXPECT_EQ(order.provize, 5001);
    EXPECT_TRUE(order.storno);
    EXPECT_EQ(orders[1].id_dopr + orders[1].id_zakaz + orders[1].id_disp, 0) << "blank names find nobody";
    EXPECT_EQ(orders[1].dat_nakl, QDate());
}

TEST_F(ImportTest, BringsOverFandFiles)
{
    writeFandFiles();
    prompts.files = {source.path()};
    prompts.answers = {Answer::No, Answer::Yes};
    ASSERT_TRUE(importer.Import_Dat()) << prompts.takeSaid().toStdString();

    const DispRow dispatcher = *db.first<DispRow>();
    const auto countries = db.select<StatyRow>();
    const ZakazRow partner = *db.first<ZakazRow>();
    const ObjednRow order = *db.first<ObjednRow>();
    EXPECT_EQ(db.count<ZakazRow>() + db.count<ObjednRow>() + db.count<DispRow>(), 3);
    EXPECT_EQ((QStringList{dispatcher.popis, countries.at(1).popis, partner.nazev1, partner.sidlo, partner.tel,
                           partner.fax, order.popis_nakl, order.mena_zak}),
              (QStringList{"Řehoř Černý", "Německo", "Štáva a kůň", "Plzeň", "123", "456", "Děčín", "Kč"}));
    EXPECT_EQ(dispatcher.cislo, 2);
    EXPECT_EQ(partner.cislo, 2);
    EXPECT_EQ(order.cislo, 1230705);
    EXPECT_EQ(order.dat_vykl, QDate(2005, 8, 2));
    EXPECT_EQ((std::vector{order.id_firma, order.id_disp, order.id_zakaz, order.id_dopr, order.id_stat_v}),
              (std::vector<Id>{firm, dispatcher.id, partner.id, 0, countries[1].id}));
    EXPECT_EQ((std::vector{order.cena_zak, order.cena_prep, order.provize}),
              (std::vector{12000.5_d, Decimal(400), -250.25_d}));
}

TEST_F(ImportTest, TellsEveryLineOfTheOldTextFiles)
{
    writeFandFiles();
    writeFile(source.filePath("firmy.txt"), "\r\n\r\n" + readFile(source.filePath("firmy.txt")));
    prompts.files = {source.path()};
    prompts.answers = {Answer::No, Answer::Yes};
    ASSERT_TRUE(importer.Import_Dat()) << prompts.takeSaid().toStdString();
    EXPECT_THAT(prompts.progressTexts, testing::IsSupersetOf({"1 / 4", "2 / 4", "3 / 4", "4 / 4"}));
}

TEST_F(ImportTest, ARefusalOrAnUnreadableSourceChangesNothing)
{
    const QString before = dumpOf(db);
    EXPECT_FALSE(importer.Import_Dat());
    EXPECT_THAT(prompts.takeSaid(), HasText("Cesta k souborům pro import dat nebyla zadána."));
    EXPECT_FALSE(importer.Import_DBF(source.path()));
    EXPECT_EQ(prompts.takeSaid(), "V zadaném adresáři nebyl nalezen soubor STATY.DBF. Import dat nebude proveden.");

    writeDbaseFiles();
    prompts.answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(importer.Import_DBF(source.path()));
    {
        const Workstation other(office);
        EXPECT_FALSE(importer.Import_DBF(source.path()));
        EXPECT_THAT(prompts.takeSaid(), HasText("Zkuste to za chvíli."));
    }

    const QString orders = source.filePath("obj04.dbf");
    writeFile(orders, readFile(orders).chopped(20));
    EXPECT_FALSE(importer.Import_DBF(source.path()));
    EXPECT_THAT(prompts.takeSaid(), HasText("obj04.dbf je poškozený"));
    EXPECT_EQ(dumpOf(db), before);
}

TEST_F(ImportTest, AFailureHalfWayChangesNothing)
{
    writeDbaseFiles();
    writeFandFiles();
    for (const auto variant : {&Import::Import_DBF, &Import::Import_Fand})
        expectNoTraceOfFailures(db, [&] {
            prompts.answers = {Answer::Yes};
            (importer.*variant)(source.path());
        });
    EXPECT_EQ(db.first<ZakazRow>()->sidlo, "Plzeň");
}

} // namespace
} // namespace kovanta
