/*
 * Opens the lists of saved filters and views, their editors and the query window in a test
 * workspace and operates them like a user. designerWindows() ties a form key to a request type, a
 * caption and a factory; a list opens an editor by sending the workspace a request with the row's
 * id and name. The fixture stores two users, two firms and three consignments, and the tests add
 * filters and views directly to the database. Some tests also change those rows behind an open
 * window, to see what it takes over and when.
 */
#include "dormant/designer/designer_tables.h"
#include "dormant/designer/filter_editor.h"
#include "dormant/designer/query_window.h"
#include "dormant/designer/saved_filter.h"
#include "dormant/designer/saved_list.h"
#include "dormant/designer/view_editor.h"
#include "driver/window_test.h"
#include "fixture.h"

#include <gmock/gmock.h>

namespace kovanta::tq_forms {
namespace {

using testing::HasSubstr;

/// What opens an editor of a saved filter (`kind` 0) or view (1): its row and the name that its caption shows.
template <int kind>
struct Edited
{
    Id id = 0;
    // Serves the caption alone: an editor opened from a list that still shows a former name bears
    // that former name.
    QString name;

    Id record() const { return id; }
    // Requests are equal by id whatever their names, so a renamed filter is still the same request
    // and two filters of one name are different ones.
    bool operator==(const Edited& other) const { return id == other.id; }
};
using EditedFilter = Edited<0>;
using EditedView = Edited<1>;

/// The lists and the query window are opened by their keys alone.
template <int kind>
struct Named
{
    // With nothing to tell them apart, two requests of one type are equal. The template number
    // keeps the filter list, the view list and the query window apart as types.
    bool operator==(const Named&) const { return true; }
};

/// A list of saved filters or views, whose rows open editors of the kind `Editor`.
template <class Editor>
FormEntry savedList(const char* key, const SavedListKind& (*kind)(), int tag)
{
    // Both lambdas take any request type, because the two branches below pass them to requestedBy
    // with different ones. kind is a function pointer and is called when a caption or window is
    // needed, not when the entry is built.
    const auto caption = [kind](const auto&) { return kind().caption; };
    const auto create = [kind](Workspace& workspace, const auto&) -> std::unique_ptr<ChildWindow> {
        // The callback keeps a reference to the workspace, which must therefore outlive the list.
        return std::make_unique<SavedList>(
            workspace, kind(), fixtureTables(),
            [&workspace](Id id, const QString& name) { workspace.open(Editor{.id = id, .name = name}); });
    };
    // The tag is a run-time value but the request type must be known when compiling, so each tag
    // has its own call: 0 gives Named<0>, anything else Named<1>.
    if (tag == 0)
        return requestedBy<Named<0>>(key, caption, create);
    return requestedBy<Named<1>>(key, caption, create);
}

std::vector<FormEntry> designerWindows()
{
    // The keys are in capitals here, while the tests look for an opened window under its
    // lower-case name, such as fmfiltr1.
    return {
        savedList<EditedFilter>("FMFILTRY", filterListKind, 0),
        savedList<EditedView>("FMPOHLEDY", viewListKind, 1),
        requestedBy<EditedFilter>(
            "FMFILTR1", [](const EditedFilter& request) { return request.name; },
            [](Workspace& workspace, const EditedFilter& request) -> std::unique_ptr<ChildWindow> {
                return std::make_unique<FilterEditor>(workspace, request.id, fixtureTables());
            }),
        requestedBy<EditedView>(
            "FMPOHL1", [](const EditedView& request) { return request.name; },
            [](Workspace& workspace, const EditedView& request) -> std::unique_ptr<ChildWindow> {
                return std::make_unique<ViewEditor>(workspace, request.id, fixtureTables());
            }),
        requestedBy<Named<2>>(
            "FMZPR_POHL", [](const Named<2>&) { return QString("Dotazy"); },
            [](Workspace& workspace, const Named<2>&) -> std::unique_ptr<ChildWindow> {
                return std::make_unique<QueryWindow>(workspace, fixtureTables());
            }),
    };
}

class DesignerWindowsTest : public WindowTest
{
protected:
    DesignerWindowsTest() : WindowTest(designerWindows())
    {
        createFixture(db);
        for (const Table* table : {&filtryTable(), &pohledyTable()})
            ensureTable(db, *table);
        // The first name is longer than the 12 characters that the list shows of an owner: "Novák
        // Jarosl".
        db.insert(tableNamed("uzivatel"), {{"jm_cislo", 1}, {"jm_uziv", "Novák Jaroslav dlouhý"}});
        db.insert(tableNamed("uzivatel"), {{"jm_cislo", 2}, {"jm_uziv", "Dvořák"}});
        const Id brno = db.insert(firms(), {{"nazev", "Alfa"}, {"mesto", "Brno"}});
        const Id praha = db.insert(firms(), {{"nazev", "Beta"}, {"mesto", "Praha"}});
        // kakao gets firm 0, which no firm has, so it drops out as soon as a query joins the
        // firms.
        for (const auto& [cislo, popis, firma] : {std::tuple{1, "čaj", brno}, {2, "chmel", praha}, {3, "kakao", 0}})
            db.insert(consignments(), {{"cislo", cislo}, {"popis", popis}, {"id_firma", firma}});
    }

    // type is "S" for a private filter and "V" for a public one. The lines are stored as the memo
    // text that readFilterMemo() reads back.
    Id storeFilter(const QString& name, qint64 owner, const QString& type, const std::vector<FilterLine>& lines)
    {
        return db.insert(filtryTable(), {{"vlastnik", owner},
                                         {"tabulka", "T_ZASILKY"},
                                         {"typ", type},
                                         {"nazev", name},
                                         {"filtr", writeFilterMemo(lines)}});
    }

    // vyber and tridit hold field names, each ended by a carriage return; an empty tridit means no
    // sort.
    Id storeView(const QString& name, const QString& vyber, const QString& tridit = {})
    {
        return db.insert(pohledyTable(), {{"vlastnik", 1},
                                          {"tabulka", "T_ZASILKY"},
                                          {"typ", "V"},
                                          {"nazev", name},
                                          {"vyber", vyber},
                                          {"tridit", tridit}});
    }

    Rows filters() { return db.fetch(Query(filtryTable())); }
};

TEST_F(DesignerWindowsTest, TheFilterListShowsWhatTheUserMaySeeAndGuardsOthersFilters)
{
    storeFilter("Můj", 1, "S", {});
    storeFilter("Cizí soukromý", 2, "S", {});
    const Id foreign = storeFilter("Cizí veřejný", 2, "V", {});
    // The user has to be set before the list opens, since what it shows depends on him: his own
    // filters and the public ones of others, so two of the three.
    context.uz_cislo = 1;
    const Driver list = workspace.open("FMFILTRY");
    list.choose("tabulka", "Zásilky  (T_ZASILKY)");
    EXPECT_EQ(list.column("grid", "nazev"), QStringList({"Můj", "Cizí veřejný"}));
    EXPECT_EQ(list.column("grid", "typ_text"), QStringList({"Soukromý", "Veřejný"}));
    EXPECT_EQ(list.column("grid", "vlastnik_text"), QStringList({"Novák Jarosl", "Dvořák"}));
    list.screenshot("fmfiltry");

    // Row 1 belongs to user 2. It may be seen and copied but not deleted, and the refusal comes
    // without a question.
    list.clickCell("grid", 1, "nazev");
    list.click("odstranit");
    EXPECT_EQ(prompts.takeSaid(), "Nemůžete mazat cizí filtry !");
    prompts.answers = {Answer::Yes};
    list.click("kopie");
    EXPECT_EQ(list.column("grid", "nazev"), QStringList({"Můj", "Cizí veřejný", "Kopie:Cizí veřejný"}));
    // The copy becomes the current row, at the end of the list.
    EXPECT_EQ(list.currentRow("grid"), 2);
    prompts.answers = {Answer::No};
    list.click("novy");
    EXPECT_THAT(prompts.takeSaid().toStdString(), HasSubstr("Zavést nový filtr do tabulky: Zásilky"));
    // Three stored filters and the copy: the refused question added nothing.
    EXPECT_EQ(filters().size(), 4);
    prompts.answers = {Answer::Yes};
    list.click("novy");
    EXPECT_EQ(list.column("grid", "nazev").back(), "Nový filtr");
    prompts.answers = {Answer::Yes};
    list.click("odstranit");
    EXPECT_EQ(list.column("grid", "nazev").size(), 3);
    EXPECT_EQ(list.currentRow("grid"), 0) << "after the last, the first";

    // Anyone may edit a public filter; the list takes its new name when it becomes active.
    db.update(filtryTable(), {{"nazev", "Přejmenovaný"}}, Database::whereKey(filtryTable(), foreign));
    list.clickCell("grid", 1, "nazev");
    list.press("Return");
    const Driver editor = workspace.opened("fmfiltr1");
    EXPECT_EQ(editor.window().windowTitle(), "Cizí veřejný");

    // Editors go by the filter's id: two filters of one name open two editors.
    storeFilter("Cizí veřejný", 1, "S", {});
    list.click("aktualizovat");
    list.clickCell("grid", 3, "nazev");
    list.click("otevrit");
    EXPECT_EQ(std::ranges::count_if(workspace.windows(),
                                    [](const ChildWindow* window) { return window->objectName() == "fmfiltr1"; }),
              2);
}

TEST_F(DesignerWindowsTest, OnActivationTheListedFiltersTakeTheirNamesAndTypesAndTheCurrentRowStays)
{
    const Id first = storeFilter("První", 1, "S", {});
    const Id second = storeFilter("Druhý", 1, "S", {});
    storeFilter("Třetí", 1, "V", {});
    context.uz_cislo = 1;
    const Driver list = workspace.open("FMFILTRY");
    list.choose("tabulka", "Zásilky  (T_ZASILKY)");
    list.clickCell("grid", 1, "nazev");
    // Opening the editor takes the activation from the list; closing it below gives it back, and
    // that is when the list rereads its rows.
    list.press("Return");
    // Meanwhile another workstation deletes the first filter and renames the second, and makes it public.
    db.remove(filtryTable(), Database::whereKey(filtryTable(), first));
    db.update(filtryTable(), {{"nazev", "Druhý nově"}, {"typ", "V"}}, Database::whereKey(filtryTable(), second));
    workspace.opened("fmfiltr1").press("Esc");
    // On activation the listed rows are refreshed in place. The deleted filter stays, with its old
    // values, and row numbers do not shift.
    EXPECT_EQ(list.column("grid", "nazev"), QStringList({"První", "Druhý nově", "Třetí"}))
        << "a deleted row waits for a reload";
    EXPECT_EQ(list.column("grid", "typ_text"), QStringList({"Soukromý", "Veřejný", "Veřejný"}));
    EXPECT_EQ(list.currentRow("grid"), 1) << "still on the same filter";
    list.click("aktualizovat");
    EXPECT_EQ(list.column("grid", "nazev"), QStringList({"Druhý nově", "Třetí"}));
    // The second filter moves from row 1 to row 0, because the reload drops the deleted one above
    // it.
    EXPECT_EQ(list.currentRow("grid"), 0) << "the reload keeps the current filter";
}

TEST_F(DesignerWindowsTest, TheFilterEditorBuildsConditionsAndRefusesUnpairedBrackets)
{
    const Id id =
        storeFilter("Zásilky", 1, "S",
                    {{"OR", "", "T_ZASILKY.POPIS", 7, "ČA", "", ""}, {"AND", "", "T_FIRMY.MESTO", 1, "Brno", "", ""}});
    const Driver editor = workspace.open(EditedFilter{.id = id, .name = "Zásilky"});
    EXPECT_EQ(editor.text("nazev"), "Zásilky");
    EXPECT_EQ(editor.column("podminky", "spojka"), QStringList({"", "AND"})) << "the first connector is not shown";
    // Codes 7 and 1 of the stored lines, put into words for text fields.
    EXPECT_EQ(editor.column("podminky", "rel_text"), QStringList({"OBSAHUJE", "JE ROVNO"}));
    EXPECT_EQ(editor.column("polozky", "nazev").first(), "T_ZASILKY.ID");
    EXPECT_FALSE(editor.column("polozky", "nazev").contains("T_FIRMY.ID")) << "a parent's key is not offered";
    editor.screenshot("fmfiltr1");

    // A condition for the chosen field; the second moves up and loses its connector.
    editor.clickCell("polozky", 1, "nazev");
    editor.click("pridat");
    EXPECT_EQ(editor.column("podminky", "nazev").back(), "T_ZASILKY.CISLO");
    EXPECT_EQ(editor.column("podminky", "spojka").back(), "AND");
    editor.fillCell("podminky", 2, "hodnota1", "12");
    EXPECT_EQ(editor.column("podminky", "hodnota1").back(), "12");
    editor.clickCell("podminky", 1, "nazev");
    editor.press("Ctrl+Up");
    // POPIS was stored with OR, but once it leaves first place it shows AND; the condition now in
    // first place shows none.
    EXPECT_EQ(editor.column("podminky", "spojka"), QStringList({"", "AND", "AND"}));
    EXPECT_EQ(editor.column("podminky", "nazev").first(), "T_FIRMY.MESTO");

    // An opening bracket that is never closed.
    editor.clickCell("podminky", 1, "zavorka1");
    editor.press("F2");
    editor.type("(\n");
    // Throws away earlier messages, so that the next check sees just what saving said.
    prompts.takeSaid();
    editor.click("ulozit");
    EXPECT_EQ(prompts.takeSaid(), "Chyba v závorkách - neuzavřená poslední závorka.");
    EXPECT_TRUE(editor.isOpen());
    // A refused save leaves the editor open and puts the focus on the conditions, where the
    // brackets can be mended.
    EXPECT_EQ(editor.focused(), "podminky");

    editor.fill("nazev", "Brněnské");
    editor.choose("typ", "Veřejný");
    // The closing bracket goes to the last condition, so that the pair spans rows 1 and 2 and the
    // save succeeds.
    editor.clickCell("podminky", 2, "zavorka2");
    editor.press("F2");
    editor.type(")\n");
    editor.click("ulozit");
    EXPECT_FALSE(editor.isOpen());
    const Rows stored = filters();
    EXPECT_EQ(stored[0].text("nazev"), "Brněnské");
    EXPECT_EQ(stored[0].text("typ"), "V");
    // Reading the memo back shows that the brackets were stored with the lines on which they were
    // typed.
    const std::vector<FilterLine> lines = readFilterMemo(stored[0].text("filtr"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1].zavorka1, "(");
    EXPECT_EQ(lines[2].zavorka2, ")");
}

TEST_F(DesignerWindowsTest, TheViewEditorKeepsSortFieldsAmongTheColumns)
{
    const Id id = storeView("Přehled", "T_ZASILKY.POPIS\rT_ZASILKY.ZMIZELA\rT_ZASILKY.CISLO\r", "T_ZASILKY.CISLO\r");
    const Driver editor = workspace.open(EditedView{.id = id, .name = "Přehled"});
    EXPECT_EQ(editor.column("vybrane", "nazev"), QStringList({"T_ZASILKY.POPIS", "T_ZASILKY.CISLO"}))
        << "a column that the table lost is dropped";
    EXPECT_EQ(editor.column("tridit", "nazev"), QStringList({"T_ZASILKY.CISLO"}));
    editor.screenshot("fmpohl1");

    // CISLO is row 1, since the lost column is not listed. It is also a sort field, so it must not
    // be removed.
    editor.clickCell("vybrane", 1, "nazev");
    editor.click("odebrat");
    EXPECT_EQ(prompts.takeSaid(), "Nelze vyřadit třídící znak");
    editor.clickCell("vybrane", 1, "nazev");
    editor.press("Ctrl+Up");
    EXPECT_EQ(editor.column("vybrane", "nazev"), QStringList({"T_ZASILKY.CISLO", "T_ZASILKY.POPIS"}));
    // The current row moves along with the column, from 1 to 0.
    EXPECT_EQ(editor.currentRow("vybrane"), 0);
    // Row 0 is T_ZASILKY.ID. The second click finds it already chosen and leaves three columns.
    editor.clickCell("polozky", 0, "nazev");
    editor.click("pridat");
    editor.click("pridat");
    EXPECT_EQ(editor.column("vybrane", "nazev").size(), 3) << "a field is added once";
    editor.clickCell("vybrane", 2, "nazev");
    // Return on a chosen column adds it to the sort fields, after those already there.
    editor.press("Return");
    EXPECT_EQ(editor.column("tridit", "nazev"), QStringList({"T_ZASILKY.CISLO", "T_ZASILKY.ID"}));
    editor.fill("nazev", "Podle čísla");
    editor.click("ulozit");
    EXPECT_FALSE(editor.isOpen());
    const Rows stored = db.fetch(Query(pohledyTable()));
    // The columns are stored in the order shown, each ended by a carriage return, and the lost
    // column is gone from the text for good.
    EXPECT_EQ(stored[0].text("vyber"), "T_ZASILKY.CISLO\rT_ZASILKY.POPIS\rT_ZASILKY.ID\r");
    EXPECT_EQ(stored[0].text("tridit"), "T_ZASILKY.CISLO\rT_ZASILKY.ID\r");
    EXPECT_EQ(stored[0].text("nazev"), "Podle čísla");
}

TEST_F(DesignerWindowsTest, TheViewListCopiesColumnsAndSort)
{
    storeView("Přehled", "T_ZASILKY.POPIS\r", "T_ZASILKY.POPIS\r");
    const Driver list = workspace.open("FMPOHLEDY");
    list.choose("tabulka", "Zásilky  (T_ZASILKY)");
    EXPECT_EQ(list.column("grid", "nazev"), QStringList({"Přehled"}));
    list.screenshot("fmpohledy");
    prompts.answers = {Answer::Yes};
    list.click("kopie");
    const Rows stored = db.fetch(Query(pohledyTable()));
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[1].text("nazev"), "Kopie:Přehled");
    EXPECT_EQ(stored[1].text("tridit"), "T_ZASILKY.POPIS\r");
    // The view was stored as public, but its copy is private.
    EXPECT_EQ(stored[1].text("typ"), "S");
}

TEST_F(DesignerWindowsTest, TheQueryWindowRunsAViewWithAFilterIntoAGridThatExports)
{
    {
        // With nothing stored, both choices offer one entry that says so, and running asks for a
        // view. The window is closed before the rows are stored and then opened anew.
        const Driver empty = workspace.open("FMZPR_POHL");
        EXPECT_EQ(empty.entries("pohled"), QStringList({"Není zadán pohled"}));
        EXPECT_EQ(empty.entries("filtr"), QStringList({"Není zadán filtr"}));
        empty.click("provest");
        EXPECT_EQ(prompts.takeSaid(), "Zadejte pohled do tabulky !");
        empty.press("Esc");
    }
    storeView("Zásilky s firmou", "T_ZASILKY.CISLO\rT_FIRMY.NAZEV\rT_ZASILKY.POPIS\r", "T_FIRMY.NAZEV\r");
    // A value that begins with a question mark is not searched for as it stands; the user is asked
    // for it at each run.
    storeFilter("Obsahuje CH", 1, "V", {{"", "", "T_ZASILKY.POPIS", 7, "?Co hledat", "", ""}});
    const Driver query = workspace.open("FMZPR_POHL");
    EXPECT_EQ(query.entries("pohled"), QStringList({"Zásilky s firmou - T_ZASILKY"}));
    EXPECT_FALSE(query.isEnabled("export"));

    // "ch" is found in chmel alone, which is consignment 2 of the firm Beta.
    prompts.lines = {"ch"};
    query.click("provest");
    EXPECT_EQ(prompts.lineAsked.text, "?Co hledat");
    EXPECT_EQ(prompts.lineAsked.length, 30) << "a value of 30 characters is taken whole";
    EXPECT_EQ(query.column("xdata", "cislo"), QStringList({"2"}));
    // A parent's field is named by its table and its own name with two underscores between, so it
    // cannot clash with a column of the consignments.
    EXPECT_EQ(query.column("xdata", "t_firmy__nazev"), QStringList({"Beta"}));
    EXPECT_TRUE(query.isEnabled("export"));
    query.screenshot("fmzpr_pohl");

    prompts.lines = {"nic takového"};
    query.click("provest");
    EXPECT_EQ(prompts.takeSaid(), "Zadaným podmínkám nevyhovují žádná data.");
    // An empty result switches the export off again, although the run before it had rows.
    EXPECT_FALSE(query.isEnabled("export"));

    prompts.lines = {""};
    query.click("provest");
    EXPECT_EQ(prompts.takeSaid(), "Zadaným podmínkám nevyhovují žádná data.") << "an empty needle is found nowhere";

    // Both čaj and kakao contain "a", but kakao has no firm to join, so just consignment 1 is
    // left.
    prompts.lines = {"a"};
    query.click("provest");
    EXPECT_EQ(query.column("xdata", "cislo"), QStringList({"1"})) << "kakao has no firm";
    const QString file = context.paths.resolve("vysledek.csv");
    prompts.files = {file};
    prompts.takeSaid();
    query.click("export");
    EXPECT_EQ(query.focused(), "xdata");
    EXPECT_THAT(prompts.takeSaid().toStdString(), HasSubstr("Export byl uložen do souboru"));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString exported = QString::fromUtf8(written.readAll());
    // Column heads come from the captions without accents and with an underscore for a blank:
    // "Název firmy" becomes Nazev_firmy. The data keep their accents, in UTF-8; numbers stand
    // without quotes and lines end with CR LF.
    EXPECT_THAT(exported.toStdString(), HasSubstr("\"Cislo\",\"Nazev_firmy\",\"Popis\"\r\n1,\"Alfa\",\"čaj\""));
}

TEST_F(DesignerWindowsTest, AStoredFilterThatCarriesSqlIsRefusedBeforeAnyStatement)
{
    storeView("Vše", {});
    // The field name of this line is SQL text, as a stored memo could hold it. The query must stop
    // with a message that quotes it.
    storeFilter("Zlý", 1, "V", {{"", "", "T_ZASILKY.CISLO); DELETE FROM t_zasilky; --", 1, "1", "", ""}});
    const Driver query = workspace.open("FMZPR_POHL");
    QStringList statements;
    // Watching covers the click alone. It ends before the checks, because count() sends a
    // statement too, and because the lambda refers to a local list.
    db.watchStatements([&](const QString& sql) { statements << sql; });
    query.click("provest");
    db.watchStatements({});
    EXPECT_THAT(prompts.takeSaid().toStdString(), HasSubstr("Filtr obsahuje položku „T_ZASILKY.CISLO); DELETE"));
    EXPECT_FALSE(statements.join(u' ').contains("DELETE", Qt::CaseInsensitive));
    // All three consignments of the fixture are still there.
    EXPECT_EQ(db.count(consignments()), 3);
    EXPECT_FALSE(query.isEnabled("export"));
}

} // namespace
} // namespace kovanta::tq_forms
