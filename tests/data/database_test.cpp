#include "data/database.h"

#include "data/numbering.h"
#include "data/schema.h"
#include "platform/files/files.h"
#include "platform/sql/connection.h"
#include "support/child_process.h"
#include "support/failing_statements.h"
#include "support/office.h"

#include <numeric>
#include <unistd.h>

namespace kovanta {
namespace {

using testing::HasSubstr;

Error errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Error& error) {
        return error;
    }
    return {ErrorCode::Internal, "nothing was thrown"};
}

Field withDefault(Field field, const Value& initial)
{
    field.initial = initial;
    return field;
}

class DatabaseTest : public OfficeTest
{
protected:
    Id addCountry(const char* code) { return db.insert(StatyRow::table(), {{"ozn", code}}); }
    Id addSeries(qint64 next) { return db.insert(CradyRow::table(), {{"prefix", "OB"}, {"ncislo", next}}); }
};

TEST_F(DatabaseTest, HasEveryDeclaredTableWithItsFirstIdAndDefaults)
{
    size_t fields = 0;
    for (const Table& table : dictionary()) {
        fields += table.fields.size();
        if (table.name == u"zmeny") // each of the inserts before has written to it
            continue;
        EXPECT_EQ(db.insert(table, {}), table.firstId) << table.name.toStdString();
        const Rows stored = db.fetch(Query(table.name));
        for (const Field& field : table.fields)
            if (field.name != u"id") {
                EXPECT_EQ(stored[0].value(field.name), field.initialValue(context.uz_datum))
                    << field.name.toStdString();
            }
    }
    EXPECT_EQ(dictionary().size(), 28u);
    EXPECT_EQ(fields, 498u + 1 + 3);
    EXPECT_EQ(db.find<DodRow>(7)->mena, "Kč");
    EXPECT_THAT(errorOf([&] { soubory(office.location()); }).what(), HasSubstr("již existuje"));
}

TEST_F(DatabaseTest, AnOrderAddedWithoutDatesGetsTheWorkingDateOfTheMomentOrNone)
{
    const auto datesOf = [&](Id id) {
        const ObjednRow order = *db.find<ObjednRow>(id);
        return std::vector{order.datum, order.dat_nakl, order.dat_vykl, order.dat_nakl2, order.dat_vykl2};
    };
    const QDate none;
    context.uz_datum = QDate(2024, 3, 5);
    const Id blank = db.insert(ObjednRow::table(), {});
    EXPECT_EQ(datesOf(blank), std::vector({context.uz_datum, context.uz_datum, context.uz_datum, none, none}));
    EXPECT_EQ(db.find<ObjednRow>(blank)->mno_prep, 1);

    context.uz_datum = QDate(2024, 12, 31); // read at each insert, not when the database was opened
    const Id given = db.insert(ObjednRow::table(), {{"DAT_NAKL", QDate(2024, 1, 2)}, {"dat_vykl", none}});
    EXPECT_EQ(datesOf(given), std::vector({context.uz_datum, QDate(2024, 1, 2), none, none, none}));

    context.uz_datum = {};
    EXPECT_EQ(datesOf(db.insert(ObjednRow::table(), {})), std::vector({none, none, none, none, none}));
}

TEST_F(DatabaseTest, AnEarlierDatabaseGetsTheMissingTablesColumnsAndIndexesAndKeepsItsRows)
{
    const Id order = db.insert(ObjednRow::table(), {{"popis_nakl", "Praha"}});
    SqlConnection& connection = db.connection();
    for (const char* sql : {"drop table zmeny", "drop index prij_fa_by_dat_zp", "alter table objedn drop column spz1"})
        connection.command(sql);

    EXPECT_EQ(upgradeStructure(db), (QStringList{"zmeny", "objedn.spz1", "prij_fa_by_dat_zp"}));
    EXPECT_TRUE(upgradeStructure(db).isEmpty());
    EXPECT_TRUE(connection.indexNames().contains("prij_fa_by_dat_zp"));
    EXPECT_EQ(db.find<ObjednRow>(order)->popis_nakl, "Praha");
    db.update<ObjednRow>(order, {{"spz1", "1A2 3456"}});
    EXPECT_EQ(db.find<ObjednRow>(order)->spz1, "1A2 3456");
    EXPECT_EQ(db.count<ZmenyRow>(), 1);

    if (onPostgreSql()) {
        // An office made before the paid amount became as wide as the invoice's total.
        const Id invoice = db.insert(FakturyRow::table(), {{"castka_uhr", 123456789.05_d}});
        connection.command("alter table prij_fa alter column cislo_fa type varchar(5)");
        connection.command("alter table faktury alter column castka_uhr type numeric(11,2)");
        connection.command("alter table faktury alter column castka type numeric(13,1)");
        EXPECT_EQ(upgradeStructure(db),
                  (QStringList{"faktury.castka(13,2)", "faktury.castka_uhr(13,2)", "prij_fa.cislo_fa(15)"}));
        EXPECT_TRUE(upgradeStructure(db).isEmpty());
        EXPECT_EQ(connection.enforcedSizes("prij_fa").value("cislo_fa").width, 15);
        const SqlConnection::Size paid = connection.enforcedSizes("faktury").value("castka_uhr");
        EXPECT_EQ(std::pair(paid.width, paid.decimals), std::pair(13, 2));
        db.update<FakturyRow>(invoice, {{"castka_uhr", 9999999999.99_d}});
        EXPECT_EQ(db.find<FakturyRow>(invoice)->castka_uhr, 9999999999.99_d);
    }
}

TEST_F(DatabaseTest, RecordsComeBackExactly)
{
    ObjednRow order;
    order.cislo = 9'999'999'999;
    order.datum = QDate(2024, 2, 29);
    order.cena_zak = 9999999999.99_d;
    order.provize = -0.07_d;
    order.kurz_zak = 1.005_d;
    order.storno = true;
    order.pozn = " Žluťoučký 'kůň' \\ \"?\" :x $1; --\r\n😀";
    order.id_vybava = QString("1234,").repeated(30) + "5";
    order.id = db.insert(order);
    EXPECT_TRUE(db.find<ObjednRow>(order.id) == order);
    EXPECT_EQ(db.count<ObjednRow>(where("kurz_zak = ? and pozn = ? and storno = ?", 1.005_d, order.pozn, true)), 1);
    EXPECT_EQ(db.count<ObjednRow>(whereEqual(ObjednRow::table(), "dat_nakl", QDate()) && whereIn("id", {1, order.id})),
              1);
    EXPECT_EQ(db.max(ObjednRow::table(), "datum"), Value(order.datum));
    EXPECT_EQ(db.max(ObjednRow::table(), "cislo", whereIn("id", {})), Value(0));
}

TEST_F(DatabaseTest, AResultComesInItsFieldsTypesAndAFailedOneLeavesTheConnectionWhole)
{
    SqlConnection& sql = db.connection();
    const std::vector<Field> fields{Field::text("a", 10),      Field::memo("b"),          Field::number("c", 10, 2),
                                    Field::number("d", 10, 2), Field::number("e", 10, 1), Field::date("f"),
                                    Field::date("g"),          Field::logical("h"),       Field::text("i", 10)};
    const Rows rows =
        sql.fetch("select 'a?b  ', ?, 2.125, -2.125, 7, '2024-02-29', null, 1 = 1, null", {" Čáp "}, fields);
    ASSERT_EQ(rows.size(), 1);
    const std::vector<Value> expected{"a?b", " Čáp", 2.13_d, -2.13_d, 7_d, QDate(2024, 2, 29), QDate(), true, ""};
    for (int column = 0; column < std::ssize(expected); ++column)
        EXPECT_EQ(rows.value(0, column), expected[column]) << column;

    const Error failed = errorOf([&] { sql.fetch("select * from nowhere", {}, {}); });
    EXPECT_EQ(failed.code(), ErrorCode::Database);
    EXPECT_THAT(failed.what(), HasSubstr("Chyba databáze: "));
    EXPECT_EQ(sql.fetchInteger("select ? + 1", {41}), 42);
}

TEST_F(DatabaseTest, AStatementRunAgainGivesWhatTheTableHoldsNowThroughStructureChangesAndLostConnections)
{
    SqlConnection& sql = db.connection();
    Database other;
    other.open(office.location());
    SqlConnection& elsewhere = other.connection();
    sql.createTable("pokus", Field::integer("id"), 1, {Field::integer("id"), Field::text("a", 3)});
    sql.execute("insert into pokus (a) values (?)", {"xyz"});
    const QString everything = "select * from pokus where id = ?";
    const auto read = [&](const std::vector<Field>& fields) { return sql.fetch(everything, {1}, fields); };
    const std::vector<Field> one{Field::integer("id"), Field::text("a", 10)};
    // Often enough for a server to settle on one plan for every run.
    for (int run = 0; run < 7; ++run)
        ASSERT_EQ(read(one).value(0, 1), Value("xyz"));

    // By this program and by another one, and on a server a column made wider, which changes the result's type.
    sql.addColumn("pokus", withDefault(Field::text("b", 3), "b"));
    EXPECT_EQ(read({one[0], one[1], Field::text("b", 10)}).value(0, 2), Value("b"));
    elsewhere.addColumn("pokus", withDefault(Field::integer("c"), 4));
    const std::vector<Field> three{one[0], one[1], Field::text("b", 10), Field::integer("c")};
    EXPECT_EQ(read(three).value(0, 3), Value(4));
    elsewhere.widen("pokus", Field::text("a", 8));
    elsewhere.execute("update pokus set a = ?", {"abcdefgh"});
    EXPECT_EQ(read(three).value(0, 1), Value("abcdefgh"));
    elsewhere.dropTable("pokus");
    elsewhere.createTable("pokus", Field::integer("id"), 1, {Field::integer("id"), Field::integer("d")});
    elsewhere.execute("insert into pokus (d) values (?)", {5});
    EXPECT_EQ(read({one[0], Field::integer("d")}).value(0, 1), Value(5));

    // A large result, which a server then plans for its values each time.
    for (const qint64 last : {1500, 1500, 20})
        EXPECT_EQ(
            sql.fetch("with recursive n(x) as (select 1 union all select x + 1 from n where x < ?) select x from n",
                      {last}, {Field::integer("x")})
                .size(),
            last);

    // Many more statements than are kept prepared, and the first of them again.
    for (int number = 0; number < 400; ++number)
        ASSERT_EQ(sql.fetchInteger(QString("select ? + %1").arg(number), {1}), number + 1);
    EXPECT_EQ(read({one[0], Field::integer("d")}).value(0, 1), Value(5));

    if (onPostgreSql()) {
        elsewhere.command("select pg_terminate_backend(pid, 5000) from pg_stat_activity "
                          "where datname = current_database() and pid <> pg_backend_pid()");
        EXPECT_EQ(read({one[0], Field::integer("d")}).value(0, 1), Value(5));
    }

    // A failure inside a save undoes the save, and the statements kept for later still run after it.
    {
        Transaction save = db.begin({"pokus"});
        sql.execute("insert into pokus (d) values (?)", {6});
        EXPECT_EQ(read({one[0], Field::integer("d")}).value(0, 1), Value(5));
        EXPECT_THROW(sql.fetch("select nothing from pokus", {}, {}), Error);
        EXPECT_THROW(read({one[0], Field::integer("d")}), Error);
        EXPECT_THROW(save.commit(), Error);
    }
    EXPECT_EQ(sql.fetchInteger("select count(*) from pokus"), 1);
    EXPECT_EQ(read({one[0], Field::integer("d")}).value(0, 1), Value(5));
    {
        Transaction save = db.begin({"pokus"});
        sql.addColumn("pokus", withDefault(Field::integer("e"), 7));
        save.commit();
    }
    EXPECT_EQ(read({one[0], Field::integer("d"), Field::integer("e")}).value(0, 2), Value(7));
    EXPECT_EQ(sql.fetchInteger(QString("select ? + %1").arg(0), {1}), 1);
}

TEST_F(DatabaseTest, CutsTextAndRefusesANumberWithoutRoom)
{
    EXPECT_EQ(db.find<StatyRow>(addCountry("ČŠŘŽ"))->ozn, "ČŠŘ");
    EXPECT_EQ(db.find<FakturyRow>(db.insert(FakturyRow::table(), {{"swift", "GIBACZPXXXX"}}))->swift, "GIBACZPXXXX");
    const Id series = addSeries(5);
    const Error error = errorOf([&] { db.update<CradyRow>(series, {{"popis", "x"}, {"ncislo", 10'000'000'000LL}}); });
    EXPECT_EQ(error.message(), "Číslo 10000000000 se nevejde do položky Následující číslo.");
    EXPECT_EQ(db.find<CradyRow>(series)->popis, "");
}

TEST_F(DatabaseTest, AnUpdateKeepsOthersChangesAndNoticesADeletedRowWhoseIdIsNotReused)
{
    const StatyRow loaded = *db.find<StatyRow>(addCountry("CZ"));
    db.update<StatyRow>(loaded.id, {{"popis", "Česko"}});
    StatyRow edited = loaded;
    EXPECT_TRUE(db.update(loaded, edited));
    edited.ozn = "CZE";
    EXPECT_TRUE(db.update(loaded, edited));
    EXPECT_EQ(db.find<StatyRow>(loaded.id)->popis, "Česko");

    db.remove<StatyRow>(loaded.id);
    EXPECT_FALSE(db.update(loaded, loaded));
    EXPECT_GT(addCountry("SK"), loaded.id);
}

TEST_F(DatabaseTest, AnInnerTransactionCountsOnlyWithTheOuterOne)
{
    QString done;
    const auto inner = [&](const char* code, bool commit) {
        Transaction part = db.begin({"staty"});
        addCountry(code);
        db.afterCommit([&done, code] { done += code; });
        if (commit)
            part.commit();
    };
    {
        const Transaction abandoned = db.begin({"staty"});
        inner("A", true);
    }
    Transaction outer = db.begin({"staty"});
    inner("B", false);
    inner("C", true);
    EXPECT_EQ(done, "");
    outer.commit();
    EXPECT_EQ(done, "C");
    EXPECT_EQ(db.count<StatyRow>(), 1);
}

TEST_F(DatabaseTest, ASaveThatSwallowedAFailedStatementCannotCommit)
{
    Transaction save = db.begin({"staty"});
    addCountry("CZ");
    EXPECT_THROW(db.count<StatyRow>(where("no_such_column = 1")), Error);
    EXPECT_THROW(save.commit(), Error);
    EXPECT_EQ(db.count<StatyRow>(), 0);
}

TEST_F(DatabaseTest, ASecondWriterTimesOutButReadersGoOn)
{
    Workstation other(office);
    Transaction save = db.begin({"staty"});
    addCountry("CZ");
    EXPECT_EQ(errorOf([&] { other.context.db.insert(StatyRow()); }).code(), ErrorCode::LockTimeout);
    EXPECT_EQ(other.context.db.count<StatyRow>(), 0);
    save.commit();
    other.context.db.insert(StatyRow());
    EXPECT_EQ(db.count<StatyRow>(), 2);
}

TEST_F(DatabaseTest, ARecordLockKeepsOthersOffThatRowOnly)
{
    Workstation other(office);
    AdvisoryLock lock = db.rlock(ZakazRow::table(), 1);
    EXPECT_TRUE(db.rlock(ZakazRow::table(), 1));
    EXPECT_FALSE(other.context.db.rlock(ZakazRow::table(), 1));
    EXPECT_TRUE(other.context.db.rlock(ZakazRow::table(), 2));
    EXPECT_TRUE(other.context.db.rlock(ObjednRow::table(), 1));
    lock.reset();
    EXPECT_TRUE(other.context.db.rlock(ZakazRow::table(), 1));
}

TEST_F(DatabaseTest, MaintenanceAndOtherWorkstationsExcludeEachOther)
{
    Database other;
    {
        const AdvisoryLock alone = db.lockOutOthers();
        EXPECT_EQ(errorOf([&] { other.open(office.location()); }).code(), ErrorCode::LockTimeout);
    }
    other.open(office.location());
    EXPECT_FALSE(db.lockOutOthers());
    EXPECT_FALSE(other.lockOutOthers());
}

TEST_F(DatabaseTest, NumberingLeavesNoGapAndRefusesUnusableSeries)
{
    const Id series = addSeries(41);
    expectNoTraceOfFailures(db, [&] {
        Transaction save = db.begin({"objedn"});
        db.insert(ObjednRow::table(), {{"cislo", cisluj_doklad(db, series)}});
        save.commit();
    });
    EXPECT_EQ(db.first<ObjednRow>()->cislo, 41);
    EXPECT_EQ(cisluj_doklad(db, series), 42);
    EXPECT_EQ(vrat_prefix(db, series), "OB");
    EXPECT_LT(cisluj_doklad(db, 999), 0);
    EXPECT_LT(cisluj_doklad(db, addSeries(0)), 0);
}

TEST_F(DatabaseTest, EightProcessesDrawEveryNumberExactlyOnce)
{
    const Id series = addSeries(1);
    const auto draw200 = [&] {
        Database own;
        own.open(office.location());
        for (int drawn = 0; drawn < 200;) {
            try {
                Transaction save = own.begin({"faktury"});
                own.insert(FakturyRow::table(), {{"cislo", cisluj_doklad(own, series)}});
                save.commit();
                ++drawn;
            } catch (const Error& error) {
                if (error.code() != ErrorCode::LockTimeout)
                    throw;
            }
        }
    };
    std::vector<ChildProcess> children;
    for (int child = 0; child < 8; ++child)
        children.emplace_back(draw200);
    for (const ChildProcess& child : children)
        EXPECT_EQ(child.wait(), ChildProcess::End::Done);

    std::vector<qint64> numbers, expected(1600);
    for (const FakturyRow& invoice : db.select<FakturyRow>())
        numbers.push_back(invoice.cislo);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(numbers, expected);
}

TEST_F(DatabaseTest, AKilledProcessLeavesTheDataWholeAndNoLockBehind)
{
    const Id series = addSeries(1);
    const QString before = dumpOf(db);
    const ChildProcess child([&] {
        Database own;
        own.open(office.location());
        const AdvisoryLock lock = own.rlock(CradyRow::table(), series);
        const Transaction save = own.begin({"objedn"});
        cisluj_doklad(own, series);
        // More than the cache holds, so that SQLite has begun to overwrite its file.
        for (int row = 0; row < 40; ++row)
            own.insert(ObjednRow::table(), {{"pozn", QString(1'000'000, u'x')}});
        ChildProcess::crash();
    });
    ASSERT_EQ(child.wait(), ChildProcess::End::Killed);
    EXPECT_EQ(dumpOf(db), before);
    EXPECT_TRUE(db.rlock(CradyRow::table(), series));
    EXPECT_EQ(cisluj_doklad(db, series), 1);
    EXPECT_TRUE(db.lockOutOthers());
}

TEST_F(DatabaseTest, OnAServerASnapshotStandsStillAndALostConnectionComesBack)
{
    if (!onPostgreSql())
        GTEST_SKIP();
    Database other;
    other.open(office.location());
    {
        const Transaction moment = db.snapshot();
        EXPECT_EQ(db.count<StatyRow>(), 0);
        other.insert(StatyRow());
        EXPECT_EQ(db.count<StatyRow>(), 0);
    }
    const auto cutOff = [&] {
        other.connection().command("select pg_terminate_backend(pid, 5000) from pg_stat_activity "
                                   "where datname = current_database() and pid <> pg_backend_pid()");
    };
    cutOff();
    EXPECT_EQ(db.count<StatyRow>(), 1);
    EXPECT_FALSE(other.lockOutOthers());

    Transaction save = db.begin({"staty"});
    addCountry("CZ");
    cutOff();
    EXPECT_EQ(errorOf([&] { addCountry("SK"); }).code(), ErrorCode::Connection);
    EXPECT_THROW(addCountry("PL"), Error);
    EXPECT_THROW(save.commit(), Error);
    EXPECT_EQ(db.count<StatyRow>(), 1);
}

/// Makes the next commit end in a lost connection, before or after the server has carried it out.
void loseNextCommit(
    Database& db, bool carriedOut, const std::function<void()>& meanwhile = [] {})
{
    db.watchStatements([=, &db, armed = true](const QString& sql) mutable {
        if (sql != u"commit" || !std::exchange(armed, false))
            return;
        if (carriedOut)
            db.connection().command("commit");
        meanwhile();
        throw Error(ErrorCode::Connection, "Spojení se přerušilo.");
    });
}

TEST_F(DatabaseTest, ACommitWhoseAnswerIsLostIsNeverRepeatedUnawares)
{
    if (!onPostgreSql())
        GTEST_SKIP();
    loseNextCommit(db, false);
    EXPECT_THROW(addCountry("CZ"), Error);
    loseNextCommit(db, true);
    addCountry("CZ");
    EXPECT_EQ(db.count<StatyRow>(), 1);

    for (const bool carriedOut : {false, true}) {
        loseNextCommit(db, carriedOut, [&] { office.admitConnections(false); });
        EXPECT_THAT(errorOf([&] { addCountry("SK"); }).what(), HasSubstr("není jisté"));
        EXPECT_THROW(addCountry("SK"), Error);
        office.admitConnections(true);
        if (carriedOut)
            EXPECT_THAT(errorOf([&] { addCountry("SK"); }).what(), HasSubstr("byl uložen. Neukládejte"));
        else
            addCountry("SK");
    }
    addCountry("PL");
    EXPECT_EQ(db.count<StatyRow>(), 4);
}

TEST(Opening, AnUnreachableServerIsReportedWithoutThePassword)
{
    for (const char* address : {"postgresql://jana:tajne@127.0.0.1:1/data", "postgresql://127.0.0.1:1/d?password=tajne",
                                "postgresql://jana:tajne/x@127.0.0.1/data", "jana:tajne@server"}) {
        const Error error = errorOf([&] { Database().open({{}, address}); });
        EXPECT_EQ(error.code(), ErrorCode::Connection) << error.what();
        EXPECT_THAT(error.what(), testing::Not(HasSubstr("tajne")));
    }
}

TEST(Opening, ADamagedFileIsReportedAndLeftAsItIs)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(databaseFileName);
    EXPECT_THAT(errorOf([&] { Database().open({folder.path()}); }).what(), HasSubstr("nebyla nalezena"));
    soubory({folder.path()});
    const QByteArray whole = readFile(path);
    for (const QByteArray& damaged : {QByteArray(5000, 'x'), whole.first(whole.size() / 2)}) {
        writeFile(path, damaged);
        EXPECT_THAT(errorOf([&] { Database().open({folder.path()}); }).what(), HasSubstr("je poškozená"));
        EXPECT_EQ(readFile(path), damaged);
    }
}

TEST(Opening, AReadOnlyFolderIsReported)
{
    const QTemporaryDir folder;
    soubory({folder.path()});
    QFile::setPermissions(folder.path(), QFile::Permissions(0x5555));
    const ChildProcess child([&] {
        constexpr uid_t nobody = 65534;
        ASSERT_TRUE(geteuid() != 0 || setuid(nobody) == 0);
        EXPECT_THAT(errorOf([&] { Database().open({folder.path()}); }).what(), HasSubstr("nelze zapisovat"));
    });
    EXPECT_EQ(child.wait(), ChildProcess::End::Done);
    QFile::setPermissions(folder.path(), QFile::Permissions(0x7700));
}

} // namespace
} // namespace kovanta
