/*
 * Checks the report dialog and two button strips by driving their windows with clicks and keys.
 * The fixture registers a sample report whose routines do no work but append their names to one
 * list, so that list shows which routine ran, in what order, and whether the toolbar was on during
 * a print. The strips stand in a plain dialog instead, and their buttons append to a list of the
 * test's own.
 */
#include "dormant/forms/tq_forms.h"
#include "driver/window_test.h"

#include <QMdiSubWindow>
#include <QToolBar>

namespace kovanta::tq_forms {
namespace {

/// A report dialog as a subclass of `frmtisk` would make one.
class SampleReport : public frmtisk
{
public:
    SampleReport(Workspace& workspace, ReportRoutines routines, QWidget* tool, bool canExport)
        : frmtisk(workspace, "sample_report", std::move(routines), tool)
    {
        // Set before tlacitka() makes the buttons, so the choice is in place however early they
        // read it.
        enabled_export = canExport;
        setContent(Column{Form{field(qdat1, Field::date("qdat1", "Od")).calendar(),
                               field(qdat2, Field::date("qdat2", "Do")).calendar()},
                          Stretch(), tlacitka()});
    }
};

class ReportFormTest : public WindowTest
{
protected:
    // The base is constructed before tool, hasData and canExport, so the registration only
    // captures this. The members are read when a test opens the window, which lets it change
    // canExport beforehand.
    ReportFormTest()
        : WindowTest({{"SAMPLEREPORT", [](auto&) { return "Sestava"; },
                       [this](Workspace& in, auto&) {
                           return std::make_unique<SampleReport>(in, routines(), &tool, canExport);
                       }}})
    {
    }

    ReportRoutines routines()
    {
        return {.qf_vyber = [this] { return hasData; },
                .qf_tisk = [this] { calls << (tool.isEnabled() ? "tisk, lišta zapnuta" : "tisk, lišta vypnuta"); },
                .qf_export = [this] { calls << "export"; },
                .qf_close = [this] { calls << "close"; }};
    }

    QToolBar tool;
    bool hasData = true;
    bool canExport = true;
    QStringList calls;
};

TEST_F(ReportFormTest, PrintsWithTheToolbarOffAndClosesAfterEveryAttempt)
{
    const Driver report = workspace.open("SAMPLEREPORT");
    EXPECT_EQ(report.text("qdat1"), desktop.now().date().toString("dd.MM.yyyy"));
    report.screenshot("frmtisk");
    EXPECT_FALSE(report.window().parentWidget()->windowFlags() & Qt::WindowMaximizeButtonHint);
    report.click("tisk");
    EXPECT_TRUE(tool.isEnabled());
    // With the toolbar already off, the second print must leave it off: the state from before the
    // print is put back, not simply "enabled".
    tool.setEnabled(false);
    report.click("tisk");
    EXPECT_FALSE(tool.isEnabled()) << "it stays off";
    report.click("export");
    // Without data neither print nor export runs its routine, yet qf_close still does, hence the
    // two lone "close" entries at the end of the expected list.
    hasData = false;
    report.click("tisk");
    report.click("export");
    EXPECT_EQ(calls, QStringList({"tisk, lišta vypnuta", "close", "tisk, lišta vypnuta", "close", "export", "close",
                                  "close", "close"}));
    report.click("konec");
    EXPECT_FALSE(report.isOpen());
}

TEST_F(ReportFormTest, ItsExportIsOffWhenTheSubclassSaysSo)
{
    canExport = false;
    const Driver report = workspace.open("SAMPLEREPORT");
    EXPECT_FALSE(report.isEnabled("export"));
    EXPECT_TRUE(report.isEnabled("tisk"));
}

class StripsTest : public WindowTest
{
};

TEST_F(StripsTest, TheStripsHandTheirButtonsToTheWindow)
{
    QStringList calls;
    qint64 number = 7;
    QString name;
    Dialog form(context, "strips", "Číselník");
    const auto call = [&](const char* what) { return [&calls, what] { calls << what; }; };
    form.setContent(Column{
        form.add<add_dele>(call("add"), call("remove")),
        form.add<ciselnik>(number, name, ciselnik::Actions{call("abc"), call("123"), call("cancel"), call("print")}),
        form.button("OK", "dialog-ok", [&] { form.accept(); }),
    });
    modals.onDialog("strips", [&](const Driver& strips) {
        strips.screenshot("add_dele_ciselnik");
        EXPECT_EQ(strips.text("ciselnik/cislo"), "0");
        for (const char* button : {"add_dele/add", "add_dele/remove", "ciselnik/sortasc", "ciselnik/sortnum",
                                   "ciselnik/cancel", "ciselnik/print"})
            strips.click(button);
        strips.focus("ciselnik/nazev");
        // The Tab leaves the name box, so the first Shift+Tab comes back to it and the second
        // shows what stands before it.
        strips.type("Kurt\t");
        strips.press("Shift+Tab");
        EXPECT_EQ(strips.focused(), "nazev");
        strips.press("Shift+Tab");
        EXPECT_NE(strips.focused(), "cislo") << "the number box is out of the tab order";
        strips.click("OK");
    });
    form.exec();
    EXPECT_EQ(calls, QStringList({"add", "remove", "abc", "123", "cancel", "print"}));
    EXPECT_EQ(name, "Kurt");
}

} // namespace
} // namespace kovanta::tq_forms
