/*
 * Checks that `oprstru` brings a stored table to its declared description. It creates a missing
 * table, rebuilds an older one with its rows and keys, and leaves a matching one alone. When a row
 * cannot be converted or another workstation is at work, it answers false, says why and keeps the
 * old table. The tests first store the older structure under the declared name, then repair it and
 * look at the result.
 */
#include "dormant/tq/tq_spare.h"

#include "data/schema.h"
#include "data/table_registry.h"
#include "platform/sql/connection.h"
#include "support/office.h"

namespace kovanta::dormant {
namespace {

const Table& declared()
{
    // The static registers the description once in the process, however many tests ask for it.
    static const Table& table = registerTable(describeTable(
        "pokus_opr",
        {Field::integer("id"), Field::text("nazev", 20), Field::number("cena", 10, 2), Field::logical("novy")},
        {{"nazev", Collation::Czech, {"nazev"}}}));
    return table;
}

class TableRepairTest : public OfficeTest
{
protected:
    /// The table as an older program left it: the price as text, without `novy`.
    void storeOlderStructure(const QStringList& prices)
    {
        // The closing 5 is the first key, so two stored rows get the keys 5 and 6.
        const Table older = describeTable(
            "pokus_opr", {Field::integer("id"), Field::text("nazev", 20), Field::text("cena", 10)}, {}, 5);
        createTable(db.connection(), older);
        for (const QString& price : prices)
            db.insert(older, {{"nazev", "Řádek " + price}, {"cena", price}});
    }

    Rows stored() { return db.fetch(Query(declared())); }

    TqSpare tq{context};
    DataSession session{db};
};

TEST_F(TableRepairTest, RebuildsATableOfAnOlderStructureKeepingItsRowsAndKeys)
{
    // A decimal comma and a leading space must both convert: to 12.5 and to 7.
    storeOlderStructure({"12,50", " 7"});
    session.use(declared(), "opr");
    ASSERT_TRUE(tq.oprstru(session, "opr"));
    const Rows rows = stored();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].integer("id"), 5);
    EXPECT_EQ(rows[0].decimal("cena"), *Decimal::parse(u"12.5"));
    EXPECT_EQ(rows[1].decimal("cena"), Decimal(7));
    EXPECT_FALSE(rows[1].flag("novy"));
    // The count of keys survives the rebuild: after 5 and 6 comes 7.
    EXPECT_EQ(db.insert(declared(), {{"nazev", "další"}}), 7);
    EXPECT_EQ(session.cursor("opr").size(), 3) << "the open alias shows the new table";

    // A table that matches its description is left alone.
    QStringList statements;
    db.watchStatements([&](const QString& sql) { statements << sql; });
    EXPECT_TRUE(tq.oprstru(session));
    // The watcher refers to the local list, so it is taken off as soon as the call is over.
    db.watchStatements({});
    EXPECT_FALSE(statements.join(' ').contains("create table")) << statements.join('\n').toStdString();
    EXPECT_TRUE(tq.oprstru(session, {}, true));
    EXPECT_EQ(stored().size(), 3);
}

TEST_F(TableRepairTest, CreatesAMissingTableAndKeepsTheOldOneWhenItsRowsDoNotFit)
{
    EXPECT_TRUE(tq.oprstru(session, "pokus_opr"));
    EXPECT_TRUE(db.connection().tableNames().contains("pokus_opr"));
    EXPECT_EQ(stored().size(), 0);

    db.connection().dropTable("pokus_opr");
    // "3" would fit the new number field but "tři" does not, and one such row stops the whole
    // repair.
    storeOlderStructure({"3", "tři"});
    EXPECT_FALSE(tq.oprstru(session, "pokus_opr"));
    EXPECT_THAT(prompts.takeSaid().toStdString(), testing::StartsWith("Nemohu opravit strukturu souboru POKUS_OPR\n"));
    // Three columns mean the older structure; the declared one has four.
    EXPECT_EQ(db.connection().columnsOf("pokus_opr").size(), 3u);
    EXPECT_EQ(db.connection().fetchInteger("select count(*) from pokus_opr"), 2);
}

TEST_F(TableRepairTest, RefusesWhileAnotherWorkstationWorks)
{
    storeOlderStructure({"1"});
    // Its mere presence in the office is enough for the refusal.
    const Workstation other(office);
    EXPECT_FALSE(tq.oprstru(session, "pokus_opr"));
    EXPECT_THAT(prompts.takeSaid().toStdString(), testing::HasSubstr("s výhradním přístupem"));
    EXPECT_EQ(db.connection().columnsOf("pokus_opr").size(), 3u);
}

} // namespace
} // namespace kovanta::dormant
