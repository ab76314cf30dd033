/*
 * Checks that uziv saves the grid layout and row order of a form to the user's INI file and
 * restores them, and that tq_nastform and tq_nastformc give dialogs their look and, if asked,
 * stretch them over the screen. In the layout tests a change passes from the grid headers and
 * cursors into a section named after the form, and from there back into a grid. Saving and
 * restoring are done from inside the dialog's handler, while the form is open.
 */
#include "data/schema.h"
#include "data/table_registry.h"
#include "dormant/settings/tq_uziv.h"
#include "driver/window_test.h"
#include "platform/files/ini_file.h"
#include "ui/grid/grid.h"

#include <QHeaderView>
#include <QScreen>
#include <QTableView>

namespace kovanta::tq_uziv {
namespace {

// The two named orders matter here: the saved ORDER entry holds such a name, and restoring has to
// find it again among them.
const Table& places()
{
    static const Table& table =
        registerTable(describeTable("t_mista",
                                    {Field::integer("id"), Field::text("mesto", 20, "Město"),
                                     Field::text("psc", 6, "PSČ"), Field::text("stat", 3, "Stát")},
                                    {{"MESTO", Collation::Czech, {"mesto"}}, {"PSC", Collation::Machine, {"psc"}}}));
    return table;
}

/// A form with two grids over one table.
class TwoGrids : public Dialog
{
public:
    // Each grid has a cursor of its own, so ordering one leaves the other as it was, although both
    // read the same table.
    TwoGrids(Context& context, Cursor& rows, Cursor& more) : Dialog(context, "dvemrizky", "Místa")
    {
        setContent(Line{add<Grid>("Tq_grid1", rows, Columns{{"mesto", 120}, {"psc", 60}, {"stat", 40}}),
                        add<Grid>("Tq_grid2", more, Columns{{"mesto", 120}, {"psc", 60}})});
        setPreferredSize(700, 300);
    }

    // The result is dereferenced unchecked, so the name must be that of a grid in this form.
    QHeaderView& headings(const QString& grid) { return *findChild<QTableView*>(grid)->horizontalHeader(); }
};

class UserSettingsTest : public WindowTest
{
protected:
    UserSettingsTest()
    {
        createTable(db.connection(), places());
        db.insert(places(), {{"mesto", "Brno"}, {"psc", "60200"}});
        db.insert(places(), {{"mesto", "Aš"}, {"psc", "35201"}});
        // The user number gives the INI file its name, here 7.INI, which is read back below.
        context.uz_cislo = 7;
    }

    QString ini(const QString& key) { return IniFile(context.paths.data("7.INI")).value("dvemrizky", key); }

    Cursor rows{db, Query(places().name)};
    Cursor more{db, Query(places().name)};
};

TEST_F(UserSettingsTest, SavesWidthsPlacesAndOrderAndRestoresThem)
{
    {
        TwoGrids form(context, rows, more);
        modals.onDialog("dvemrizky", [&](const Driver& driver) {
            // Moving a section changes its visual place only. Resizing goes by the logical index,
            // so section 0 is still mesto: it becomes 150 wide and stands second.
            form.headings("Tq_grid1").moveSection(1, 0);
            form.headings("Tq_grid1").resizeSection(0, 150);
            rows.setOrder({{"psc"}});
            // With false as the last argument the layout is saved; true, further down, restores
            // it.
            uziv(form, "Tq_grid1", false);
            more.setOrder({{"mesto"}});
            uziv(form, "Tq_grid2", false);
            driver.screenshot("uziv");
            form.accept();
        });
        form.exec();
    }
    EXPECT_EQ(ini("Tq_grid1.RecordSource"), "T_MISTA");
    // An entry reads width,place with places counted from 1, so Column1 is "150,2". Taking
    // everything from the second part on also shows that nothing follows the place.
    EXPECT_EQ(ini("Tq_grid1.Column1").section(u',', 1), "2");
    EXPECT_EQ(ini("Tq_grid1.Column1").section(u',', 0, 0), "150");
    EXPECT_EQ(ini("Tq_grid1.Column2").section(u',', 1), "1");
    EXPECT_EQ(ini("Tq_grid1.Column3").section(u',', 1), "3");
    EXPECT_EQ(ini("ORDER"), "MESTO") << "one entry for the form: the later save wins";

    // Brno was inserted before Aš. With the order cleared, Aš can come first at the end only if
    // the saved MESTO order was put back.
    rows.setOrder({});
    TwoGrids again(context, rows, more);
    modals.onDialog("dvemrizky", [&](const Driver&) {
        uziv(again, "Tq_grid1", true);
        EXPECT_EQ(again.headings("Tq_grid1").visualIndex(1), 0);
        EXPECT_EQ(again.headings("Tq_grid1").visualIndex(0), 1);
        EXPECT_EQ(again.headings("Tq_grid1").sectionSize(0), 150);
        again.accept();
    });
    again.exec();
    EXPECT_EQ(rows[0].text("mesto"), "Aš");
}

TEST_F(UserSettingsTest, IgnoresAnotherTablesEntriesAnUnknownTagAndBadColumns)
{
    IniFile file(context.paths.data("7.INI"));
    // The entries are valid in themselves but belong to a table other than the grid's, so the
    // first restore must leave the width alone.
    file.write("dvemrizky", "Tq_grid1.RecordSource", "ZAKAZ");
    file.write("dvemrizky", "ORDER", "MESTO");
    file.write("dvemrizky", "Tq_grid1.Column1", "300,2");
    TwoGrids form(context, rows, more);
    modals.onDialog("dvemrizky", [&](const Driver&) {
        const int width = form.headings("Tq_grid1").sectionSize(0);
        uziv(form, "Tq_grid1", true);
        EXPECT_EQ(form.headings("Tq_grid1").sectionSize(0), width) << "the entries of another table";
        // From here the table matches. The unknown order name and the width that is no number are
        // then left out one by one, while the good entry of Column1 still applies.
        IniFile(context.paths.data("7.INI")).write("dvemrizky", "Tq_grid1.RecordSource", "T_MISTA");
        IniFile(context.paths.data("7.INI")).write("dvemrizky", "ORDER", "NIKDE");
        IniFile(context.paths.data("7.INI")).write("dvemrizky", "Tq_grid1.Column2", "x,1");
        uziv(form, "Tq_grid1", true);
        // "300,2" makes mesto 300 wide and puts it second, which pushes psc to the front.
        EXPECT_EQ(form.headings("Tq_grid1").sectionSize(0), 300);
        EXPECT_EQ(form.headings("Tq_grid1").visualIndex(0), 1);
        EXPECT_EQ(form.headings("Tq_grid1").visualIndex(1), 0) << "moved aside only by the first column's entry";
        EXPECT_TRUE(rows.order().empty()) << "an unknown tag";
        form.accept();
    });
    form.exec();
}

TEST_F(UserSettingsTest, TheDarkerLookIsDarker)
{
    Dialog light(context, "svetly", "Dialog");
    Dialog dark(context, "tmavy", "Dialog");
    // Both forms get the same content, so the expected colour is the only difference between the
    // two checks.
    for (Dialog* form : {&light, &dark})
        form->setContent(
            Column{form->text("Zvolte sestavu."), form->button("OK", "dialog-ok", [form] { form->accept(); })});
    tq_nastform(light);
    tq_nastformc(dark);
    modals.onDialog("svetly", [](const Driver& form) {
        expectDialogLook(form);
        form.click("OK");
    });
    EXPECT_TRUE(light.exec());
    modals.onDialog("tmavy", [](const Driver& form) {
        // The darker form must show the grey 128, 128, 128, while the light one is checked against
        // the helper's default colour.
        expectDialogLook(form, QColor(128, 128, 128));
        form.screenshot("tq_nastformc");
        form.click("OK");
    });
    EXPECT_TRUE(dark.exec());
}

TEST_F(UserSettingsTest, AStretchedFormFillsTheScreenWithItsButtonsAtTheRightEdge)
{
    for (const bool darker : {false, true}) {
        Dialog form(context, "roztah", "Sestavy");
        form.setContent(Column{form.text("Zvolte sestavu."), Stretch(),
                               Line{Stretch(), form.button("Nápověda", "help-contents", [] {}).named("tq_help1"),
                                    form.button("Konec", "dialog-cancel", [&] { form.accept(); }).named("tq_konec1")}});
        // The second argument asks for stretching; both looks must end up with the same geometry.
        darker ? tq_nastformc(form, true) : tq_nastform(form, true);
        modals.onDialog("roztah", [&](const Driver& driver) {
            // Handles the pending events first, so that the positions measured below are those
            // after the layout has settled.
            QCoreApplication::processEvents();
            const QRect screen = driver.window().screen()->availableGeometry();
            // Leaves 10 pixels free on the left, top and right and 30 at the bottom, making the
            // window 20 narrower and 40 lower than the available area.
            EXPECT_EQ(driver.window().geometry(), screen.adjusted(10, 10, -10, -30)) << darker;
            const int right = driver.window().width();
            // Measured from the button's left edge to the right side of the window: 85 for the
            // last button and twice that for the one before it.
            EXPECT_EQ(driver.find("tq_konec1").mapTo(&driver.window(), QPoint()).x(), right - 85) << darker;
            EXPECT_EQ(driver.find("tq_help1").mapTo(&driver.window(), QPoint()).x(), right - 170) << darker;
            EXPECT_TRUE(driver.window().windowFlags() & Qt::WindowStaysOnTopHint);
            if (!darker)
                driver.screenshot("tq_nastform_roztah");
            driver.click("tq_konec1");
        });
        EXPECT_TRUE(form.exec());
    }
}

} // namespace
} // namespace kovanta::tq_uziv
