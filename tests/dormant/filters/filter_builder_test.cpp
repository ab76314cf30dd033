#include "../designer/fixture.h"
#include "dormant/filters/filter_builder.h"
#include "dormant/filters/filtr_dialog.h"
#include "driver/window_test.h"
#include "platform/sql/connection.h"

#include <gmock/gmock.h>

namespace kovanta::tq_proc {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using tq_forms::consignments;

/// The caller's list of saved filters, as a record of what the builder did to it.
struct RecordedItems : FilterListItems
{
    void removeItem(Id id) override { log << "remove " + QString::number(id); }
    void setItemText(Id id, const QString& text) override { log << "text " + QString::number(id) + " " + text; }
    void addItem(const QString& text, Id id) override { log << "add " + QString::number(id) + " " + text.trimmed(); }
    void selectItem(Id id) override { log << "select " + QString::number(id); }
    QStringList log;
};

const std::vector<FilterColumn> columns{{"Číslo", "zasilky.cislo", "999999"},
                                        {"Popis", "zasilky.popis", {}},
                                        {"Datum", "zasilky.datum", {}},
                                        {"Hotovo", "zasilky.hotovo", {}},
                                        {"Poznámka", "zasilky.poznamka", {}}};

class FilterBuilderTest : public WindowTest
{
protected:
    FilterBuilderTest()
    {
        tq_forms::createFixture(db);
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
        session.use(consignments(), "zasilky");
        session.use(tableNamed("staty"));
    }

    std::unique_ptr<FilterBuilder> builder(const QString& owner = "OBJ", std::optional<Criterion> mustHold = {})
    {
        if (!db.connection().tableNames().contains("filtr"))
            prompts.answers.push_back(Answer::Yes);
        return FilterBuilder::open(context, session, "zasilky", columns, owner, std::move(mustHold), {}, &items);
    }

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
        filter.chooseColumn(caption);
        filter.chooseWord(word);
        filter.typeValue1(value1);
        filter.typeValue2(value2);
    }

    DataSession session{db};
    RecordedItems items;
};

TEST_F(FilterBuilderTest, CreatesItsTableOnAskingAndStartsWithOneFreshRow)
{
    prompts.answers = {Answer::No};
    EXPECT_EQ(FilterBuilder::open(context, session, "zasilky", columns, "OBJ"), nullptr);
    EXPECT_THAT(prompts.takeSaid().toStdString(), HasSubstr("Databáze filtr neexistuje, chcete vytvořit novou ?"));
    EXPECT_FALSE(db.connection().tableNames().contains("filtr"));

    const auto filter = builder();
    ASSERT_TRUE(filter);
    EXPECT_EQ(session.selected(), "ZASILKY");
    EXPECT_EQ(filter->rows(), (std::vector<FilterRow>{{"", "zasilky.cislo", "Číslo", "rovno", "0", ""}}));
    EXPECT_EQ(filter->name(), "NOVÝ FILTR");
    EXPECT_FALSE(filter->isEdited());
    EXPECT_EQ(filter->favourites().size(), 1u);
    EXPECT_EQ(filter->favourites()[0].second, "Bez filtru");

    filter->smazat_radek();
    EXPECT_THAT(prompts.takeSaid().toStdString(), HasSubstr("Nelze smazat první řádek"));
    prompts.answers = {Answer::Yes, Answer::Yes};
    filter->vlozit_za();
    EXPECT_EQ(filter->rows()[1].join, "a zároveň");
    filter->smazat_vse();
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
    for (const auto& each : cases) {
        set(*filter, each.caption, each.word, each.value1, each.value2);
        EXPECT_THAT(numbers(filter->condition().condition), ElementsAreArray(each.expected)) << each.why;
    }
}

TEST_F(FilterBuilderTest, JoinsLeftToRightWithAndBeforeOrAndWithTheDefaultCondition)
{
    const auto filter =
        builder("OBJ", Criterion::compare(Operand::field("cislo"), Comparison::Less, Operand::value(Value(5))));
    set(*filter, "Číslo", "rovno", "1");
    prompts.answers = {Answer::Yes, Answer::Yes};
    filter->vlozit_za();
    filter->chooseJoin("nebo");
    set(*filter, "Hotovo", "ANO");
    filter->vlozit_za();
    set(*filter, "Popis", "obsahuje", "b");
    EXPECT_THAT(numbers(filter->condition().condition), ElementsAreArray({1, 3, 5})) << "A or (B and C)";
    prompts.answers = {Answer::Yes};
    prompts.lines = {""};
    const auto result = filter->spustit();
    ASSERT_TRUE(result) << "saving was wanted, but the name dialog was cancelled";
    EXPECT_THAT(numbers(result->condition), ElementsAreArray({1, 3})) << "D and (A or B and C)";
    EXPECT_THAT(result->text.toStdString(), HasSubstr(") AND ("));
    EXPECT_EQ(items.log.last(), "select -1") << "the unsaved filter's item can be no row of the table";
    EXPECT_THAT(result->name.toStdString(), HasSubstr("Číslo rovno 1"));
}

TEST_F(FilterBuilderTest, AnUnknownWordTakesItsJoinAlong)
{
    const auto filter = builder();
    set(*filter, "Poznámka", "");
    prompts.answers = {Answer::Yes};
    filter->vlozit_za();
    filter->chooseJoin("nebo");
    set(*filter, "Číslo", "rovno", "2");
    prompts.takeSaid();
    EXPECT_THAT(numbers(filter->condition().condition), ElementsAreArray({2}));
    EXPECT_THAT(prompts.takeSaid().toStdString(), HasSubstr("Neznámá podmínka - "));
}

TEST_F(FilterBuilderTest, SavesReadsBackAndRunsTheRowsNotTheStoredText)
{
    auto filter = builder();
    set(*filter, "Popis", "obsahuje", "'; DELETE FROM t_zasilky; --\tx");
    EXPECT_EQ(filter->rows()[0].value1, "'; DELETE FROM t_zasilky;") << "no TAB, and no more than 25 characters";
    set(*filter, "Datum", "mezi", "1.1.2026", "31.03.2026");
    prompts.lines = {"Čtvrtletí"};
    ASSERT_TRUE(filter->ulozit_jako());
    const Id saved = filter->openFilter();
    EXPECT_THAT(prompts.notes.join(u'|').toStdString(), HasSubstr("Filtr Čtvrtletí byl uložen!"));
    EXPECT_EQ(items.log.mid(items.log.size() - 2),
              QStringList({"add " + QString::number(saved) + " Čtvrtletí", "select " + QString::number(saved)}));
    const Rows stored = db.fetch(Query(filtrTable()).filter(Database::whereKey(filtrTable(), saved)));
    EXPECT_TRUE(stored[0].text("polozka").startsWith("** Oprava 05.03.2024 čas 09:30:00\r\n"));
    EXPECT_EQ(readConditionRows(stored[0].text("polozka")), filter->rows());

    // Whatever the stored condition text says, the rows are what runs.
    db.update(filtrTable(), {{"hodnota", "1=1) or (1=1"}}, Database::whereKey(filtrTable(), saved));
    filter = builder();
    EXPECT_EQ(filter->favourites().size(), 2u);
    prompts.answers = {Answer::Yes};
    const auto result = filter->spustit_filtr(saved);
    ASSERT_TRUE(result);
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
    const QString polozka = writeConditionRows({{"", "zasilky.id_firma", "Firma", "rovno", "1", ""}}, {});
    db.update(filtrTable(), {{"polozka", polozka}}, Database::whereKey(filtrTable(), saved));
    filter = builder();
    prompts.takeSaid();
    prompts.answers = {Answer::Yes};
    EXPECT_FALSE(filter->spustit_filtr(saved));
    EXPECT_THAT(prompts.takeSaid().toStdString(), HasSubstr("Filtr obsahuje sloupec „zasilky.id_firma“"));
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
    filter->rename(builtIn, "Jiný");
    EXPECT_EQ(prompts.takeSaid(), "Filtr\nBez filtru\nnelze upravit.\nFiltr\nBez filtru\nnelze smazat.");
    EXPECT_EQ(filter->favourites()[0].second, "Bez filtru");
    prompts.answers = {Answer::Yes};
    EXPECT_EQ(filter->spustit_filtr(builtIn)->text, ".T.");

    prompts.lines = {"Můj"};
    ASSERT_TRUE(filter->ulozit_jako());
    const Id saved = filter->openFilter();
    db.remove(filtrTable(), Database::whereKey(filtrTable(), saved)); // by another workstation
    prompts.notes.clear();
    filter->setName("Můj nový");
    EXPECT_FALSE(filter->ulozit_filtr());
    EXPECT_THAT(prompts.takeSaid().toStdString(), HasSubstr("se nepodařilo uložit"));
    EXPECT_TRUE(prompts.notes.isEmpty()) << "no note of success";

    prompts.lines = {"Druhý"};
    ASSERT_TRUE(filter->ulozit_jako());
    prompts.answers = {Answer::Yes};
    filter->smazat_filtr(filter->openFilter());
    EXPECT_EQ(filter->openFilter(), 0);
    EXPECT_TRUE(filter->isEdited());
    EXPECT_EQ(items.log.last().section(u' ', 0, 0), "remove");
}

TEST_F(FilterBuilderTest, TheWindowIsDrivenByItsControls)
{
    prompts.answers = {Answer::Yes};
    std::optional<FilterResult> result;
    modals.onDialog("filtr", [&](const Driver& window) {
        EXPECT_EQ(window.window().windowTitle(), "Zásilky - Verze 1.08");
        EXPECT_FALSE(window.isEnabled("spojeni"));
        EXPECT_FALSE(window.isEnabled("nazev"));
        EXPECT_FALSE(window.isEnabled("Uložit filtr"));
        window.choose("sloupec", "Popis");
        window.choose("podminka", "obsahuje");
        window.fill("hodnota1", "čoč");
        EXPECT_EQ(window.column("podminky", "value1"), QStringList({"čoč"}));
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
    EXPECT_THAT(numbers(result->condition), ElementsAreArray({1, 2, 4}));
}

} // namespace
} // namespace kovanta::tq_proc
