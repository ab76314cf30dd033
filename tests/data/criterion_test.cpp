/*
 * Checks that a criterion means the same wherever it is evaluated: filter() judges rows in memory,
 * compile() turns it into an SQL condition with separate values, and fetchMatching() runs it
 * against the database. A fixture creates two tables of its own with ten sample rows, and each
 * case compares the names found both ways with an expected list. Further tests cover very long
 * conditions, refused fields, the readable text, joins along a relation and the registry of
 * tables. The samples and their order are shared by the cases, so changing a row affects many
 * expectations.
 */
#include "data/criterion.h"

#include "data/schema.h"
#include "data/table_registry.h"
#include "support/office.h"

namespace kovanta {
namespace {

using Op = Operand;
using C = Criterion;

/// A schema of the tests' own, handed in rather than registered, with a relation from `pokus` to `skupiny`.
struct Fixture
{
    Fixture()
    {
        groups = describeTable("skupiny", {Field::integer("id"), Field::text("nazev", 20)});
        tests = describeTable("pokus", {Field::integer("id"), Field::text("nazev", 20), Field::number("cena", 10, 2),
                                        Field::date("datum"), Field::date("datum2"), Field::logical("platny"),
                                        Field::text("kod", 10), Field::number("id_skup", 10)});
        // Points from `pokus` to `skupiny` and not back, which is what the join test relies on.
        tests.relations.push_back({"id_skup", "skupiny"});
    }

    Table groups;
    Table tests;
};

class CriterionTest : public OfficeTest
{
protected:
    CriterionTest()
    {
        // The tables are not registered, so they have to be created by hand before the first
        // insert.
        for (const Table* table : {&schema.groups, &schema.tests})
            createTable(db.connection(), *table);
        const Id group = db.insert(schema.groups, {{"nazev", "Stálí"}});
        struct Sample
        {
            const char* nazev;
            const char* cena;
            QDate datum;
            QDate datum2;
            bool platny;
            const char* kod;
        };
        const QDate jan5(2024, 1, 5), mar1(2024, 3, 1);
        // The rows get the numbers 1 to 10 in this order, and the cases on `id` as well as the
        // order of the expected names depend on it. The codes probe the reading of numbers from
        // text: "12abc" counts as 12, "0,1" is more than zero because the comma is a decimal sign,
        // "1e3" is not read as 1000, and "x" or blanks give 0.
        const Sample samples[] = {
            {"Hora", "12.34", jan5, mar1, true, "12abc"}, {"Chalupa", "12.35", {}, {}, false, " 7,5"},
            {"Ibl", "0", mar1, jan5, true, ""},           {"čáp", "1", {}, jan5, false, "x"},
            {"Čech", "5", jan5, jan5, false, "-3"},       {"cibule", "2", {}, {}, true, "5"},
            {"100%", "3", mar1, {}, true, "+8.25"},       {"a_b", "4", {}, mar1, false, "1e3"},
            {"O'Brien", "12.3", jan5, {}, true, "0,1"},   {"", "0", {}, {}, false, "  "},
        };
        for (const Sample& s : samples)
            db.insert(schema.tests, {{"nazev", s.nazev},
                                     {"cena", *Decimal::parse(QString::fromUtf8(s.cena))},
                                     {"datum", s.datum},
                                     {"datum2", s.datum2},
                                     {"platny", s.platny},
                                     {"kod", s.kod},
                                     {"id_skup", s.platny ? group : Id(0)}});
        // Read back after the last insert, so the in-memory side judges the very values that the
        // database stores.
        all = db.fetch(Query(schema.tests));
    }

    static QStringList names(const Rows& rows)
    {
        QStringList found;
        for (const Row row : rows)
            found << row.text("nazev");
        return found;
    }

    Fixture schema;
    Rows all;
};

// Text follows Czech order, in which "ch" comes after "h" and "č" after "c". Therefore "Chalupa"
// is greater than "Hora" and does not lie between "c" and "čz", while "cibule" does. Trailing
// blanks do not count in a comparison. A search for contained text respects case, so "h" finds
// "Chalupa" and "Čech" but not "Hora". It takes "%" and "_" literally and finds nothing for an
// empty text.
TEST_F(CriterionTest, EveryNodeFindsInSqlWhatItFindsInMemory)
{
    // Has one decimal more than `cena` holds and lies between the stored 12.34 and 12.35. Rounding
    // it to the field would make the equality find a row and would move the limits of the other
    // comparisons.
    const Value finer(*Decimal::parse(u"12.345"));
    // An empty date sorts before every real date and equals another empty one. So "less than 5
    // January" also finds the rows without a date, "less than the empty date" finds none, and
    // "Chalupa", with both dates empty, counts as having equal dates. Plain SQL nulls would not
    // compare like this.
    const QDate jan5(2024, 1, 5);
    struct Case
    {
        Criterion criterion;
        QStringList expected;
    };
    // The edge cases of joining are fixed here too: all() of nothing accepts each row, any() of
    // nothing accepts none, and a range whose lower limit exceeds its upper one, such as 2.5 to
    // -4.5, is empty and not turned round. Comparisons of two values without a field hold for the
    // whole table or for no row.
    const Case cases[] = {
        {C::compare(Op::field("nazev"), Comparison::Less, Op::value("I")),
         {"Hora", "Chalupa", "čáp", "Čech", "cibule", "100%", "a_b", ""}},
        {C::compare(Op::field("nazev"), Comparison::Greater, Op::value("Hora")), {"Chalupa", "Ibl", "O'Brien"}},
        {C::between(Op::field("nazev"), Op::value("c"), Op::value("Č")), {"cibule"}},
        {C::between(Op::field("nazev"), Op::value("c"), Op::value("čz")), {"čáp", "Čech", "cibule"}},
        {C::compare(Op::field("nazev"), Comparison::GreaterOrEqual, Op::value("č")),
         {"Hora", "Chalupa", "Ibl", "čáp", "Čech", "O'Brien"}},
        {C::compare(Op::field("nazev"), Comparison::Equal, Op::value("Hora  ")), {"Hora"}},
        {C::compare(Op::field("nazev"), Comparison::Equal, Op::value("O'Brien")), {"O'Brien"}},
        {C::compare(Op::field("nazev"), Comparison::NotEqual, Op::value("")),
         {"Hora", "Chalupa", "Ibl", "čáp", "Čech", "cibule", "100%", "a_b", "O'Brien"}},
        {C::compare(Op::trimmedUpper("nazev"), Comparison::Equal, Op::value("ČÁP")), {"čáp"}},
        {C::compare(Op::trimmedUpper("nazev"), Comparison::Less, Op::value("CI")), {"100%", "a_b", ""}},
        {C::contains(Op::field("nazev"), Op::value("%")), {"100%"}},
        {C::contains(Op::field("nazev"), Op::value("_")), {"a_b"}},
        {C::contains(Op::field("nazev"), Op::value("'")), {"O'Brien"}},
        {C::contains(Op::field("nazev"), Op::value("")), {}},
        {C::contains(Op::field("nazev"), Op::field("kod")), {}},
        {C::contains(Op::field("nazev"), Op::value("h")), {"Chalupa", "Čech"}},
        {C::contains(Op::trimmedUpper("nazev"), Op::value("Č")), {"čáp", "Čech"}},
        {C::compare(Op::field("cena"), Comparison::Equal, Op::value(finer)), {}},
        {C::compare(Op::field("cena"), Comparison::Less, Op::value(finer)),
         {"Hora", "Ibl", "čáp", "Čech", "cibule", "100%", "a_b", "O'Brien", ""}},
        {C::compare(Op::field("cena"), Comparison::GreaterOrEqual, Op::value(finer)), {"Chalupa"}},
        {C::between(Op::field("cena"), Op::value(*Decimal::parse(u"12.3")), Op::value(finer)), {"Hora", "O'Brien"}},
        {C::compare(Op::field("datum"), Comparison::Less, Op::value(jan5)), {"Chalupa", "čáp", "cibule", "a_b", ""}},
        {C::compare(Op::field("datum"), Comparison::LessOrEqual, Op::value(QDate())),
         {"Chalupa", "čáp", "cibule", "a_b", ""}},
        {C::compare(Op::field("datum"), Comparison::Less, Op::value(QDate())), {}},
        {C::compare(Op::field("datum"), Comparison::Greater, Op::value(QDate())),
         {"Hora", "Ibl", "Čech", "100%", "O'Brien"}},
        {C::compare(Op::field("datum"), Comparison::NotEqual, Op::value(jan5)),
         {"Chalupa", "Ibl", "čáp", "cibule", "100%", "a_b", ""}},
        {C::compare(Op::value(jan5), Comparison::Greater, Op::field("datum")), {"Chalupa", "čáp", "cibule", "a_b", ""}},
        {C::between(Op::field("datum"), Op::value(QDate()), Op::value(jan5)),
         {"Hora", "Chalupa", "čáp", "Čech", "cibule", "a_b", "O'Brien", ""}},
        {C::compare(Op::field("datum"), Comparison::Equal, Op::field("datum2")), {"Chalupa", "Čech", "cibule", ""}},
        {C::compare(Op::field("datum"), Comparison::Less, Op::field("datum2")), {"Hora", "čáp", "a_b"}},
        {C::compare(Op::field("datum"), Comparison::GreaterOrEqual, Op::field("datum2")),
         {"Chalupa", "Ibl", "Čech", "cibule", "100%", "O'Brien", ""}},
        {C::compare(Op::field("datum"), Comparison::NotEqual, Op::field("datum2")),
         {"Hora", "Ibl", "čáp", "100%", "a_b", "O'Brien"}},
        {C::isTrue("platny"), {"Hora", "Ibl", "cibule", "100%", "O'Brien"}},
        {C::compare(Op::field("platny"), Comparison::Equal, Op::value(true)),
         {"Hora", "Ibl", "cibule", "100%", "O'Brien"}},
        {C::compare(Op::field("platny"), Comparison::Less, Op::value(true)), {"Chalupa", "čáp", "Čech", "a_b", ""}},
        {C::compare(Op::field("nazev"), Comparison::NotEqual, Op::field("kod")),
         {"Hora", "Chalupa", "Ibl", "čáp", "Čech", "cibule", "100%", "a_b", "O'Brien"}},
        {C::compare(Op::field("id"), Comparison::GreaterOrEqual, Op::value(9)), {"O'Brien", ""}},
        // A fractional value against whole numbers is compared as given, not rounded to them.
        {C::compare(Op::field("id"), Comparison::Less, Op::value(*Decimal::parse(u"5.5"))),
         {"Hora", "Chalupa", "Ibl", "čáp", "Čech"}},
        {C::compare(Op::field("id"), Comparison::Equal, Op::value(*Decimal::parse(u"5.5"))), {}},
        {C::compare(Op::field("id"), Comparison::NotEqual, Op::value(*Decimal::parse(u"9.5"))), names(all)},
        {C::compare(Op::field("id"), Comparison::Equal, Op::value(*Decimal::parse(u"5.0"))), {"Čech"}},
        {C::compare(Op::value(*Decimal::parse(u"8.5")), Comparison::Less, Op::field("id")), {"O'Brien", ""}},
        {C::between(Op::field("id"), Op::value(*Decimal::parse(u"2.5")), Op::value(*Decimal::parse(u"-4.5"))), {}},
        {C::between(Op::field("id"), Op::value(*Decimal::parse(u"2.5")), Op::value(*Decimal::parse(u"4.5"))),
         {"Ibl", "čáp"}},
        {C::compare(Op::field("id_skup"), Comparison::Greater, Op::value(*Decimal::parse(u"0.5"))),
         {"Hora", "Ibl", "cibule", "100%", "O'Brien"}},
        {C::isFalse("platny"), {"Chalupa", "čáp", "Čech", "a_b", ""}},
        {C::compare(Op::numberOfText("kod"), Comparison::Greater, Op::value(5)), {"Hora", "Chalupa", "100%"}},
        {C::compare(Op::numberOfText("kod"), Comparison::Equal, Op::value(0)), {"Ibl", "čáp", ""}},
        {C::any({C::isFalse("platny"), C::compare(Op::field("cena"), Comparison::Greater, Op::value(12))}),
         {"Hora", "Chalupa", "čáp", "Čech", "a_b", "O'Brien", ""}},
        {C::any({C::isFalse("platny"), C::contains(Op::field("nazev"), Op::value("%"))}),
         {"Chalupa", "čáp", "Čech", "100%", "a_b", ""}},
        {C::all({C::isTrue("platny"), C::compare(Op::field("nazev"), Comparison::Less, Op::value("I"))}),
         {"Hora", "cibule", "100%"}},
        {C::all({}), names(all)},
        {C::any({}), {}},
        {C::any({C::always(), C::isTrue("platny")}), names(all)},
        {C::compare(Op::value(1), Comparison::Less, Op::value(2)), names(all)},
        {C::compare(Op::value("b"), Comparison::Less, Op::value("a")), {}},
    };
    for (const Case& c : cases) {
        // Puts the criterion's text into a failure message, as the cases have no names.
        SCOPED_TRACE(c.criterion.text().toStdString());
        EXPECT_EQ(names(all.filtered(c.criterion.filter())), c.expected);
        EXPECT_EQ(names(fetchMatching(db, Query(schema.tests), c.criterion)), c.expected);
        // Values have to travel beside the statement as bound parameters. If one of those used in
        // the cases appeared in the SQL text, it would have been pasted in, and a quote as in
        // "O'Brien" could then break the statement.
        const QString sql = c.criterion.compile(schema.tests).condition.sql();
        for (const char* value : {"'", "12.3", "2024", "Hora", "%", "_b", "Č", "ČÁP"})
            EXPECT_FALSE(sql.contains(QString::fromUtf8(value))) << sql.toStdString();
    }
}

TEST_F(CriterionTest, LongConditionsJoinedByOrAndByAndFindInSqlWhatTheyFindInMemory)
{
    // Prices that no row has, so that only the last condition, nested deepest in a chain, decides.
    const auto price = [](int at, Comparison comparison) {
        // The dearest sample costs 12.35, so with prices from 1001 up an equality is false and an
        // inequality true for each row.
        return C::compare(Op::field("cena"), comparison, Op::value(Decimal(1000 + at)));
    };
    const auto either = [&](int count, Criterion last) {
        std::vector<Criterion> alternatives;
        // Starts at 1 because `last` makes up the count: 1,010 means 1,009 fillers and the
        // deciding condition.
        for (int at = 1; at < count; ++at)
            alternatives.push_back(price(at, Comparison::Equal));
        alternatives.push_back(std::move(last));
        return C::any(std::move(alternatives));
    };
    const auto both = [&](int count, Criterion last) {
        std::vector<Criterion> conditions;
        for (int at = 1; at < count; ++at)
            conditions.push_back(price(at, Comparison::NotEqual));
        conditions.push_back(std::move(last));
        return C::all(std::move(conditions));
    };
    // A saved filter's lines: "A or B and C or …", alternatives of groups of three.
    const auto lines = [&](int count) {
        std::vector<Criterion> alternatives;
        // Each group has three conditions, so 1,800 lines make 600 groups. The inequality holds
        // throughout and prices from 2000 up match no row. In the last group alone the price is 3,
        // which together with `platny` leaves "100%".
        for (int at = 0; at < count / 3; ++at)
            alternatives.push_back(
                C::all({price(at, Comparison::NotEqual), C::isTrue("platny"),
                        C::compare(Op::field("cena"), Comparison::Equal,
                                   Op::value(at == count / 3 - 1 ? Decimal(3) : Decimal(2000 + at)))}));
        return C::any(std::move(alternatives));
    };
    const Criterion fourth = C::compare(Op::field("cena"), Comparison::Equal, Op::value(Decimal(5)));
    // The limit itself is excluded, so "cibule" with its price of 2 drops out.
    const Criterion dearer = C::compare(Op::field("cena"), Comparison::Greater, Op::value(Decimal(2)));
    const struct
    {
        Criterion criterion;
        QStringList expected;
        // The expected value of `exact`: whether the SQL condition decides alone, or the rows it
        // returns still have to pass the filter in memory.
        bool inSql;
        const char* what;
    } cases[] = {
        {either(1010, fourth), {"Čech"}, true, "1,010 alternatives"},
        {both(1010, dearer), {"Hora", "Chalupa", "Čech", "100%", "a_b", "O'Brien"}, true, "1,010 conditions"},
        {lines(1800), {"100%"}, true, "1,800 lines in groups"},
        {either(40000, fourth), {"Čech"}, false, "40,000 alternatives"},
        {both(40000, dearer), {"Hora", "Chalupa", "Čech", "100%", "a_b", "O'Brien"}, false, "40,000 conditions"},
        {lines(40000), {"100%"}, false, "40,000 lines in groups"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const Rows judged = all.filtered(each.criterion.filter());
        // Stops the test if the in-memory result is wrong, since it serves as the yardstick for
        // the database below.
        ASSERT_EQ(names(judged), each.expected);
        // Up to its bound the database itself is asked; the longer ones are sifted in C++.
        const Criterion::Compiled compiled = each.criterion.compile(schema.tests);
        EXPECT_EQ(compiled.exact, each.inSql);
        // The caller gets the same rows whichever way is taken, so the bound may change the speed
        // but not the result.
        EXPECT_EQ(names(fetchMatching(db, Query(schema.tests), each.criterion)), names(judged));
    }
}

TEST_F(CriterionTest, LongConditionsWithoutValuesGoToSqlWholeAndFindWhatTheyFindInMemory)
{
    // Field against field binds nothing, so even 40,000 of them are asked of the database itself.
    const auto dates = [](int at, Comparison comparison) {
        // Odd and even positions swap the two fields. With Greater the alternatives thus cover
        // both directions and together find rows whose dates differ, which neither direction would
        // do alone.
        return C::compare(Op::field(at % 2 ? "datum" : "datum2"), comparison, Op::field(at % 2 ? "datum2" : "datum"));
    };
    std::vector<Criterion> alternatives, conditions;
    for (int at = 0; at < 40000; ++at) {
        alternatives.push_back(C::all({dates(at, Comparison::Greater), C::isTrue("platny")}));
        // A row passes if its dates differ or `platny` is false. That excludes just "cibule",
        // which is `platny` and has both dates empty.
        conditions.push_back(C::any({dates(at, Comparison::NotEqual), C::isFalse("platny")}));
    }
    for (const Criterion& criterion : {C::any(alternatives), C::all(conditions)}) {
        const Rows judged = all.filtered(criterion.filter());
        // Two empty results would agree as well and prove nothing.
        ASSERT_FALSE(judged.isEmpty());
        // What limits a condition's way into SQL is thus the number of its bound values and not
        // its length alone.
        EXPECT_TRUE(criterion.compile(schema.tests).exact);
        EXPECT_EQ(names(fetchMatching(db, Query(schema.tests), criterion)), names(judged));
    }
}

TEST_F(CriterionTest, RefusesFieldsAndComparisonsThatDoNotFit)
{
    // A criterion is built without knowing its table, so whether a field exists and has a fitting
    // type comes out when compile() receives one. The four cases are an unknown field, a text
    // value against a number, an upper-cased number and a text used as a logical.
    EXPECT_THROW(C::isTrue("nic").compile(schema.tests), Error);
    EXPECT_THROW(C::compare(Op::field("cena"), Comparison::Equal, Op::value("1")).compile(schema.tests), Error);
    EXPECT_THROW(C::compare(Op::trimmedUpper("cena"), Comparison::Equal, Op::value("1")).compile(schema.tests), Error);
    EXPECT_THROW(C::isTrue("nazev").compile(schema.tests), Error);
}

TEST_F(CriterionTest, ReadsAsTextThatQuotesItsValues)
{
    // Nests any() inside all() to show where brackets are needed: the OR group gets them, the
    // outermost AND does not. The quote inside O"K is doubled, a contained text stands before its
    // field with "$" between them, and an empty date is written as {}.
    const Criterion criterion =
        C::all({C::any({C::isTrue("platny"), C::contains(Op::field("nazev"), Op::value("O\"K"))}),
                C::between(Op::trimmedUpper("nazev"), Op::value("A"), Op::value("C")),
                C::compare(Op::field("datum"), Comparison::NotEqual, Op::value(QDate())),
                C::compare(Op::numberOfText("kod"), Comparison::GreaterOrEqual, Op::value(*Decimal::parse(u"1.5")))});
    EXPECT_EQ(criterion.text(), "(platny OR \"O\"\"K\" $ nazev) AND BETWEEN(UPPER(ALLTRIM(nazev)), \"A\", \"C\") AND "
                                "datum <> {} AND VAL(kod) >= 1.5");
}

TEST_F(CriterionTest, JoinsAlongTheDeclaredRelation)
{
    const auto joined = [&](Query::JoinKind kind) {
        // Both tables have a field `nazev`, so the group's one is given a name of its own to be
        // read apart from the first.
        Rows rows = db.fetch(
            Query(schema.tests).joinRelated(schema.groups, kind).columns({"nazev", "skupiny.nazev as skupina"}));
        QStringList pairs;
        for (const Row row : rows)
            pairs << row.text("nazev") + "/" + row.text("skupina");
        return pairs;
    };
    EXPECT_EQ(joined(Query::JoinKind::Inner),
              QStringList({"Hora/Stálí", "Ibl/Stálí", "cibule/Stálí", "100%/Stálí", "O'Brien/Stálí"}));
    // "Chalupa" has no group. The inner join leaves it out, while the outer one keeps it in second
    // place with an empty name. value() gives an empty text if the list is too short, so the check
    // fails without a crash.
    EXPECT_EQ(joined(Query::JoinKind::Outer).value(1), "Chalupa/");
    EXPECT_EQ(joined(Query::JoinKind::Outer).size(), 10);
    // The relation is declared in `pokus`, so starting from the group finds none to join along.
    EXPECT_THROW(Query(schema.groups).joinRelated(schema.tests), Error);
}

TEST(TableRegistry, FindsRegisteredTablesAndRefusesToRedefineThem)
{
    // The registry outlives this test, so the table's name must not be one that other code
    // registers with different fields.
    const Table& registered = registerTable(describeTable("pokus_registr", {Field::text("kod", 5)}));
    // Names are found regardless of case, and the address shows that the registered object itself
    // is returned, not a copy.
    EXPECT_EQ(&tableNamed("POKUS_REGISTR"), &registered);
    // The description names no key, so it is given one called "seq".
    EXPECT_EQ(registered.key.name, "seq");
    // Registering an identical description again is allowed and returns the first object. A
    // different width, as in the next check, is refused.
    EXPECT_EQ(&registerTable(describeTable("pokus_registr", {Field::text("kod", 5)})), &registered);
    EXPECT_THROW(registerTable(describeTable("pokus_registr", {Field::text("kod", 6)})), Error);
    EXPECT_THROW(registerTable(describeTable("staty", {Field::text("kod", 5)})), Error);
    EXPECT_NE(tableNumber(registered), tableNumber(tableNamed("staty")));
    Table twice = describeTable("pokus_vazby", {Field::number("a", 5), Field::number("b", 5)});
    // Both relations lead to the same table, as case does not count in its name. A join is given
    // just the target table and could not tell which of the two fields to use.
    twice.relations = {{"a", "staty"}, {"b", "STATY"}};
    EXPECT_THROW(registerTable(twice), Error);
    // The number depends on the name alone: a description without fields, which was not
    // registered, gets the same one.
    EXPECT_EQ(tableNumber(describeTable("pokus_registr", {})), tableNumber(registered));
}

} // namespace
} // namespace kovanta
