/*
 * Drives a sample card by simulated keys, clicks and pastes, and checks its boxes, the record
 * behind them and the stored row. The fixture inserts one order; openCard shows it, sample()
 * reaches the copy being edited and stored() reads the row afresh. Answers are queued in `prompts`
 * before the action that raises the question, and takeSaid() empties the record of messages, so a
 * later check sees only newer ones. The last test needs no card: it runs the real small dialogs,
 * with a handler registered before each call because the call returns only when its dialog has
 * closed.
 */
#include "driver/window_test.h"
#include "platform/error.h"
#include "ui/base/dialog.h"
#include "ui/base/window_prompts.h"

#include <QApplication>
#include <QClipboard>

namespace kovanta {
namespace {

/// A card with one box of every kind.
class SampleCard : public CardWindow
{
public:
    // `loaded` keeps the row as it was read, while the boxes edit `order`. `loaded` must stay
    // declared before `order`, which is initialised from it.
    SampleCard(Workspace& workspace, Id id)
        : CardWindow(workspace, "sample"), loaded(db().find<ObjednRow>(id).value()), order(loaded)
    {
        bind(order);
        // A check returns false to refuse the entry, and gets the value by reference so that it
        // can blank it as well. Only XXX is refused here; the tests type it as "xxx", and the mask
        // of the box has turned it into capitals by then.
        const auto knownCurrency = [this](Value& code) {
            if (code != "XXX")
                return true;
            prompts().warn("Neznámá měna");
            code = "";
            return false;
        };
        setContent(
            Column{Tabs{{"Hlavní",
                         Line{Group{"Nakládka", Form{field(order.datum).calendar().hint("Datum objednávky."),
                                                     Line{field(order.psc_nakl), field(order.popis_nakl).label("")},
                                                     field(order.pozn_nakl), field(order.skonto)}},
                              Group{"Cena",
                                    Form{field(order.cena_zak).onChange([this] { ++changes; }),
                                         field(order.mena_zak).mask("!!!!").check(knownCurrency),
                                         field(order.kurz_zak).enabledIf([this] { return order.mena_zak == "EUR"; }),
                                         choice(order.palety, {{"NE", 1}, {"ANO", 2}}),
                                         optionGroup(order.dph, {{"12 %", 12}, {"21 %", 21}})}}}},
                        {"Další", Form{field(order.km), field(order.spz1).mask("!!!!")}}},
                   Line{button("Přepočítat", {}, [this] { ++recalculations; }).notInTabOrder(), Stretch()},
                   cardButtons()},
            StatusBar::Shown);
    }

    // Compares the records instead of noting keystrokes, so a box that was edited and then set
    // back to its old value is no change.
    bool hasChanges() override { return !RecordView(order).changesSince(loaded).empty(); }
    // Both records are handed over so that only the columns that differ are written. A column that
    // somebody else changed in the meantime keeps his value.
    bool store() override { return db().update(loaded, order); }

    ObjednRow loaded, order;
    int changes = 0;
    int recalculations = 0;
};

/// What opens a sample card.
struct SampleRequest
{
    Id order = 0;

    // Two requests for the same order lead to one window, and two orders to two windows even
    // though their captions are equal.
    Id record() const { return order; }
    bool operator==(const SampleRequest&) const = default;
};

/// Counts how often a widget loses the focus.
struct FocusLosses : QObject
{
    explicit FocusLosses(QWidget& widget) { widget.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::FocusOut;
        // False passes the event on, so the widget under observation behaves as it would without
        // the counter.
        return false;
    }

    int count = 0;
};

class CardTest : public WindowTest
{
protected:
    CardTest()
        : WindowTest({requestedBy<SampleRequest>(
            "SAMPLE", [](auto&) { return "Karta"; },
            [](Workspace& in, const SampleRequest& request) {
                return std::make_unique<SampleCard>(in, request.order);
            })})
    {
    }

    Driver openCard(Id order) { return workspace.open(SampleRequest{order}); }
    // The cast is unchecked, so the driver must come from openCard.
    SampleCard& sample(const Driver& card) { return static_cast<SampleCard&>(card.window()); }
    ObjednRow stored() { return db.find<ObjednRow>(id).value(); }

    // These values would show up a box that tidies what it displays: a currency in small letters
    // under a mask that makes capitals, a note of two lines, and a 7 for `palety`, which offers
    // only 1 and 2 and therefore appears empty.
    const Id id = db.insert(ObjednRow::table(),
                            {{"cena_zak", 1234.5_d}, {"mena_zak", "czk"}, {"pozn_nakl", "a\r\nb"}, {"palety", 7}});
};

} // namespace

TEST_F(CardTest, PassingThroughEveryBoxChangesNothing)
{
    const Driver card = openCard(id);
    EXPECT_EQ(card.text("cena_zak"), "1.234,50");
    EXPECT_EQ(card.text("palety"), "");
    card.focus("datum");
    EXPECT_EQ(card.text("StatusBar1"), "Datum objednávky.");
    card.screenshot("sample-card");

    // Ten Tabs give ten stops. `kurz_zak` is passed over because it is enabled only for EUR, and
    // the button "Přepočítat" because it is kept out of the tab order.
    QStringList stops;
    for (int step = 0; step < 10; ++step) {
        card.press("Tab");
        stops.append(card.focused());
    }
    EXPECT_EQ(stops.join(u' '),
              "psc_nakl popis_nakl pozn_nakl skonto cena_zak mena_zak palety dph Uložit změny Ukončení bez uložení");
    EXPECT_EQ(sample(card).order, stored());
    // The focus has ended on "Ukončení bez uložení", so Return presses it. With nothing changed
    // the card closes without asking.
    card.press("Return");
    EXPECT_FALSE(card.isOpen());
    EXPECT_EQ(prompts.takeSaid(), "");
}

TEST_F(CardTest, BoxesTakeWhatTheirMasksAllowAndTheSaveTakesWhatIsBeingTyped)
{
    const Driver card = openCard(id);
    // The missing year becomes 2024, the year of the scripted clock. The post code is cut to its
    // ten characters. In the price the x is ignored, the point starts the decimals and the third
    // of them is dropped, not rounded: 12x34.567 gives 1234.56.
    card.fill("datum", "7.4");
    card.fill("psc_nakl", "123456789012");
    card.fill("cena_zak", "12x34.567");
    // Filling a box also leaves it, so this goes into `mena_zak`, the box after the price. Its
    // Enter stores EUR, and `kurz_zak` has to be enabled before the focus looks for its next stop.
    card.type("eur\n");
    EXPECT_EQ(card.focused(), "kurz_zak") << "the rule has switched the next box on";
    card.type("24,5");
    prompts.answers = {Answer::Yes};
    // The rate box has not been left yet, so the click must first take over the 24,5 and only then
    // save.
    card.click("Uložit změny");

    EXPECT_FALSE(card.isOpen());
    EXPECT_EQ(stored().datum, QDate(2024, 4, 7));
    EXPECT_EQ(stored().psc_nakl, "1234567890");
    EXPECT_EQ(stored().cena_zak, 1234.56_d);
    EXPECT_EQ(stored().mena_zak, "EUR");
    EXPECT_EQ(stored().kurz_zak, 24.5_d);
}

TEST_F(CardTest, PastedTextIsTakenAsFarAsItFits)
{
    const Driver card = openCard(id);
    // Each row holds the box, the pasted text and what the box shows afterwards. A point before
    // three digits is dropped as a thousands separator, so 1.234 gives 1234, while the point in
    // 1.23 becomes the decimal comma. Line ends are cut off, and a tab inside a text becomes a
    // space.
    const std::tuple<const char*, QString, QString> cases[] = {
        {"cena_zak", "1.234", "1234"},
        {"cena_zak", "-1.234.567\n", "-1234567"},
        {"cena_zak", "1.23", "1,23"},
        {"cena_zak", "1 234,50\r\n", "1234,50"},
        {"popis_nakl", "Brno\tjih\n", "Brno jih"},
        {"mena_zak", "euro a víc", "EURO"},
        {"datum", "7.4.2024\n", "7.4.2024"},
    };
    for (const auto& [box, pasted, taken] : cases) {
        card.focus(box);
        QApplication::clipboard()->setText(pasted);
        // Several rows use the same box, so the text left by the row before is selected and
        // replaced.
        card.press("Ctrl+A");
        card.press("Ctrl+V");
        EXPECT_EQ(card.text(box), taken);
    }
}

TEST_F(CardTest, TypingOrPastingPastTheWidthIsToldInTheStatusBarUntilTheBoxIsLeft)
{
    const Driver card = openCard(id);
    card.focus("psc_nakl");
    // Twelve characters are typed and ten fit; the message names the width of the box.
    card.type("123456789012");
    EXPECT_EQ(card.text("psc_nakl"), "1234567890");
    EXPECT_EQ(card.text("StatusBar1"), "Text se do pole nevejde, šířka pole je 10.");
    card.press("Tab");
    EXPECT_EQ(card.text("StatusBar1"), "");

    card.focus("mena_zak");
    QApplication::clipboard()->setText("euro a víc");
    card.press("Ctrl+A");
    card.press("Ctrl+V");
    EXPECT_EQ(card.text("StatusBar1"), "Text se do pole nevejde, šířka pole je 4.");
    card.focus("cena_zak");
    // Entering a box selects its content. End drops the selection, so the nines are added to the
    // stored price until no more fit.
    card.press("End");
    card.type("999999999");
    EXPECT_EQ(card.text("StatusBar1"), "Číslo se do pole nevejde.");
}

TEST_F(CardTest, AStoredValueThatOutgrowsItsMaskCanBeShortened)
{
    // The row is changed before the card opens, because the card reads it once in its constructor.
    // Seven characters now stand in a box whose mask has four places.
    db.update<ObjednRow>(id, {{"spz1", "ABCDEFG"}});
    const Driver card = openCard(id);
    card.focus("spz1");
    card.press("End");
    card.type("x");
    EXPECT_EQ(card.text("spz1"), "ABCDEFG");
    // Six characters are still too many for the mask, yet the deletion is accepted. Otherwise such
    // a value could never be brought down to its width.
    card.press("Backspace");
    EXPECT_EQ(card.text("spz1"), "ABCDEF");
}

TEST_F(CardTest, ARefusalKeepsTheFocusHoweverTheBoxIsLeft)
{
    const Driver card = openCard(id);
    // Leaving by the keyboard, by turning to another page and by clicking a button must all run
    // the check. Each way gives exactly one message, and the page with the refused box stays in
    // front.
    const std::function<void()> waysOut[] = {[&] { card.press("Tab"); }, [&] { card.turnTo("Další"); },
                                             [&] { card.click("Uložit změny"); }};
    for (const auto& leave : waysOut) {
        card.focus("mena_zak");
        card.type("xxx");
        leave();
        EXPECT_EQ(prompts.takeSaid(), "Neznámá měna");
        EXPECT_EQ(card.focused(), "mena_zak");
        EXPECT_TRUE(card.find("mena_zak").isVisible());
    }
    // There is no 31 February, so the box refuses to be left, and what is typed next replaces its
    // text.
    card.fill("datum", "31.2.");
    EXPECT_EQ(card.focused(), "datum");
    card.type("30.2.");
    EXPECT_EQ(card.text("datum"), "30.2.");
    prompts.answers = {Answer::Yes};
    // Abandoning the changes works even while the box holds an impossible date, whereas saving is
    // stopped by a refused box.
    card.click("Ukončení bez uložení");
    EXPECT_FALSE(card.isOpen());
}

TEST_F(CardTest, AnotherWindowDoesNotLeaveTheBox)
{
    const Driver card = openCard(id);
    card.focus("cena_zak");
    card.type("5");
    // Opening a second card takes the activity away in the middle of an entry. The box does not
    // count as left, so the 5 is neither checked nor reported as a change.
    const Driver other = openCard(db.insert(ObjednRow::table(), {}));
    EXPECT_EQ(workspace.windows().size(), 2u) << "equal captions, but two records";
    EXPECT_EQ(sample(card).changes, 0);

    workspace.active_form()->release_form();
    EXPECT_EQ(workspace.active_form(), &card.window());
    EXPECT_EQ(&openCard(id).window(), &card.window());
    // The 0 joins the 5 typed before the interruption, and the Tab leaves the box for the first
    // time: the price is 50 after a single change.
    card.type("0\t");
    EXPECT_EQ(sample(card).order.cena_zak, 50);
    EXPECT_EQ(sample(card).changes, 1);
}

TEST_F(CardTest, AClickedButtonLeavesTheFocusInItsBoxAndMakesItsWindowTheActiveOne)
{
    const Driver first = openCard(id);
    const Driver second = openCard(db.insert(ObjednRow::table(), {}));
    second.focus("popis_nakl");
    second.type("B");
    // Attached after the typing, so that only losses caused by the click are counted.
    const FocusLosses losses(second.find("popis_nakl"));
    second.click("Přepočítat");
    EXPECT_EQ(sample(second).recalculations, 1);
    EXPECT_EQ(losses.count, 0);
    EXPECT_EQ(second.focused(), "popis_nakl");

    // The first card is not active at this point. The click must both bring it to the front and
    // run its button, and the second card must still know its box and text afterwards.
    first.click("Přepočítat");
    EXPECT_EQ(sample(first).recalculations, 1);
    EXPECT_EQ(workspace.active_form(), &first.window());
    second.click("Přepočítat");
    EXPECT_EQ(workspace.active_form(), &second.window());
    EXPECT_EQ(second.focused(), "popis_nakl");
    EXPECT_EQ(second.text("popis_nakl"), "B");
}

TEST_F(CardTest, TypingGoesOnAfterMinimisingAndMaximising)
{
    const Driver card = openCard(id);
    card.focus("popis_nakl");
    card.type("B");
    workspace.minimiseAll();
    workspace.activate(sample(card));
    // Lets the pending window and focus events take effect before the focus is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(card.find("popis_nakl").hasFocus());
    card.type("r");
    card.window().parentWidget()->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_TRUE(card.find("popis_nakl").hasFocus());
    // The name is typed in three parts: B, r and no. If regaining the focus had selected the text,
    // the next part would have replaced it and the result would not be "Brno".
    card.type("no\t");
    EXPECT_EQ(sample(card).order.popis_nakl, "Brno");
}

TEST_F(CardTest, ClosingAsksOnceAndAFailedSaveKeepsTheEdits)
{
    const Driver card = openCard(id);
    card.fill("km", "120");
    prompts.answers = {Answer::Cancel};
    // The frame around the card is closed, as by its close box. Only one answer is queued, so
    // asking twice would fail the test.
    card.window().parentWidget()->close();
    EXPECT_TRUE(card.isOpen());

    // With its row gone the order cannot be saved. The card must then report that it was not
    // released and keep the 120.
    db.remove<ObjednRow>(id);
    prompts.answers = {Answer::Yes};
    EXPECT_FALSE(sample(card).release_form());
    EXPECT_EQ(card.text("km"), "120");

    prompts.answers = {Answer::No};
    card.window().parentWidget()->close();
    EXPECT_FALSE(card.isOpen());
    EXPECT_TRUE(workspace.windows().empty());
}

TEST_F(CardTest, EachEndingAsksOnceAndWritesOnlyOnYes)
{
    enum class Way { Save, Cancel, CloseBox };
    // Each row holds the way out, the answer, whether the card stays open, whether the row is
    // written, and the question. No means different things: for the two buttons it returns to the
    // card, but at the close box it discards the changes, and there Cancel is what returns.
    const std::tuple<Way, Answer, bool, bool, const char*> cases[] = {
        {Way::Save, Answer::No, true, false, "Skutečně chcete uložit provedené změny ?"},
        {Way::Save, Answer::Yes, false, true, "Skutečně chcete uložit provedené změny ?"},
        {Way::Cancel, Answer::No, true, false, "Uzavírám formulář. Chcete zrušit změny?"},
        {Way::Cancel, Answer::Yes, false, false, "Uzavírám formulář. Chcete zrušit změny?"},
        {Way::CloseBox, Answer::Cancel, true, false, "Došlo ke změně dat. Přejete si uložit změny ?"},
        {Way::CloseBox, Answer::No, false, false, "Došlo ke změně dat. Přejete si uložit změny ?"},
        {Way::CloseBox, Answer::Yes, false, true, "Došlo ke změně dat. Přejete si uložit změny ?"},
    };
    const auto end = [](const Driver& card, Way way) {
        if (way == Way::Save)
            card.click("Uložit změny");
        else if (way == Way::Cancel)
            card.click("Ukončení bez uložení");
        else
            card.window().parentWidget()->close();
    };
    for (const auto& [way, answer, staysOpen, writes, question] : cases) {
        SCOPED_TRACE(question + std::to_string(static_cast<int>(answer)));
        // An earlier case may have stored 120, and filling in 120 would then be no change and
        // raise no question.
        db.update<ObjednRow>(id, {{"km", 0}});
        const Driver card = openCard(id);
        card.fill("km", "120");
        prompts.answers = {answer};
        end(card, way);
        EXPECT_EQ(prompts.takeSaid(), question);
        EXPECT_EQ(card.isOpen(), staysOpen);
        EXPECT_EQ(stored().km, writes ? 120 : 0);
        EXPECT_EQ(prompts.notes, writes ? QStringList{"Změny uloženy..."} : QStringList{});
        prompts.notes.clear();
        if (staysOpen) {
            EXPECT_EQ(card.text("km"), "120");
            // A card left open would be handed back by the next openCard with its old edits,
            // because it shows the same order.
            sample(card).Release();
            QCoreApplication::processEvents();
        }
    }

    {
        // What another user writes while the question is on the screen: his columns stay, the edited one is ours.
        const Driver card = openCard(id);
        card.fill("km", "80");
        prompts.answers = {Answer::Yes};
        prompts.whileAsking = [&](const Message&) { db.update<ObjednRow>(id, {{"cena_zak", 99}, {"km", 5}}); };
        end(card, Way::Save);
        prompts.whileAsking = {};
        EXPECT_EQ(stored().km, 80);
        EXPECT_EQ(stored().cena_zak, 99);
        // Empties the record, so that the check after the last loop sees only what the unchanged
        // cards said.
        prompts.takeSaid();
    }

    for (const Way way : {Way::Save, Way::Cancel, Way::CloseBox}) {
        const Driver card = openCard(id);
        end(card, way);
        EXPECT_FALSE(card.isOpen()) << "an unchanged card closes without a question";
    }
    EXPECT_EQ(prompts.takeSaid(), "");
}

TEST_F(WindowTest, SmallDialogsHandBackWhatWasChosen)
{
    WindowPrompts real;
    real.attach(context);
    // Return confirms the proposed year, while Esc gives an empty text and not the proposal.
    for (const auto& [key, answer] : {std::pair("Return", "2024"), {"Esc", ""}}) {
        modals.onDialog("rok", [key](const Driver& dialog) { dialog.press(key); });
        EXPECT_EQ(real.askLine({"Zadejte rok", "Export", "2024", "rok"}), answer);
    }
    // The box takes as much as the caller asks for.
    for (const auto& [length, answer] : {std::pair(30, "Dopravní služby Brno"), {10, "Dopravní s"}}) {
        modals.onDialog("hodnota", [](const Driver& dialog) { dialog.type("Dopravní služby Brno\n"); });
        EXPECT_EQ(real.askLine({"?Firma", "Doplnění hodnoty filtru:", {}, "hodnota", length}), answer);
    }

    modals.onDialog("fmdatum", [](const Driver& dialog) {
        dialog.screenshot("fmdatum");
        // Esc does not close this dialog: the date is typed into it afterwards.
        dialog.press("Esc");
        // Enter moves on from the date to the one button, and a second Enter confirms.
        dialog.type("1.2.\n");
        EXPECT_EQ(dialog.focused(), "Potvrdit");
        dialog.type("\n");
    });
    EXPECT_EQ(real.askDate(context.uz_datum), QDate(2024, 2, 1));

    // A text to read has no close box and ignores Esc: only " Konec" closes it.
    modals.onDialog("fmvypis", [](const Driver& text) {
        EXPECT_FALSE(text.window().windowFlags() & Qt::WindowCloseButtonHint);
        text.press("Esc");
        text.window().close();
        EXPECT_TRUE(text.isOpen());
        EXPECT_EQ(text.text("txtVypis"), "Datum nakládky");
        text.click("Konec");
    });
    real.showText("Nevyplněné položky", "Datum nakládky");

    modals.onDialog("fmvyber_jazyk", [](const Driver& dialog) {
        EXPECT_EQ(dialog.entries("jazyk").join(u' '), "Slovenština Angličtina Němčina");
        dialog.press("Return");
    });
    // The result is the number of the language and not its place in the list: Return on the
    // untouched list, with Slovak first, gives 4.
    EXPECT_EQ(real.chooseLanguage({}, true), 4);

    modals.onDialog("message", [](const Driver& box) {
        // The focus starts on "Ne", so a hasty Return refuses. The & that marks the access letter
        // is removed before the comparison.
        EXPECT_EQ(box.window().focusWidget()->property("text").toString().remove(u'&'), "Ne");
        box.expectOwnAccessKeys("message", {});
        box.press("Return");
    });
    EXPECT_FALSE(real.confirm("Smazat?"));
    modals.onDialog("fm_oznam", [](const Driver& box) {
        box.expectOwnAccessKeys("fm_oznam", {});
        box.press("Return");
    });
    real.notice("Hotovo", "");
}

} // namespace kovanta
