/*
 * Tests two ways of bringing old data into the present structure: oprstru on a database whose
 * tables were altered, and openDatabase on a folder that has dBase tables but no database. Both
 * start from the filled tables of MaintenanceTest. The repair tests check the live data, the dated
 * backup and the notes shown on the way. The takeover tests export the first office through a
 * Python script, open the result as a newcomer and compare the two databases by stateOf.
 */
#include "maintenance_fixture.h"

#include "app/core/users/login.h"
#include "app/core/users/password.h"
#include "platform/files/saved_variables.h"
#include "platform/sql/connection.h"
#include "support/python.h"

#include <QJsonArray>

namespace kovanta {
namespace {

using enum Answer;
using testing::HasSubstr;
using testing::Not;

/// A database of an earlier structure.
class StructureRepair : public MaintenanceTest
{
protected:
    // The base constructor has already filled the tables, so the new column gets 'zachovat' in
    // both rows of staty, and order 47 gets ' 0' while the other one gets '  123'.
    StructureRepair()
    {
        for (const char* sql : {"alter table objedn drop column mno_prep", "drop table ridici",
                                "alter table staty add column stary text default 'zachovat'",
                                "update zakaz set ico = case when id = 47 then ' 0' else '  123' end"})
            db.connection().command(sql);
    }

    /// Start-up adds the missing table and column by itself; only the repair takes a column away.
    bool isRepaired()
    {
        return std::ranges::none_of(db.connection().columnsOf("staty"),
                                    [](const Field& column) { return column.name == u"stary"; });
    }
};

TEST_F(StructureRepair, BringsAnEarlierDatabaseIntoThePresentStructure)
{
    const auto invoices = db.select<FakturyRow>();
    writeFile(context.paths.data("cizi.txt"), "x");
    // While the question about the live data is open, no second Database may open the office, or
    // it could save something that the repair then replaces.
    prompts.whileAsking = [&](const Message& message) {
        if (message.text.contains("ostrých dat")) {
            EXPECT_THROW(Database().open(office.location()), Error);
        }
    };
    ASSERT_TRUE(answering(station, oprstru, {Yes, Yes}));
    EXPECT_THAT(said(), HasSubstr("Oprava struktur byla provedena."));

    EXPECT_TRUE(db.select<FakturyRow>() == invoices);
    EXPECT_EQ(db.first<ObjednRow>()->mno_prep, 1);
    // The repair also tidies values: ' 0' becomes empty and '  123' loses its leading blanks.
    EXPECT_EQ(db.find<ZakazRow>(47)->ico, "");
    EXPECT_EQ(db.find<ZakazRow>(48)->ico, "123");
    // A missing note gives -1, which must not be used as an index below.
    const qsizetype counters = prompts.notes.indexOf("os_new\\ZAKAZ        50        49");
    ASSERT_GE(counters, 0);
    EXPECT_EQ(prompts.noteStays[counters], NoteStay::OneSecondOrKey) << "the repair waits while it shows them";
    // The creation program tells its steps during the repair too, before the tables are filled.
    const qsizetype created = prompts.notes.indexOf("Creating database...");
    ASSERT_GE(created, 0);
    EXPECT_EQ(prompts.notes.mid(created, 2), QStringList({"Creating database...", "Creating table DOD..."}));
    const qsizetype finished = prompts.notes.indexOf("Finished.");
    EXPECT_GT(finished, prompts.notes.indexOf("Creating table PRILOHY..."));
    EXPECT_LT(finished, prompts.notes.indexOf("Nahrávám data do os_new\\DOD"));
    // Orders 47 and 48 are left and 49 was used by the removed row, so the counter has to go on at
    // 50. The dropped table comes back empty and starts at 1.
    EXPECT_EQ(db.insert(ZakazRow()), 50);
    EXPECT_EQ(db.insert(RidiciRow()), 1);
    EXPECT_TRUE(QFile::exists(context.paths.data("cizi.txt")));

    // The backup is a copy from before the repair: it still has the column that the live database
    // has lost, with its value in both rows.
    Database dated;
    dated.open({context.paths.resolve("Z240305")});
    EXPECT_EQ(dated.count<StatyRow>(where("stary = 'zachovat'")), 2);
}

TEST_F(StructureRepair, ChangesTheLiveDataOnlyOnYesToTheSecondQuestion)
{
    EXPECT_FALSE(answering(station, oprstru, {Yes, No}));
    EXPECT_THAT(said(), Not(HasSubstr("byla provedena")));
    EXPECT_FALSE(isRepaired());
    EXPECT_EQ(db.find<ZakazRow>(47)->ico, " 0");

    // The first run left 'os_new' behind, so a question about that folder now comes first. No to
    // it ends the run; after Yes the two usual questions follow, and here No and Yes answer the
    // remaining ones.
    EXPECT_FALSE(answering(station, oprstru, {No}));
    EXPECT_THAT(said(), HasSubstr("Nový adresář 'os_new' již obsahuje"));
    EXPECT_TRUE(answering(station, oprstru, {Yes, No, Yes}));
    EXPECT_TRUE(isRepaired());
    EXPECT_TRUE(QFile::exists(context.paths.resolve("Z2403052/KOVANTA.DB")));
}

TEST_F(StructureRepair, StopsWithAReason)
{
    const auto expectStop = [&](const char* reason) {
        EXPECT_FALSE(oprstru(context));
        EXPECT_THAT(said(), testing::AllOf(HasSubstr(reason), HasSubstr("OPRAVA STRUKTUR NEBYLA PROVEDENA !")));
        EXPECT_FALSE(isRepaired());
    };
    // While this second workstation is there, the repair can't open the original database, and
    // each of the ten runs stops for that reason.
    const Workstation other(office);
    for (int run = 0; run < 10; ++run) {
        // The sentence alone, as every stop message has it.
        const std::string reason = "Nepodařilo se otevřít původní databázi 'DATA\\KOVANTA.DB' !";
        EXPECT_FALSE(oprstru(context));
        EXPECT_EQ(said(), reason + "\n\nOPRAVA STRUKTUR NEBYLA PROVEDENA !");
    }
    // The failed runs have used up the backup names of the day, so the next run stops at the last
    // of them, the one ending in 9.
    expectStop("Nelze vytvořit složku pro zálohu dat 'Z2403059' !");
    // No backup name is free at this point either, yet the missing data folder is what gets
    // reported, so it is checked first.
    context.paths.ccfcis = "JINDE\\";
    expectStop("Nenašel jsem složku s daty 'JINDE' !");
}

// The child dies while it fills the live tables. Both rows of prilohy and the untidied ' 0' must
// still be there, so whatever the repair had done to the live data by then is undone as a whole.
TEST_F(StructureRepair, AKilledRepairLeavesTheOldDatabase)
{
    crashAt("insert into \"prilohy\"", oprstru, {Yes, Yes});
    EXPECT_FALSE(isRepaired());
    EXPECT_EQ(db.count<PrilohyRow>(), 2);
    EXPECT_EQ(db.find<ZakazRow>(47)->ico, " 0");
}

// A value that is neither flag nor number is either a text or a date, and the other half of the
// sum is empty. The date 5 March 2024 gives "20240305", a null date gives an empty text.
QString dbaseText(const Value& value)
{
    if (value.isFlag())
        return value.flag() ? "T" : "F";
    return value.isNumber() ? value.decimal().toString() : value.text() + value.date().toString("yyyyMMdd");
}

// The field list leaves out sk_proc_zak, so the dBase table is described without that field
// although the cells still carry its value. The next key goes along, because the takeover has to
// continue the counters too.
QJsonObject described(Database& database, const Table& table)
{
    QJsonArray fields, rows;
    for (const Field& field : table.fields)
        if (field.name != u"sk_proc_zak")
            fields << QJsonObject{{"name", field.name},
                                  {"type", QString(QChar(static_cast<char>(field.type)))},
                                  {"width", field.width},
                                  {"decimals", field.decimals}};
    for (const Row row : database.fetch(Query(table.name))) {
        QJsonObject cells;
        for (const auto& [name, value] : row.values())
            cells[name] = dbaseText(value);
        rows << cells;
    }
    const Id next = database.connection().nextKey(table.name, table.key.name);
    return {{"name", table.name}, {"fields", fields}, {"rows", rows}, {"next", next}};
}

/// A second office, without a database, whose data folder holds the first one's data as dBase tables.
class TakeOver : public MaintenanceTest
{
protected:
    TakeOver()
    {
        // This field doesn't reach the dBase tables, so it is set to 0 here for the two databases
        // to compare equal later.
        db.update(ObjednRow::table(), {{"sk_proc_zak", 0}}, {});
        // User 1 has a plain password and no digest, user 2 has a digest, so both kinds of login
        // data go through the takeover.
        db.update<UzivatelRow>(1, {{"jm_uziv", "Říha"},
                                   {"jm_heslo", "žížala"},
                                   {"jm_hash", ""},
                                   {"admin", true},
                                   {"jm_zrusen", false},
                                   {"kovanta", "APRAVA\x01\x02"}});
        db.update<UzivatelRow>(2, {{"jm_uziv", "Eva"}, {"jm_hash", passwordDigest("eva")}, {"jm_zrusen", false}});
        QJsonArray tables;
        for (const Table& table : dictionary())
            tables << described(db, table);
        writeVariables(old.folder() + "/tables.json", {{"tables", tables}});
        runPython(readFile("app/core/maintenance/write_dbase_folder.py"), old.folder(), {"tables.json", "DATA"});
    }

    bool start(std::deque<Answer> answers)
    {
        prompts.answers = std::move(answers);
        return openDatabase(newcomer);
    }

    // The name filters of QDir ignore case, so files in capitals are found as well. Whole contents
    // are kept, which lets a test prove that the takeover changes no byte of its source.
    QMap<QString, QByteArray> dbaseFiles() const
    {
        QMap<QString, QByteArray> files;
        for (const QFileInfo& file : QDir(old.location().folder).entryInfoList({"*.dbf", "*.fpt"}))
            files[file.fileName()] = readFile(file.filePath());
        return files;
    }

    // Must be declared before newcomer, which is built on its folder. The newcomer shares prompts,
    // desktop and printing with the first office, so said() reports its messages too.
    Office old{Office::Contents::NoDatabase};
    Context newcomer{old.folder(), prompts, desktop, printing};
};

TEST_F(TakeOver, BringsEveryValueAndLetsTheUsersLogIn)
{
    const auto files = dbaseFiles();
    ASSERT_TRUE(start({Yes, Yes, Yes})) << said();
    EXPECT_THAT(said(), testing::EndsWith("zadejte je znovu: Říha"));
    EXPECT_TRUE(dbaseFiles() == files);

    // Makes the same changes to the first database that the takeover is expected to make for user
    // 1: the plain password gives way to its digest and the field kovanta goes back to the memo of
    // a default Security. After that every row and counter must agree.
    db.update<UzivatelRow>(1,
                           {{"jm_heslo", ""}, {"jm_hash", passwordDigest("žížala")}, {"kovanta", Security().toMemo()}});
    EXPECT_EQ(stateOf(newcomer.db), stateOf(db));
    // The plain password must not survive anywhere in the bytes of the new file.
    EXPECT_FALSE(readFile(newcomer.paths.resolve("os_new/KOVANTA.DB")).contains("žížala"));
    for (const auto& [name, password] : {std::pair("Říha", "žížala"), {"Eva", "eva"}}) {
        Login login(newcomer);
        EXPECT_TRUE(login.identify(name) && login.accept(password, desktop.clock.date())) << name;
    }
}

TEST_F(TakeOver, TakesTheUsersFromWhereThePathOfTheirTableLeads)
{
    makeFolder(newcomer.paths.resolve("Spolecne"));
    // The memo file has to move along with its table, as a dBase table keeps its long texts there.
    for (const char* name : {"uzivatel.dbf", "uzivatel.fpt"})
        ASSERT_TRUE(QFile::rename(newcomer.paths.data(name), newcomer.paths.in("Spolecne", name)));
    newcomer.paths.ccfuzi = "Spolecne\\UZIVATEL.DBF";
    ASSERT_TRUE(start({Yes, Yes, Yes})) << said();
    EXPECT_EQ(newcomer.db.count<UzivatelRow>(), db.count<UzivatelRow>());
    Login login(newcomer);
    EXPECT_TRUE(login.identify("Eva") && login.accept("eva", desktop.clock.date()));
}

TEST_F(TakeOver, IsOfferedAgainUntilThereIsADatabase)
{
    EXPECT_FALSE(start({Cancel}));
    const QString orders = newcomer.paths.data("objedn.dbf");
    // Without its last 500 bytes the table is shorter than its header says. The takeover has to
    // fail and leave no database, or the next start would not offer it again.
    writeFile(orders, readFile(orders).chopped(500));
    EXPECT_FALSE(start({Yes}));
    EXPECT_THAT(said(), HasSubstr("Nepodařilo se otevřít tabulku databáze"));
    EXPECT_FALSE(Database::exists(old.location()));

    EXPECT_TRUE(start({No}));
    EXPECT_EQ(newcomer.db.count<ZakazRow>(), 0);
    EXPECT_THAT(prompts.notes, testing::Contains("Creating table PRILOHY..."));
    EXPECT_EQ(prompts.notes.last(), "Finished.");
    // With a database in place there is nothing left to ask, so no answers are needed.
    EXPECT_TRUE(start({}));
}

} // namespace
} // namespace kovanta
