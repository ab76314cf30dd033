/*
 * Runs tq_preklad over dialogs built in the test and looks at the real widgets afterwards:
 * tooltips, the help button, and the captions of labels, groups, buttons and grid columns. The
 * dialogs are modal, so each test gives its checks to modals.onDialog before calling exec, and the
 * checks end by clicking the button that accepts the form. The last test opens two stub form sets
 * that the fixture registers, one by a request carrying a partner and one by name.
 */
#include "dormant/base/tq_class.h"
#include "driver/window_test.h"
#include "support/printers.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHelpEvent>
#include <QTableView>
#include <QToolTip>

#include <gmock/gmock.h>

namespace kovanta::dormant {
namespace {

/// What opens the orders' form set for a partner.
struct PartnersFormSet
{
    Id partner = 0;

    bool operator==(const PartnersFormSet&) const = default;
};

class SpareBaseTest : public WindowTest
{
protected:
    SpareBaseTest()
        : WindowTest({requestedBy<PartnersFormSet>(
                          "FMZAKAZ1", [](auto&) { return "Form1"; },
                          [](Workspace& in, const PartnersFormSet& request) {
                              // The partner goes on to the stub, and an unknown one makes the
                              // opening fail, as the last test shows.
                              return std::make_unique<FormSetStub>(in, "fmzakaz1", request.partner);
                          }),
                      {"FMAFM1", [](auto&) { return "Form1"; },
                       [](Workspace& in, auto&) { return std::make_unique<FormSetStub>(in, "fmafm1"); }}})
    {
    }
};

/// Whether hovering over the button shows its tooltip.
bool showsTooltip(QWidget& button)
{
    // A made-up hover event needs no real mouse movement. sendEvent delivers it before it returns,
    // so the tooltip can be asked about straight away.
    QHelpEvent hover(QEvent::ToolTip, QPoint(4, 4), button.mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(&button, &hover);
    const bool shown = QToolTip::isVisible() && !QToolTip::text().isEmpty();
    // The tooltip is shared by the whole application, so it is taken down lest it count for the
    // next button.
    QToolTip::hideText();
    return shown;
}

TEST_F(SpareBaseTest, TranslationSwitchesTooltipsOffOnlyForAnotherLanguageAndHelpAlwaysOff)
{
    // No language and language 0 both leave the tooltips on; 2 stands for another language and
    // switches them off.
    for (const std::optional<int> language : {std::optional<int>(), std::optional<int>(0), std::optional<int>(2)}) {
        Dialog form(context, "preklad", "Překlad");
        form.setContent(Line{form.button("Uložit", "document-save", [&] { form.accept(); }).hint("Uloží záznam."),
                             form.button({}, "help-contents", [] {}).named("whelp")});
        // The content must be set by now, since the call works on the controls that the form
        // already has.
        tq_class::tq_preklad(form, language);
        modals.onDialog("preklad", [&](const Driver& driver) {
            EXPECT_EQ(showsTooltip(driver.find("Uložit")), language.value_or(0) == 0) << language.value_or(-1);
            // Unlike the tooltips, the help button is switched off in all three rounds.
            EXPECT_FALSE(driver.find("whelp").isEnabled());
            driver.click("Uložit");
        });
        form.exec();
    }
}

TEST_F(SpareBaseTest, EveryCaptionLeavesTrimmedAndWithoutABlankBeforeItsColon)
{
    // The captions mix blanks at the ends, blanks before the colon and none at all, so " Název :"
    // has to become "Název:" while "Počet" stays as it is.
    Rows items({Field::text("nazev", 20, " Název :"), Field::number("pocet", 5, 0, "Počet")});
    items.append({{"nazev", "Šroub"}, {"pocet", 4}});
    Cursor rows(items);
    Dialog form(context, "popisky", " Popisky ");
    QString town, note;
    bool paid = false;
    form.setContent(
        Column{Group{" Adresa ", Form{form.field(town, Field::text("mesto", 20, "Město :")).named("mesto"),
                                      form.field(note, Field::text("poznamka", 20, " Poznámka")).named("poznamka"),
                                      form.field(paid, Field::logical("zaplaceno", " ano ")).named("zaplaceno")}},
               Line{form.text(" Celkem : ").named("celkem"), form.text(" : ").named("dvojtecka"),
                    form.text(" x ").named("znak"), form.button(" Uložit ", "document-save", [&] { form.accept(); }),
                    form.button(" Nápověda ", "help-contents", [] {}).named("whelp")},
               form.add<Grid>("polozky", rows, Columns{{"nazev", 120}, {"pocet", 60}})});
    // Language 0 leaves the tooltips alone, yet the captions are still tidied.
    tq_class::tq_preklad(form, 0);
    modals.onDialog("popisky", [&](const Driver& driver) {
        form.refresh();
        QStringList captions{driver.window().windowTitle()};
        for (const QGroupBox* group : driver.window().findChildren<QGroupBox*>())
            captions << group->title();
        for (const QLabel* label : driver.window().findChildren<QLabel*>())
            if (!label->text().isEmpty())
                captions << label->text();
        // Qt marks a button's shortcut letter with an ampersand in its text, so it is removed from
        // the copy before comparing.
        for (const QAbstractButton* button : driver.window().findChildren<QAbstractButton*>())
            if (!button->text().isEmpty())
                captions << button->text().remove(u'&');
        // The captions were gathered by kind of widget, so sorting makes the comparison
        // independent of how the widgets are nested.
        captions.sort();
        EXPECT_EQ(captions, (QStringList{" Nápověda ", ":", "Adresa", "Celkem:", "Město:", "Popisky", "Poznámka",
                                         "Uložit", "ano", "x"}))
            << "one character is only trimmed, and a help button is not walked";
        // Column captions come from the table's model and not from labels, so the walk above does
        // not meet them.
        const QAbstractItemModel& grid = *driver.window().findChild<QTableView*>()->model();
        EXPECT_EQ(grid.headerData(0, Qt::Horizontal).toString(), "Název:");
        EXPECT_EQ(grid.headerData(1, Qt::Horizontal).toString(), "Počet");
        driver.screenshot("tq_preklad");
        driver.click("Uložit");
    });
    form.exec();
}

TEST_F(SpareBaseTest, TheOrdersFormSetOpensOnlyForAKnownPartner)
{
    const Id partner = db.insert(ZakazRow::table(), {{"nazev1", "Alfa"}});
    const Driver stub = workspace.open(PartnersFormSet{partner});
    EXPECT_EQ(stub.window().windowTitle(), "Form1");
    // The cast to a reference throws if the window is some other class, so the test cannot go on
    // with a wrong one.
    EXPECT_EQ(dynamic_cast<FormSetStub&>(stub.window()).aliases,
              (std::vector<BufferedAlias>{{"ZAKAZ", false}, {"P_ZAKAZ_OZN", false}}));
    stub.screenshot("fmzakaz1");
    ASSERT_TRUE(workspace.closeAll());
    // The base class's open is called by name because it returns a pointer, which is null when the
    // form set refuses to open. The id is ten above the row inserted here, so it finds no partner.
    EXPECT_EQ(workspace.Workspace::open(PartnersFormSet{partner + 10}), nullptr);
    EXPECT_THAT(prompts.takeSaid(),
                HasText("Zákazník ID = " + QString::number(partner + 10) + " nebyl nalezen v seznamu zákazníků."));
    const Driver other = workspace.open("FMAFM1");
    EXPECT_TRUE(other.isOpen());
    EXPECT_TRUE(dynamic_cast<FormSetStub&>(other.window()).aliases.empty()) << "the other stub holds nothing";
}

} // namespace
} // namespace kovanta::dormant
