/*
 * Checks the older table commands (reindex, zap, append, the run over all tables and the error
 * texts) against a database. Results are judged from three sides: the engine's own catalogue of
 * indexes, the state of the open cursor, and the statuses and messages that the user would see.
 * The first fixture works on a dictionary table with two rows; the second adds a table without
 * indexes whose description each test writes into f_index. There, slot 0 holds a stand-alone index
 * and the tags follow from slot 1 up to the first empty slot.
 */
#include "app/core/maintenance/live_data.h"
#include "data/record.h"
#include "data/schema.h"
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

    // The name is the table, "_by_" and the columns joined by underscores. Taking front() needs a
    // table with at least one index, which the first reindex test asserts before it uses the name.
    QString indexName() const { return "vozidla_by_" + vehicles.indexes.front().join(u'_'); }
    bool hasIndex()
    {
        const QString sql = onPostgreSql() ? "select count(*) from pg_indexes where indexname = ?"
                                           : "select count(*) from sqlite_master where type = 'index' and name = ?";
        // The count comes from the engine's catalogue, so an index dropped by a bare command is
        // seen as gone even though the description still lists it.
        return db.connection().fetchInteger(sql, {indexName()}) == 1;
    }

    const Table& vehicles = tableNamed("vozidla");
    DataSession session{db, 2};
    LegacyTables tq{context};
};

/// An index as the engine holds it.
struct Built
{
    bool unique = false;
    QStringList columns;
    // Lets whole maps of indexes be compared in one expectation, names, uniqueness and column
    // order together.
    bool operator==(const Built&) const = default;
};
using Indexes = std::map<QString, Built>;

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Built. A
// failed comparison then prints "unique pozn,cislo" instead of raw bytes.
void PrintTo(const Built& index, std::ostream* out)
{
    *out << (index.unique ? "unique " : "") << index.columns.join(u',').toStdString();
}

/// A table without indexes of the dictionary, whose description the tests write themselves.
class TableDescriptionTest : public LegacyTablesTest
{
protected:
    // The rows go in as 3, 1, 2, so the order of insertion differs from the order by number and
    // from that by name, and a cursor that was not ordered would show. Setting f_alias and f_path
    // lets reindex() be called without a table name.
    TableDescriptionTest()
    {
        createTable(db.connection(), numbered);
        for (const auto& [number, name] :
             std::initializer_list<std::pair<int, const char*>>{{3, "Tatra"}, {1, "Avia"}, {2, "Praga"}})
            db.insert(numbered, {{"cislo", number}, {"nazev", name}});
        session.use(numbered);
        tq.f_alias = "t_indexy";
        tq.f_path = "t_indexy";
    }

    // Every slot is cleared first, so nothing remains from a longer list before, and slot 0 is
    // empty too. The entries start at slot 1, which makes this a description by tags.
    void describe(std::initializer_list<QString> entries)
    {
        tq.f_index.fill({});
        std::ranges::copy(entries, tq.f_index.begin() + 1);
    }

    /// What the engine's catalogue says, not what the program meant to make: the indexes of statements, without
    /// those that the engine keeps for the key.
    Indexes indexes()
    {
        // PostgreSQL lists the key's index under the name of its constraint, and SQLite keeps no
        // statement for the indexes it makes itself. Each query uses that to leave them out.
        const QString sql = onPostgreSql()
                                ? "select indexname, indexdef from pg_indexes where schemaname = current_schema() "
                                  "and tablename = ? and indexname not in (select conname from pg_constraint)"
                                : "select name, sql from sqlite_master where type = 'index' and tbl_name = ? "
                                  "and sql is not null";
        Indexes found;
        for (const Row row : db.connection().fetch(sql, {numbered.name}, {Field::memo("name"), Field::memo("sql")})) {
            const QString definition = row.text("sql");
            Built& index = found[row.text("name")];
            index.unique = definition.contains("unique index", Qt::CaseInsensitive);
            // The columns are read from between the last opening bracket and the next closing one.
            // Quotes, spaces and case are removed because the two engines write definitions
            // differently: ("nazev", "cislo") and (nazev, cislo) both give nazev and cislo.
            for (const QString& column : definition.section(u'(', -1).section(u')', 0, 0).split(u','))
                index.columns << column.trimmed().remove(u'"').toLower();
        }
        return found;
    }

    QStringList shownNames()
    {
        QStringList names;
        const Cursor& rows = session.cursor("t_indexy");
        for (int position = 0; position < rows.size(); ++position)
            names << rows[position].text("nazev");
        return names;
    }

    const Table& numbered = registerTable(describeTable("t_indexy", {Field::integer("cislo"), Field::text("nazev", 20),
                                                                     Field::date("datum"), Field::text("pozn", 10)}));
};

TEST_F(LegacyTablesTest, ReindexRebuildsADescribedTableAndLeavesAMissingOneUnmade)
{
    ASSERT_FALSE(vehicles.indexes.empty());
    db.connection().command("drop index " + indexName());
    ASSERT_FALSE(hasIndex());
    // The name is given in capitals and still finds the table; the alias kept afterwards is in
    // small letters. The count below shows that the rebuild leaves the rows alone.
    EXPECT_TRUE(tq.reindex(session, "VOZIDLA"));
    EXPECT_TRUE(hasIndex());
    EXPECT_EQ(tq.f_alias, "vozidla");
    EXPECT_TRUE(prompts.statuses.contains("Indexuji VOZIDLA podle " + vehicles.indexes.front().join(u'+').toUpper()
                                          + " do souboru vozidla"));
    EXPECT_EQ(db.count(vehicles), 2);

    const Table& unmade = registerTable(describeTable("t_nevytvorena", {Field::integer("id"), Field::text("kod", 5)}));
    // A table that is described but was never created counts as success, and reindex does not
    // create it. Only a name without any description is an error.
    EXPECT_TRUE(tq.reindex(session, "t_nevytvorena"));
    EXPECT_FALSE(db.connection().tableNames().contains(unmade.name));

    EXPECT_FALSE(tq.reindex(session, "neznama"));
    EXPECT_EQ(prompts.takeSaid(), "TQ.REINDEX: Alias nebylo nalezeno\nNEZNAMA");
}

// Each status stands while its step runs: the cleaning first, then the old indexes dropped, then each index built.
TEST_F(LegacyTablesTest, ReindexShowsEachStatusWhileItsStepRuns)
{
    const Table& invoices = tableNamed("faktury");
    ASSERT_GE(invoices.indexes.size(), 2u);
    QStringList seen;
    // The callback runs for each statement and pairs it with the last status set by then, which
    // ties a status to the step it covers. The index name is cut at its closing quote, giving
    // entries such as "create index ...: Indexuji ...". value() yields an empty string if no
    // status has been set yet.
    db.watchStatements([&](const QString& sql) {
        if (sql.contains(" index ") && sql.contains("faktury_by_"))
            seen << sql.section(u' ', 0, 1) + " " + sql.section("faktury_by_", 1).section(u'"', 0, 0) + ": "
                        + prompts.statuses.value(prompts.statuses.size() - 1);
    });
    EXPECT_TRUE(tq.reindex(session, "faktury"));
    // The callback writes to a local list, so it is taken off before the test goes on.
    db.watchStatements({});
    QStringList expected, dropped;
    QStringList statuses{"Čistím soubor FAKTURY", "Ruším staré indexy"};
    for (const QStringList& columns : invoices.indexes)
        dropped << columns.join(u'_');
    // The old indexes are expected to go in order of name, the new ones to be built in order of
    // the description. That is why the dropped names are sorted and the created ones are not.
    dropped.sort();
    for (const QString& index : dropped)
        expected << "drop index " + index + ": Ruším staré indexy";
    for (const QStringList& columns : invoices.indexes) {
        statuses << "Indexuji FAKTURY podle " + columns.join(u'+').toUpper() + " do souboru faktury";
        expected << "create index " + columns.join(u'_') + ": " + statuses.last();
    }
    EXPECT_EQ(seen, expected);
    // The run ends with an empty status, so no message stays on the screen after the work.
    EXPECT_EQ(prompts.statuses, statuses + QStringList{""});
}

// The description of a dictionary table names its indexes as start-up makes them, so a reindex of every table changes
// nothing that start-up, the backup or the restore would look for.
TEST_F(LegacyTablesTest, AReindexOfEveryTableLeavesTheIndexesThatStartUpMakes)
{
    const auto indexNames = [&] {
        QStringList names = db.connection().indexNames();
        names.sort();
        return names;
    };
    const QStringList madeAtStartUp = indexNames();
    for (const Table& table : dictionary()) {
        ASSERT_TRUE(tq.soubory(table.name));
        QStringList described;
        // The list of tags begins at slot 1 and ends at the first empty slot. Its length must
        // match the dictionary's, or a reindex would drop an index without building it again.
        for (size_t entry = 1; entry < tq.f_index.size() && !tq.f_index[entry].isEmpty(); ++entry)
            described << tq.f_index[entry];
        EXPECT_EQ(described.size(), table.indexes.size()) << table.name.toStdString();
        EXPECT_TRUE(tq.reindex(session, table.name)) << table.name.toStdString();
    }
    EXPECT_EQ(indexNames(), madeAtStartUp);
    // A structure check straight after the reindexing must also come back with an empty list.
    EXPECT_EQ(upgradeStructure(db), QStringList());
}

TEST_F(TableDescriptionTest, EachEntryThatNamesColumnsOfTheTableIsBuiltAndAnyOtherSkipped)
{
    // Made by an older description: the tag path drops them. The third is not the program's.
    db.connection().command("create index t_indexy_by_stary on t_indexy (datum)");
    db.connection().command("create index t_indexy_index on t_indexy (nazev)");
    db.connection().command("create index cizi_podle_nazvu on t_indexy (nazev)");
    // An entry is an expression, optionally followed by a backslash and a tag. A leading asterisk
    // makes the index unique. The name comes from the tag, or from the expression when there is
    // none, in small letters and with plus signs turned to underscores: "datum+Nazev\Podle" covers
    // datum and nazev and is called t_indexy_by_podle. Function calls and unknown columns cause a
    // skip, even when the tag alone would name a real column, as in "DTOS(DATUM)\DATUM".
    const struct
    {
        QString entry;
        QString index; ///< empty when skipped
        Built built;
    } cases[] = {
        {"*CISLO\\CISLO", "t_indexy_by_cislo", {true, {"cislo"}}},
        {"NAZEV", "t_indexy_by_nazev", {false, {"nazev"}}},
        {"NAZEV+CISLO", "t_indexy_by_nazev_cislo", {false, {"nazev", "cislo"}}},
        {"datum+Nazev\\Podle", "t_indexy_by_podle", {false, {"datum", "nazev"}}},
        {"NAZEV + POZN\\JMENO+POZN", "t_indexy_by_jmeno_pozn", {false, {"nazev", "pozn"}}},
        {"*POZN+CISLO", "t_indexy_by_pozn_cislo", {true, {"pozn", "cislo"}}},
        {"UPPER(NAZEV)", {}, {}},
        {"NAZEV+CHYBI", {}, {}},
        {"CHYBI\\CHYBI", {}, {}},
        {"STR(CISLO)+NAZEV", {}, {}},
        {"DTOS(DATUM)\\DATUM", {}, {}},
    };
    // The index that is not the program's is expected from the start, since it must survive the
    // dropping of the other two.
    Indexes expected{{"cizi_podle_nazvu", {false, {"nazev"}}}};
    QStringList statuses{"Čistím soubor T_INDEXY", "Ruším staré indexy"};
    tq.f_index.fill({});
    int entry = 0;
    for (const auto& [text, index, built] : cases) {
        tq.f_index[++entry] = text;
        // A skipped entry adds neither an index nor a status, and the entries after it are still
        // read.
        if (index.isEmpty())
            continue;
        expected[index] = built;
        // The status repeats the expression as it was written, with its case and spaces, but
        // without the asterisk and the tag.
        statuses << "Indexuji T_INDEXY podle " + text.section(u'\\', 0, 0).remove(u'*') + " do souboru t_indexy";
    }
    // The eleven cases fill slots 1 to 11, slot 12 stays empty, and this goes to slot 13. If it
    // were read, an index on datum would turn up in the catalogue.
    tq.f_index[entry + 2] = "DATUM"; // after the empty entry that ends the list

    EXPECT_TRUE(tq.reindex(session));
    EXPECT_EQ(indexes(), expected);
    EXPECT_EQ(prompts.statuses, statuses + QStringList{""});
    // The last tag built orders the open table; the skipped entries after it do not.
    const SortKeys& order = session.cursor("t_indexy").order();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0].column, "pozn");
    EXPECT_EQ(order[1].column, "cislo");
    // No row was given a pozn, so that column is equal in all of them and cislo decides: 1 Avia, 2
    // Praga, 3 Tatra. For the same reason the unique index on both columns can be built.
    EXPECT_EQ(shownNames(), QStringList({"Avia", "Praga", "Tatra"}));
    EXPECT_EQ(prompts.takeSaid(), "");
}

TEST_F(TableDescriptionTest, TheStandAloneIndexIsBuiltBesideTheTagsAndTheTagsDropIt)
{
    describe({"NAZEV"});
    ASSERT_TRUE(tq.reindex(session));
    const Indexes tags{{"t_indexy_by_nazev", {false, {"nazev"}}}};
    ASSERT_EQ(indexes(), tags);

    prompts.statuses.clear();
    // A filled slot 0 takes the other path. Slot 1 still says NAZEV, but the tags are neither
    // dropped nor rebuilt, so the statuses lack the line about old indexes and name only CISLO.
    tq.f_index[0] = "*CISLO";
    EXPECT_TRUE(tq.reindex(session));
    Indexes expected = tags;
    expected["t_indexy_index"] = {true, {"cislo"}};
    EXPECT_EQ(indexes(), expected);
    EXPECT_EQ(prompts.statuses,
              QStringList({"Čistím soubor T_INDEXY", "Indexuji T_INDEXY podle CISLO do souboru t_indexy", ""}));

    tq.f_index[0] = "NAZEV+DATUM";
    EXPECT_TRUE(tq.reindex(session));
    expected["t_indexy_index"] = {false, {"nazev", "datum"}};
    EXPECT_EQ(indexes(), expected) << "the older one overwritten";

    // A stand-alone entry that cannot be built is passed over before anything is dropped, so the
    // index from the previous run stays and reindex still reports success.
    for (const QString skipped : {"UPPER(NAZEV)", "CHYBI", "NAZEV+CHYBI"}) {
        prompts.statuses.clear();
        tq.f_index[0] = skipped;
        EXPECT_TRUE(tq.reindex(session));
        EXPECT_EQ(indexes(), expected) << skipped.toStdString();
        EXPECT_EQ(prompts.statuses, QStringList({"Čistím soubor T_INDEXY", ""}));
    }

    // With slot 0 empty the path by tags runs again. It drops the stand-alone index together with
    // the old tag on nazev, and only the newly described one is left.
    tq.f_index[0].clear();
    describe({"CISLO"});
    EXPECT_TRUE(tq.reindex(session));
    EXPECT_EQ(indexes(), Indexes({{"t_indexy_by_cislo", {false, {"cislo"}}}}));
    EXPECT_EQ(prompts.takeSaid(), "");
}

TEST_F(TableDescriptionTest, AUniqueTagOverRepeatedValuesFailsAndLeavesTheIndexesAsTheyWere)
{
    // A second "Avia" makes nazev repeat while cislo stays unique, so an index on nazev can be
    // built only without the asterisk.
    db.insert(numbered, {{"cislo", 4}, {"nazev", "Avia"}});
    describe({"NAZEV", "CISLO\\PODLE"});
    ASSERT_TRUE(tq.reindex(session));
    const Indexes before = indexes();
    ASSERT_EQ(before.size(), 2u);
    Cursor& rows = session.cursor("t_indexy");
    ASSERT_EQ(rows.order().size(), 1u);

    QStringList shown;
    // The handler checks the transaction depth at the moment the error is shown: the work must be
    // rolled back by then, so that a message left standing does not hold locks.
    context.tq.errorHandler = [&](const std::exception& error) {
        EXPECT_EQ(db.connection().transactionDepth(), 0) << "nothing is held while the error is shown";
        shown << QString::fromUtf8(error.what());
    };
    // The first list fails in the middle, after the index on datum, and the second at its first
    // entry. Either way the catalogue must equal the one from before: the dropped indexes are back
    // and the one on datum is gone.
    for (const auto& entries : {QStringList{"DATUM", "*NAZEV\\JEDINE", "POZN"}, QStringList{"*NAZEV"}}) {
        prompts.statuses.clear();
        tq.f_index.fill({});
        std::ranges::copy(entries, tq.f_index.begin() + 1);
        EXPECT_FALSE(tq.reindex(session)) << entries.join(u' ').toStdString();
        EXPECT_EQ(indexes(), before);
        // The open cursor keeps the order of the last tag of the successful run, CISLO\PODLE.
        EXPECT_EQ(rows.order().front().column, "cislo");
        EXPECT_EQ(prompts.statuses.value(prompts.statuses.size() - 1), "");
    }
    EXPECT_EQ(shown.size(), 2);
    EXPECT_FALSE(shown.value(0).isEmpty());
    // The handler refers to a local list, so it is removed before the list goes out of scope.
    context.tq.errorHandler = nullptr;

    // The same table takes a unique index on cislo, whose values 3, 1, 2 and 4 differ. The
    // failures above therefore came from the data and left nothing that blocks a later run.
    describe({"*CISLO"});
    EXPECT_TRUE(tq.reindex(session)) << "unique values";
}

TEST_F(LegacyTablesTest, ZapEmptiesOnlyTheSelectedDescribedTableWhileNobodyElseWorks)
{
    // Opening another table selects it, so "vozidla" is open but no longer the selected alias, and
    // zap refuses it.
    session.use(tableNamed("zakaz"), "partneri");
    EXPECT_FALSE(tq.zap(session, "vozidla")) << "not the selected alias";
    session.use(Query("vozidla"), "dotaz");
    EXPECT_FALSE(tq.zap(session, "neznamy"));
    // An empty name is reported with a fixed word, "NEZNAMÝ" with its accent, while "neznamy"
    // above is merely the given name in capitals. The two messages differ in that one letter.
    EXPECT_FALSE(tq.zap(session, ""));
    EXPECT_EQ(prompts.takeSaid(), "TQ.ZAP: Soubor VOZIDLA nemohu vymazat !\nTQ.ZAP: Soubor NEZNAMY nemohu vymazat !\n"
                                  "TQ.ZAP: Soubor NEZNAMÝ nemohu vymazat !");

    session.select("vozidla");
    {
        // The second workstation exists only inside this block. While it is there the refusal must
        // leave both rows; once it is gone, the same call succeeds.
        Workstation other(office);
        EXPECT_FALSE(tq.zap(session, "Vozidla"));
        EXPECT_EQ(prompts.takeSaid(), QString(ExclusiveData::refusal));
        EXPECT_EQ(db.count(vehicles), 2);
    }
    EXPECT_TRUE(tq.zap(session, "Vozidla"));
    EXPECT_EQ(db.count(vehicles), 0);
    // The open cursor must be empty as well, not only the table in the database.
    EXPECT_TRUE(session.cursor("vozidla").isEmpty());
    EXPECT_EQ(prompts.takeSaid(), "");
}

TEST_F(LegacyTablesTest, AppendAddsABlankRowThatItHoldsLocked)
{
    EXPECT_TRUE(tq.append(session));
    Cursor& rows = session.cursor("vozidla");
    EXPECT_EQ(rows.size(), 3);
    ASSERT_TRUE(rows.current());
    // The cursor stands on the new row after the append, so its id can be read there and tried
    // from another workstation, which must fail to lock it.
    const Id added = rows.current()->integer("id");
    EXPECT_EQ(rows.current()->text("popis"), "");
    {
        Workstation other(office);
        EXPECT_FALSE(other.context.db.rlock(vehicles, added));
    }
    // Now a query is the selected area, and the alias asked for is not open at all. The append
    // fails with a message, and the count stays at the three rows from before.
    session.use(Query("vozidla"), "dotaz");
    EXPECT_FALSE(tq.append(session, "nikde"));
    EXPECT_EQ(prompts.takeSaid(), "TQ.APPEND: V oblasti NIKDE není otevřena žádná tabulka.");
    EXPECT_EQ(db.count(vehicles), 3);
}

TEST_F(LegacyTablesTest, TheAllTablesRunAsksOnceOrNotAtAll)
{
    db.connection().command("drop index " + indexName());
    // Answering No must leave the dropped index missing, which shows that nothing ran before the
    // question.
    prompts.answers = {Answer::No};
    tq.vseoprav(true, false);
    EXPECT_EQ(prompts.takeSaid(), "Přejete si provést reindexaci souborů ?\nS datovými soubory nesmí nikdo pracovat.");
    EXPECT_FALSE(hasIndex());

    prompts.answers = {Answer::Yes};
    tq.vseoprav(true, false);
    // One message in all: the question is asked once for the whole run, not for each table.
    EXPECT_EQ(prompts.said.size(), 1);
    EXPECT_TRUE(hasIndex());
    EXPECT_EQ(tq.opravtyp, 0);

    db.connection().command("drop index " + indexName());
    // Takes away the question of the previous run, so that the empty text below proves that the
    // run with true as its second argument asked nothing.
    prompts.takeSaid();
    tq.vseoprav(true, true);
    EXPECT_EQ(prompts.takeSaid(), "");
    EXPECT_TRUE(hasIndex());
}

TEST_F(LegacyTablesTest, ErrorTextsGoByTheOlderNumbersAndFailuresByTheirKind)
{
    EXPECT_EQ(LegacyTables::errtext(1, "x"), "Soubor neexistuje");
    EXPECT_EQ(LegacyTables::errtext(202, "x"), "Neplatná cesta nebo název souboru");
    // A number without a text of its own gives back the message passed in, which the loop below
    // relies on.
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
    // Every error carries the same message, so a kind that has its own text must replace it. Only
    // Network is expected to let the message through.
    for (const auto& [code, text] : kinds) {
        const Error error(code, "Služba neodpovídá");
        EXPECT_EQ(LegacyTables::errtext(LegacyTables::errorNumber(error), error.message()), text);
    }
}

} // namespace
} // namespace kovanta::dormant
