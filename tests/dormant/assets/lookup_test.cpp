/*
 * Checks the look-up fields of the asset register: a code typed into a box is sought in a table,
 * the record found is loaded and its description shown, and a button opens a list that hands back
 * an ID. The cards below hold the fields, TableRecord loads records from cursors of the session,
 * and LocationList plays the list. The fixture registers these windows with the workspace and
 * notes each PickRequest in picked. A test opens a card through the workspace, acts on it through
 * the Driver, and compares the boxes, the focus and the record behind the field.
 */
#include "data/schema.h"
#include "data/table_registry.h"
#include "dormant/assets/lookup.h"
#include "driver/window_test.h"

#include <QLabel>

#include <gmock/gmock.h>

namespace kovanta::tq_zpt {
namespace {

/// A record class of the register over a table of the session: it loads the row of the ID into its properties.
class TableRecord : public AssetRecord
{
public:
    TableRecord(DataSession& session, QString table) : m_session(session), m_table(std::move(table)) {}
    // An ID that is not in the table is no error: each field is set to its empty value, so the id
    // property becomes 0 and no value of the earlier record survives. The cursor is fetched from
    // the session anew on each load, so the table has to be open at that moment.
    void Nacti(Id id) override
    {
        ++loads;
        const Cursor& rows = m_session.cursor(m_table);
        const int found = rows.find([id](const Row& row) { return row.integer("id") == id; });
        for (const Field& field : rows.fields())
            set(field.name, found < 0 ? field.emptyValue() : rows[found].value(field.name));
    }
    // Counts loads, found or not, so that a test can prove that an entry started no look-up.
    int loads = 0;

private:
    DataSession& m_session;
    QString m_table;
};

// Builds rows in memory from a field list; the fixture turns them into cursors without creating
// database tables.
Rows rowsOf(const std::vector<Field>& fields, std::initializer_list<NamedValues> rows)
{
    Rows all(fields);
    for (const NamedValues& row : rows)
        all.append(row);
    return all;
}

/// A card of the register with its look-up fields.
class AssetCard : public ChildWindow
{
public:
    AssetCard(Workspace& workspace, DataSession& session, const RecordClasses& classes)
        : ChildWindow(workspace, "fm_karta_majetku")
    {
        setWindowTitle("Karta majetku");
        AssetSettings byLetters;
        // With this setting the partner is sought by its letters in kod2; the other fields here
        // use the default settings.
        byLetters.AFM_KOD2 = true;
        umisteni = &add<LookupField>(workspace, session, lookupKind("txt_umisteni"), classes);
        skupina = &add<LookupField>(workspace, session, lookupKind("txt_skupina"), classes);
        partner = &add<LookupField>(workspace, session, lookupKind("txt_partner", byLetters), classes);
        stred = &add<LookupField>(workspace, session, lookupKind("txt_stred"), classes);
        umist = &add<LookupField>(workspace, session, lookupKind("txt_umist"), classes);
        dodavatel = &add<LookupField>(workspace, session, lookupKind("txt_dodavatel"), classes);
        // Runs after each entry into the location box, whether or not the code was found, and lets
        // a test count the checks.
        umisteni->kontrola_zadani = [this] { ++checks; };
        // The plain note field comes last, which gives the final look-up field a next control for
        // Tab to go to.
        setContent(Column{*umisteni, *skupina, *partner, *stred, *umist, *dodavatel,
                          field(poznamka, Field::text("poznamka", 30, "Poznámka")).named("poznamka")});
        setPreferredSize(1000, 300);
    }
    LookupField *umisteni, *skupina, *partner, *stred, *umist, *dodavatel;
    QString poznamka;
    int checks = 0;
};

/// A card with the look-up fields of their own kind.
class SmallAssetCard : public ChildWindow
{
public:
    SmallAssetCard(Workspace& workspace, DataSession& session, const RecordClasses& classes, const Table& stav_evc)
        : ChildWindow(workspace, "fm_karta_drobneho")
    {
        setWindowTitle("Karta drobného majetku");
        group = &add<txt_skup_umis>(workspace, session, classes);
        asset = &add<txt_majetek>(workspace, session, classes);
        // The small-asset field also receives the table of registration numbers, which it needs to
        // open STAV_EVC itself when the session does not have it open.
        small = &add<txt_dr_maj>(workspace, session, classes, &stav_evc);
        setContent(Column{*group, *asset, Group{"Drobný majetek", *small},
                          field(poznamka, Field::text("poznamka", 30, "Poznámka")).named("poznamka")});
        setPreferredSize(900, 300);
    }
    txt_skup_umis* group;
    txt_majetek* asset;
    txt_dr_maj* small;
    QString poznamka;
};

/// A list of the register in pick mode, as far as the field needs it.
class LocationList : public ChildWindow
{
public:
    // The same class serves the partner and small-asset lists too. The name is what the workspace
    // finds the window by, so each registration passes its own.
    LocationList(Workspace& workspace, const PickRequest& arguments, const QString& name = "fmumisteni")
        : ChildWindow(workspace, name)
    {
        // The lambda keeps its own copy of the request, because the button is pressed long after
        // the constructor has returned. It picks ID 2 regardless of the current one, which in
        // UMISTENI is B2, Kancelář, and then releases the list.
        setContent(Column{text("Seznam umístění"), button("Vybrat", "dialog-ok", [this, arguments] {
                              arguments.onPick(2);
                              Release();
                          })});
    }
};

class AssetLookupTest : public WindowTest
{
protected:
    // The base class receives these factories before session, classes and picked are constructed.
    // That works only because the factories run later, when a test opens a window; none of them
    // may be called during construction.
    AssetLookupTest()
        : WindowTest(
            {{"FMKARTA", [](auto&) { return "Karta majetku"; },
              [this](Workspace& workspace, auto&) { return std::make_unique<AssetCard>(workspace, session, classes); }},
             {"FMKARTA2", [](auto&) { return "Karta drobného majetku"; },
              [this](Workspace& workspace, auto&) {
                  return std::make_unique<SmallAssetCard>(workspace, session, classes, registrations());
              }},
             requestedBy<PickRequest>(
                 "FMUMISTENI", [](auto&) { return "Umístění"; },
                 [this](Workspace& workspace, const PickRequest& arguments) {
                     // The request is noted before the list is built, so a test can see which ID,
                     // caller and window the field passed.
                     picked.push_back(arguments);
                     return std::make_unique<LocationList>(workspace, arguments);
                 }),
             requestedBy<PickRequest>(
                 "FMPARTNER", [](auto&) { return "Partneři"; },
                 [this](Workspace& workspace, const PickRequest& arguments) {
                     picked.push_back(arguments);
                     return std::make_unique<LocationList>(workspace, arguments, "fmpartner");
                 }),
             requestedBy<PickRequest>(
                 "FMDRMAJ", [](auto&) { return "Drobný majetek"; },
                 [this](Workspace& workspace, const PickRequest& arguments) {
                     picked.push_back(arguments);
                     return std::make_unique<LocationList>(workspace, arguments, "fmdrmaj");
                 })})
    {
        // Moves the rows into a cursor that the session then owns under the given alias;
        // TableRecord finds it by that alias.
        const auto adopt = [&](const QString& alias, Rows rows) {
            session.adopt(std::make_unique<Cursor>(std::move(rows)), alias);
        };
        adopt("UMISTENI", rowsOf({Field::integer("id"), Field::text("cislo", 10), Field::text("popis", 40)},
                                 {{{"id", 1}, {"cislo", "A1"}, {"popis", "Sklad"}},
                                  {{"id", 2}, {"cislo", "B2"}, {"popis", "Kancelář"}}}));
        adopt("SKUPINA", rowsOf({Field::integer("id"), Field::number("cislo", 10), Field::text("popis", 40)},
                                {{{"id", 5}, {"cislo", 12}, {"popis", "Stroje"}}}));
        adopt("PARTNER", rowsOf({Field::integer("id"), Field::number("cislo", 10), Field::text("kod2", 10),
                                 Field::text("nazev1", 30), Field::text("nazev2", 30), Field::text("ulice", 30),
                                 Field::text("mesto", 30), Field::number("psc", 5)},
                                {{{"id", 3},
                                  {"cislo", 7},
                                  {"kod2", "ABC"},
                                  {"nazev1", "Alfa s.r.o."},
                                  {"nazev2", "Divize Sever"},
                                  {"ulice", "Dlouhá 5"},
                                  {"mesto", "Brno"},
                                  {"psc", 60200}}}));
        adopt("SKUP_UMIS", rowsOf({Field::integer("id"), Field::text("ozn", 10), Field::text("popis", 40)},
                                  {{{"id", 4}, {"ozn", "S1"}, {"popis", "Sklady"}}}));
        adopt("DL", rowsOf({Field::integer("id"), Field::number("inv_cislo", 10), Field::number("por_cislo", 3),
                            Field::text("popis", 40)},
                           {{{"id", 6}, {"inv_cislo", 100}, {"por_cislo", 2}, {"popis", "Lis, druhá část"}}}));
        adopt("DRMAJ", rowsOf({Field::integer("id"), Field::text("prefix", 4), Field::number("inv_cislo", 10),
                               Field::text("popis", 40)},
                              {{{"id", 8}, {"prefix", "DM"}, {"inv_cislo", 15}, {"popis", "Židle"}},
                               {{"id", 9}, {"prefix", "EV"}, {"inv_cislo", 7}, {"popis", "Stůl"}}}));
        // Unlike the adopted cursors, the registration numbers form a real database table, so they
        // can be opened again after the session has closed them. Ev-7 points to ID 9, the chair's
        // neighbour Stůl, and its mixed case serves the test of searching without regard to case.
        createTable(db.connection(), registrations());
        db.insert(registrations(), {{"ev_cislo", "Ev-7"}, {"id_maj", 9}});
        session.use(registrations(), "STAV_EVC");
        // The cost centres stay empty, so no code or ID can be found there.
        adopt("STRED", rowsOf({Field::integer("id"), Field::number("cislo", 3), Field::text("kod2", 4),
                               Field::text("popis", 40)},
                              {}));
    }

    /// The register's table of registration numbers.
    static const Table& registrations()
    {
        // Registered once, on the first call, and shared by the fixtures of all tests that follow.
        static const Table& table =
            registerTable(describeTable("t_zpt_stav_evc", {Field::text("ev_cislo", 20), Field::integer("id_maj")}));
        return table;
    }

    DataSession session{db};
    // Translates the name of a record class into the alias of its cursor. Three names differ, for
    // example MAJETEK reads DL; others, such as PARTNER, are used as they are. Each call gives a
    // new record, so two fields never share one.
    RecordClasses classes = [this](const QString& recordClass) {
        const QString table = recordClass == u"STREDISKO"        ? "STRED"
                              : recordClass == u"MAJETEK"        ? "DL"
                              : recordClass == u"DROBNY_MAJETEK" ? "DRMAJ"
                                                                 : recordClass;
        return std::make_unique<TableRecord>(session, table);
    };
    std::vector<PickRequest> picked;
};

TEST_F(AssetLookupTest, CodesAreLookedUpAndTheListHandsItsChoiceBack)
{
    const Driver card = workspace.open("FMKARTA");
    auto& model = dynamic_cast<AssetCard&>(card.window());
    // Nothing has been entered yet, and the field already shows its text for a missing location.
    EXPECT_EQ(card.text("txt_umisteni/tq_tbox2"), "Nezadáno");
    card.fill("txt_umisteni/tq_tbox1", "a1");
    EXPECT_EQ(card.text("txt_umisteni/tq_tbox2"), "Nezadáno") << "a code is sought as it was typed";
    EXPECT_EQ(card.focused(), "tq_command1");
    card.fill("txt_umisteni/tq_tbox1", "A1");
    EXPECT_EQ(card.text("txt_umisteni/tq_tbox2"), "Sklad");
    EXPECT_EQ(model.umisteni->record().get("id").integer(), 1);
    // Both entries were checked, the failed a1 as well as the successful A1.
    EXPECT_EQ(model.checks, 2);

    card.fill("txt_umisteni/tq_tbox1", "X9");
    EXPECT_EQ(card.text("txt_umisteni/tq_tbox2"), "Nezadáno");
    EXPECT_EQ(card.focused(), "tq_command1") << "the user can open the list at once";
    // The failed X9 left the focus on the list button, so Return opens the list. The record was
    // emptied by the same failure, hence the current ID of 0 in the request.
    card.press("Return");
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].current, 0);
    EXPECT_EQ(picked[0].caller, "Karta majetku");
    const Driver list = workspace.opened("fmumisteni");
    list.screenshot("fmumisteni_vyber");
    // The list calls onPick(2), and the field loads that ID and fills in both the description and
    // the code.
    list.click("Vybrat");
    EXPECT_EQ(card.text("txt_umisteni/tq_tbox2"), "Kancelář");
    EXPECT_EQ(card.text("txt_umisteni/tq_tbox1"), "B2");

    card.fill("txt_umisteni/tq_tbox1", "");
    EXPECT_EQ(card.text("txt_umisteni/tq_tbox2"), "Nezadáno");

    card.fill("txt_skupina/tq_tbox1", "12");
    EXPECT_EQ(card.text("txt_skupina/tq_tbox2"), "Stroje");
    // Code 0 means no group and has a text of its own, unlike the empty location code above.
    card.fill("txt_skupina/tq_tbox1", "0");
    EXPECT_EQ(card.text("txt_skupina/tq_tbox2"), "Bez skupiny");

    // The letters go in as keystrokes, and the box turns abc into ABC, which is why the partner is
    // found. The location box keeps a1 as typed and finds nothing.
    card.focus("txt_partner/tq_tbox1");
    card.type("abc\t");
    EXPECT_EQ(card.text("txt_partner/tq_tbox1"), "ABC");
    // Boxes 2 to 6 show the two names, the street, the town and the postcode, where the number
    // 60200 appears as 602 00.
    const QStringList partner{card.text("txt_partner/tq_tbox2"), card.text("txt_partner/tq_tbox3"),
                              card.text("txt_partner/tq_tbox4"), card.text("txt_partner/tq_tbox5"),
                              card.text("txt_partner/tq_tbox6")};
    EXPECT_EQ(partner, (QStringList{"Alfa s.r.o.", "Divize Sever", "Dlouhá 5", "Brno", "602 00"}));
    EXPECT_EQ(card.focused(), "tq_tbox1") << "Tab went on to the next field's box";
    card.fill("txt_partner/tq_tbox1", "");
    EXPECT_EQ(card.text("txt_partner/tq_tbox2"), "Nezadán");
    card.screenshot("txt_lookup");

    // The fixture registers no window under FMSTRED, so the button leads to the workspace's
    // message instead of a list.
    card.click("txt_stred/tq_command1");
    EXPECT_EQ(prompts.takeSaid(), "Neznámý název registrovaného formuláře: FMSTRED") << "the live launcher's answer";
}

TEST_F(AssetLookupTest, TheSupplierTheLocationAndTheSmallAssetHandTheirWindowToTheList)
{
    // The last value tells whether the field passes its window in the request's form. txt_umisteni
    // gives only the caller's title, although txt_umist opens the same kind of list.
    const std::tuple<const char*, const char*, bool> fields[] = {{"FMKARTA", "txt_umisteni", false},
                                                                 {"FMKARTA", "txt_umist", true},
                                                                 {"FMKARTA", "txt_dodavatel", true},
                                                                 {"FMKARTA2", "txt_dr_maj", true}};
    for (const auto& [key, field, handsWindow] : fields) {
        const Driver card = workspace.open(key);
        // Requests of the previous field are dropped, so exactly one is expected for each case.
        picked.clear();
        card.click(QString(field) + "/tq_command1");
        ASSERT_EQ(picked.size(), 1u) << field;
        EXPECT_EQ(picked[0].caller, card.window().windowTitle()) << field;
        EXPECT_EQ(picked[0].form.data(), handsWindow ? &card.window() : nullptr) << field;
        // Closes the card and its list, so the next case starts without windows left from this
        // one.
        ASSERT_TRUE(workspace.closeAll());
    }
}

TEST_F(AssetLookupTest, AnEmptyCostCentreResetsTheCodesOfBothModes)
{
    // A plain dialog is enough to hold the field, which is built anew for each setting.
    Dialog form(context, "fm_stredisko", "Středisko");
    for (const bool byLetters : {false, true}) {
        AssetSettings settings;
        settings.STR_KOD2 = byLetters;
        LookupField stred(form, workspace, session, lookupKind("txt_stred", settings), classes);
        AssetRecord& record = stred.record();
        // The record starts with values in all four properties, so each one has to be reset to
        // pass. Both codes are checked in both modes, with their types: cislo must become the
        // number 0 and kod2 an empty text, whichever of them the field searches by.
        record.set("id", qint64(3));
        record.set("cislo", qint64(5));
        record.set("kod2", "AB");
        record.set("popis", "Doprava");
        stred.nacti(0);
        EXPECT_EQ(record.get("id"), Value(qint64(0))) << byLetters;
        EXPECT_TRUE(record.get("cislo").isNumber() && record.get("cislo").integer() == 0) << byLetters;
        EXPECT_TRUE(record.get("kod2").isText() && record.get("kod2").text().isEmpty()) << byLetters;
        EXPECT_EQ(record.get("popis"), Value("Podle umístění")) << byLetters;
    }
}

TEST_F(AssetLookupTest, SwitchingOffAndTheRegistersOwnLookUp)
{
    const Driver card = workspace.open("FMKARTA");
    auto& model = dynamic_cast<AssetCard&>(card.window());
    model.umisteni->setEnabled(false);
    model.refresh();
    // Switching the field off reaches its label, both boxes and its button. Switching it on again
    // restores the code box but not the description, which is never open to typing.
    for (const char* member : {"tq_label1", "tq_tbox1", "tq_tbox2", "tq_command1"})
        EXPECT_FALSE(card.isEnabled(QString("txt_umisteni/") + member)) << member;
    model.umisteni->setEnabled(true);
    model.refresh();
    EXPECT_TRUE(card.isEnabled("txt_umisteni/tq_tbox1"));
    EXPECT_FALSE(card.isEnabled("txt_umisteni/tq_tbox2")) << "the description stays off";

    card.focus("txt_umisteni/tq_tbox1");
    // The code is put into the record and not into the box, so rejstrik() has to work from the
    // record. It finds B2 and loads ID 2, which the later request shows as its current ID.
    model.umisteni->record().set("cislo", "B2");
    model.umisteni->rejstrik();
    EXPECT_EQ(card.text("txt_umisteni/tq_tbox2"), "Kancelář") << "the record is loaded first";
    EXPECT_EQ(card.focused(), "tq_tbox1");
    // The move to the next field is a queued key press, so it happens only once events are
    // processed. The code boxes share the name tq_tbox1, so the name alone cannot show that the
    // focus has moved; the check on txt_skupina does.
    QCoreApplication::processEvents();
    EXPECT_EQ(card.focused(), "tq_tbox1");
    EXPECT_TRUE(card.find("txt_skupina/tq_tbox1").hasFocus()) << "then the queued Tab moves on";

    card.click("txt_umisteni/tq_command1");
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].current, 2);
    ASSERT_NE(workspace.logged("fmumisteni"), nullptr);
    // Events are processed before the check, so that a queued release has taken effect.
    model.umisteni->uvolni_form();
    QCoreApplication::processEvents();
    EXPECT_EQ(workspace.logged("fmumisteni"), nullptr);
}

TEST_F(AssetLookupTest, LoadingShowsTheDescriptionsAndTheCodeWhereItIsAsked)
{
    const Driver card = workspace.open("FMKARTA");
    auto& model = dynamic_cast<AssetCard&>(card.window());
    // The first argument is the ID. By default the location and the partner refresh only their
    // descriptions; passing true as the second argument, as for the partner below, also shows the
    // code.
    model.umisteni->nacti(2);
    EXPECT_EQ(card.text("txt_umisteni/tq_tbox2"), "Kancelář");
    EXPECT_EQ(card.text("txt_umisteni/tq_tbox1"), "") << "the code box is not shown anew";
    model.partner->nacti(3);
    EXPECT_EQ(card.text("txt_partner/tq_tbox2"), "Alfa s.r.o.");
    EXPECT_EQ(card.text("txt_partner/tq_tbox6"), "602 00");
    EXPECT_EQ(card.text("txt_partner/tq_tbox1"), "");
    model.partner->nacti(3, true);
    EXPECT_EQ(card.text("txt_partner/tq_tbox1"), "ABC");
    model.skupina->nacti(5);
    EXPECT_EQ(card.text("txt_skupina/tq_tbox1"), "12") << "the whole field";
    EXPECT_EQ(card.text("txt_skupina/tq_tbox2"), "Stroje");
    // The 4 makes the reset visible: loading ID 0 has to replace it, and the box then shows 0.
    model.stred->record().set("cislo", qint64(4));
    model.stred->nacti(0);
    EXPECT_EQ(card.text("txt_stred/tq_tbox1"), "0") << "the cost centre always shows its code";
    EXPECT_EQ(card.text("txt_stred/tq_tbox2"), "Podle umístění");
}

TEST_F(AssetLookupTest, AFieldReleasesTheFirstListThatIsPickingUnderItsKey)
{
    const Driver card = workspace.open("FMKARTA");
    auto& model = dynamic_cast<AssetCard&>(card.window());
    // Opened directly, the list has no field waiting for its choice. uvolni_form() must leave such
    // a window alone, so the test releases it by hand before opening a picking one under the same
    // name.
    workspace.frm_reg("FMUMISTENI");
    ASSERT_NE(workspace.logged("fmumisteni"), nullptr);
    model.umisteni->uvolni_form();
    QCoreApplication::processEvents();
    EXPECT_NE(workspace.logged("fmumisteni"), nullptr) << "a list that picks for nobody stays";
    ASSERT_TRUE(workspace.logged("fmumisteni")->release_form());
    QCoreApplication::processEvents();

    // txt_umist opens the list and txt_umisteni releases it. Both use the same key, and the key
    // together with the picking state decides, not the field that opened the window.
    card.click("txt_umist/tq_command1");
    ASSERT_NE(workspace.logged("fmumisteni"), nullptr);
    model.umisteni->uvolni_form();
    QCoreApplication::processEvents();
    EXPECT_EQ(workspace.logged("fmumisteni"), nullptr) << "also the one that another field opened";

    const Driver smallCard = workspace.open("FMKARTA2");
    smallCard.click("txt_dr_maj/tq_command1");
    ASSERT_NE(workspace.logged("fmdrmaj"), nullptr);
    dynamic_cast<SmallAssetCard&>(smallCard.window()).small->uvolni_form();
    QCoreApplication::processEvents();
    EXPECT_EQ(workspace.logged("fmdrmaj"), nullptr);
}

TEST_F(AssetLookupTest, GroupsAssetsAndSmallAssetsLookUpInTheirOwnWays)
{
    const Driver card = workspace.open("FMKARTA2");
    auto& model = dynamic_cast<SmallAssetCard&>(card.window());
    // Enter and Tab differ on an empty code: Enter only moves to the button and leaves the record
    // alone, while Tab, used further down, runs a look-up that ends in an empty record.
    card.focus("txt_skup_umis/tq_tbox1");
    card.press("Return");
    QCoreApplication::processEvents();
    EXPECT_EQ(card.focused(), "tq_command1") << "Enter on an empty code stays in the control";
    EXPECT_EQ(model.group->record().get("id").integer(), 0);
    card.fill("txt_skup_umis/tq_tbox1", "s1");
    EXPECT_EQ(card.text("txt_skup_umis/tq_tbox2"), "") << "sought as typed";
    card.fill("txt_skup_umis/tq_tbox1", "S1");
    EXPECT_EQ(card.text("txt_skup_umis/tq_tbox2"), "Sklady");
    card.fill("txt_skup_umis/tq_tbox1", "");
    EXPECT_EQ(card.text("txt_skup_umis/tq_tbox2"), "") << "Tab on an empty code looks it up, and loads -1";

    // An asset is identified by two numbers together, so 100 alone starts nothing; with part 2 the
    // key is complete and ID 6 is found.
    card.fill("txt_majetek/Inv_Cislo", "100");
    EXPECT_EQ(card.text("txt_majetek/tq_tbox3"), "") << "no part number, no look-up";
    card.fill("txt_majetek/tq_tbox2", "2");
    EXPECT_EQ(card.text("txt_majetek/tq_tbox3"), "Lis, druhá část");

    // loads refers to the live counter while before is a copy, so comparing them shows whether a
    // load took place in between.
    auto& loads = dynamic_cast<TableRecord&>(model.small->record()).loads;
    const int before = loads;
    card.fill("txt_dr_maj/tq_tbox1", "DM");
    card.fill("txt_dr_maj/tq_tbox2", "0");
    EXPECT_EQ(loads, before) << "a prefix alone starts no look-up";
    card.fill("txt_dr_maj/tq_tbox2", "15");
    EXPECT_EQ(card.text("txt_dr_maj/tq_tbox3"), "Židle");
    // The chair found above has to disappear again: dm with 15 matches no row, since this prefix
    // is not turned into capitals.
    card.fill("txt_dr_maj/tq_tbox1", "dm");
    card.fill("txt_dr_maj/tq_tbox2", "15");
    EXPECT_EQ(card.text("txt_dr_maj/tq_tbox3"), "") << "the prefix is compared as typed";

    // Here the key is set in the record and the check called directly, without the boxes. The
    // first call finds the chair again, so the empty result of the second one cannot be left over
    // from the dm entry.
    model.small->record().set("prefix", "DM");
    model.small->record().set("inv_cislo", qint64(15));
    model.small->kontrola_zadani();
    ASSERT_EQ(card.text("txt_dr_maj/tq_tbox3"), "Židle");
    model.small->record().set("prefix", QString());
    model.small->record().set("inv_cislo", qint64(0));
    model.small->kontrola_zadani();
    EXPECT_EQ(card.text("txt_dr_maj/tq_tbox3"), "") << "nothing given: the empty key is sought, and no asset found";
    EXPECT_EQ(model.small->record().get("id"), Value(qint64(0)));

    // The open table is tested first, because the second pass closes STAV_EVC and nothing opens it
    // for the session again. In that pass the field has to open the table for its search and leave
    // it closed.
    for (const bool open : {true, false}) {
        if (!open)
            session.close("STAV_EVC");
        // Prefix and number are emptied, so that only the registration number can identify the
        // asset.
        model.small->record().set("prefix", QString());
        model.small->record().set("inv_cislo", qint64(0));
        // Spaces around the number and its letter case are ignored: both spellings reach Ev-7,
        // which leads to ID 9 with prefix EV.
        card.fill("txt_dr_maj/tq_tbox4", open ? " ev-7 " : "EV-7");
        EXPECT_EQ(card.text("txt_dr_maj/tq_tbox3"), "Stůl") << "found by its registration number " << open;
        EXPECT_EQ(card.text("txt_dr_maj/tq_tbox1"), "EV") << open;
        EXPECT_EQ(session.isOpen("STAV_EVC"), open) << "what the look-up opened it closes again";
        model.small->record().set("prefix", QString());
        model.small->record().set("inv_cislo", qint64(0));
        // An unknown number is reported by name, and the description of the asset found just
        // before has to be cleared.
        card.fill("txt_dr_maj/tq_tbox4", "X-1");
        EXPECT_EQ(prompts.takeSaid(), "Majetek s evidenčním číslem X-1 nebyl nalezen.");
        EXPECT_EQ(card.text("txt_dr_maj/tq_tbox3"), "");
    }
    card.screenshot("txt_dr_maj");
}

} // namespace
} // namespace kovanta::tq_zpt
