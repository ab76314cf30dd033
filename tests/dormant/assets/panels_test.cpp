/*
 * Checks the depreciation panel, the filter lines and the further-data page of the asset register,
 * partly on bare objects and partly through windows worked by a Driver. The panel tests run on
 * buffered rows of a Cursor, while the filter and further-data tests create a table in the test
 * database and run the conditions they get against it. In the window tests the handler is
 * registered with modals.onDialog() before exec(), works while the dialog is open, and ends by
 * clicking the closing button so that exec() can return. What the controls wrote is then read from
 * the cursor, the database or the control's own members.
 */
#include "data/schema.h"
#include "data/table_registry.h"
#include "dormant/assets/depreciation.h"
#include "dormant/assets/filter_line.h"
#include "dormant/assets/further_data.h"
#include "driver/window_test.h"
#include "ui/base/dialog.h"

#include <QComboBox>
#include <QStandardItemModel>

#include <gmock/gmock.h>

namespace kovanta::tq_zpt {
namespace {

// Works on the group list without a window. The tuples keep two numbers apart: id_skup is the
// entry in the list, skupina the group stored for the asset, so group 2 of kind 8 is entry 3.
TEST(AssetGroups, ListsFollowTheKindAndAnUnlistedGroupSelectsNone)
{
    // Before a kind is set the list already holds one entry, so there is something to select.
    cmb_sk_odp groups;
    EXPECT_EQ(groups.laPole().size(), 1u);
    // The kind comes first because nastav() looks the group up in the list of the present kind.
    // Group 2 of kind 8 brings a lifetime of 36 with it.
    groups.nastav_druh(8);
    groups.nastav(2, "");
    EXPECT_EQ(std::tuple(groups.id_skup, groups.skupina, groups.zivotnost), std::tuple(3, 2, 36));
    // Kind 8 has no group 5, so the selection falls back to entry 1 with group 0, and the lifetime
    // goes from 36 to 0 as well.
    groups.nastav(5, "");
    EXPECT_EQ(std::tuple(groups.id_skup, groups.skupina, groups.zivotnost), std::tuple(1, 0, 0))
        << "nothing of the previous asset stays";

    groups.nastav_druh(1);
    EXPECT_EQ(groups.laPole()[2].text, "2.skupina (5)");
    // Groups 1 and 1a share the number 1, and the supplement tells them apart: with "a" the entry
    // is 8, with an empty supplement it is 2.
    groups.nastav(1, "a");
    EXPECT_EQ(std::tuple(groups.id_skup, groups.skupina, groups.doplnek, groups.zivotnost), std::tuple(8, 1, "a", 5));
    groups.nastav(1, "");
    EXPECT_EQ(groups.id_skup, 2);
    // choose() stands for the user's choice and may refuse, whereas nastav() takes over what an
    // asset already has. A refusal returns false and leaves the former entry, here 2, selected.
    EXPECT_FALSE(groups.choose(8)) << "group 1a is only ever set";
    EXPECT_EQ(groups.id_skup, 2);

    // The same fallback for another kind: group 3 finds no entry of its own under kind 5, and
    // entry 1 is selected.
    groups.nastav_druh(5);
    groups.nastav(3, "");
    EXPECT_EQ(groups.id_skup, 1);
}

// A series that counts its draws shows that building a nasl_cislo takes one number, 41 to 42, and
// that fetching the prefix takes none. The prefix of series 4, "DM", wins over the "DL" that is
// passed in.
TEST(AssetNumbering, ThePrefixDrawsNoNumber)
{
    struct Series : NumberSeries
    {
        // Increments before it returns, so the first number handed out is 42 and drawn equals the
        // last number given.
        qint64 nextNumber(Id) override { return ++drawn; }
        QString prefix(Id series) override { return series == 4 ? "DM" : ""; }
        qint64 drawn = 41;
    } series;
    const nasl_cislo next(series, 4, "DL");
    EXPECT_EQ(next.number, 42);
    EXPECT_EQ(next.prefix, "DM");
    EXPECT_EQ(series.drawn, 42);
}

// The columns of the buffered asset rows. They belong to no table here, so the panel is tested on
// the buffer alone. The list is static, which keeps the returned reference valid after the call.
const std::vector<Field>& cardFields()
{
    static const std::vector<Field> fields{
        Field::integer("id"),          Field::number("druh_odp_d", 1), Field::number("sk_odp_d", 1),
        Field::text("sk_dop_d", 1),    Field::number("zv_odp_d", 1),   Field::number("ziv_d", 3),
        Field::number("ziv_d_mes", 2), Field::number("ruc_mes_d", 2),  Field::number("ruc_odp_d", 12, 2)};
    return fields;
}

/// A card of the register, as far as the panel needs one: its buffered rows of `DL`.
class AssetCard : public Dialog
{
public:
    AssetCard(Context& context, Cursor& dl) : Dialog(context, "fm_karta_majetku", "Karta majetku")
    {
        // Each option pairs a caption with its number: unit 1 is months and 2 is years, manual
        // entry 0 is none and 1 is monthly. The tests read the unit back as ziv_d_mes, for example
        // 1 beside a lifetime of 240.
        panel = &add<cnt_nast_d>(dl, Options{{"měsíce", 1}, {"roky", 2}}, Options{{"žádný", 0}, {"měsíčně", 1}});
        // Allows editing. With false the panel shuts the dependent settings whatever the kind is,
        // as the test of the nine kinds shows.
        panel->lbPovol = true;
        setContent(Column{Group{"Daňové odpisy", *panel}, button("Zavřít", "dialog-ok", [this] { accept(); })});
    }
    cnt_nast_d* panel;
};

class AssetPanelsTest : public WindowTest
{
protected:
    static Rows cards(std::initializer_list<NamedValues> rows)
    {
        Rows all(cardFields());
        for (const NamedValues& row : rows)
            all.append(row);
        return all;
    }
    // Reads the buffered row at the cursor's present position, so the result follows setPosition()
    // and includes edits that are not saved.
    Value stored(const QString& field) const { return dl.current()->value(field); }

    // Each row needs a different correction: the first has a group with a fixed lifetime but no
    // lifetime stored, the second a group that kind 8 does not list together with a leftover
    // lifetime of 36, the third an increase of 3 in a group that permits none.
    Cursor dl{cards({{{"id", 1}, {"druh_odp_d", 8}, {"sk_odp_d", 2}, {"zv_odp_d", 1}},
                     {{"id", 2}, {"druh_odp_d", 8}, {"sk_odp_d", 5}, {"zv_odp_d", 1}, {"ziv_d", 36}},
                     {{"id", 3}, {"druh_odp_d", 1}, {"sk_odp_d", 5}, {"zv_odp_d", 3}, {"ruc_mes_d", 0}}})};
};

// Follows one card over three assets and many changes of kind. The steps build on each other,
// since the kind, group and lifetime left by one step are what the next one starts from.
TEST_F(AssetPanelsTest, TheDepreciationPanelKeepsItsSettingsConsistent)
{
    AssetCard card(context, dl);
    modals.onDialog("fm_karta_majetku", [&](const Driver& form) {
        cnt_nast_d& panel = *card.panel;
        // Moving the cursor does not tell the panel anything by itself. nastav() takes over the
        // current row and puts its settings in order, then refresh() brings the controls up to
        // date, so the pair follows each change of row.
        panel.nastav();
        card.refresh();
        // Group 2 of kind 8 fixes the lifetime, so 36 is written into the row that had none, and
        // the box for typing a lifetime is shut.
        EXPECT_EQ(form.text("cnt_nast_d/cmb_sk_odp1"), "2-Software (36m)");
        EXPECT_EQ(stored("ziv_d").integer(), 36);
        EXPECT_FALSE(form.isEnabled("cnt_nast_d/tx_ziv_d"));
        form.screenshot("cnt_nast_d");

        // Positions count from zero, so this is the asset with id 2. Its group 5 is unknown to
        // kind 8, which clears the 36 that its row held.
        dl.setPosition(1);
        panel.nastav();
        card.refresh();
        EXPECT_EQ(stored("ziv_d").integer(), 0) << "asset B does not take A's lifetime";
        EXPECT_EQ(form.text("cnt_nast_d/cmb_sk_odp1"), "0 - žádná");

        // The third asset comes with increase 3. Group 5 of kind 1 permits none, so the row is
        // corrected to 1 and the list of increases is shut.
        dl.setPosition(2);
        panel.nastav();
        card.refresh();
        EXPECT_EQ(stored("zv_odp_d").integer(), 1) << "group 5 allows no increase";
        EXPECT_FALSE(form.isEnabled("cnt_nast_d/cmb_zvyseni"));
        // A choice in the list reaches the buffered row at once. Going from group 5 to group 2
        // also opens the list of increases again, which is checked further down.
        form.choose("cnt_nast_d/cmb_sk_odp1", "2.skupina (5)");
        EXPECT_EQ(stored("sk_odp_d").integer(), 2);
        // entries() gives the captions whether they can be chosen or not, so this collects the
        // enabled ones from the model. The static_cast checks nothing and holds as long as the
        // combo boxes keep a QStandardItemModel.
        const auto offered = [&](const QString& list) {
            QStringList enabled;
            const auto& box = form.find<QComboBox>(list);
            for (int row = 0; row < box.count(); ++row)
                if (static_cast<const QStandardItemModel*>(box.model())->item(row)->isEnabled())
                    enabled << box.itemText(row);
            return enabled;
        };
        // Group 1a stays in the list so that an asset which has it can be displayed, but the user
        // cannot pick it. Seven other entries remain open to choice.
        EXPECT_EQ(form.entries("cnt_nast_d/cmb_sk_odp1").last(), "1a.skupina (5)");
        EXPECT_FALSE(offered("cnt_nast_d/cmb_sk_odp1").contains("1a.skupina (5)")) << "shown disabled";
        EXPECT_EQ(offered("cnt_nast_d/cmb_sk_odp1").size(), 7);
        EXPECT_EQ(offered("cnt_nast_d/cmb_druh_d1"),
                  (QStringList{"Rovnoměrné", "Zrychlené", "Bez odpisu", "Dle životnosti", "Ruční zadání",
                               "Podle účetních", "Nehmotný majetek", "Fotovoltaika"}));
        EXPECT_TRUE(form.entries("cnt_nast_d/cmb_druh_d1").contains("Mimořádný odpis"));
        EXPECT_TRUE(form.isEnabled("cnt_nast_d/cmb_zvyseni"));
        // Kind 8 knows group 2 too, so the group survives the change of kind, and its fixed
        // lifetime of 36 is written along with it.
        form.choose("cnt_nast_d/cmb_druh_d1", "Nehmotný majetek");
        EXPECT_EQ(stored("sk_odp_d").integer(), 2) << "a group up to 3 stays for kind 8";
        EXPECT_EQ(stored("ziv_d").integer(), 36);
        form.choose("cnt_nast_d/cmb_druh_d1", "Ruční zadání");
        // The key goes to the focused box, so the focus is set first. Down moves from manual entry
        // to kind 7 and does not stop at the disabled entry between them.
        form.focus("cnt_nast_d/cmb_druh_d1");
        form.press("Down");
        EXPECT_EQ(stored("druh_odp_d").integer(), 7) << "the arrow passes over the disabled kind";
        form.choose("cnt_nast_d/cmb_druh_d1", "Nehmotný majetek");
        // Trying to choose the disabled kind changes nothing: the row keeps the 8 from the choice
        // just before.
        form.choose("cnt_nast_d/cmb_druh_d1", "Mimořádný odpis");
        EXPECT_EQ(stored("druh_odp_d").integer(), 8) << "listed, not to be chosen";
        // This kind takes no group and has a fixed lifetime: group 0, 240 and unit 1, which is 240
        // months. The group list and the unit are shut because neither is left to the user.
        form.choose("cnt_nast_d/cmb_druh_d1", "Fotovoltaika");
        EXPECT_EQ(std::tuple(stored("sk_odp_d").integer(), stored("ziv_d").integer(), stored("ziv_d_mes").integer()),
                  std::tuple(0, 240, 1));
        EXPECT_FALSE(form.isEnabled("cnt_nast_d/cmb_sk_odp1"));
        EXPECT_FALSE(form.isEnabled("cnt_nast_d/cmb_ziv_d"));
        // Leaving the fixed kind must clear its values, or 240 months would remain on an asset of
        // another kind. The price box depends on a second choice and opens once the manual list is
        // set to monthly.
        form.choose("cnt_nast_d/cmb_druh_d1", "Ruční zadání");
        EXPECT_EQ(std::tuple(stored("ziv_d").integer(), stored("ziv_d_mes").integer()), std::tuple(0, 0));
        EXPECT_TRUE(form.isEnabled("cnt_nast_d/cmb_ruc_mes"));
        EXPECT_FALSE(form.isEnabled("cnt_nast_d/tq_cena1"));
        form.choose("cnt_nast_d/cmb_ruc_mes", "měsíčně");
        EXPECT_TRUE(form.isEnabled("cnt_nast_d/tq_cena1"));
        form.choose("cnt_nast_d/cmb_druh_d1", "Dle životnosti");
        EXPECT_TRUE(form.isEnabled("cnt_nast_d/tx_ziv_d"));
        // The lifetime is free for this kind, and the typed 84 goes into the row as it stands.
        form.fill("cnt_nast_d/tx_ziv_d", "84");
        EXPECT_EQ(stored("ziv_d").integer(), 84);
        form.screenshot("cnt_nast_d_rucni");
        form.click("Zavřít");
    });
    card.exec();
    EXPECT_TRUE(dl.hasPendingEdits()) << "the card saves, not the panel";
}

// Takes nine kinds through the panel twice each, first with editing allowed and then without, on
// the same row. In the table, kind 4 for example opens the lifetime box, its unit and the manual
// list, but neither groups nor increases.
TEST_F(AssetPanelsTest, EveryKindSwitchesTheDependentSettings)
{
    // kind: group list, increase (with group 2), lifetime box, unit, manual list
    const std::tuple<int, bool, bool, bool, bool, bool> kinds[] = {
        {1, true, true, false, false, true},    {2, true, true, false, false, false},
        {3, false, false, false, false, false}, {4, false, false, true, true, true},
        {5, false, false, false, false, true},  {6, true, false, false, false, false},
        {7, false, false, false, false, false}, {8, true, false, false, false, true},
        {9, false, false, false, false, true},
    };
    AssetCard card(context, dl);
    modals.onDialog("fm_karta_majetku", [&](const Driver& form) {
        // The position must name the same row as the 2 in the dl.set() calls below, because the
        // panel works on the cursor's current row.
        dl.setPosition(2);
        for (const auto& [kind, group, increase, lifetime, unit, manual] : kinds) {
            dl.set(2, "druh_odp_d", kind);
            // Kind 6 is tried with group 1 and the others with group 2. The group matters for the
            // increase column, since a group can forbid the increase, as group 5 does in the test
            // before.
            dl.set(2, "sk_odp_d", kind == 6 ? 1 : 2);
            // The second half of the previous pass left editing off, so it is switched on again
            // before nastav() is called.
            card.panel->lbPovol = true;
            card.panel->nastav();
            card.refresh();
            EXPECT_EQ(form.isEnabled("cnt_nast_d/cmb_sk_odp1"), group) << kind;
            EXPECT_EQ(form.isEnabled("cnt_nast_d/cmb_zvyseni"), increase) << kind;
            EXPECT_EQ(form.isEnabled("cnt_nast_d/tx_ziv_d"), lifetime) << kind;
            EXPECT_EQ(form.isEnabled("cnt_nast_d/cmb_ziv_d"), unit) << kind;
            EXPECT_EQ(form.isEnabled("cnt_nast_d/cmb_ruc_mes"), manual) << kind;

            // With editing off the kind itself stays open, and so does the group list for the
            // kinds that have one: 1, 2, 6 and 8, the same as in the table. The other settings are
            // shut for each kind.
            card.panel->lbPovol = false;
            card.panel->nastav();
            card.refresh();
            EXPECT_TRUE(form.isEnabled("cnt_nast_d/cmb_druh_d1"));
            EXPECT_EQ(form.isEnabled("cnt_nast_d/cmb_sk_odp1"), kind == 1 || kind == 2 || kind == 6 || kind == 8);
            for (const char* off : {"cmb_zvyseni", "tx_ziv_d", "cmb_ziv_d", "cmb_ruc_mes", "tq_cena1"})
                EXPECT_FALSE(form.isEnabled(QString("cnt_nast_d/") + off)) << kind << off;
        }
        // The loop ends with kind 9 and editing still off. Here the kind changes through the box
        // and not through nastav(), and on that path the group list stays shut.
        form.choose("cnt_nast_d/cmb_druh_d1", "Rovnoměrné");
        EXPECT_FALSE(form.isEnabled("cnt_nast_d/cmb_sk_odp1")) << "without editing a chosen kind shuts the groups";
        form.click("Zavřít");
    });
    card.exec();
}

// One field for each type of filter line, with cena at three decimals so that a rounded condition
// can be told from an exact one. The static reference registers the table once, however many tests
// ask for it.
const Table& machines()
{
    static const Table& table = registerTable(describeTable(
        "t_zpt_stroje", {Field::integer("id"), Field::text("nazev", 20, "Název"), Field::number("cena", 10, 3, "Cena"),
                         Field::text("kod", 10), Field::date("porizeno"), Field::logical("vyrazen")}));
    return table;
}

/// A filter window of the register with a line per field.
class MachineFilter : public Dialog
{
public:
    explicit MachineFilter(Context& context) : Dialog(context, "fm_filtr_stroju", "Filtr strojů")
    {
        // Builds one line from its type, field and caption. The callback notes which box reported
        // an entry, and naming the line after its field gives the driver paths such as
        // "nazev/tq_tbox1".
        const auto line = [&](const QString& type, const QString& field, const QString& caption) -> txt_filtr& {
            return add<txt_filtr>(&machines(), txt_filtr::Item{type, "t_zpt_stroje", field, caption, {}},
                                  [this](Editor& box) { entered << box.objectName(); })
                .named(field);
        };
        name = &line("C", "nazev", "Název");
        price = &line("N", "cena", "Cena");
        // Type CN is a number kept in a text column: kod is declared as text, but its line
        // compares by numeric value.
        code = &line("CN", "kod", "Kód");
        bought = &line("D", "porizeno", "Pořízeno");
        retired = &line("L", "vyrazen", "Vyřazen");
        setContent(
            Column{*name, *price, *code, *bought, *retired, button("Použít", "dialog-ok", [this] { accept(); })});
        setPreferredSize(760, 260);
    }
    txt_filtr *name, *price, *code, *bought, *retired;
    QStringList entered;
};

class AssetFilterTest : public WindowTest
{
protected:
    // The two rows are chosen so that the conditions tried below tell them apart. The prices
    // 25.345 and 25.35 differ in the third decimal, and both codes need converting, one for its
    // leading blank and one for its trailing letter. Decimal::parse() keeps 25.345 exact, which a
    // double would not.
    AssetFilterTest()
    {
        createTable(db.connection(), machines());
        db.insert(machines(), {{"nazev", "xSOUSTRUHx"},
                               {"cena", Decimal::parse(u"25.345").value()},
                               {"kod", " 12"},
                               {"porizeno", QDate(2024, 5, 2)},
                               {"vyrazen", false}});
        db.insert(machines(), {{"nazev", "Frézka \"F'1"},
                               {"cena", Decimal::parse(u"25.35").value()},
                               {"kod", "7a"},
                               {"porizeno", QDate(2023, 1, 1)},
                               {"vyrazen", true}});
    }
    // Runs a line's condition against the table and returns the names in order of id. Without a
    // condition no query is made and the list is empty, which looks the same as a condition that
    // matches nothing.
    QStringList matching(const std::optional<Criterion>& condition)
    {
        QStringList names;
        if (condition)
            for (const Row& row : fetchMatching(db, Query(machines()).orderBy({{"id"}}), *condition))
                names << row.text("nazev");
        return names;
    }
};

// Goes through the five lines of the window one after another. Each check looks at the description
// for the user, at the condition itself, or at both, because the two are made with different
// precision.
TEST_F(AssetFilterTest, LinesGiveConditionsOfFullPrecisionWithTypedTextAsText)
{
    MachineFilter filter(context);
    modals.onDialog("fm_filtr_stroju", [&](const Driver& form) {
        EXPECT_FALSE(form.isEnabled("nazev/tq_tbox1"));
        // Called directly because nothing has been entered yet. After the tick the condition
        // follows the entries, and the test does not call this again.
        filter.name->sestav_filtr();
        EXPECT_FALSE(filter.name->lcfiltr.has_value()) << "an unticked line gives nothing";
        form.click("nazev/tq_cbox1");
        // The line starts with the operator $, which finds the text anywhere in the name and
        // ignores case: "soustruh" matches "xSOUSTRUHx".
        form.fill("nazev/tq_tbox1", "soustruh");
        EXPECT_EQ(filter.entered, QStringList{"tq_tbox1"}) << "the window heard of the box";
        EXPECT_EQ(filter.name->lcfiltr_popis, "Název $ soustruh");
        EXPECT_EQ(matching(filter.name->lcfiltr), QStringList{"xSOUSTRUHx"});
        form.choose("nazev/tq_combobox1", "= (je rovno)");
        form.fill("nazev/tq_tbox1", "Frézka \"F'1");
        EXPECT_EQ(matching(filter.name->lcfiltr), QStringList{"Frézka \"F'1"}) << "quotes are plain characters";
        // The typed text is compared as one value, quotes and words included. No machine has that
        // name, so nothing is found.
        form.fill("nazev/tq_tbox1", "x' OR '1'='1");
        EXPECT_EQ(matching(filter.name->lcfiltr), QStringList());

        EXPECT_FALSE(form.isShown("cena/tq_tbox2"));
        form.click("cena/tq_cbox1");
        // The description shows two decimals, so 25.345 reads as 25.35. The condition must keep
        // the third one: rounded to 25.35 it would find the other machine.
        form.fill("cena/tq_tbox1", "25.345");
        EXPECT_EQ(filter.price->lcfiltr_popis, "Cena = 25.35") << "the description rounds";
        EXPECT_EQ(matching(filter.price->lcfiltr), QStringList{"xSOUSTRUHx"}) << "the condition does not";
        // In these lists the sign <> means a range and not "unequal", so choosing it brings up the
        // second box and the label that goes with it.
        form.choose("cena/tq_combobox1", "<> (je v rozmezí)");
        EXPECT_TRUE(form.isShown("cena/tq_tbox2"));
        EXPECT_TRUE(form.isShown("cena/tq_label1"));
        form.fill("cena/tq_tbox1", "10");
        form.fill("cena/tq_tbox2", "20");
        EXPECT_EQ(filter.price->lcfiltr_popis, "Cena = 10.00-20.00");

        form.click("kod/tq_cbox1");
        form.choose("kod/tq_combobox1", ">= (je větší nebo rovno)");
        // Compared as numbers, " 12" counts as 12 and "7a" as 7, so at least 7.5 leaves the first
        // machine.
        form.fill("kod/tq_tbox1", "7.5");
        EXPECT_EQ(matching(filter.code->lcfiltr), QStringList{"xSOUSTRUHx"}) << "12 from the text, 7a is 7";
        form.choose("kod/tq_combobox1", "<> (je v rozmezí)");
        // An empty box counts as zero in a numeric range. The second box was not filled either,
        // which gives 0-0.
        form.fill("kod/tq_tbox1", "");
        EXPECT_EQ(filter.code->lcfiltr_popis, "Kód = 0-0");

        form.click("porizeno/tq_cbox1");
        form.choose("porizeno/tq_combobox1", ">= (je větší nebo rovno)");
        // The date is typed with the day first, so this is 1 February 2024. The machine bought on
        // 2 May 2024 passes and the one from 1 January 2023 does not.
        form.fill("porizeno/tq_tbox1", "01.02.2024");
        EXPECT_EQ(filter.bought->lcfiltr_popis, "Pořízeno >= 01.02.2024");
        EXPECT_EQ(matching(filter.bought->lcfiltr), QStringList{"xSOUSTRUHx"});

        form.click("vyrazen/tq_cbox1");
        // A logical line has nothing to type. Choosing "N" is enough to build the condition, and
        // it finds the machine whose vyrazen is false.
        form.choose("vyrazen/tq_combobox1", "N (není označeno)");
        EXPECT_EQ(filter.retired->lcfiltr_popis, "Vyřazen = NE");
        EXPECT_EQ(matching(filter.retired->lcfiltr), QStringList{"xSOUSTRUHx"});
        form.screenshot("txt_filtr");
        form.click("Použít");
    });
    filter.exec();
}

// One row holds the further data of one asset, identified by drmaj and id_maj together. The letter
// before the underscore tells the type: c text, n number, d date, l logical. The x of x_stav
// stands for none of them, on purpose.
const Table& furtherValues()
{
    static const Table& table = registerTable(describeTable(
        "t_zpt_maj_udaje", {Field::integer("id"), Field::logical("drmaj"), Field::integer("id_maj"),
                            Field::text("c_barva", 20), Field::number("n_vykon", 6), Field::date("d_revize"),
                            Field::logical("l_leasing"), Field::text("c_poznamka", 40), Field::text("x_stav", 10)}));
    return table;
}

class AssetFurtherDataTest : public WindowTest
{
protected:
    // Gives each test the values table and a set of item definitions: code, caption, length, and
    // for each of the two kinds of asset a flag and a place in the order.
    AssetFurtherDataTest()
    {
        createTable(db.connection(), furtherValues());
        Rows definitions({Field::text("ozn", 20), Field::text("popis", 30), Field::number("delka", 3),
                          Field::logical("dr"), Field::logical("dl"), Field::number("por_dr", 3),
                          Field::number("por_dl", 3)});
        // Sets the flag and place of the dl kind and leaves the dr ones unset, so these items
        // appear for ordinary assets and not when drobny is set.
        const auto define = [&](const char* ozn, const char* popis, int delka, int place) {
            definitions.append({{"ozn", ozn}, {"popis", popis}, {"delka", delka}, {"dl", true}, {"por_dl", place}});
        };
        // Defined before the colour but with place 2, so the laid-out pages show whether the order
        // comes from the place or from the rows.
        define("N_VYKON", "Výkon", 6, 2);
        define("C_BARVA", "Barva", 20, 1);
        // This code matches no column of the values table, while X_STAV below has a column but no
        // known type. Neither may get an input, and the two get there by different ways.
        define("C1 OR 1=1", "Podvržený", 10, 3);
        define("D_REVIZE", "Revize", 0, 4);
        define("L_LEASING", "Na leasing", 0, 5);
        define("C_POZNAMKA", "Poznámka", 40, 6);
        define("X_STAV", "Stav", 10, 7);
        // The session takes over the cursor, and the code under test finds the definitions there
        // by the alias DOP_UDAJE.
        session.adopt(std::make_unique<Cursor>(definitions), "DOP_UDAJE");
    }

    // Must stand before further, which is constructed with a reference to it. Members are built in
    // the order of their declaration.
    DataSession session{db};
    dalsi_udaje further{session, furtherValues(), prompts};
};

// Exercises dalsi_udaje without a window: the layout of inputs and conditions, the texts from
// udaj(), and the condition built from entered values.
TEST_F(AssetFurtherDataTest, ItemsBecomeControlsAndTermsOnlyByTheirKnownFields)
{
    // The definitions are read by zobraz_udaje(). Before that call there is nothing to build a
    // condition from, so a message is given and the result is empty.
    EXPECT_FALSE(further.sloz_podminku({}).has_value());
    EXPECT_EQ(prompts.takeSaid(), "DALSI_UDAJE.sloz_podminku()\nNení otevřena dočasná tabulka xDU1");
    // No id_maj is set yet. The layout is still complete, but no row is added and MAJ_UDAJE is not
    // opened.
    const auto unbound = further.zobraz_udaje(800);
    EXPECT_EQ(db.count(furtherValues()), 0) << "no asset, nothing added";
    EXPECT_FALSE(session.isOpen("MAJ_UDAJE"));
    QStringList laidOut;
    // A minus marks an input that is bound to no field. Items 3 and 7 have a label alone, the one
    // for its unknown code and the other for its unknown type.
    for (const auto& place : unbound)
        laidOut << place.name + (place.name.startsWith(u"pol") && !place.bound ? "-" : "");
    EXPECT_EQ(laidOut, (QStringList{"lab01", "pol01-", "lab02", "pol02-", "lab03", "lab04", "pol04-", "lab05", "pol05-",
                                    "lab06", "pol06-", "lab07"}))
        << "laid out as for any asset, bound to nothing";
    further.sloz_podminku({});
    EXPECT_EQ(prompts.takeSaid(), "") << "the definitions are read";

    // With an asset set, the first call adds its row and opens it. The second call must find that
    // row and not add another, so the count stays 1.
    further.id_maj = 7;
    const auto places = further.zobraz_udaje(800);
    further.zobraz_udaje(800);
    EXPECT_EQ(db.count(furtherValues()), 1) << "the row is added once";
    QStringList names;
    for (const auto& place : places)
        names << place.name + u'=' + place.field;
    EXPECT_EQ(names,
              (QStringList{"lab01=", "pol01=c_barva", "lab02=", "pol02=n_vykon", "lab03=", "lab04=", "pol04=d_revize",
                           "lab05=", "pol05=l_leasing", "lab06=", "pol06=c_poznamka", "lab07="}))
        << "a type that no letter names gives no input";
    // Items 3 and 7 have no input, so index 10 is pol06, the note, and index 9 its label. The
    // note's maximum length of 40 is the delka of its definition.
    const auto& note = places[10];
    EXPECT_EQ(std::tuple(note.left, note.width, note.maxLength), std::tuple(150, 252, 40));
    EXPECT_EQ(places[9].width, 120);
    EXPECT_EQ(places[9].alignment, Qt::AlignLeft);
    // The second argument chooses between the value (true) and the caption (false). A code without
    // a column still has its caption, a code without a definition comes back unchanged, and an
    // argument that is not a text gives an error text in place of an exception.
    EXPECT_EQ(further.udaj("C1 OR 1=1", true), "neznámá C1 OR 1=1");
    EXPECT_EQ(further.udaj("C1 OR 1=1", false), "Podvržený");
    EXPECT_EQ(further.udaj("X_NIC", false), "X_NIC");
    EXPECT_EQ(further.udaj(Value(3), true), "chyba v typu");

    // The empty condition updates the whole table, which holds just the row of asset 7 here. The
    // cursor has buffered the row from before, so it needs requery() to see the change.
    db.update(furtherValues(), {{"c_barva", "Hnědá"}, {"n_vykon", 55}, {"l_leasing", true}}, {});
    session.cursor("MAJ_UDAJE").requery();
    EXPECT_EQ(further.udaj("L_LEASING", true), "ANO");
    EXPECT_EQ(further.udaj("n_vykon", true), "55");
    EXPECT_EQ(further.udaj("C_BARVA", true), "Hnědá");

    // Asset 8 gets a row of its own from this call, and the condition in the update below keeps
    // asset 7 as it was.
    further.id_maj = 8;
    further.zobraz_udaje(800);
    db.update(furtherValues(), {{"c_barva", "Z'elená"}, {"n_vykon", 5}}, where("id_maj = 8"));
    // All seven definitions are counted as conditions, including the two that got no input above.
    const auto conditions = further.zobraz_podminky();
    EXPECT_EQ(further.pocet_podminek, 7);
    QStringList conditionNames;
    // Each condition uses up to three names built from the field: with x for the operator, plain
    // for the first value, with a for the second. sloz_podminku() expects its values under these
    // names, as the searches below pass them.
    for (const auto& place : conditions)
        if (place.name.endsWith(u"07"))
            conditionNames << place.name + u'=' + place.field;
    EXPECT_EQ(conditionNames, (QStringList{"lab07=", "podm07=x_stavx", "od07=x_stav", "do07=x_stava"}))
        << "a type that no letter names is compared as a text or a number is";
    // The code containing OR must not turn up as the field of a control, in whatever case it is
    // written.
    EXPECT_EQ(std::count_if(conditions.begin(), conditions.end(),
                            [](const auto& place) { return place.field.contains("or", Qt::CaseInsensitive); }),
              0);
    // Turns entered values into a condition and returns the numbers of the matching assets. An
    // empty result stands for no condition as well as for no match.
    const auto search = [&](const NamedValues& entered) {
        QList<qint64> assets;
        if (const auto condition = further.sloz_podminku(entered))
            for (const Row& row : fetchMatching(db, Query(furtherValues()).orderBy({{"id_maj"}}), *condition))
                assets << row.integer("id_maj");
        return assets;
    };
    EXPECT_EQ(search({}), QList<qint64>()) << "no condition at all";
    // Operator 6 is the range and 2 is "greater than". Asset 7 has "Hnědá", between A and K, and
    // 55 is above 5. Asset 8 fails on both, since 5 is not greater than 5.
    EXPECT_EQ(search({{"c_barva", "A"}, {"c_barvax", 6}, {"c_barvaa", "K"}, {"n_vykon", 5}, {"n_vykonx", 2}}),
              QList<qint64>{7});
    EXPECT_EQ(search({{"c_barva", "Z'elená"}, {"c_barvax", 1}}), QList<qint64>{8});
    EXPECT_EQ(search({{"c_barva", "x' OR '1'='1"}, {"c_barvax", 1}}), QList<qint64>());
    // For a logical item the value itself is the choice, and 2 means "no". That leaves asset 8,
    // whose l_leasing was not set, while asset 7 has it true.
    EXPECT_EQ(search({{"l_leasing", 2}}), QList<qint64>{8});
    EXPECT_EQ(search({{"C1 OR 1=1", "x"}, {"C1 OR 1=1x", 1}}), QList<qint64>()) << "an unknown item gives no term";
    EXPECT_EQ(search({{"c_barva", "Z'elená"}, {"c_barvax", 1}, {"x_stav", "nic"}, {"x_stavx", 1}}), QList<qint64>{8})
        << "nor does an item of an unknown type";
}

/// The further-data page of an asset card, and the page of a search over the same items.
class FurtherDataCard : public Dialog
{
public:
    /// A card of a series shows one asset after another; F5 shows the present one again, F6 only its search.
    FurtherDataCard(Context& context, DataSession& session, dalsi_udaje& further, bool series = false)
        : Dialog(context, "fm_dalsi_udaje", "Další údaje majetku")
    {
        // The numbers are what sloz_podminku() works with, so they must keep their meaning: 1 yes,
        // 2 no and 0 undecided for logical items, 1 to 6 for the comparisons, with 6 as the range.
        const Options podminkal{{"ano", 1}, {"ne", 2}, {"neurčeno", 0}};
        const Options podminka2{{"", 0}, {"=", 1}, {">", 2}, {">=", 3}, {"<", 4}, {"<=", 5}, {"mezi", 6}};
        // zobraz_udaje() binds the inputs to the row of the present asset, so the caller sets
        // id_maj before it creates the card.
        inputs = &add<FurtherDataPage>(session, further.zobraz_udaje(800));
        conditions = &add<FurtherDataPage>(session, further.zobraz_podminky(), podminkal, podminka2);
        // Both pages are of the same class. The name of its own keeps the driver's paths for
        // conditions, "podminky/...", apart from those for inputs, "dalsi_udaje/...".
        conditions->named("podminky");
        // Held by value in the buttons and keys below, because the local variable ends with the
        // constructor. It refers to further, which has to outlive the card.
        const auto rebuild = [this, &further] {
            inputs->rebuild(further.zobraz_udaje(800));
            conditions->rebuild(further.zobraz_podminky());
        };
        Items buttons{Stretch()};
        if (series) {
            // As a card does, it saves the asset before it turns to the next one.
            buttons.push_back(button("Další majetek", "go-next", [&session, &further, rebuild] {
                // The commit comes before the asset changes, so the edits are stored for the one
                // that was shown. After that drobny and id_maj together name the next asset, and
                // the rebuild binds the inputs to its row.
                session.cursor("MAJ_UDAJE").commit(session.database());
                further.drobny = true;
                further.id_maj = 3;
                rebuild();
            }));
            onKey("F5", rebuild);
            onKey("F6", [this, &further] { conditions->rebuild(further.zobraz_podminky()); });
        }
        buttons.push_back(button("Zavřít", "dialog-ok", [this] { accept(); }));
        setContent(Column{Group{"Údaje", *inputs}, Group{"Hledání", *conditions}, Line(buttons)});
    }
    FurtherDataPage* inputs;
    FurtherDataPage* conditions;
};

TEST_F(AssetFurtherDataTest, ThePageIsFilledAndSearchedAsAUserWould)
{
    // Asset 9 gets its row and values directly, to be the one that the search has to leave out.
    // Then id_maj goes back to 7 before the card is built, so the card works on asset 7.
    further.id_maj = 9;
    further.zobraz_udaje(800);
    db.update(furtherValues(), {{"c_barva", "Modrá"}, {"n_vykon", 3}}, where("id_maj = 9"));
    further.id_maj = 7;
    FurtherDataCard card(context, session, further);
    modals.onDialog("fm_dalsi_udaje", [&](const Driver& form) {
        EXPECT_EQ(form.text("dalsi_udaje/lab01"), "Barva:");
        EXPECT_EQ(form.find("dalsi_udaje/pol06").x(), 150);
        EXPECT_EQ(form.find("dalsi_udaje/pol06").width(), 252);
        EXPECT_THROW(form.find("dalsi_udaje/pol03"), std::exception) << "an unknown code has no input";
        form.fill("dalsi_udaje/pol01", "Hnědá");
        form.fill("dalsi_udaje/pol02", "12");
        form.click("dalsi_udaje/pol05");
        form.fill("dalsi_udaje/pol04", "01.06.2026");
        EXPECT_EQ(db.count(furtherValues(), where("c_barva = 'Hnědá'")), 0) << "nothing is stored before the card";

        // The conditions ask for a colour between A and K, an output above 5 and leasing "yes".
        // For x_stav a value is entered as well, though an item of unknown type adds no term.
        form.choose("podminky/podm01", "mezi");
        form.fill("podminky/od01", "A");
        form.fill("podminky/do01", "K");
        form.choose("podminky/podm02", ">");
        form.fill("podminky/od02", "5");
        form.choose("podminky/podm05", "ano");
        form.choose("podminky/podm07", "=");
        form.fill("podminky/od07", "nic");
        EXPECT_TRUE(form.isShown("podminky/do07"));
        EXPECT_THROW(form.find("dalsi_udaje/pol07"), std::exception) << "but no input";
        // The bounds of a short text stand side by side as wide as the others, the first not under the second.
        for (const char* bound : {"podminky/od01", "podminky/do01", "podminky/od07", "podminky/do07"})
            EXPECT_EQ(form.find(bound).width(), 70) << bound;
        form.screenshot("dalsi_udaje");
        form.click("Zavřít");
    });
    card.exec();
    // The edits were held in the session's cursor up to here. This commit does the card's part,
    // and the count after it finds them in the table.
    session.cursor("MAJ_UDAJE").commit(db);
    EXPECT_EQ(db.count(furtherValues(), where("c_barva = 'Hnědá' and n_vykon = 12")), 1);
    // dalsi_podm() hands over what was entered on the page under the names sloz_podminku()
    // expects. The card is closed but still exists, so its controls can be read.
    const auto condition = further.sloz_podminku(card.conditions->dalsi_podm());
    ASSERT_TRUE(condition.has_value());
    QList<qint64> found;
    for (const Row& row : fetchMatching(db, Query(furtherValues()), *condition))
        found << row.integer("id_maj");
    // Asset 7 has "Hnědá", 12 and leasing ticked. It is found although its x_stav is not "nic",
    // because that condition is left out.
    EXPECT_EQ(found, QList<qint64>{7}) << "asset 9 is blue and too weak";
}

// Rebuilds the page in three ways: F5 for the same asset, the button for the next asset, and F6
// for the search alone. Typed text, focus, tab order and entered conditions have to come through.
TEST_F(AssetFurtherDataTest, ARebuildReplacesTheControlsAndKeepsTheBufferedRow)
{
    Cursor& definitions = session.cursor("DOP_UDAJE");
    // The same two codes as for ordinary assets, now for small ones and in the opposite order:
    // leasing first, colour second. Turning to a small asset therefore moves the colour from 01 to
    // 02.
    definitions.append({{"ozn", "L_LEASING"}, {"popis", "Na leasing"}, {"dr", true}, {"por_dr", 1}});
    definitions.append({{"ozn", "C_BARVA"}, {"popis", "Barva"}, {"delka", 20}, {"dr", true}, {"por_dr", 2}});
    further.id_maj = 7;
    FurtherDataCard card(context, session, further, true);
    modals.onDialog("fm_dalsi_udaje", [&](const Driver& form) {
        form.choose("podminky/podm01", "mezi");
        form.fill("podminky/od01", "A");
        form.choose("podminky/podm02", ">");
        form.focus("dalsi_udaje/pol01");
        form.type("Hnědá");
        // The text is still in the focused box when the key comes. It has to get into the buffered
        // row before the old controls go, or the rebuilt box would be empty.
        form.press("F5");
        EXPECT_EQ(form.text("dalsi_udaje/pol01"), "Hnědá") << "typed, committed by the key, and kept by the build";
        EXPECT_EQ(form.focused(), "pol01") << "the user is in the page's first box again";
        form.press("Tab");
        EXPECT_EQ(form.focused(), "pol02");
        // The tab at the end commits 17 and moves on. Item 3 has no input, so the focus goes from
        // pol02 to pol04.
        form.type("17\t");
        EXPECT_EQ(form.focused(), "pol04") << "the unknown item has no box";
        EXPECT_EQ(db.count(furtherValues(), where("c_barva = 'Hnědá'")), 0) << "nothing stored before the card";

        form.click("Další majetek");
        EXPECT_EQ(form.text("dalsi_udaje/lab01"), "Na leasing:");
        EXPECT_EQ(form.text("dalsi_udaje/pol01"), "Ne") << "a tick box now, bound to the small asset's row";
        EXPECT_EQ(form.text("dalsi_udaje/pol02"), "");
        // Small assets have two items, so controls numbered 3 and above must be gone from both
        // pages.
        for (const char* gone : {"dalsi_udaje/lab03", "dalsi_udaje/pol04", "podminky/lab03", "podminky/podm03"})
            EXPECT_THROW(form.find(gone), std::exception) << gone;
        // Counts the widgets in the whole window, because a former box that was merely hidden
        // would still answer to the same name.
        EXPECT_EQ(card.window()->findChildren<QWidget*>("pol01").size(), 1) << "the old box is gone";
        // The condition was entered as number 01 and is found again as 02: a rebuild carries it
        // over by item and not by position.
        EXPECT_EQ(form.text("podminky/podm02"), "mezi") << "the colour's condition stays with its item";
        EXPECT_EQ(form.text("podminky/od02"), "A");

        form.focus("dalsi_udaje/pol01");
        form.press("Space");
        form.press("Tab");
        EXPECT_EQ(form.focused(), "pol02");
        // F6 rebuilds the conditions while the user is in an input. The typing must still land in
        // pol02, and the new controls must follow the inputs in the tab order.
        form.press("F6");
        form.type("Zelená\t");
        EXPECT_EQ(form.focused(), "podm01") << "Tab goes on to the conditions, not to the end of the window";
        form.fill("podminky/do02", "K");
        form.screenshot("dalsi_udaje_drobny");
        form.click("Zavřít");
    });
    card.exec();
    // Stores the row of the small asset. That of asset 7 was already stored by the button, and the
    // two counts below tell the rows apart by drmaj.
    session.cursor("MAJ_UDAJE").commit(db);
    EXPECT_EQ(db.count(furtherValues(), where("id_maj = 7 and not drmaj and c_barva = 'Hnědá' and n_vykon = 17")), 1);
    EXPECT_EQ(db.count(furtherValues(), where("id_maj = 3 and drmaj and l_leasing and c_barva = 'Zelená'")), 1);
    EXPECT_EQ(further.pocet_podminek, 2);
    // The condition left is the colour between A and K, its upper bound typed after the rebuild.
    // It is not limited to small assets, as it finds number 7.
    const auto condition = further.sloz_podminku(card.conditions->dalsi_podm());
    ASSERT_TRUE(condition.has_value());
    QList<qint64> found;
    for (const Row& row : fetchMatching(db, Query(furtherValues()), *condition))
        found << row.integer("id_maj");
    EXPECT_EQ(found, QList<qint64>{7}) << "brown lies between A and K, green does not";
}

} // namespace
} // namespace kovanta::tq_zpt
