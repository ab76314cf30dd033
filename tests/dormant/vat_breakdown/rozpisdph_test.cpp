/*
 * Drives a panel that splits a total into an exempt part and up to three pairs of base and VAT,
 * and compares the seven boxes with worked amounts. Each test builds a Host window, registers a
 * handler under its name "doklad" and then calls exec, which runs the handler while the window is
 * shown. The handler clicks and moves focus like a user, and its accept ends exec.
 */
#include "dormant/vat_breakdown/rozpisdph.h"
#include "driver/window_test.h"

namespace kovanta::dormant {
namespace {

/// A document window that places the panel.
class Host : public Dialog
{
public:
    // The total and the rates go into the panel before the window is shown, because the first box
    // takes the whole total as the panel opens.
    Host(Context& context, const Decimal& total, const Decimal& third) : Dialog(context, "doklad", "Doklad")
    {
        Rozpisdph& created = add<Rozpisdph>();
        panel = &created;
        panel->lncastka = total;
        panel->lnsazbadph1 = Decimal(12);
        panel->lnsazbadph2 = Decimal(21);
        panel->lnsazbadph3 = third;
        setContent(Column{created, Stretch()});
    }

    // Points at the panel that add created, so a test can read the amounts directly; it is valid
    // only as long as the host is.
    Rozpisdph* panel = nullptr;
};

// Types into a box without leaving it. The next focus call then decides which box is entered, and
// a box takes the remainder on entry, so that choice is part of the case.
void typeInto(const Driver& driver, const QString& box, const QString& text)
{
    driver.focus(box);
    driver.type(text);
}

class VatBreakdownTest : public WindowTest
{
protected:
    /// Runs the steps in the shown window and answers the boxes as "cas0 cas1 dan1 cas2 dan2 cas3 dan3".
    QString run(const QString& total, const QString& third, const std::function<void(const Driver&)>& steps)
    {
        // Both texts must be valid decimals, since the parsed results are used without a check.
        Host host(context, *Decimal::parse(total), *Decimal::parse(third));
        // Registered before exec, which does not return until the handler has accepted the window.
        modals.onDialog("doklad", [&](const Driver& driver) {
            steps(driver);
            host.accept();
        });
        host.exec();
        const Rozpisdph& p = *host.panel;
        return QStringList{p.cas0.toString(2), p.cas1.toString(2), p.dan1.toString(2), p.cas2.toString(2),
                           p.dan2.toString(2), p.cas3.toString(2), p.dan3.toString(2)}
            .join(u' ');
    }
};

TEST_F(VatBreakdownTest, ButtonsAndEnteredBoxesKeepThePartsAddingUp)
{
    struct Case
    {
        QString total;
        std::function<void(const Driver&)> steps;
        QString boxes;
    };
    // A button gives its rate the whole total: 121 at 21 % is 100.00 and 21.00. Entering a box
    // recomputes it from what the others leave: with 50 in cas0, 71 remains, and 71 / 1.21 gives
    // 58.68 with 12.32 as VAT. With 1.01 there, 119.99 gives 99.17 and 20.82.
    const std::vector<Case> cases{
        {"121", [](const Driver& d) { d.click("Zákl."); }, "0.00 0.00 0.00 100.00 21.00 0.00 0.00"},
        {"100", [](const Driver& d) { d.click("Osv."); }, "100.00 0.00 0.00 0.00 0.00 0.00 0.00"},
        {"112", [](const Driver& d) { d.click("1.Sníž"); }, "0.00 100.00 12.00 0.00 0.00 0.00 0.00"},
        {"115", [](const Driver& d) { d.click("2.Sníž."); }, "0.00 0.00 0.00 0.00 0.00 100.00 15.00"},
        {"121",
         [](const Driver& d) {
             d.click("Zákl.");
             typeInto(d, "cas0", "50");
             d.focus("cas2");
         },
         "50.00 0.00 0.00 58.68 12.32 0.00 0.00"},
        // A difference of exactly 1 is within the tolerance; 1.01 is not.
        {"121",
         [](const Driver& d) {
             d.click("Zákl.");
             typeInto(d, "cas0", "1");
             d.focus("cas2");
         },
         "1.00 0.00 0.00 100.00 21.00 0.00 0.00"},
        {"121",
         [](const Driver& d) {
             d.click("Zákl.");
             typeInto(d, "cas0", "1.01");
             d.focus("cas2");
         },
         "1.01 0.00 0.00 99.17 20.82 0.00 0.00"},
        // The first box takes the whole total as the panel opens. Leaving a base by Tab enters its VAT box, which is
        // worked out from the base.
        {"121", [](const Driver& d) { d.fill("cas1", "10"); }, "121.00 10.00 1.20 0.00 0.00 0.00 0.00"},
        {"121",
         [](const Driver& d) {
             // The typed 50 leaves the VAT at 21.00, so entering cas0 gives it 121 - 71 = 50.00.
             d.click("Zákl.");
             typeInto(d, "cas2", "50");
             d.focus("cas0");
         },
         "50.00 0.00 0.00 50.00 21.00 0.00 0.00"},
        {"122", [](const Driver& d) { d.click("Zákl."); }, "0.00 0.00 0.00 100.83 21.17 0.00 0.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.total, "15", c.steps).toStdString(), c.boxes.toStdString()) << c.total.toStdString();
}

TEST_F(VatBreakdownTest, WithoutASecondReducedRateNoStepsTakeThePartsPastTheTotal)
{
    // A zero third rate switches off the third button and both its boxes.
    Host host(context, Decimal(121), Decimal());
    const Rozpisdph& p = *host.panel;
    modals.onDialog("doklad", [&](const Driver& driver) {
        EXPECT_FALSE(driver.isEnabled("2.Sníž."));
        EXPECT_FALSE(driver.isEnabled("cas3"));
        EXPECT_FALSE(driver.isEnabled("dan3"));
        const QStringList steps{"Zákl.", "cas0", "1.Sníž", "cas2", "Osv.", "cas1", "dan1", "cas0", "Zákl.", "dan2"};
        for (const QString& step : steps) {
            // Names that begin with cas or dan are boxes to enter; the others are buttons to
            // click.
            step.startsWith("cas") || step.startsWith("dan") ? driver.focus(step) : driver.click(step);
            const Decimal sum = p.cas0 + p.cas1 + p.dan1 + p.cas2 + p.dan2 + p.cas3 + p.dan3;
            // The same tolerance of 1 applies here, checked after every single step, so a wrong
            // intermediate state is named by the step that caused it.
            EXPECT_LE((sum - p.lncastka).abs(), Decimal(1)) << step.toStdString();
            EXPECT_TRUE(p.cas3.isZero() && p.dan3.isZero());
        }
        driver.click("Zákl.");
        driver.screenshot("rozpisdph");
        host.accept();
    });
    host.exec();
}

TEST_F(VatBreakdownTest, TheBoxesAreWhiteWhileTheyCanBeUsedAndGreyWhileTheyCannot)
{
    Host host(context, Decimal(121), Decimal());
    bool enabled = true;
    // The condition reads the local variable by reference, so changing it shows only once refresh
    // has the window ask again.
    host.panel->enabledIf([&] { return enabled; });
    const QStringList boxes{"cas0", "cas1", "dan1", "cas2", "dan2", "cas3", "dan3"};
    modals.onDialog("doklad", [&](const Driver& driver) {
        // Reads the base colour of each box in the order of the list, so one text compares all
        // seven at once.
        const auto colours = [&] {
            QStringList shown;
            for (const QString& box : boxes)
                shown << driver.find(box).palette().color(QPalette::Base).name();
            return shown.join(u' ');
        };
        EXPECT_EQ(colours(), "#ffffff #ffffff #ffffff #ffffff #ffffff #d4d4d4 #d4d4d4")
            << "without a second reduced rate its pair is off on its own";
        enabled = false;
        host.refresh();
        EXPECT_EQ(colours(), "#d4d4d4 #d4d4d4 #d4d4d4 #d4d4d4 #d4d4d4 #d4d4d4 #d4d4d4");
        driver.screenshot("rozpisdph_disabled");
        enabled = true;
        host.refresh();
        EXPECT_EQ(colours(), "#ffffff #ffffff #ffffff #ffffff #ffffff #d4d4d4 #d4d4d4");
        host.accept();
    });
    host.exec();
}

} // namespace
} // namespace kovanta::dormant
