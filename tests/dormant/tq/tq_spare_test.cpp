/*
 * Checks the services of `TqSpare`: copying records through a clipboard file, pick lists, opening
 * a list of tables, numbered message boxes and making objects by class name. Most tests use the
 * fixture's prompts, which record what is said and give the answers set beforehand. Two tests use
 * real `WindowPrompts` instead and work the dialogs from a handler that is registered before the
 * question is asked. Copying and cutting fill the clipboard file that a later paste reads, so the
 * order of those calls matters.
 */
#include "dormant/tq/tq_spare.h"

#include "app/core/log/log_reader.h"
#include "data/records.h"
#include "driver/window_test.h"
#include "ui/base/window_prompts.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace kovanta::dormant {
namespace {

class TqSpareTest : public WindowTest
{
protected:
    TqSpareTest()
    {
        // Each record has the same word in `popis` and `spz1`, so after a paste either field shows
        // which record it came from.
        for (const char* name : {"Tatra", "Avia", "Liaz"})
            db.insert(VozidlaRow::table(), {{"id_zakaz", 7}, {"popis", name}, {"typ", "N"}, {"spz1", name}});
        session.use(tableNamed("vozidla"));
    }

    Cursor& vehicles() { return session.cursor("vozidla"); }
    std::vector<VozidlaRow> stored() { return db.select<VozidlaRow>(); }

    TqSpare tq{context};
    DataSession session{db, 2};
};

TEST_F(TqSpareTest, CopyingKeepsOneRecordAndPastingItKeepsTheKeyAndTheProtectedFields)
{
    ASSERT_TRUE(vehicles().seek("popis", "Avia"));
    // The number is the mode: 1 cuts, 2 copies and 3 pastes.
    EXPECT_TRUE(tq.copy(session, 2));
    EXPECT_EQ(prompts.notes.takeLast(), "Záznam byl zkopírován do klipboardu.");
    EXPECT_EQ(vehicles().current()->text("popis"), "Avia");
    EXPECT_TRUE(QFileInfo::exists(tq.clipboardFile()));

    ASSERT_TRUE(vehicles().seek("popis", "Liaz"));
    const Id liaz = vehicles().current()->integer("id");
    // The names after the mode are fields that the paste leaves alone. So `popis` becomes Avia
    // while `spz1` stays Liaz; `typ` is N in both records and proves nothing yet.
    EXPECT_TRUE(tq.copy(session, 3, "spz1", "typ"));
    EXPECT_EQ(prompts.notes.takeLast(), "Data z klipboardu byla vložena do aktivního záznamu.");
    const auto pasted = db.find<VozidlaRow>(liaz);
    ASSERT_TRUE(pasted);
    EXPECT_EQ(pasted->popis, "Avia");
    EXPECT_EQ(pasted->spz1, "Liaz");
    // Pasting overwrites the current record and adds none.
    EXPECT_EQ(stored().size(), 3u);

    // With no protected fields, everything but the key.
    db.update<VozidlaRow>(liaz, {{"spz1", "Liaz"}, {"typ", "Z"}});
    // The update went past the cursor, which has to read the record again before the paste works
    // on it.
    vehicles().requery();
    EXPECT_TRUE(tq.copy(session, 3));
    EXPECT_EQ(db.find<VozidlaRow>(liaz)->spz1, "Avia");
    EXPECT_EQ(db.find<VozidlaRow>(liaz)->typ, "N");
    EXPECT_EQ(vehicles().current()->integer("id"), liaz);
    // The paste is already stored, not left as an edit waiting in the cursor.
    EXPECT_FALSE(vehicles().hasPendingEdits());
}

TEST_F(TqSpareTest, CuttingDeletesTheRecordOnlyOnceItIsCopied)
{
    ASSERT_TRUE(vehicles().seek("popis", "Tatra"));
    EXPECT_TRUE(tq.copy(session, 1));
    EXPECT_EQ(prompts.notes.takeLast(), "Záznam byl zkopírován do klipboardu a vymazán ze seznamu.");
    EXPECT_EQ(stored().size(), 2u);
    EXPECT_EQ(vehicles().size(), 2);

    // A clipboard that cannot be written leaves the record where it is.
    ASSERT_TRUE(vehicles().seek("popis", "Avia"));
    QFile::remove(tq.clipboardFile());
    // A folder now stands where the clipboard file should be, so it cannot be written. The file
    // had to go first, as a path cannot be made through a file.
    ASSERT_TRUE(QDir().mkpath(tq.clipboardFile() + "/blocked"));
    EXPECT_THROW(tq.copy(session, 1), Error);
    // The copy is written before the record is deleted, so the failure costs no data.
    EXPECT_EQ(stored().size(), 2u);

    // An unknown mode is told to the user and answered with false; it does not throw.
    EXPECT_FALSE(tq.copy(session, 4));
    EXPECT_EQ(prompts.takeSaid(), "Nebyl zadán mód pro metodu TQ.COPY().");
}

TEST_F(TqSpareTest, PickListShowsTheKeyAndTheDescriptionAndGivesTheFirstField)
{
    session.use(tableNamed("staty"));
    db.insert(StatyRow::table(), {{"ozn", "CZ"}, {"popis", "Česko"}});
    // `vyber` is to work on `staty` and still leave this alias selected, which is checked below.
    session.select("vozidla");
    std::vector<PickColumn> shown;
    const auto choose = [&](bool chosen) {
        return [&shown, chosen](Cursor& cursor, const std::vector<PickColumn>& columns) {
            shown = columns;
            cursor.setPosition(cursor.size() - 1);
            return chosen;
        };
    };
    // The result is the first field of the row the cursor was left on, here the key of the state
    // just added.
    EXPECT_EQ(tq.vyber(session, "staty", choose(true)), Value(qint64(14)));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption, "Ozn.");
    EXPECT_EQ(shown[0].mask, "9999999999");
    EXPECT_EQ(shown[0].width, 110);
    EXPECT_EQ(shown[1].field, "ozn");
    EXPECT_EQ(shown[1].mask, "XXX");
    // The width follows the mask: three characters give 40, while the ten digits of the key give
    // 110.
    EXPECT_EQ(shown[1].width, 40);
    EXPECT_EQ(session.selected(), "VOZIDLA");

    // Both a declined choice and an alias that is not open give no value, but only the second is
    // told.
    EXPECT_EQ(tq.vyber(session, "staty", choose(false)), std::nullopt);
    EXPECT_EQ(tq.vyber(session, "psc", choose(true)), std::nullopt);
    EXPECT_EQ(prompts.takeSaid(), "TQ.VYBER - Alias: psc není otevřeno.");

    const auto columns = TqSpare::pickColumns(
        {Field::date("datum"), Field::number("cena", 8, 2), Field::text("nazev", 5), Field::text("x", 2)});
    // Of the four fields just the first text field is shown; the date and the number before it are
    // passed over.
    ASSERT_EQ(columns.size(), 1u);
    EXPECT_EQ(columns[0].caption, "Popis");
    EXPECT_EQ(columns[0].field, "nazev");
    // Without a text field the number is shown: eight digits, a point and two decimals.
    EXPECT_EQ(TqSpare::pickColumns({Field::number("cena", 8, 2)})[0].mask, "99999999.99");
    EXPECT_EQ(TqSpare::pickColumns({Field::number("cena", 8, 2)})[0].width, 110);
}

TEST_F(TqSpareTest, OpensTheListedTablesUntilTheFirstFailure)
{
    EXPECT_TRUE(tq.usepridej("vozy", "c:\\data\\VOZIDLA", true));
    EXPECT_TRUE(tq.usepridej("nic", "c:\\data\\NENI", false));
    EXPECT_TRUE(tq.usepridej("staty", "c:\\data\\STATY", false));
    // Listing a table does not check that it exists; the missing one is noticed when `usevypis`
    // opens the list.
    EXPECT_EQ(tq.laUse().size(), 3u);

    EXPECT_FALSE(tq.usevypis(session));
    // What was opened before the failure stays open, and what follows it in the list is not tried.
    EXPECT_TRUE(session.isOpen("vozy"));
    EXPECT_FALSE(session.isOpen("staty"));
    EXPECT_EQ(prompts.takeSaid(), "TQ.USE: Nepodařilo se otevřít soubor  C:\\DATA\\NENI\nZkuste to za chvíli.");
    // The status line is cleared on failure too.
    EXPECT_EQ(prompts.statuses.takeLast(), "");
}

TEST_F(TqSpareTest, MessageBoxAnswersByNumberAndLogsItsLocation)
{
    prompts.answers = {Answer::No};
    EXPECT_EQ(tq.mb("Pokračovat?", 4 + 32 + 256, "Dotaz", "FMOBJ.ULOZ"), 7);
    // Without arguments it shows a text of its own with an OK button, which counts as 1.
    EXPECT_EQ(tq.mb(), 1);
    EXPECT_EQ(prompts.takeSaid(), "Pokračovat?\nHlášení neuvedeno");
    QFile log(context.paths.resolve("chyby.!!!"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const Rows entries = logEntries(log.readAll());
    // Two boxes but one entry: the call that gave no location is not logged.
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].text("hlaseni"), "Pokračovat?");
    EXPECT_EQ(entries[0].text("program"), "FMOBJ.ULOZ");
}

TEST_F(TqSpareTest, EveryStandardTypeAsksWithItsButtonsAndAnswersTheNumberOfThePressedOne)
{
    using B = Message::Buttons;
    using I = Message::Icon;
    // The type is the buttons, plus 16 times the icon, plus 256 times the default button.
    const struct
    {
        // For example 1 + 64 + 256 = 321: one 256 makes the second button the default, the
        // remaining 65 holds four sixteens for the information icon, and the 1 left over means OK
        // and Cancel.
        int type;
        B buttons;
        I icon;
        // `preset` is the default button that the type asks for; `pressed` is the answer the test
        // gives, often a different one.
        Answer preset, pressed;
        // The cases cover the edges too: 5 + 768 asks for a fourth button of two and gets the
        // last, 80 and 240 name no known icon and show none, and adding 4096 changes nothing.
        int number;
    } cases[] = {
        {0, B::Ok, I::None, Answer::Ok, Answer::Ok, 1},
        {1, B::OkCancel, I::None, Answer::Ok, Answer::Cancel, 2},
        {1 + 256, B::OkCancel, I::None, Answer::Cancel, Answer::Ok, 1},
        {1 + 64 + 256, B::OkCancel, I::Information, Answer::Cancel, Answer::Ok, 1},
        {2 + 16, B::AbortRetryIgnore, I::Stop, Answer::Abort, Answer::Abort, 3},
        {2 + 256, B::AbortRetryIgnore, I::None, Answer::Retry, Answer::Retry, 4},
        {2 + 512, B::AbortRetryIgnore, I::None, Answer::Ignore, Answer::Ignore, 5},
        {3 + 512, B::YesNoCancel, I::None, Answer::Cancel, Answer::Cancel, 2},
        {4, B::YesNo, I::None, Answer::Yes, Answer::Yes, 6},
        {4 + 32, B::YesNo, I::Question, Answer::Yes, Answer::No, 7},
        {5 + 48, B::RetryCancel, I::Warning, Answer::Retry, Answer::Retry, 4},
        {5 + 768, B::RetryCancel, I::None, Answer::Cancel, Answer::Cancel, 2},
        {64, B::Ok, I::Information, Answer::Ok, Answer::Ok, 1},
        {80, B::Ok, I::None, Answer::Ok, Answer::Ok, 1},
        {240 + 4096, B::Ok, I::None, Answer::Ok, Answer::Ok, 1},
        {64 + 4096, B::Ok, I::Information, Answer::Ok, Answer::Ok, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.type);
        std::optional<Message> shown;
        prompts.whileAsking = [&](const Message& message) { shown = message; };
        // An answer is prepared only where the box offers a choice.
        if (each.buttons != B::Ok)
            prompts.answers = {each.pressed};
        EXPECT_EQ(tq.mb("Zkusit znovu?", each.type, "Dotaz"), each.number);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->buttons, each.buttons);
        EXPECT_EQ(shown->icon, each.icon);
        EXPECT_EQ(shown->preset, each.preset);
    }
    // The sets of buttons end with 5, so 6 is an error of the caller and throws.
    EXPECT_THROW(tq.mb("?", 6), Error);
}

TEST_F(TqSpareTest, TheBoxesOfTheOtherTypesShowCzechButtonsAndAnswerThePressedOne)
{
    WindowPrompts real;
    real.attach(context);
    using B = Message::Buttons;
    const struct
    {
        B buttons;
        QStringList captions; ///< in the order of the alphabet
        QString pressed;
        Answer answer;
        const char* picture;
    } cases[] = {
        {B::OkCancel, {"OK", "Zrušit"}, "Zrušit", Answer::Cancel, "mb_ok_cancel"},
        {B::AbortRetryIgnore,
         {"Ignorovat", "Opakovat", "Přerušit"},
         "Přerušit",
         Answer::Abort,
         "mb_abort_retry_ignore"},
        {B::AbortRetryIgnore, {"Ignorovat", "Opakovat", "Přerušit"}, "Ignorovat", Answer::Ignore, nullptr},
        {B::RetryCancel, {"Opakovat", "Zrušit"}, "Opakovat", Answer::Retry, "mb_retry_cancel"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.pressed.toStdString());
        modals.onDialog("message", [&](const Driver& box) {
            const QList<QAbstractButton*> buttons = box.window().findChildren<QAbstractButton*>();
            QStringList captions;
            // The ampersand marks the shortcut key and is not part of the caption.
            for (const QAbstractButton* button : buttons)
                captions << button->text().remove(u'&');
            // The place is looked up before sorting, because afterwards the captions no longer
            // stand in the order of `buttons`.
            const qsizetype pressed = captions.indexOf(each.pressed);
            captions.sort();
            EXPECT_EQ(captions, each.captions);
            // The second case with the same three buttons has no picture name, as its box looks
            // like the one before.
            if (each.picture)
                box.screenshot(each.picture);
            ASSERT_GE(pressed, 0);
            buttons[pressed]->click();
        });
        EXPECT_EQ(real.ask({"Soubor se nepodařilo zapsat.", "Upozornění ...", Message::Icon::Warning, each.buttons,
                            Answer::Cancel}),
                  each.answer);
    }
}

TEST_F(TqSpareTest, TheBoxShowsTheIconOfTheMessageOrNone)
{
    WindowPrompts real;
    real.attach(context);
    const struct
    {
        Message::Icon icon;
        QMessageBox::Icon shown;
    } cases[] = {
        {Message::Icon::None, QMessageBox::NoIcon},       {Message::Icon::Information, QMessageBox::Information},
        {Message::Icon::Warning, QMessageBox::Warning},   {Message::Icon::Stop, QMessageBox::Critical},
        {Message::Icon::Question, QMessageBox::Question},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.icon));
        // Stays empty if no dialog appears, and then the comparison after the question fails.
        std::optional<QMessageBox::Icon> shown;
        bool pictured = false;
        modals.onDialog("message", [&](const Driver& box) {
            const auto& message = static_cast<const QMessageBox&>(box.window());
            shown = message.icon();
            pictured = !message.iconPixmap().isNull();
            if (each.icon == Message::Icon::None)
                box.screenshot("mb_no_icon");
            // Return presses the default button and closes the box, which lets `ask` come back
            // with OK.
            box.press("Return");
        });
        EXPECT_EQ(real.ask({"Hlášení neuvedeno", {}, each.icon}), Answer::Ok);
        EXPECT_EQ(shown, each.shown);
        // The picture is checked apart from the icon's kind: a message without an icon must leave
        // no image in the box.
        EXPECT_EQ(pictured, each.icon != Message::Icon::None);
    }
}

TEST_F(TqSpareTest, MakesTheClassesThatItKnows)
{
    // Spaces around the name and small letters do not matter.
    const std::unique_ptr<QObject> list = tq.exist(workspace, " fmzak ");
    ASSERT_TRUE(list);
    EXPECT_TRUE(dynamic_cast<ChildWindow*>(list.get()));
    EXPECT_FALSE(tq.exist(workspace, "FMNIKDE"));
    // The object lives until the end of this statement, so the pointer is still valid for the
    // cast.
    EXPECT_TRUE(dynamic_cast<ChildWindow*>(tq.exist(workspace, "fmafm1").get())) << "a class of the library itself";
    const std::vector<MakableClass> failing{
        {"VADNA", [](Workspace&) -> std::unique_ptr<QObject> { throw Error(ErrorCode::Internal, "vadná"); }}};
    // A class whose making throws gives null, just as an unknown name does, so a caller has one
    // case to handle.
    EXPECT_FALSE(tq.exist(workspace, "vadna", failing));
}

} // namespace
} // namespace kovanta::dormant
