#include "data/data_session.h"

#include "data/copying/copy.h"
#include "data/criterion.h"
#include "data/records.h"
#include "data/schema.h"
#include "data/table_registry.h"
#include "platform/sql/connection.h"
#include "support/office.h"

namespace kovanta {
namespace {

class DataSessionTest : public OfficeTest
{
protected:
    DataSessionTest()
    {
        for (const char* code : {"CZ", "SK", "DE"})
            db.insert(StatyRow::table(), {{"ozn", code}});
    }

    DataSession session{db, 2};
};

TEST_F(DataSessionTest, OpensAliasesLazilyAndSelectsThemAgainAfterwards)
{
    int statements = 0;
    db.watchStatements([&](const QString&) { ++statements; });
    Cursor& countries = session.use(tableNamed("staty"), "st");
    EXPECT_EQ(statements, 0);
    EXPECT_EQ(session.selected(), "ST");
    EXPECT_EQ(countries.size(), 3);
    db.watchStatements({});

    session.use(tableNamed("psc"));
    EXPECT_EQ(session.aliases(), QStringList({"ST", "PSC"}));
    {
        const KeepSelection keep(session);
        session.select("st");
        EXPECT_EQ(&session.cursor(), &countries);
    }
    EXPECT_EQ(session.selected(), "PSC");
    EXPECT_THROW(session.select("nic"), Error);
    EXPECT_EQ(session.find("nic"), nullptr);

    session.close("psc");
    EXPECT_EQ(session.selected(), "");
    EXPECT_FALSE(session.isOpen("psc"));
    EXPECT_THROW(session.cursor(), Error);
}

TEST_F(DataSessionTest, TableLocksHoldAcrossCallsAndReleaseOnlyWhatWasTaken)
{
    Workstation other(office);
    DataSession theirs(other.context.db);
    theirs.use(tableNamed("staty"));
    session.use(tableNamed("staty"));
    DataSession secondWindow(db, 3);
    secondWindow.use(tableNamed("staty"));

    ASSERT_TRUE(session.lockTable());
    ASSERT_TRUE(secondWindow.lockTable());
    EXPECT_FALSE(theirs.lockTable());
    EXPECT_FALSE(theirs.holdsTableLock());

    session.unlockTable();
    EXPECT_FALSE(session.holdsTableLock());
    EXPECT_FALSE(theirs.lockTable()) << "the other window's lock is still held";
    EXPECT_TRUE(other.context.db.rlock(StatyRow::table(), 1)) << "a table lock does not stand in the way of rlock";

    secondWindow.close("staty");
    EXPECT_TRUE(theirs.lockTable());
    EXPECT_FALSE(session.lockTable());
    theirs.unlockAll();
    EXPECT_TRUE(session.lockTable());
}

TEST_F(DataSessionTest, CursorsOverRowsInMemoryFilterByACondition)
{
    const Table table = describeTable("pametova", {Field::integer("id"), Field::text("nazev", 10)});
    Rows rows(table.fields);
    for (const char* name : {"Chata", "Hora", "Ibis"})
        rows.append({{"nazev", name}});
    auto cursor = std::make_unique<Cursor>([rows] { return rows; }, &table);
    Cursor& memory = session.adopt(std::move(cursor), "pamet");
    memory.setFilter(Criterion::compare(Operand::field("nazev"), Comparison::Greater, Operand::value("H")).filter());
    ASSERT_EQ(memory.size(), 3);
    EXPECT_EQ(memory[0].text("nazev"), "Chata");
    memory.setFilter(Criterion::compare(Operand::field("nazev"), Comparison::Less, Operand::value("CH")).filter());
    ASSERT_EQ(memory.size(), 1);
    EXPECT_EQ(memory[0].text("nazev"), "Hora");
}

TEST_F(DataSessionTest, BackupTakesTheRegisteredTablesOfTheOfficeAlong)
{
    const Table& office = registerTable(describeTable("pokus_kancelar", {Field::integer("id"), Field::text("kod", 5)}),
                                        TableScope::OfficeData);
    const Table& lock = registerTable(describeTable("pokus_soukroma", {Field::text("kod", 5)}));
    for (const Table* table : {&office, &lock})
        createTable(db.connection(), *table);
    db.insert(office, {{"kod", "A1"}});
    db.insert(lock, {{"kod", "B2"}});

    QTemporaryDir folder;
    saveSnapshot(db, folder.path());
    Database copy;
    copy.open({folder.path()});
    EXPECT_EQ(copy.fetch(Query(office))[0].text("kod"), "A1");
    EXPECT_FALSE(copy.connection().tableNames().contains("pokus_soukroma"));
}

} // namespace
} // namespace kovanta
