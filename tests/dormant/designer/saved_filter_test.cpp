/*
 * Tests saved filters and views without windows: the memo text, the relation codes, the brackets,
 * the rows found, and what a user is offered. run() takes the whole path: DesignerRun supplies the
 * fields, conditionOf() turns lines into a condition and asks for open values, and the run applies
 * columns and sort. numbers() reduces the result to consignment numbers in ascending order, which
 * most cases compare. Refused text is expected as an Error, with the statements watched meanwhile.
 * The last tests cover rights, dispatchers, backup and repair.
 */
#include "app/core/maintenance/maintenance.h"
#include "dormant/designer/designer_query.h"
#include "dormant/designer/designer_tables.h"
#include "fixture.h"
#include "support/office.h"

#include <gmock/gmock.h>

namespace kovanta::tq_forms {
namespace {

using testing::ElementsAreArray;

// Builds a line without brackets; cases that need them write out all seven members, with the
// opening bracket second and the closing one last.
FilterLine line(QString connector, QString field, int code, QString value1 = {}, QString value2 = {})
{
    return {std::move(connector), {}, std::move(field), code, std::move(value1), std::move(value2), {}};
}

class SavedFilterTest : public OfficeTest
{
protected:
    SavedFilterTest()
    {
        createFixture(db);
        const Id brno = db.insert(firms(), {{"nazev", "Alfa"}, {"mesto", "Brno"}});
        const Id praha = db.insert(firms(), {{"nazev", "Beta"}, {"mesto", "Praha"}});
        // Czech order: H < CH < I; č after c; "%" and "_" are plain characters.
        const struct
        {
            int cislo;
            QDate datum;
            const char* popis;
            const char* vaha;
            bool hotovo;
            Id firma;
        } rows[] = {
            {1, {2026, 1, 5}, "Hrách", "1.25", true, brno},
            {2, {}, "chmel", "2.5", false, praha},
            {3, {2026, 3, 1}, "Ivan  ", "0", true, 99},
            {4, {2026, 3, 31}, "čočka", "10", false, brno},
            {5, {2026, 12, 31}, "Čaj 50% sleva", "7.75", true, 0},
            {6, {2026, 6, 1}, "a_b", "3", false, praha},
            {7, {2026, 6, 2}, "", "3.001", false, brno},
        };
        // vaha is written as text and parsed, so that no binary fraction comes in between. The
        // field has two decimals, so 3.001 in row 7 is stored as 3.00 and equals row 6.
        for (const auto& row : rows)
            db.insert(consignments(), {{"cislo", row.cislo},
                                       {"datum", row.datum},
                                       {"popis", row.popis},
                                       {"vaha", *Decimal::parse(QString(row.vaha))},
                                       {"hotovo", row.hotovo},
                                       {"id_firma", row.firma}});
    }

    DesignerResult run(const std::vector<FilterLine>& lines, const QString& vyber = "T_ZASILKY.CISLO\r",
                       const QString& tridit = {})
    {
        // The fields come from the same DesignerRun that later executes the condition. A fault in
        // the lines is thrown by conditionOf() or by the run, so callers guard the whole helper.
        const DesignerRun designer(access, consignments());
        const DesignerCondition condition = conditionOf(lines, designer.fields(), consignments(), asked);
        return designer.run(vyber, tridit, condition);
    }

    // Sorting by CISLO makes the order certain, so the expected lists can be written in ascending
    // order.
    std::vector<int> numbers(const std::vector<FilterLine>& lines)
    {
        std::vector<int> found;
        for (const Row& row : run(lines, "T_ZASILKY.CISLO\r", "T_ZASILKY.CISLO\r").rows)
            found.push_back(static_cast<int>(row.integer("cislo")));
        return found;
    }

    DesignerAccess access{context, fixtureTables()};
    // Answers each question with an empty text; a test that needs real answers replaces it before
    // it calls run().
    ValueQuestion asked = [](const QString&) { return QString(); };
};

TEST_F(SavedFilterTest, TheMemoKeepsItsLinesAndSkipsShortOnes)
{
    const std::vector<FilterLine> lines{line("", "T_ZASILKY.POPIS", 7, "čaj"),
                                        {"OR", "(", "T_FIRMY.MESTO", 1, "Brno", "", ")"}};
    const QString memo = writeFilterMemo(lines);
    // Members are padded to a fixed width and parted by tabs: the connector to 3 characters, a
    // bracket to 1, and the 15 characters of T_ZASILKY.POPIS to 20.
    EXPECT_TRUE(memo.startsWith("   \t \tT_ZASILKY.POPIS     \t7\tčaj"));
    EXPECT_EQ(memo.count(u'\r'), 2);
    EXPECT_FALSE(memo.contains(u'\n'));
    // The lone "x" and the empty line have too few members and are skipped. Equality with the
    // original lines also shows that the padding is taken off again.
    EXPECT_EQ(readFilterMemo(memo + "x\r\r"), lines);
    // The line survives with code 0, which normalisedCode() then treats as 1, as the next test
    // shows for a number.
    EXPECT_EQ(readFilterMemo("AND\t\tT_ZASILKY.CISLO\tsedm\t1\t\t\r")[0].relace, 0) << "an unreadable code is 0";
}

TEST_F(SavedFilterTest, NormalisesCodesAndNamesRelationsByType)
{
    // A logical field knows codes 1 and 2, so 5 falls back to 1. Other types go up to 7, so 8
    // falls back too.
    EXPECT_EQ(normalisedCode(5, u'L'), 1);
    EXPECT_EQ(normalisedCode(2, u'L'), 2);
    EXPECT_EQ(normalisedCode(0, u'N'), 1);
    EXPECT_EQ(normalisedCode(8, u'C'), 1);
    // One code reads differently by type: 7 is "between" for numbers and "contains" for memos.
    EXPECT_EQ(relationText(7, u'N'), "JE MEZI");
    EXPECT_EQ(relationText(7, u'M'), "OBSAHUJE");
    EXPECT_EQ(relationText(2, u'L'), "NEPRAVDA");
    // The wording does not fall back to code 1: an unknown code is shown as the type and the
    // number.
    EXPECT_EQ(relationText(3, u'L'), "L-3");
    EXPECT_EQ(relationText(9, u'D'), "D-9");
}

TEST_F(SavedFilterTest, EachRelationCodeSelectsTheSameRowsOnEitherEngine)
{
    // The cases show codes 1 to 6 as equal, different, less, at most, at least and greater; 7 is
    // "contains" for text and "between" for dates and numbers. For AND before OR, number 1, or
    // above 5 and not done, gives 1, 6 and 7. With brackets, number 1 or above 5, and done, leaves
    // 1.
    const struct
    {
        std::vector<FilterLine> lines;
        std::vector<int> expected;
        // Printed when a case fails, as the lines themselves would tell little.
        const char* why;
    } cases[] = {
        {{}, {1, 2, 3, 4, 5, 6, 7}, "no conditions"},
        {{line("", "T_ZASILKY.POPIS", 1, "ivan")}, {3}, "equal, trimmed and in any case"},
        {{line("", "T_ZASILKY.POPIS", 1, "")}, {7}, "an empty value matches the empty field"},
        {{line("", "T_ZASILKY.POPIS", 3, "ch")}, {1, 4, 5, 6, 7}, "H, C and Č sort before CH"},
        {{line("", "T_ZASILKY.POPIS", 6, "CHMEL")}, {3}, "only I sorts after CHMEL"},
        {{line("", "T_ZASILKY.POPIS", 5, "č")}, {1, 2, 3, 4, 5}, "č and Č after C"},
        {{line("", "T_ZASILKY.POPIS", 7, "čaj")}, {5}, "contains, in any case"},
        {{line("", "T_ZASILKY.POPIS", 7, "%")}, {5}, "% is a plain character"},
        {{line("", "T_ZASILKY.POPIS", 7, "_")}, {6}, "_ is a plain character"},
        {{line("", "T_ZASILKY.POPIS", 7, "")}, {}, "an empty needle is found nowhere"},
        {{line("", "T_ZASILKY.DATUM", 3, "1.3.2026")}, {1, 2}, "the empty date is the smallest"},
        {{line("", "T_ZASILKY.DATUM", 1, "")}, {2}, "an empty value is the empty date"},
        {{line("", "T_ZASILKY.DATUM", 7, "01.03.2026", "31.03.2026")}, {3, 4}, "between includes both ends"},
        {{line("", "T_ZASILKY.VAHA", 1, "3,001")}, {}, "a number finer than its field matches none"},
        {{line("", "T_ZASILKY.VAHA", 1, "3")}, {6, 7}, "the stored 3.001 is 3.00"},
        {{line("", "T_ZASILKY.CISLO", 1, "2,5")}, {}, "no whole number equals 2.5"},
        {{line("", "T_ZASILKY.CISLO", 2, "2,5")}, {1, 2, 3, 4, 5, 6, 7}, "every whole number differs from 2.5"},
        {{line("", "T_ZASILKY.CISLO", 3, "2,5")}, {1, 2}, "less than 2.5"},
        {{line("", "T_ZASILKY.CISLO", 6, "-0,5")}, {1, 2, 3, 4, 5, 6, 7}, "greater than -0.5"},
        {{line("", "T_ZASILKY.CISLO", 7, "1,5", "3,5")}, {2, 3}, "between two finer bounds"},
        {{line("", "T_ZASILKY.VAHA", 4, " 2,5 ")}, {1, 2, 3}, "a comma and blanks"},
        {{line("", "T_ZASILKY.VAHA", 1, "abc")}, {3}, "an unreadable number is 0"},
        {{line("", "T_ZASILKY.HOTOVO", 1)}, {1, 3, 5}, "true"},
        {{line("", "T_ZASILKY.HOTOVO", 6)}, {1, 3, 5}, "another code of a logical field counts as 1"},
        {{line("", "T_ZASILKY.HOTOVO", 2)}, {2, 4, 6, 7}, "false"},
        {{line("OR", "T_ZASILKY.CISLO", 1, "1")}, {1}, "the first connector is ignored"},
        {{line("", "T_ZASILKY.CISLO", 1, "1"), line("OR", "T_ZASILKY.CISLO", 6, "5"),
          line("AND", "T_ZASILKY.HOTOVO", 2)},
         {1, 6, 7},
         "AND binds before OR"},
        {{{"", "(", "T_ZASILKY.CISLO", 1, "1", "", ""},
          line("OR", "T_ZASILKY.CISLO", 6, "5"),
          {"AND", "", "T_ZASILKY.HOTOVO", 1, "", "", ")"}},
         {1},
         "brackets group"},
        {{line("", "T_ZASILKY.ZMIZELA", 1, "x"), line("AND", "T_ZASILKY.CISLO", 4, "2")},
         {1, 2},
         "a field that the table lost is met by every row"},
        {{line("", "T_FIRMY.MESTO", 1, "brno")}, {1, 4, 7}, "a parent's field joins its table"},
    };
    for (const auto& each : cases)
        EXPECT_THAT(numbers(each.lines), ElementsAreArray(each.expected)) << each.why;
}

TEST_F(SavedFilterTest, LongFiltersFindOnEitherEngineWhatTheirConditionsFindInMemory)
{
    // Numbers that no consignment has, but for the last lines, so that those nested deepest in a chain decide.
    const auto alternatives = [](int count) {
        // "A or B and C or …"
        std::vector<FilterLine> lines;
        // Three lines are kept back for the ending, so that the result has exactly count lines.
        // The connectors run OR, AND, OR, OR, AND, and so on; the values start at 1000, so none of
        // these lines matches.
        for (int at = 0; at < count - 3; ++at)
            lines.push_back(line(at == 0       ? ""
                                 : at % 3 == 2 ? "AND"
                                               : "OR",
                                 "T_ZASILKY.CISLO", 1, QString::number(1000 + at)));
        // The ending reads: 3 and contains "h", or 2. Row 3 is Ivan, without an "h", so row 2
        // alone is found.
        lines.push_back(line("OR", "T_ZASILKY.CISLO", 1, "3"));
        lines.push_back(line("AND", "T_ZASILKY.POPIS", 7, "h"));
        lines.push_back(line("OR", "T_ZASILKY.CISLO", 1, "2"));
        return lines;
    };
    const auto conditions = [](int count) {
        std::vector<FilterLine> lines;
        // Every consignment differs from these numbers, so the long part is true for all rows and
        // the last three lines decide.
        for (int at = 0; at < count - 3; ++at)
            lines.push_back(line(at == 0 ? "" : "AND", "T_ZASILKY.CISLO", 2, QString::number(1000 + at)));
        // From 2 up to but not including 6, with an "h" in the text: of rows 2 to 5 only chmel has
        // one.
        lines.push_back(line("AND", "T_ZASILKY.CISLO", 5, "2"));
        lines.push_back(line("AND", "T_ZASILKY.CISLO", 3, "6"));
        lines.push_back(line("AND", "T_ZASILKY.POPIS", 7, "h"));
        return lines;
    };
    // Both sizes run with both shapes, which makes four rounds; the trace says which of them
    // failed.
    for (const int count : {1010, 40000})
        for (const bool either : {true, false}) {
            SCOPED_TRACE(std::to_string(count) + (either ? " lines, mostly alternatives" : " lines joined by AND"));
            const std::vector<FilterLine> lines = either ? alternatives(count) : conditions(count);
            const DesignerRun designer(access, consignments());
            const DesignerCondition condition = conditionOf(lines, designer.fields(), consignments(), asked);
            std::vector<int> judged;
            // Here the condition is judged in memory on all rows, without the designer's SQL;
            // numbers() below takes the way through the designer.
            for (const Row& row : db.fetch(Query(consignments())).filtered(condition.criterion.filter()))
                judged.push_back(static_cast<int>(row.integer("cislo")));
            // Pinning the result to row 2 keeps the comparison below from passing on two empty
            // answers.
            EXPECT_THAT(judged, ElementsAreArray({2}));
            EXPECT_THAT(numbers(lines), ElementsAreArray(judged));
        }
}

TEST_F(SavedFilterTest, ASearchNarrowedInSqlStillFindsEveryWayOfWritingTheNeedle)
{
    // These come on top of Alfa and Beta. Žilina is there in three mixtures of case and once
    // without its accent.
    for (const char* name : {"Straße 5", "Žilina", "ŽILINA", "žIlina", "Zilina", "100% a_b", "100 ab"})
        db.insert(firms(), {{"nazev", name}});
    const auto found = [&](const char* needle) {
        const DesignerRun designer(access, firms());
        // All stored firms meet the second condition, so the needle alone decides what is found.
        const std::vector<FilterLine> lines{line("", "T_FIRMY.NAZEV", 7, needle), line("AND", "T_FIRMY.ID", 6, "0")};
        QStringList names;
        for (const Row& row :
             designer.run("T_FIRMY.NAZEV", {}, conditionOf(lines, designer.fields(), firms(), asked)).rows)
            names << row.text("nazev");
        return names;
    };
    // ß counts as "ss", so the needle is found in a name that does not contain these letters as
    // written.
    EXPECT_EQ(found("ss"), QStringList({"Straße 5"}));
    // Case is ignored but accents are not: Zilina is left out.
    EXPECT_EQ(found("žil"), QStringList({"Žilina", "ŽILINA", "žIlina"}));
    // Percent sign and underscore are taken literally; as wildcards they would also let in "100
    // ab".
    EXPECT_EQ(found("% a_"), QStringList({"100% a_b"}));
}

TEST_F(SavedFilterTest, AsksForValuesThatBeginWithAQuestionMark)
{
    QStringList prompts;
    asked = [&](const QString& prompt) {
        prompts << prompt;
        // Gives 2 for the lower bound and nothing for the upper one.
        return prompt == "?od" ? QString("2") : QString();
    };
    // An empty number counts as 0, and nothing lies between 2 and 0. Both questions must still
    // have been asked, the lower bound first.
    EXPECT_THAT(numbers({line("", "T_ZASILKY.CISLO", 7, "?od", "?do")}), ElementsAreArray<int>({}));
    EXPECT_EQ(prompts, QStringList({"?od", "?do"}));
    // The same answer with code 5, at least, finds rows 2 to 7.
    EXPECT_THAT(numbers({line("", "T_ZASILKY.CISLO", 5, "?od")}), ElementsAreArray({2, 3, 4, 5, 6, 7}));
}

TEST_F(SavedFilterTest, ChecksBracketsAsTheEditorSaves)
{
    // Turns pairs of brackets into lines and the fault found into text: row from 0, the side on
    // which it lies, and the message. An empty text means that the brackets match.
    const auto fault = [](std::vector<std::pair<const char*, const char*>> brackets) {
        std::vector<FilterLine> lines;
        for (const auto& [open, close] : brackets)
            lines.push_back({"AND", open, "T_ZASILKY.CISLO", 1, "", "", close});
        const auto found = checkBrackets(lines);
        return found ? QString::number(found->row) + (found->opening ? " ( " : " ) ") + found->message : QString();
    };
    // A pair may span lines.
    EXPECT_EQ(fault({{"(", ""}, {"", ")"}}), "");
    EXPECT_EQ(fault({{"(", ")"}, {"(", ")"}}), "");
    // Brackets do not nest: the second opening one is already the fault, in row 1.
    EXPECT_EQ(fault({{"(", ""}, {"(", ""}}), "1 ( Chyba v závorkách - navíc levá závorka.");
    EXPECT_EQ(fault({{"", ")"}}), "0 ) Chyba v závorkách - navíc pravá závorka.");
    // A bracket still open at the end is reported for the closing side, since that is where one is
    // wanted.
    EXPECT_EQ(fault({{"", ""}, {"(", ""}}), "1 ) Chyba v závorkách - neuzavřená poslední závorka.");
}

TEST_F(SavedFilterTest, RefusesStoredTextThatIsNoFieldConnectorOrBracketAndSendsNoneOfIt)
{
    // The same text is tried as a field, a connector, a column and a sort field, since all four
    // are read from stored text.
    const QString hostile = "x FROM y; DELETE FROM t_zasilky";
    const struct
    {
        std::vector<FilterLine> lines;
        QString vyber;
        QString tridit;
        // A part of the message is enough to match; the cases differ in how much of it they give.
        const char* message;
    } cases[] = {
        {{line("", hostile, 1, "1")},
         "T_ZASILKY.CISLO",
         {},
         "Filtr obsahuje položku „x FROM y; DELETE FROM t_zasilky“"},
        {{line("", "T_ZASILKY.*", 1)}, "T_ZASILKY.CISLO", {}, "Filtr obsahuje položku „T_ZASILKY.*“"},
        {{line("", "T_ZASILKY.CISLO as x", 1)}, "T_ZASILKY.CISLO", {}, "Filtr obsahuje položku"},
        {{line("", "UZIVATEL.JM_HASH", 1)}, "T_ZASILKY.CISLO", {}, "Filtr obsahuje položku „UZIVATEL.JM_HASH“"},
        {{line("", "T_ZASILKY.CISLO", 1), line(hostile, "T_ZASILKY.CISLO", 1)},
         "T_ZASILKY.CISLO",
         {},
         "Filtr obsahuje neplatnou spojku"},
        {{line("", "T_ZASILKY.CISLO", 1), line("", "T_ZASILKY.CISLO", 1)},
         "T_ZASILKY.CISLO",
         {},
         "Filtr obsahuje neplatnou spojku"},
        {{{"", "((", "T_ZASILKY.CISLO", 1, "", "", ")"}}, "T_ZASILKY.CISLO", {}, "neplatnou závorku „((“"},
        {{{"", "(", "T_ZASILKY.CISLO", 1, "", "", ""}}, "T_ZASILKY.CISLO", {}, "neuzavřená poslední závorka"},
        {{}, hostile, {}, "Pohled obsahuje položku „x FROM y; DELETE FROM t_zasilky“, kterou nelze použít."},
        {{}, "T_FIRMY.*", {}, "Pohled obsahuje položku „T_FIRMY.*“"},
        {{}, "T_ZASILKY.CISLO as JM_HESLO", {}, "Pohled obsahuje položku"},
        {{}, "T_ZASILKY.ZMIZELA", {}, "Pohled obsahuje položku „T_ZASILKY.ZMIZELA“"},
        {{}, "T_ZASILKY.CISLO", hostile, "Třídění pohledu obsahuje položku"},
    };
    QStringList statements;
    // The watch runs over all cases, so one check at the end covers them together.
    db.watchStatements([&](const QString& sql) { statements << sql; });
    for (const auto& each : cases) {
        try {
            run(each.lines, each.vyber, each.tridit);
            // Reached only if run() did not throw, and names the case by the message it should
            // have given.
            ADD_FAILURE() << each.message;
        } catch (const Error& error) {
            EXPECT_THAT(error.message().toStdString(), testing::HasSubstr(each.message));
        }
    }
    // Stops the watch before count() sends its own statement and before the local list goes out of
    // scope.
    db.watchStatements({});
    EXPECT_FALSE(statements.join(u' ').contains("DELETE", Qt::CaseInsensitive)) << statements.join('\n').toStdString();
    EXPECT_EQ(db.count(consignments()), 7);
}

TEST_F(SavedFilterTest, AViewJoinsItsParentsAndShowsAllTheirFieldsWithoutColumns)
{
    // Alfa's consignments 1, 4 and 7 come before Beta's 2 and 6; within a firm the second sort
    // field decides.
    const DesignerResult joined = run({}, "T_ZASILKY.CISLO\rT_FIRMY.NAZEV\r", "T_FIRMY.NAZEV\rT_ZASILKY.CISLO\r");
    std::vector<int> order;
    for (const Row& row : joined.rows)
        order.push_back(static_cast<int>(row.integer("cislo")));
    EXPECT_THAT(order, ElementsAreArray({1, 4, 7, 2, 6})) << "rows without a parent are left out";
    EXPECT_EQ(joined.names, QStringList({"cislo", "t_firmy__nazev"}));
    EXPECT_EQ(joined.rows.field("t_firmy__nazev").caption, "Název firmy");

    // Without columns all fields are shown. The filter on MESTO joins the firms, so to the 8 own
    // fields come the two of the parent.
    const DesignerResult all = run({line("", "T_FIRMY.MESTO", 1, "Praha")}, {});
    EXPECT_EQ(all.names, QStringList({"id", "cislo", "datum", "popis", "vaha", "hotovo", "id_firma", "poznamka",
                                      "t_firmy__nazev", "t_firmy__mesto"}))
        << "the parent's key and stamps are not offered";
    EXPECT_EQ(all.rows.size(), 2);

    // The same empty view without the filter joins nothing, which leaves the 8 own fields.
    EXPECT_EQ(run({}, {}).names.size(), 8) << "nothing joined, nothing of the parent";
}

TEST_F(SavedFilterTest, OffersOnlyTablesWhoseListsTheUserMayOpen)
{
    const auto names = [&] {
        QStringList found;
        // A new DesignerAccess at each call, so that the lists below follow the rights changed in
        // between.
        for (const Table* table : DesignerAccess(context, fixtureTables()).offeredTables())
            found << table->name;
        return found;
    };
    // The table really exists, so its absence from the list below is a decision and not a lack.
    ensureTable(db, filtryTable());
    EXPECT_TRUE(names().contains("uzivatel"));
    EXPECT_TRUE(names().contains("objedn"));
    for (const char* never : {"filtry", "pohledy", "tq_lock", "commit_receipts"})
        EXPECT_FALSE(names().contains(never)) << never;

    // Two separate rights are taken away: users depend on the administrator's flag, orders with
    // their attachments and the fixture's consignments on Right::Orders. Invoices stay.
    context.uz_admin = false;
    context.osecurity.set(Right::Orders, false);
    EXPECT_FALSE(names().contains("uzivatel"));
    EXPECT_FALSE(names().contains("objedn"));
    EXPECT_FALSE(names().contains("prilohy")) << "attachments follow their orders";
    EXPECT_FALSE(names().contains("t_zasilky"));
    EXPECT_TRUE(names().contains("faktury"));

    // Even an administrator, who may open the users, is not offered these columns.
    context.uz_admin = true;
    std::vector<QString> users;
    for (const DesignerField& field : DesignerAccess(context).fieldList(tableNamed("uzivatel")))
        users.push_back(field.field.name);
    for (const char* secret : {"jm_heslo", "jm_hash", "kovanta", "p_kovanta"})
        EXPECT_EQ(std::ranges::count(users, secret), 0) << secret;
    // Shows that the list was filled, without which the counts of 0 would prove nothing.
    EXPECT_EQ(std::ranges::count(users, "jm_uziv"), 1);
}

TEST_F(SavedFilterTest, ADispatcherBoundUserFindsOnlyHisDispatchersOrders)
{
    const Id mine = db.insert(DispRow::table(), {{"cislo", 3}, {"pov_disp", "3"}});
    const Id other = db.insert(DispRow::table(), {{"cislo", 4}});
    std::vector<Id> orders;
    // orders[0] and orders[2] belong to mine, orders[1] to the other dispatcher.
    for (const Id dispatcher : {mine, other, mine})
        orders.push_back(db.insert(ObjednRow::table(), {{"id_disp", dispatcher}, {"datum", QDate(2026, 5, 1)}}));
    // Built before the dispatcher is set. found() makes a new DesignerRun at each call, and the
    // second one must already obey the limit: 3 orders, then 2.
    const DesignerAccess access(context);
    const auto found = [&] {
        const DesignerRun designer(access, tableNamed("objedn"));
        return designer.run("OBJEDN.ID_DISP", {}, {}).rows.size();
    };
    EXPECT_EQ(found(), 3);
    context.osecurity.dispatcher = mine;
    EXPECT_EQ(found(), 2);

    // An invoice has no dispatcher of its own here, just an order. The one for orders[1] must be
    // hidden, which leaves the one for orders[0].
    db.insert(FakturyRow::table(), {{"id_obj", orders[1]}});
    const Id invoice = db.insert(FakturyRow::table(), {{"id_obj", orders[0]}});
    const DesignerRun invoices(access, tableNamed("faktury"));
    const Rows rows = invoices.run("FAKTURY.ID", {}, {}).rows;
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].integer("id"), invoice);
}

TEST_F(SavedFilterTest, BackupRestoreAndTheStructureRepairKeepTheSavedFiltersAndViews)
{
    for (const Table* table : {&filtryTable(), &pohledyTable()})
        ensureTable(db, *table);
    // The memo holds tabs, padding and a carriage return, all of which must come back unchanged.
    db.insert(filtryTable(), {{"nazev", "Moje"}, {"filtr", "   \t \tT_ZASILKY.CISLO\t1\t1\t\t\r"}});
    db.insert(pohledyTable(), {{"nazev", "Pohled"}, {"vyber", "T_ZASILKY.CISLO\r"}});
    prompts.answers = {Answer::Yes};
    ASSERT_TRUE(backUpData(context));
    // Both tables are emptied, so the rows found after the restore can only come from the backup.
    db.remove(filtryTable(), {});
    db.remove(pohledyTable(), {});
    prompts.answers = {Answer::Yes};
    ASSERT_TRUE(restoreData(context));
    EXPECT_EQ(db.fetch(Query(filtryTable()))[0].text("filtr"), "   \t \tT_ZASILKY.CISLO\t1\t1\t\t\r");
    EXPECT_EQ(db.fetch(Query(pohledyTable()))[0].text("nazev"), "Pohled");

    // The repair takes two confirmations, and the saved rows must still be there after it.
    prompts.answers = {Answer::Yes, Answer::Yes};
    ASSERT_TRUE(oprstru(context));
    EXPECT_THAT(prompts.takeSaid().toStdString(), testing::HasSubstr("Oprava struktur byla provedena."));
    EXPECT_EQ(db.fetch(Query(filtryTable()))[0].text("nazev"), "Moje");
    EXPECT_EQ(db.fetch(Query(pohledyTable()))[0].text("vyber"), "T_ZASILKY.CISLO\r");
}

} // namespace
} // namespace kovanta::tq_forms
