/*
 * Puts the ready-made controls for partners, vehicles, places, ticks, intervals and paths on one
 * card and checks what they write into a shared Model. The controls are bound to the model's
 * fields, so a test can read a result there or change a field behind the card's back. The fixture
 * replaces the partner list by an empty window and keeps its callback, which lets a test choose a
 * partner at any moment. Rows that a control looks up are inserted before the step that needs
 * them.
 */
#include "driver/window_test.h"
#include "partners/controls/firm_options.h"
#include "partners/controls/partner_box.h"
#include "ui/controls/interval.h"
#include "ui/controls/option_lists.h"
#include "ui/controls/path_box.h"
#include "ui/controls/pick_lists.h"
#include "ui/controls/place_boxes.h"
#include "ui/controls/tick_list.h"
#include "ui/controls/vehicle_block.h"

namespace kovanta {
namespace {

// Belongs to the fixture and not to the card, so it can still be read after the card has closed.
struct Model
{
    ObjednRow order;
    DodRow firm;
    int partnerChanges = 0;
    bool months = false;
    qint64 from = 1, to = 3;
    QString path;
    std::function<void(Id)> pick;
};

class AllControls : public ChildWindow
{
public:
    AllControls(Workspace& workspace, Model& model) : ChildWindow(workspace, "sample")
    {
        ObjednRow& order = model.order;
        bind(order);
        setContent(Form{
            add<AddressBlock>(order.id_dopr, &order.id_dopr_p, model.firm).label("Dopravce").onChange([&] {
                ++model.partnerChanges;
            }),
            add<VehicleBlock>(order, model.firm),
            add<PostCodeAndTown>(order.psc_nakl, order.popis_nakl, model.firm),
            add<CountryBox>(order.id_stat_n),
            add<TickList>(order.id_vybava, VybavaRow::table()).label("Výbava"),
            add<Interval>(model.months, model.from, model.to, 2),
            add<PathBox>(model.path),
        });
    }
};

class ControlsTest : public WindowTest
{
protected:
    ControlsTest()
        : WindowTest({{"SAMPLE", [](auto&) { return "Karta"; },
                       [this](Workspace& in, auto&) { return std::make_unique<AllControls>(in, model); }},
                      requestedBy<PartnerList>(
                          "FMZAK", [](auto&) { return "Výběr"; },
                          [this](Workspace& in, const PartnerList& request) {
                              // Kept so that the test can act as the user who picks a partner,
                              // even when the card is minimised or gone.
                              model.pick = request.onPick;
                              return std::make_unique<ChildWindow>(in, "list");
                          })})
    {
        model.firm.zak_nazev = model.firm.voz_dopr = true;
    }

    Id insert(const char* table, const NamedValues& values) { return db.insert(tableNamed(table), values); }

    Model model;
    ObjednRow& order = model.order;
    // The branch below needs this id, so the partners must stay declared before it.
    const Id alfa = insert("zakaz", {{"cislo", 1}, {"nazev1", "Alfa"}, {"tel", "111"}});
    const Id beta = insert("zakaz", {{"cislo", 2}, {"nazev1", "Beta Trans"}, {"tel", "222"}});
    const Id branch =
        insert("pobocky", {{"id_zakaz", alfa}, {"nazev1", "Sklad"}, {"mesto", "Brno"}, {"telefon", "333"}});
};

} // namespace

TEST_F(ControlsTest, TabbingThroughChangesNothingEvenWhereLinksDangle)
{
    insert("psc", {{"psc", "60200"}, {"mesto", "Brno"}});
    // None of these ids has a row behind it, and the town does not match the one listed for 60200.
    // A control that looked up or corrected its value merely on being passed would alter the
    // record.
    RecordRef(order).assign({{"id_dopr", 999},
                             {"id_dopr_p", 5},
                             {"id_voz", 8},
                             {"psc_nakl", "60200"},
                             {"popis_nakl", "Jinde"},
                             {"id_stat_n", 77},
                             {"id_vybava", "9, 8"}});
    // Copied before the card opens, so a change made while opening it would be noticed too.
    const ObjednRow before = order;
    const Driver card = workspace.open("SAMPLE");
    for (int step = 0; step < 30; ++step)
        card.press("Tab");
    EXPECT_EQ(order, before);
    EXPECT_EQ(prompts.takeSaid(), "");
}

TEST_F(ControlsTest, ThePartnerIsFoundByNumberNameOrPickAndLosesAnotherOnesBranch)
{
    insert("zakaz_ozn",
           {{"id_zakaz", beta}, {"id_ozn", insert("ozn_zak", {{"popis", "Neplatič"}, {"upozorneni", true}})}});
    // This marking has no `upozorneni` set, so it must not appear in the warning about the
    // partner.
    insert("zakaz_ozn", {{"id_zakaz", beta}, {"id_ozn", insert("ozn_zak", {{"popis", "Stálý"}})}});
    insert("vozidla", {{"id_zakaz", alfa}, {"spz1", "1A1"}});
    const Driver card = workspace.open("SAMPLE");
    card.fill("txt_zakaz1", "1");
    modals.onMenu("Sklad Brno");
    card.click("Pobočky");
    EXPECT_EQ(order.id_dopr_p, branch);
    EXPECT_EQ(card.text("tel"), "333");
    EXPECT_EQ(card.entries("id_voz"), QStringList{"1A1, "});
    card.screenshot("sample-controls");

    // The name is found in spite of its small letters and is then shown as stored. The branch
    // chosen before belongs to Alfa, so it is reset to 0.
    card.fill("nazev1", "beta trans");
    EXPECT_EQ(std::tuple(order.id_dopr, order.id_dopr_p), std::tuple(beta, 0));
    EXPECT_EQ(card.text("nazev1"), "Beta Trans");
    EXPECT_EQ(prompts.takeSaid(), "UPOZORNĚNÍ: partner je označen jako:\r\nNeplatič\r\n");

    // An unknown number clears the partner and holds the focus in the box, so that it can be
    // corrected.
    card.fill("txt_zakaz1", "55");
    EXPECT_EQ(prompts.takeSaid(), "Zákazník č. 55 nebyl nalezen v seznamu zákazníků.");
    EXPECT_EQ(order.id_dopr, 0);
    EXPECT_EQ(card.focused(), "txt_zakaz1");

    card.press("F2");
    workspace.minimiseAll();
    model.pick(alfa);
    EXPECT_EQ(order.id_dopr, alfa) << "without the box being left, and though its card is minimised";
    EXPECT_EQ(model.partnerChanges, 4);
    workspace.closeAll();
    // The list's callback may arrive after the card has closed. It must then do nothing, and the
    // partner stays Alfa.
    model.pick(beta);
    EXPECT_EQ(order.id_dopr, alfa);
}

TEST_F(ControlsTest, APartnersMarkingsAreToldAtEveryLossOfFocusOfHisNumber)
{
    insert("zakaz_ozn",
           {{"id_zakaz", beta}, {"id_ozn", insert("ozn_zak", {{"popis", "Neplatič"}, {"upozorneni", true}})}});
    const QString warning = "UPOZORNĚNÍ: partner je označen jako:\r\nNeplatič\r\n";
    order.id_dopr = beta;
    const ObjednRow before = order;
    const Driver card = workspace.open("SAMPLE");
    // The second pass shows that the warning is not remembered as given: it comes back although
    // the number is unchanged.
    for (int pass = 0; pass < 2; ++pass) {
        card.focus("txt_zakaz1");
        card.press("Tab");
        EXPECT_EQ(prompts.takeSaid(), warning) << "tabbing through, pass " << pass;
        EXPECT_NE(card.focused(), "txt_zakaz1");
    }
    EXPECT_EQ(order, before);

    card.fill("txt_zakaz1", "1");
    EXPECT_EQ(prompts.takeSaid(), "") << "Alfa carries no warning marking";
    card.fill("txt_zakaz1", "2");
    EXPECT_EQ(prompts.takeSaid(), warning) << "a change warns once";
}

TEST_F(ControlsTest, PostCodeAndTownCompleteEachOther)
{
    const Driver card = workspace.open("SAMPLE");
    const auto place = [&] { return order.psc_nakl + u' ' + order.popis_nakl; };
    // With no post codes stored there is nothing to check against, so the town is accepted as
    // typed and no list opens.
    card.fill("popis_nakl", "Kdekoli");
    EXPECT_EQ(place(), " Kdekoli") << "there is no list to pick from yet";

    for (const auto& [code, town] : {std::pair{"60200", "Brno"}, {"61200", "Brno"}, {"37001", "České Budějovice"}})
        insert("psc", {{"psc", code}, {"mesto", town}});
    card.fill("psc_nakl", "61200");
    EXPECT_EQ(place(), "61200 Brno");
    // Set directly in the record, so that "Brno" is a new value. Two codes belong to that town;
    // 61200 is one of them and is kept without a question.
    order.popis_nakl = "X";
    card.fill("popis_nakl", "Brno");
    EXPECT_EQ(place(), "61200 Brno");

    modals.onDialog("fmvyber", [](const Driver& list) {
        list.screenshot("fmvyber");
        // Up moves from the row found for "čes" to the one above it, 61200 Brno. Code and town are
        // both taken from the picked row, whatever was typed.
        list.press("Up");
        list.press("Return");
    });
    card.fill("popis_nakl", "čes");
    EXPECT_EQ(place(), "61200 Brno") << "the picked row's own code";
    // Leaving the list without a choice empties the town but keeps the code.
    modals.onDialog("fmvyber", [](const Driver& list) { list.press("Esc"); });
    card.fill("popis_nakl", "Nikde");
    EXPECT_EQ(place(), "61200 ");
}

TEST_F(ControlsTest, CountryTicksIntervalAndPath)
{
    const Id czechia = insert("staty", {{"ozn", "CZ"}, {"popis", "Česko"}});
    const Id straps = insert("vybava", {{"popis", "Kurty"}, {"poradi", 3}});
    const Id tarp = insert("vybava", {{"popis", "Plachta"}, {"poradi", 1}});
    const Driver card = workspace.open("SAMPLE");
    // The abbreviation is found regardless of case. An unknown one resets the country to 0 and is
    // reported.
    card.fill("txt_stat/ozn", "cz");
    EXPECT_EQ(order.id_stat_n, czechia);
    card.fill("txt_stat/ozn", "xx");
    EXPECT_EQ(order.id_stat_n, 0);
    EXPECT_THAT(prompts.takeSaid(), HasText("nebylo nalezeno v seznamu států"));

    // "V" shows the list under the line, which grows to hold it, and gives it the focus; a second "V" hides it again.
    QWidget& ticks = card.find("vybava");
    const int closedHeight = ticks.height();
    EXPECT_FALSE(card.isShown("vybava/grdData"));
    card.click("vybava/V");
    EXPECT_TRUE(card.isShown("vybava/grdData"));
    EXPECT_EQ(card.focused(), "grdData");
    EXPECT_GT(ticks.height(), closedHeight);
    EXPECT_EQ(card.column("vybava/grdData", "popis"), QStringList({"Plachta", "Kurty"}));
    card.screenshot("sample-controls-ticks-open");
    // "Kurty" is ticked first and "Plachta" second, yet the ids are stored in the order of the
    // list, which follows `poradi`: 1 for "Plachta" and 3 for "Kurty".
    for (const char* key : {"Down", "Space", "Up", "Space"})
        card.press(key);
    EXPECT_EQ(order.id_vybava, QString("%1,%2").arg(tarp).arg(straps));
    EXPECT_EQ(card.text("vybava/popis"), "Plachta, Kurty");
    card.click("vybava/V");
    EXPECT_FALSE(card.isShown("vybava/grdData"));
    EXPECT_EQ(ticks.height(), closedHeight);
    EXPECT_EQ(card.focused(), "V");
    card.screenshot("sample-controls-ticks-closed");
    order.id_vybava = QString::number(straps);
    card.click("vybava/V");
    EXPECT_EQ(card.column("vybava/grdData", "vyber"), QStringList({"Ne", "Ano"})) << "the ticks follow the id list";
    card.click("vybava/V");

    card.focus("zapnuto");
    // The keys switch `months` on and enter a single 7, which ends up at both ends of the interval
    // that began as 1 to 3.
    card.type("\n7\n");
    EXPECT_EQ(std::tuple(model.months, model.from, model.to), std::tuple(true, 7, 7));

    prompts.answers = {Answer::Yes};
    // The office folder is cut off the front, the backslash becomes a slash and one more is added
    // at the end. The queued Yes answers the question that this entry raises.
    card.fill("cesta", office.folder() + "/data\\Nový");
    EXPECT_EQ(model.path, "DATA/Nový/");
}

TEST_F(ControlsTest, EarlierNotesAreOfferedOnceAndSearchedWithoutAccents)
{
    // The first two notes differ only in case and a trailing space and are offered once, as first
    // written. The empty note is left out, and so is the one of another partner.
    for (const char* note : {"Rampa 1", "rampa 1 ", "", "Žlutá brána\r\nzvonit"})
        insert("objedn", {{"id_zakaz", alfa}, {"pozn_nakl", note}});
    insert("objedn", {{"id_zakaz", beta}, {"pozn_nakl", "Cizí"}});
    modals.onDialog("fmvyberpopis", [](const Driver& list) {
        EXPECT_EQ(list.column("grdData", "popis"), QStringList({"Rampa 1", "Žlutá brána;zvonit"}));
        list.screenshot("fmvyberpopis");
        list.focus("txtHledani");
        list.type("zluta\n\n");
    });
    // The list shows the line break as a semicolon, but the note is returned with its break
    // intact.
    EXPECT_EQ(pickPlaceNote(context, alfa, false), "Žlutá brána\r\nzvonit");
}

TEST_F(ControlsTest, AFirmIsOfferedItsOwnDefaultSeriesButNoOtherFirms)
{
    const auto series = [&](const char* name) { return insert("crady", {{"popis", name}, {"fakt_rada", true}}); };
    const Id shared = series("Společná");
    series("Volná");
    insert("crady", {{"popis", "Objednávky"}});
    // "Cizí" is the default of another firm only, so it is not offered. "Společná" is also another
    // firm's default, but it is this firm's too and therefore stays. "Objednávky" drops out
    // because it lacks `fakt_rada`.
    insert("dod", {{"id_crady_f", series("Cizí")}});
    insert("dod", {{"id_crady_f", shared}});
    const DodRow firm = *db.find<DodRow>(insert("dod", {{"id_crady_f", shared}}));

    QStringList offered;
    for (const Option& option : seriesOptions(db, true, firm))
        offered.append(option.text);
    EXPECT_EQ(offered, QStringList({"Společná", "Volná"}));
}

} // namespace kovanta
