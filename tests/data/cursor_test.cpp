#include "data/cursor.h"

#include "data/views.h"
#include "support/failing_statements.h"
#include "support/office.h"

namespace kovanta {
namespace {

QStringList texts(const Rows& rows, const QString& column)
{
    QStringList values;
    for (const Row row : rows)
        values << row.text(column);
    return values;
}

class CursorTest : public OfficeTest
{
protected:
    CursorTest()
    {
        for (const char* name : {"Chalupa", "Ibl", "Čech", "Hora", "Cibulka"})
            db.insert(VozidlaRow::table(), {{"id_zakaz", 1}, {"popis", name}});
    }

    QStringList shown() const { return texts(cursor.shown(), "popis"); }
    QStringList stored() { return texts(db.fetch(p_vozidla(1)), "popis"); }

    Cursor cursor{db, p_vozidla(1)};
};

/// Names and their places, as a store of its own keeps them.
class NamesSource : public RowSource
{
public:
    explicit NamesSource(QStringList names) : names(std::move(names)) {}

    int size() const override { return static_cast<int>(names.size()); }
    Value value(int row, int column) const override
    {
        return column == 0 ? Value(names[row]) : Value(Decimal::fromUnits(row, 0));
    }

    const QStringList names;
};

// A work cursor whose rows are read through a source of their own orders, filters, edits and reverts them as one
// whose rows are kept in columns, and leaves the source as it was.
TEST(WorkCursors, OverASourceShowAndChangeTheirRowsAsOverColumns)
{
    const std::vector<Field> fields = {Field::text("popis", 20), Field::number("poradi", 5)};
    const QStringList names = {"Chalupa", "Ibl", "Čech", "Hora", "Cibulka", "Adam"};
    Rows columns(fields);
    for (int row = 0; row < names.size(); ++row)
        columns.append({{"popis", names[row]}, {"poradi", row}});
    const auto source = std::make_shared<NamesSource>(names);
    Cursor overColumns(columns);
    Cursor overSource(Rows(fields, source));
    EXPECT_TRUE(overSource.shown().isReadThroughSource());

    const auto same = [&](const QString& step) {
        EXPECT_EQ(texts(overSource.shown(), "popis"), texts(overColumns.shown(), "popis")) << step.toStdString();
        EXPECT_EQ(texts(overSource.all(), "poradi"), texts(overColumns.all(), "poradi")) << step.toStdString();
        EXPECT_EQ(overSource.position(), overColumns.position()) << step.toStdString();
        EXPECT_EQ(overSource.rowCount(), overColumns.rowCount()) << step.toStdString();
    };
    const std::vector<std::pair<QString, std::function<void(Cursor&)>>> steps = {
        {"opened", [](Cursor&) {}},
        {"moved", [](Cursor& cursor) { cursor.setPosition(3); }},
        {"ordered",
         [](Cursor& cursor) {
             cursor.setOrder({{"popis", Qt::DescendingOrder}});
         }},
        {"sought", [](Cursor& cursor) { cursor.setSearch({"popis"}, "ch"); }},
        {"found again", [](Cursor& cursor) { cursor.setSearch({"popis"}, ""); }},
        {"filtered",
         [](Cursor& cursor) { cursor.setFilter([](const Row& row) { return row.text("popis") != u"Ibl"; }); }},
        {"in stored order",
         [](Cursor& cursor) {
             cursor.setFilter({});
             cursor.setOrder({});
         }},
        {"last removed", [](Cursor& cursor) { cursor.remove(cursor.size() - 1); }},
        {"one removed", [](Cursor& cursor) { cursor.remove(1); }},
        {"appended",
         [](Cursor& cursor) {
             cursor.append({{"popis", "Nový"}, {"poradi", 9}});
         }},
        {"edited", [](Cursor& cursor) { cursor.set(0, "popis", "Jiný"); }},
        {"reverted", [](Cursor& cursor) { cursor.revert(); }},
    };
    for (const auto& [step, change] : steps) {
        change(overColumns);
        change(overSource);
        same(step);
    }
    EXPECT_EQ(source->names, names);
}

TEST_F(CursorTest, ReadsNothingUntilARowIsNeeded)
{
    int loads = 0;
    Cursor lazy([&] { return ++loads, db.fetch(p_vozidla(1)); });
    lazy.setOrder({{"popis", Qt::DescendingOrder}});
    lazy.requery();
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(lazy[0].text("popis"), "Ibl");
    EXPECT_EQ(loads, 1);
}

TEST_F(CursorTest, OrderFilterAndSearchKeepTheCurrentRowWhileItIsShown)
{
    EXPECT_EQ(shown(), QStringList({"Cibulka", "Čech", "Hora", "Chalupa", "Ibl"}));
    ASSERT_TRUE(cursor.seek("popis", "Chalupa "));
    int moves = 0;
    QObject::connect(&cursor, &Cursor::currentChanged, [&] { ++moves; });

    cursor.setOrder({{"popis", Qt::DescendingOrder}});
    cursor.setSearch({"popis", "spz1"}, " ch ");
    EXPECT_EQ(shown(), QStringList({"Chalupa", "Čech"}));
    EXPECT_EQ(moves, 0);

    cursor.setSearch({"popis"}, "cě");
    EXPECT_EQ(cursor.current()->text("popis"), "Čech");
    cursor.setFilter([](const Row& row) { return row.text("popis") != u"Čech"; });
    EXPECT_EQ(cursor.position(), -1);
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(cursor.all().size(), 5);
}

TEST_F(CursorTest, ATagOfMachineCollationOrdersByCodesAndAComposedKeyItsIdsAsText)
{
    for (const char* name : {"Čermák", "adam", "Zdeněk", "Bureš", "Šimon"})
        db.insert(RidiciRow::table(), {{"jmeno", name}});
    const SortKeys byName = tagOrder(RidiciRow::table(), "JMENO");
    EXPECT_EQ(texts(db.fetch(Query("ridici").orderBy(byName)), "jmeno"),
              QStringList({"Bureš", "Zdeněk", "adam", "Šimon", "Čermák"}));
    Cursor drivers(db, Query("ridici"));
    drivers.setOrder(tagOrder(RidiciRow::table(), "jmeno", Qt::DescendingOrder));
    EXPECT_EQ(texts(drivers.shown(), "jmeno"), QStringList({"Čermák", "Šimon", "adam", "Zdeněk", "Bureš"}));
    // A row read again finds its place in that order.
    const Id adam = drivers[2].integer("id");
    db.update<RidiciRow>(adam, {{"jmeno", "Adam"}});
    drivers.replaceRows({adam}, db.fetch(Query("ridici").filter(Database::whereKey(RidiciRow::table(), adam))));
    EXPECT_EQ(texts(drivers.shown(), "jmeno"), QStringList({"Čermák", "Šimon", "Zdeněk", "Bureš", "Adam"}));

    const auto pairs = [&](const Rows& rows, const QString& second) {
        QStringList shown;
        for (const Row row : rows)
            shown << QString("%1/%2").arg(row.integer("id_zakaz")).arg(row.integer(second));
        return shown.join(u' ');
    };
    for (const auto& [partner, marking] : {std::pair(3, 12), {12, 1}, {47, 2}, {3, 1}, {1, 5}})
        db.insert(ZakazOznRow::table(), {{"id_zakaz", partner}, {"id_ozn", marking}});
    EXPECT_EQ(pairs(db.fetch(Query("zakaz_ozn").orderBy(tagOrder(ZakazOznRow::table(), "zakaz_ozn"))), "id_ozn"),
              "1/5 12/1 3/1 3/12 47/2");
    EXPECT_EQ(pairs(db.fetch(Query("zakaz_ozn").orderBy(tagOrder(ZakazOznRow::table(), "id_zakaz"))), "id_ozn"),
              "1/5 3/12 3/1 12/1 47/2")
        << "a tag of one number orders by its value";
    db.insert(VozidlaRow::table(), {{"id_zakaz", 3}, {"popis", "Tatra"}});
    db.insert(VozidlaRow::table(), {{"id_zakaz", 12}, {"popis", "Avia"}});
    EXPECT_EQ(pairs(db.fetch(Query("vozidla").orderBy(tagOrder(VozidlaRow::table(), "vozidla"))), "id"),
              "1/2 1/3 1/4 1/5 1/6 12/8 3/7");
}

TEST_F(CursorTest, RequeryFindsTheCurrentRowAgainOrKeepsItsPosition)
{
    cursor.seek("popis", "Hora");
    db.insert(VozidlaRow::table(), {{"id_zakaz", 1}, {"popis", "Adam"}});
    cursor.requery();
    EXPECT_EQ(cursor.current()->text("popis"), "Hora");

    db.remove<VozidlaRow>(cursor.current()->integer("id"));
    cursor.requery();
    EXPECT_EQ(cursor.current()->text("popis"), "Chalupa");
}

TEST_F(CursorTest, ReplacedRowsTakeTheirPlacesAndTheGridHearsOfEachOne)
{
    cursor.setOrder({{"popis"}});
    cursor.setFilter([](const Row& row) { return !row.text("popis").startsWith(u"X"); });
    cursor.seek("popis", "Hora");
    QStringList heard;
    QObject::connect(&cursor, &Cursor::inserted, [&](int at) { heard << "+" + QString::number(at); });
    QObject::connect(&cursor, &Cursor::removed, [&](int at) { heard << "-" + QString::number(at); });
    QObject::connect(&cursor, &Cursor::valueChanged, [&](int at) { heard << "=" + QString::number(at); });
    QObject::connect(&cursor, &Cursor::reset, [&] { heard << "reset"; });

    const auto idOf = [&](const char* name) { return db.first<VozidlaRow>(where("popis = ?", name))->id; };
    db.update<VozidlaRow>(idOf("Cibulka"), {{"popis", "Cibulky"}});
    db.update<VozidlaRow>(idOf("Ibl"), {{"popis", "Adam"}});
    db.update<VozidlaRow>(idOf("Čech"), {{"popis", "Xaver"}});
    const Id added = db.insert(VozidlaRow::table(), {{"id_zakaz", 1}, {"popis", "Dub"}});
    const Id chalupa = idOf("Chalupa");
    db.remove<VozidlaRow>(chalupa);
    QList<Id> keys{idOf("Cibulky"), idOf("Adam"), idOf("Xaver"), added, chalupa};
    cursor.replaceRows({keys.begin(), keys.end()}, db.fetch(p_vozidla(1).filter(whereIn("id", keys))));

    EXPECT_EQ(shown(), (QStringList{"Adam", "Cibulky", "Dub", "Hora"}));
    EXPECT_EQ(cursor.current()->text("popis"), "Hora");
    EXPECT_EQ(cursor.rowCount(), 5);
    // Cibulka keeps its place among the others and is only repainted, now below Adam.
    EXPECT_EQ(heard.filter("=").join(' ') + " | " + heard.filter("-").join(' '), "=1 | -4 -1 -2");
    EXPECT_EQ(heard.filter("+").size(), 2);
    EXPECT_FALSE(heard.contains("reset"));
    cursor.requery();
    EXPECT_EQ(shown(), (QStringList{"Adam", "Cibulky", "Dub", "Hora"}));
}

TEST_F(CursorTest, EditsThatCancelOutOrAreRevertedLeaveNothingPending)
{
    const QStringList before = shown();
    cursor.set(0, "popis", "Jiný");
    cursor.set(0, "popis", "Cibulka");
    cursor.show(1, "typ", "značka");
    cursor.append();
    cursor.remove(cursor.position());
    EXPECT_FALSE(cursor.hasPendingEdits());

    cursor.set(0, "popis", "Jiný");
    cursor.remove(0);
    cursor.append({{"popis", "Nový"}});
    cursor.revert();
    EXPECT_FALSE(cursor.hasPendingEdits());
    EXPECT_EQ(shown(), before);
}

TEST_F(CursorTest, CommitWritesOnlyChangedColumnsAndSurvivesFailedAttempts)
{
    const Id edited = cursor[0].integer("id");
    cursor.set(0, "spz1", "1A2 3456");
    cursor.remove(1);
    cursor.append({{"popis", "Zelený"}});
    Workstation(office).context.db.update<VozidlaRow>(edited, {{"typ", "plachta"}});

    expectNoTraceOfFailures(
        db,
        [&] {
            Transaction save = db.begin({"zakaz"});
            cursor.commit(db, {{"id_zakaz", 1}});
            save.commit();
        },
        [&] { EXPECT_EQ(cursor.current()->integer("id"), 0); });

    EXPECT_FALSE(cursor.hasPendingEdits());
    EXPECT_EQ(stored(), QStringList({"Cibulka", "Hora", "Chalupa", "Ibl", "Zelený"}));
    EXPECT_EQ(db.find<VozidlaRow>(edited)->spz1, "1A2 3456");
    EXPECT_EQ(db.find<VozidlaRow>(edited)->typ, "plachta");
    EXPECT_EQ(db.find<VozidlaRow>(cursor.current()->integer("id"))->popis, "Zelený");
    EXPECT_EQ(cursor.current()->integer("id_zakaz"), 1);
}

using Views = OfficeTest;

TEST_F(Views, WorkColumnsStayInTheCursor)
{
    Cursor markings(db, p_zakaz_ozn(5));
    markings.append({{"id_ozn", 1}, {"vyber", true}});
    markings.append({{"id_ozn", 2}, {"popis", "Neplatič"}});
    markings.commit(db, {{"id_zakaz", 5}});
    markings.remove(0);
    markings.commit(db);

    const Rows stored = db.fetch(p_zakaz_ozn(5));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].integer("id_ozn"), 2);
    EXPECT_EQ(stored[0].text("popis"), "");
    for (const Query& view : {p_pobocky(0), p_ucty_zak(0), p_mytne(-1), p_prij_fa(-1), p_faktury(0)})
        EXPECT_TRUE(db.fetch(view).isEmpty());
}

TEST_F(Views, OrdersComeWithTheirNamesAndAreNeverWrittenBack)
{
    const Id partner = db.insert(ZakazRow::table(), {{"nazev1", "Doprava Říha"}});
    db.insert(ObjednRow::table(),
              {{"datum", QDate(2024, 12, 31)}, {"id_zakaz", partner}, {"id_dopr", partner}, {"palety", 2}});
    db.insert(ObjednRow::table(), {{"datum", QDate(2025, 1, 1)}});
    db.insert(ObjednRow::table(), {{"id_dopr", partner}, {"datum", QDate()}}); // of no year
    EXPECT_EQ(db.fetch(p_objedn_zak(partner)).size(), 2);

    Cursor orders(db, p_objedn(2024));
    ASSERT_EQ(orders.size(), 1);
    EXPECT_EQ(orders.fields().size(), 42u);
    EXPECT_EQ(orders[0].text("nazev_z"), "Doprava Říha");
    EXPECT_EQ(orders[0].text("text_pal"), "ANO");
    EXPECT_EQ(orders[0].value("faktura"), Value(0));

    const QString before = dumpOf(db);
    orders.remove(0);
    orders.commit(db);
    EXPECT_EQ(dumpOf(db), before);
}

} // namespace
} // namespace kovanta
