#include "app/core/maintenance/live_data.h"
#include "data/record.h"
#include "data/table_registry.h"
#include "dormant/legacy_tables/legacy_tables.h"
#include "platform/sql/connection.h"
#include "support/office.h"

namespace kovanta::dormant {
namespace {

class LegacyTablesTest : public OfficeTest
{
protected:
    LegacyTablesTest()
    {
        for (const char* name : {"Tatra", "Avia"})
            db.insert(VozidlaRow::table(), {{"id_zakaz", 7}, {"popis", name}});
        session.use(vehicles);
    }

    QString indexName() const { return "vozidla_by_" + vehicles.indexes.front().join(u'_'); }
    bool hasIndex()
    {
        const QString sql = onPostgreSql() ? "select count(*) from pg_indexes where indexname = ?"
                                           : "select count(*) from sqlite_master where type = 'index' and name = ?";
        return db.connection().fetchInteger(sql, {indexName()}) == 1;
    }

    const Table& vehicles = tableNamed("vozidla");
    DataSession session{db, 2};
    LegacyTables tq{context};
};

TEST_F(LegacyTablesTest, ReindexRebuildsADescribedTableAndLeavesAMissingOneUnmade)
{
    ASSERT_FALSE(vehicles.indexes.empty());
    db.connection().command("drop index " + indexName());
    ASSERT_FALSE(hasIndex());
    EXPECT_TRUE(tq.reindex("VOZIDLA"));
    EXPECT_TRUE(hasIndex());
    EXPECT_EQ(tq.f_alias, "vozidla");
    EXPECT_TRUE(prompts.statuses.contains("Indexuji VOZIDLA podle " + vehicles.indexes.front().join(u'+').toUpper()
                                          + " do souboru vozidla"));
    EXPECT_EQ(db.count(vehicles), 2);

    const Table& unmade = registerTable(describeTable("t_nevytvorena", {Field::integer("id"), Field::text("kod", 5)}));
    EXPECT_TRUE(tq.reindex("t_nevytvorena"));
    EXPECT_FALSE(db.connection().tableNames().contains(unmade.name));

    EXPECT_FALSE(tq.reindex("neznama"));
    EXPECT_EQ(prompts.takeSaid(), "TQ.REINDEX: Alias nebylo nalezeno\nNEZNAMA");
}

// Each status stands while its step runs: the cleaning first, then the old indexes dropped, then each index built.
TEST_F(LegacyTablesTest, ReindexShowsEachStatusWhileItsStepRuns)
{
    const Table& invoices = tableNamed("faktury");
    ASSERT_GE(invoices.indexes.size(), 2u);
    QStringList seen;
    db.watchStatements([&](const QString& sql) {
        if (sql.contains(" index ") && sql.contains("faktury_by_"))
            seen << sql.section(u' ', 0, 1) + " " + sql.section("faktury_by_", 1).section(u'"', 0, 0) + ": "
                        + prompts.statuses.value(prompts.statuses.size() - 1);
    });
    EXPECT_TRUE(tq.reindex("faktury"));
    db.watchStatements({});
    QStringList expected;
    QStringList statuses{"Čistím soubor FAKTURY", "Ruším staré indexy"};
    for (const QStringList& columns : invoices.indexes)
        expected << "drop index " + columns.join(u'_') + ": Ruším staré indexy";
    for (const QStringList& columns : invoices.indexes) {
        statuses << "Indexuji FAKTURY podle " + columns.join(u'+').toUpper() + " do souboru faktury";
        expected << "create index " + columns.join(u'_') + ": " + statuses.last();
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(prompts.statuses, statuses + QStringList{""});
}

TEST_F(LegacyTablesTest, ZapEmptiesOnlyTheSelectedDescribedTableWhileNobodyElseWorks)
{
    session.use(tableNamed("zakaz"), "partneri");
    EXPECT_FALSE(tq.zap(session, "vozidla")) << "not the selected alias";
    session.use(Query("vozidla"), "dotaz");
    EXPECT_FALSE(tq.zap(session, "neznamy"));
    EXPECT_FALSE(tq.zap(session, ""));
    EXPECT_EQ(prompts.takeSaid(), "TQ.ZAP: Soubor VOZIDLA nemohu vymazat !\nTQ.ZAP: Soubor NEZNAMY nemohu vymazat !\n"
                                  "TQ.ZAP: Soubor NEZNAMÝ nemohu vymazat !");

    session.select("vozidla");
    {
        Workstation other(office);
        EXPECT_FALSE(tq.zap(session, "Vozidla"));
        EXPECT_EQ(prompts.takeSaid(), QString(ExclusiveData::refusal));
        EXPECT_EQ(db.count(vehicles), 2);
    }
    EXPECT_TRUE(tq.zap(session, "Vozidla"));
    EXPECT_EQ(db.count(vehicles), 0);
    EXPECT_TRUE(session.cursor("vozidla").isEmpty());
    EXPECT_EQ(prompts.takeSaid(), "");
}

TEST_F(LegacyTablesTest, AppendAddsABlankRowThatItHoldsLocked)
{
    EXPECT_TRUE(tq.append(session));
    Cursor& rows = session.cursor("vozidla");
    EXPECT_EQ(rows.size(), 3);
    ASSERT_TRUE(rows.current());
    const Id added = rows.current()->integer("id");
    EXPECT_EQ(rows.current()->text("popis"), "");
    {
        Workstation other(office);
        EXPECT_FALSE(other.context.db.rlock(vehicles, added));
    }
    session.use(Query("vozidla"), "dotaz");
    EXPECT_FALSE(tq.append(session, "nikde"));
    EXPECT_EQ(prompts.takeSaid(), "TQ.APPEND: V oblasti NIKDE není otevřena žádná tabulka.");
    EXPECT_EQ(db.count(vehicles), 3);
}

TEST_F(LegacyTablesTest, TheAllTablesRunAsksOnceOrNotAtAll)
{
    db.connection().command("drop index " + indexName());
    prompts.answers = {Answer::No};
    tq.vseoprav(true, false);
    EXPECT_EQ(prompts.takeSaid(), "Přejete si provést reindexaci souborů ?\nS datovými soubory nesmí nikdo pracovat.");
    EXPECT_FALSE(hasIndex());

    prompts.answers = {Answer::Yes};
    tq.vseoprav(true, false);
    EXPECT_EQ(prompts.said.size(), 1);
    EXPECT_TRUE(hasIndex());
    EXPECT_EQ(tq.opravtyp, 0);

    db.connection().command("drop index " + indexName());
    prompts.takeSaid();
    tq.vseoprav(true, true);
    EXPECT_EQ(prompts.takeSaid(), "");
    EXPECT_TRUE(hasIndex());
}

TEST_F(LegacyTablesTest, ErrorTextsGoByTheOlderNumbersAndFailuresByTheirKind)
{
    EXPECT_EQ(LegacyTables::errtext(1, "x"), "Soubor neexistuje");
    EXPECT_EQ(LegacyTables::errtext(202, "x"), "Neplatná cesta nebo název souboru");
    EXPECT_EQ(LegacyTables::errtext(2, "vlastní text"), "vlastní text");
    const struct
    {
        ErrorCode code;
        QString text;
    } kinds[] = {
        {ErrorCode::File, "Neplatná cesta nebo název souboru"}, // not 10, "Syntaktická chyba"
        {ErrorCode::Format, "Soubor není tabulkou"},            // not 11
        {ErrorCode::Overflow, "Numerické přetečení - příliš velký výsledek"},
        {ErrorCode::LockTimeout, "Soubor je již otevřen"},
        {ErrorCode::Network, "Služba neodpovídá"},
    };
    for (const auto& [code, text] : kinds) {
        const Error error(code, "Služba neodpovídá");
        EXPECT_EQ(LegacyTables::errtext(LegacyTables::errorNumber(error), error.message()), text);
    }
}

} // namespace
} // namespace kovanta::dormant
