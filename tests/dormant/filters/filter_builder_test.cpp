/*
 * Tests the builder that turns rows of column, word and values into a condition, by running that
 * condition against five known consignments and comparing the numbers found. Most tests call
 * FilterBuilder directly, while the last two work the window opened by filtr. Saved filters live
 * in the table filtr and outlast the builder, so several tests save with one builder and read back
 * with another. Questions take their replies from prompts.answers and prompts.lines, which must be
 * filled before the call that asks. Changes to the caller's list of filters are logged in items.
 */
#include "../designer/fixture.h"
#include "dormant/filters/filter_builder.h"
#include "dormant/filters/filtr_dialog.h"
#include "driver/window_test.h"
#include "platform/sql/connection.h"
#include "support/printers.h"

#include <QApplication>
#include <QLineEdit>
#include <gmock/gmock.h>

namespace kovanta::tq_proc {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using tq_forms::consignments;

/// The caller's list of saved filters, as a record of what the builder did to it.
struct RecordedItems : FilterListItems
{
    // Each entry is a verb, the id and, where there is one, the text, so a test can check the
    // order of the calls as well as their content.
    void removeItem(Id id) override { log << "remove " + QString::number(id); }
    void setItemText(Id id, const QString& text) override { log << "text " + QString::number(id) + " " + text; }
    // The text is trimmed so that spaces around a name do not matter to the comparison.
    void addItem(const QString& text, Id id) override { log << "add " + QString::number(id) + " " + text.trimmed(); }
    void selectItem(Id id) override { log << "select " + QString::number(id); }
    QStringList log;
};

// The third member is the input mask. Popis has 30 characters, more than the 25 a value box
// accepts, so the cut can be tested; the columns with {} have no mask.
const std::vector<FilterColumn> columns{
    {"Číslo", "zasilky.cislo", "999999"}, {"Popis", "zasilky.popis", QString(30, u'X')},
    {"Datum", "zasilky.datum", {}},       {"Hotovo", "zasilky.hotovo", {}},
    {"Poznámka", "zasilky.poznamka", {}}, {"Váha", "zasilky.vaha", "99 999.99"}};

class FilterBuilderTest : public WindowTest
{
protected:
    FilterBuilderTest()
    {
        tq_forms::createFixture(db);
        // Each row serves some edge case: spaces around a text, an empty date, the SQL wildcards %
        // and _, a quote, an accented capital, and dates on the last day of a month.
        const struct
        {
            int cislo;
            QDate datum;
            const char* popis;
            bool hotovo;
        } rows[] = {{1, {2026, 1, 5}, "  Hrách ", true},
                    {2, {}, "chmel 10%", false},
                    {3, {2026, 3, 1}, "o'Brien", true},
                    {4, {2026, 3, 31}, "Čočka", false},
                    {5, {2026, 12, 31}, "a_b", true}};
        for (const auto& row : rows)
            db.insert(consignments(),
                      {{"cislo", row.cislo}, {"datum", row.datum}, {"popis", row.popis}, {"hotovo", row.hotovo}});
        // Two tables are in the session, so the later check that ZASILKY is selected after opening
        // has an alternative to rule out.
        session.use(consignments(), "zasilky");
        session.use(tableNamed("staty"));
    }

    // Opens a builder on the fixture's columns, with an optional owner mark and a default
    // condition that must hold beside the filter.
    std::unique_ptr<FilterBuilder> builder(const QString& owner = "OBJ", std::optional<Criterion> mustHold = {})
    {
        // The question about creating the table comes up only while filtr is missing. A Yes queued
        // at any other time would be left over for the next question.
        if (!db.connection().tableNames().contains("filtr"))
            prompts.answers.push_back(Answer::Yes);
        return FilterBuilder::open(context, session, "zasilky", columns, owner, std::move(mustHold), {}, &items);
    }

    // Runs a condition on the consignments and returns their numbers in the order fetched.
    // ElementsAreArray compares order too, so the expected lists are written in ascending order.
    std::vector<int> numbers(const Criterion& condition)
    {
        std::vector<int> found;
        for (const Row& row : fetchMatching(db, Query(consignments()), condition))
            found.push_back(static_cast<int>(row.integer("cislo")));
        return found;
    }

    /// Sets the current row to a column, a word and values.
    static void set(FilterBuilder& filter, const QString& caption, const QString& word, const QString& value1 = {},
                    const QString& value2 = {})
    {
        // The order matters: choosing a column puts starting values in the boxes, and choosing a
        // word can rewrite or clear the second value, so the values are typed last.
        filter.chooseColumn(caption);
        filter.chooseWord(word);
        filter.typeValue1(value1);
        filter.typeValue2(value2);
    }

    // Builders receive this session and the address of items. Both belong to the fixture and so
    // outlive the builders that tests hold as local variables.
    DataSession session{db};
    RecordedItems items;
};

TEST_F(FilterBuilderTest, CreatesItsTableOnAskingAndStartsWithOneFreshRow)
{
    // Answering No must give no builder and leave the database without the table. The builder()
    // call further down then meets the same question and answers Yes.
    prompts.answers = {Answer::No};
    EXPECT_EQ(FilterBuilder::open(context, session, "zasilky", columns, "OBJ"), nullptr);
    EXPECT_THAT(prompts.takeSaid().toStdString(), HasSubstr("Databáze filtr neexistuje, chcete vytvořit novou ?"));
    EXPECT_FALSE(db.connection().tableNames().contains("filtr"));

    const auto filter = builder();
    ASSERT_TRUE(filter);
    EXPECT_EQ(session.selected(), "ZASILKY");
    // A fresh row takes the first offered column, the word for equality and the value 0. Its join
    // is empty because nothing stands before it.
    EXPECT_EQ(filter->rows(), (std::vector<FilterRow>{{"", "zasilky.cislo", "Číslo", "rovno", "0", ""}}));
    EXPECT_EQ(filter->name(), "NOVÝ FILTR");
    EXPECT_FALSE(filter->isEdited());
    EXPECT_EQ(filter->favourites().size(), 1u);
    EXPECT_EQ(filter->favourites()[0].second, "Bez filtru");

    filter->smazat_radek();
    EXPECT_THAT(prompts.takeSaid().toStdString(), HasSubstr("Nelze smazat první řádek"));
    // One Yes is for inserting the row, the other for clearing them all.
    prompts.answers = {Answer::Yes, Answer::Yes};
    filter->vlozit_za();
    EXPECT_EQ(filter->rows()[1].join, "a zároveň");
    filter->smazat_vse();
    // Clearing everything still leaves one row, so the builder never stands without a current row
    // here, and the filter counts as edited.
    EXPECT_EQ(filter->rows().size(), 1u);
    EXPECT_TRUE(filter->isEdited());
}

TEST_F(FilterBuilderTest, TheWordsSelectTheSameRowsOnEitherEngine)
{
    const auto filter = builder();
    const struct
    {
        const char* caption;
        const char* word;
        const char* value1;
        const char* value2;
        std::vector<int> expected;
        const char* why;
    } cases[] = {
        {"Popis", "rovno", "hrách", "", {1}, "the whole trimmed text in any case"},
        {"Popis", "rovno", "hrá", "", {}, "not a beginning"},
        {"Popis", "obsahuje", "10%", "", {2}, "% is a plain character"},
        {"Popis", "obsahuje", "_", "", {5}, "_ is a plain character"},
        {"Popis", "obsahuje", "", "", {}, "an empty needle is found nowhere"},
        {"Popis", "obsahuje", "o'b", "", {3}, "a quote is matched literally"},
        {"Popis", "obsahuje", "čoč", "", {4}, "č and Č"},
        {"Číslo", "mezi", "2", "4", {2, 3, 4}, "between includes both ends"},
        {"Číslo", "větší než", "4,5", "", {5}, "a comma as the decimal mark"},
        {"Datum", "menší než", "01.03.2026", "", {1, 2}, "the empty date is the earliest"},
        {"Datum", "rovno", "", "", {2}, "the empty date"},
        {"Hotovo", "NE", "", "", {2, 4}, "false"},
    };
    // One builder serves all the cases: set overwrites the current row and adds none, so a case
    // does not inherit conditions from the one before.
    for (const auto& each : cases) {
        set(*filter, each.caption, each.word, each.value1, each.value2);
        EXPECT_THAT(numbers(filter->condition().condition), ElementsAreArray(each.expected)) << each.why;
    }
}

TEST_F(FilterBuilderTest, JoinsLeftToRightWithAndBeforeOrAndWithTheDefaultCondition)
{
    // The default condition, number below 5, is left out of condition() and joined on only by
    // spustit, which is why row 5 appears in the first result and not in the second.
    const auto filter =
        builder("OBJ", Criterion::compare(Operand::field("cislo"), Comparison::Less, Operand::value(Value(5))));
    set(*filter, "Číslo", "rovno", "1");
    prompts.answers = {Answer::Yes, Answer::Yes};
    filter->vlozit_za();
    filter->chooseJoin("nebo");
    set(*filter, "Hotovo", "ANO");
    filter->vlozit_za();
    set(*filter, "Popis", "obsahuje", "b");
    // A finds 1, B finds 1, 3 and 5, C finds 3 and 5 (o'Brien and a_b). B and C give 3 and 5, and
    // A adds 1. Strictly from left to right, (A or B) and C would lose 1. The third row keeps the
    // join it was given on insertion.
    EXPECT_THAT(numbers(filter->condition().condition), ElementsAreArray({1, 3, 5})) << "A or (B and C)";
    prompts.answers = {Answer::Yes};
    // An empty line stands for cancelling the name dialog after agreeing to save. The filter must
    // run all the same.
    prompts.lines = {""};
    const auto result = filter->spustit();
    ASSERT_TRUE(result) << "saving was wanted, but the name dialog was cancelled";
    EXPECT_THAT(numbers(result->condition), ElementsAreArray({1, 3})) << "D and (A or B and C)";
    // The brackets keep the default condition over the whole filter. Without them D and A or (B
    // and C) would let row 5 back in.
    EXPECT_THAT(result->text.toStdString(), HasSubstr(") AND ("));
    EXPECT_EQ(items.log.last(), "select -1") << "the unsaved filter's item can be no row of the table";
    EXPECT_THAT(result->name.toStdString(), HasSubstr("Číslo rovno 1"));
}

TEST_F(FilterBuilderTest, TheCloseBoxKeepsTheDefaultConditionBesideTheFilterTheTableHad)
{
    const auto below = [](int number) {
        return Criterion::compare(Operand::field("cislo"), Comparison::Less, Operand::value(Value(number)));
    };
    // before is the condition the table had on opening. The default, number below 2, leaves only
    // row 1, which is done: a filter on done rows keeps it, and one on rows not done leaves
    // nothing.
    const struct
    {
        std::optional<Criterion> before;
        std::vector<int> expected;
    } cases[] = {{std::nullopt, {1}}, {Criterion::isTrue("hotovo"), {1}}, {Criterion::isFalse("hotovo"), {}}};
    for (const auto& each : cases) {
        if (!db.connection().tableNames().contains("filtr"))
            prompts.answers.push_back(Answer::Yes);
        const auto filter = FilterBuilder::open(context, session, "zasilky", columns, "OBJ", below(2), each.before);
        prompts.answers = {Answer::Yes};
        // Closing returns a result rather than nothing, since the default condition has to apply
        // even when no new filter is run.
        const auto result = filter->close();
        ASSERT_TRUE(result);
        EXPECT_THAT(numbers(result->condition), ElementsAreArray(each.expected)) << result->text.toStdString();
    }
}

TEST_F(FilterBuilderTest, BetweenTakesWhatTheSecondBoxHoldsAndNumbersKeepTheDecimalComma)
{
    // The working date is set before the builder is made, because the date boxes start from it.
    context.uz_datum = QDate(2026, 3, 31);
    auto filter = builder();
    filter->chooseColumn("Datum");
    EXPECT_EQ(filter->valueBox2(), Value(QDate(2026, 3, 31))) << "both boxes start on the working date";
    filter->typeValue1("01.01.2000");
    // Nobody typed a second value: choosing the word copies what the second box already holds into
    // the row.
    filter->chooseWord("mezi");
    EXPECT_EQ(filter->rows()[0].value2, "31.03.2026");
    // The range from 01.01.2000 to 31.03.2026 takes in rows 1, 3 and 4. Row 2 has an empty date,
    // which sorts before the range, and row 5 is in December.
    EXPECT_THAT(numbers(filter->condition().condition), ElementsAreArray({1, 3, 4}));
    filter->chooseWord("rovno");
    EXPECT_EQ(filter->rows()[0].value2, "");
    EXPECT_EQ(filter->rows()[0].value1, "01.01.2000") << "value 1 is written again";

    filter->chooseColumn("Číslo");
    // Spaces and a decimal point are accepted on input, but the row keeps the number trimmed and
    // with a comma.
    filter->typeValue1(" 4.5 ");
    filter->chooseWord("větší než");
    EXPECT_EQ(filter->rows()[0].value1, "4,5");
    prompts.lines = {"Nad čtyři"};
    ASSERT_TRUE(filter->ulozit_jako());
    const Id saved = filter->openFilter();
    EXPECT_THAT(db.fetch(Query(filtrTable()).filter(Database::whereKey(filtrTable(), saved)))[0].text("polozka"),
                HasText("4,5"));
    // A new builder has to take the row from the table, so this proves the comma survives saving
    // and reading.
    filter = builder();
    filter->upravit_filtr(saved);
    EXPECT_EQ(filter->rows()[0].value1, "4,5");
    EXPECT_EQ(filter->valueBox1(), Value(*Decimal::parse(u"4.5"))) << "the box reads the row's text back";
    // The stored row has no second value, and for a number column the box shows that as 0.
    // Choosing the word for a range then writes this 0 into the row.
    EXPECT_EQ(filter->valueBox2(), Value(Decimal(0)));
    filter->chooseWord("mezi");
    EXPECT_EQ(filter->rows()[0].value2, "0");
    filter->typeValue2("5");
    EXPECT_THAT(numbers(filter->condition().condition), ElementsAreArray({5}));
    prompts.answers = {Answer::Yes, Answer::No};
    EXPECT_THAT(numbers(filter->spustit_filtr(saved)->condition), ElementsAreArray({5})) << "as it was stored";
}

TEST_F(FilterBuilderTest, TheValueBoxesAreTypedAsTheRowsColumnWithItsMaskWithin25Characters)
{
    // For Popis the 30-character mask is cut to 25, while the shorter number masks pass unchanged
    // and a date gets none.
    const auto filter = builder();
    const struct
    {
        const char* caption;
        FieldType type;
        const char* mask;
    } cases[] = {{"Číslo", FieldType::Number, "999999"},
                 {"Popis", FieldType::Text, "XXXXXXXXXXXXXXXXXXXXXXXXX"},
                 {"Datum", FieldType::Date, ""},
                 {"Váha", FieldType::Number, "99 999.99"}};
    for (const auto& each : cases) {
        filter->chooseColumn(each.caption);
        const Field box = filter->valueField("hodnota1", "Hodnota 1");
        EXPECT_EQ(box.type, each.type) << each.caption;
        EXPECT_EQ(box.mask, each.mask) << each.caption;
        EXPECT_LE(box.mask.size(), 25);
        if (box.type == FieldType::Text)
            EXPECT_EQ(box.width, 25);
    }
}

TEST_F(FilterBuilderTest, AnUnknownWordTakesItsJoinAlong)
{
    const auto filter = builder();
    set(*filter, "Poznámka", "");
    // The first row now has an empty word, which the builder does not know. The row inserted after
    // it is joined by or.
    prompts.answers = {Answer::Yes};
    filter->vlozit_za();
    filter->chooseJoin("nebo");
    set(*filter, "Číslo", "rovno", "2");
    // Earlier messages are dropped here so that the last check sees just those raised by building
    // the condition.
    prompts.takeSaid();
    // With the first row left out, the or of the second has nothing on its left and must go too,
    // leaving the plain test for number 2.
    EXPECT_THAT(numbers(filter->condition().condition), ElementsAreArray({2}));
    EXPECT_THAT(prompts.takeSaid().toStdString(), HasSubstr("Neznámá podmínka - "));
}

TEST_F(FilterBuilderTest, SavesReadsBackAndRunsTheRowsNotTheStoredText)
{
    auto filter = builder();
    set(*filter, "Popis", "obsahuje", "'; DELETE FROM t_zasilky; --\tx");
    // The 25th character is the semicolon after t_zasilky, so the rest of the typed text is cut
    // off.
    EXPECT_EQ(filter->rows()[0].value1, "'; DELETE FROM t_zasilky;") << "no TAB, and no more than 25 characters";
    set(*filter, "Datum", "mezi", "1.1.2026", "31.03.2026");
    prompts.lines = {"Čtvrtletí"};
    ASSERT_TRUE(filter->ulozit_jako());
    EXPECT_EQ(prompts.lineAsked.length, 100) << "the name box takes a whole name";
    const Id saved = filter->openFilter();
    EXPECT_THAT(prompts.notes.join(u'|').toStdString(), HasSubstr("Filtr Čtvrtletí byl uložen!"));
    // The new filter is added to the caller's list before it is selected, since an item must exist
    // to be chosen.
    EXPECT_EQ(items.log.mid(items.log.size() - 2),
              QStringList({"add " + QString::number(saved) + " Čtvrtletí", "select " + QString::number(saved)}));
    const Rows stored = db.fetch(Query(filtrTable()).filter(Database::whereKey(filtrTable(), saved)));
    // The stored text opens with a line giving the time of the change, taken from the test's
    // clock. readConditionRows has to pass over it and return the same rows.
    EXPECT_TRUE(stored[0].text("polozka").startsWith("** Oprava 05.03.2024 čas 09:30:00\r\n"));
    EXPECT_EQ(readConditionRows(stored[0].text("polozka")), filter->rows());

    // Whatever the stored condition text says, the rows are what runs.
    db.update(filtrTable(), {{"hodnota", "1=1) or (1=1"}}, Database::whereKey(filtrTable(), saved));
    filter = builder();
    // The built-in entry and the filter just saved.
    EXPECT_EQ(filter->favourites().size(), 2u);
    prompts.answers = {Answer::Yes};
    const auto result = filter->spustit_filtr(saved);
    ASSERT_TRUE(result);
    // These are the dates from 1 January to 31 March. Had the altered condition text been run, 1=1
    // would have returned all five rows.
    EXPECT_THAT(numbers(result->condition), ElementsAreArray({1, 3, 4}));
    EXPECT_EQ(result->name, "Čtvrtletí");

    // Another list's mark does not see it.
    EXPECT_EQ(builder("FAK")->favourites().size(), 1u);
}

TEST_F(FilterBuilderTest, RefusesAStoredRowOnAColumnThatTheCallerDoesNotOffer)
{
    auto filter = builder();
    prompts.lines = {"Cizí"};
    ASSERT_TRUE(filter->ulozit_jako());
    const Id saved = filter->openFilter();
    // The row is well formed and written by the program's own function; its column, however, is
    // missing from the list that the caller passed in.
    const QString polozka = writeConditionRows({{"", "zasilky.id_firma", "Firma", "rovno", "1", ""}}, {});
    db.update(filtrTable(), {{"polozka", polozka}}, Database::whereKey(filtrTable(), saved));
    filter = builder();
    prompts.takeSaid();
    prompts.answers = {Answer::Yes};
    EXPECT_FALSE(filter->spustit_filtr(saved));
    EXPECT_THAT(prompts.takeSaid().toStdString(), HasSubstr("Filtr obsahuje sloupec „zasilky.id_firma“"));
    // Opening for editing is refused as well as running: openFilter stays 0, which means no saved
    // filter is open.
    filter->upravit_filtr(saved);
    EXPECT_EQ(filter->openFilter(), 0);
}

TEST_F(FilterBuilderTest, GuardsTheBuiltInRowAndReportsASaveIntoADeletedFilter)
{
    auto filter = builder();
    prompts.takeSaid();
    const Id builtIn = filter->builtInRow();
    filter->upravit_filtr(builtIn);
    filter->smazat_filtr(builtIn);
    // Renaming the built-in row is ignored without a message, so the text below contains two
    // refusals, not three.
    filter->rename(builtIn, "Jiný");
    EXPECT_EQ(prompts.takeSaid(), "Filtr\nBez filtru\nnelze upravit.\nFiltr\nBez filtru\nnelze smazat.");
    EXPECT_EQ(filter->favourites()[0].second, "Bez filtru");
    prompts.answers = {Answer::Yes};
    // The built-in filter runs as the constant true, so it limits nothing.
    EXPECT_EQ(filter->spustit_filtr(builtIn)->text, ".T.");
    // A single entry also proves that the three refused calls did not touch the caller's list.
    EXPECT_EQ(items.log, QStringList({"select " + QString::number(builtIn)}))
        << "the caller's list shows the chosen row";

    prompts.lines = {"Můj"};
    ASSERT_TRUE(filter->ulozit_jako());
    const Id saved = filter->openFilter();
    // The row is deleted behind the builder's back, so the builder still believes the filter is
    // open.
    db.remove(filtrTable(), Database::whereKey(filtrTable(), saved)); // by another workstation
    // The save above left a note of success, which must go before checking that the failed one
    // adds none.
    prompts.notes.clear();
    filter->setName("Můj nový");
    EXPECT_FALSE(filter->ulozit_filtr());
    EXPECT_THAT(prompts.takeSaid().toStdString(), HasSubstr("se nepodařilo uložit"));
    EXPECT_TRUE(prompts.notes.isEmpty()) << "no note of success";

    prompts.lines = {"Druhý"};
    ASSERT_TRUE(filter->ulozit_jako());
    prompts.answers = {Answer::Yes};
    filter->smazat_filtr(filter->openFilter());
    // Deleting the open filter closes it, but its rows remain in the builder as unsaved work,
    // hence the edited state.
    EXPECT_EQ(filter->openFilter(), 0);
    EXPECT_TRUE(filter->isEdited());
    EXPECT_EQ(items.log.last().section(u' ', 0, 0), "remove");
}

TEST_F(FilterBuilderTest, TheWindowIsDrivenByItsControls)
{
    // This test does not go through builder(), so the Yes for creating the table has to be queued
    // here.
    prompts.answers = {Answer::Yes};
    std::optional<FilterResult> result;
    modals.onDialog("filtr", [&](const Driver& window) {
        EXPECT_EQ(window.window().windowTitle(), "Zásilky - Verze 1.08");
        // At the start the only row has no join to edit, and no saved filter is open to be renamed
        // or saved again.
        EXPECT_FALSE(window.isEnabled("spojeni"));
        EXPECT_FALSE(window.isEnabled("nazev"));
        EXPECT_FALSE(window.isEnabled("Uložit filtr"));
        window.choose("sloupec", "Popis");
        window.choose("podminka", "obsahuje");
        window.fill("hodnota1", "čoč");
        EXPECT_EQ(window.column("podminky", "value1"), QStringList({"čoč"}));
        // The second value box is enabled for a range and disabled for words that take a single
        // value.
        EXPECT_FALSE(window.isEnabled("hodnota2"));
        prompts.answers = {Answer::Yes};
        window.click("Vložit za");
        EXPECT_TRUE(window.isEnabled("spojeni"));
        window.choose("spojeni", "nebo");
        window.choose("sloupec", "Číslo");
        window.choose("podminka", "mezi");
        EXPECT_TRUE(window.isEnabled("hodnota2"));
        window.fill("hodnota1", "1");
        window.fill("hodnota2", "2");
        EXPECT_EQ(window.column("podminky", "join"), QStringList({"", "nebo"}));
        // Going back to the first row must load its column into the editors and lock the join
        // again. The second row is then made current once more.
        window.clickCell("podminky", 0, "caption");
        EXPECT_EQ(window.text("sloupec"), "Popis") << "the editors follow the current row";
        EXPECT_FALSE(window.isEnabled("spojeni"));
        window.clickCell("podminky", 1, "caption");
        window.screenshot("filtr");
        prompts.answers = {Answer::No};
        window.click("Spustit");
    });
    result = filtr(context, session, "zasilky", columns, "OBJ", "Zásilky - ");
    ASSERT_TRUE(result);
    // The first row finds 4 (Čočka) and the second finds 1 and 2; or puts them together.
    EXPECT_THAT(numbers(result->condition), ElementsAreArray({1, 2, 4}));
}

TEST_F(FilterBuilderTest, ADoubleClickOpensAFavouriteAndDeletingOneStandsOnTheOneBefore)
{
    {
        // The inner block destroys this builder before the window opens, so the window must read
        // the three filters from the table.
        const auto filter = builder();
        for (const char* name : {"Alfa", "Beta", "Gama"}) {
            prompts.lines = {name};
            ASSERT_TRUE(filter->ulozit_jako());
        }
    }
    modals.onDialog("filtr", [&](const Driver& window) {
        EXPECT_EQ(window.column("oblibene", "naz"), QStringList({"Bez filtru", "Alfa", "Beta", "Gama"}));
        prompts.lines = {"Delta"};
        window.click("Uložit jako");
        EXPECT_TRUE(window.isEnabled("nazev"));
        EXPECT_FALSE(window.isEnabled("Uložit filtr")) << "only a filter opened with Upravit filtr";

        // Rows count from 0 with the built-in entry first, so row 2 is Beta.
        window.doubleClickCell("oblibene", 2, "naz");
        EXPECT_EQ(window.text("nazev"), "Beta") << "a double click acts as Upravit filtr";
        EXPECT_TRUE(window.isEnabled("Uložit filtr"));
        // A cell being edited would hold the focus in a QLineEdit, so none with focus means the
        // double click did not start a rename.
        EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "no edit in place began";
        window.fillCell("oblibene", 1, "naz", "Alfa 2");
        EXPECT_EQ(window.column("oblibene", "naz")[1], "Alfa 2") << "typing into a name still renames it";

        // Delta was added at the end, so row 3 is Gama. Once it is gone, the current row must be
        // 2, Beta.
        window.clickCell("oblibene", 3, "naz");
        prompts.answers = {Answer::Yes};
        window.click("Smazat filtr");
        EXPECT_EQ(window.column("oblibene", "naz"), QStringList({"Bez filtru", "Alfa 2", "Beta", "Delta"}));
        EXPECT_EQ(window.currentRow("oblibene"), 2) << "on the row before the deleted one";

        // The value boxes take the column's mask: six digits for the number, 25 characters for the text.
        window.fill("hodnota1", "12345678");
        EXPECT_EQ(window.column("podminky", "value1"), QStringList({"123456"}));
        window.choose("sloupec", "Popis");
        window.fill("hodnota1", "Dopravní služby Brno a Jihlava");
        EXPECT_EQ(window.column("podminky", "value1"), QStringList({"Dopravní služby Brno a Ji"}));
        window.screenshot("filtr_oblibene");
        // No to the first Esc leaves the window open, and the second Esc, answered Yes, closes it.
        prompts.answers = {Answer::No};
        window.press("Esc");
        prompts.answers = {Answer::Yes};
        window.press("Esc");
    });
    // The table exists by now, so opening the window asks nothing and needs no answer.
    prompts.answers = {};
    EXPECT_TRUE(filtr(context, session, "zasilky", columns, "OBJ", "Zásilky - "));
}

} // namespace
} // namespace kovanta::tq_proc
