/*
 * Tests how the workspace opens windows from cards and from registered keys, and when it brings an
 * open one forward instead. A window is recognised by its caption: the same record gives back the
 * open window with a note, another record under the same caption gives it back with a warning, and
 * different captions give separate windows. The cases are tables of functions that run in one
 * workspace, so releaseAll has to clear it after each of them.
 */
#include "driver/window_test.h"
#include "support/sample_data.h"

namespace kovanta {
namespace {

class LauncherTest : public WindowTest
{
protected:
    // Members are initialised in the order of their declaration, so sample must stay above the two
    // orders that it creates.
    SampleData sample{db};
    const Id order = sample.addOrder().id;
    const Id otherOrder = sample.addOrder().id;

    /// Closes every window without asking, as the tests here leave their cards unedited.
    void releaseAll()
    {
        for (ChildWindow* window : workspace.windows())
            window->Release();
        // A note left over from one case would otherwise be compared in the next.
        prompts.notes.clear();
    }
};

TEST_F(LauncherTest, AWindowOpenForTheSameRecordIsBroughtForwardAsItIsAndNotOpenedTwice)
{
    const struct
    {
        const char* name;
        std::function<ChildWindow*()> open;
    } cards[] = {
        {"partner card",
         [&] {
             // The qualified name picks the open of Workspace, which takes a card and returns the
             // ChildWindow; the workspace of the tests also has an open by key that gives a
             // Driver.
             return workspace.Workspace::open(PartnerCard{sample.customer.id, 1});
         }},
        {"order card", [&] { return workspace.Workspace::open(OrderCard{.order = order, .number = "OB"}); }},
        {"new order", [&] { return workspace.Workspace::open(OrderCard()); }},
        {"copied order", [&] { return workspace.Workspace::open(OrderCard{.order = order, .copy = true}); }},
        {"issued invoice", [&] { return workspace.Workspace::open(InvoiceCard{.orders = {order}}); }},
        {"order list", [&] { return workspace.frm_reg("FMOBJ"); }},
    };
    for (const auto& card : cards) {
        SCOPED_TRACE(card.name);
        ChildWindow* first = card.open();
        ASSERT_TRUE(first);
        // The window is minimised and then loses the focus to another one, so opening it again
        // shows both that it becomes active and that it is not restored.
        first->parentWidget()->showMinimized();
        workspace.frm_reg("FMFAKTURY");
        // Drops the notes made so far, so that exactly the one from the second opening is left to
        // compare.
        prompts.notes.clear();

        EXPECT_EQ(card.open(), first);
        EXPECT_EQ(workspace.active_form(), first);
        EXPECT_TRUE(first->parentWidget()->isMinimized()) << "its window state is not changed";
        EXPECT_EQ(prompts.notes, QStringList{"Formulář existuje."});
        EXPECT_EQ(prompts.takeSaid(), "");
        // The two are the card and FMFAKTURY; a third would mean that the card had been opened
        // twice.
        EXPECT_EQ(workspace.windows().size(), 2U);
        releaseAll();
    }
}

// These captions carry no number, so windows for two records cannot be told apart by them. The
// second opening returns the first window unchanged and names the caption in a spoken warning,
// where the same record would get a mere note.
TEST_F(LauncherTest, AWindowOfOneCaptionOpenForAnotherRecordIsBroughtForwardWithAWarning)
{
    const struct
    {
        const char* caption;
        std::function<ChildWindow*()> first;
        std::function<ChildWindow*()> second;
    } cases[] = {
        {"Vystavení faktury", [&] { return workspace.Workspace::open(InvoiceCard{.orders = {order}}); },
         [&] { return workspace.Workspace::open(InvoiceCard{.orders = {otherOrder}}); }},
        {"Nová objednávka", [&] { return workspace.Workspace::open(OrderCard()); },
         [&] { return workspace.Workspace::open(OrderCard{.order = order, .copy = true}); }},
        {"Nová přijatá faktura", [&] { return workspace.Workspace::open(ReceivedInvoiceCard{.order = order}); },
         [&] { return workspace.Workspace::open(ReceivedInvoiceCard{.order = otherOrder}); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.caption);
        ChildWindow* first = each.first();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->windowTitle(), each.caption);
        workspace.frm_reg("FMFAKTURY");
        // Empties what was said while the windows were opening, so that the comparison below sees
        // the warning alone.
        prompts.takeSaid();

        EXPECT_EQ(each.second(), first);
        EXPECT_EQ(workspace.active_form(), first);
        EXPECT_EQ(prompts.takeSaid(), "Okno „" + QString(each.caption)
                                          + "“ je už otevřeno pro jiný záznam. Nejprve je dokončete nebo zavřete.");
        // The warning takes the place of the note "Formulář existuje."; the two do not appear
        // together.
        EXPECT_EQ(prompts.notes, QStringList());
        EXPECT_EQ(workspace.windows().size(), 2U);
        releaseAll();
    }
}

TEST_F(LauncherTest, CardsOfTwoRecordsAreOpenSideBySide)
{
    ChildWindow* one = workspace.Workspace::open(OrderCard{.order = order, .number = "OB1"});
    ChildWindow* other = workspace.Workspace::open(OrderCard{.order = otherOrder, .number = "OB2"});
    ASSERT_TRUE(one && other);
    EXPECT_NE(one, other);
    // Here the order number is part of the caption, so the second card does not run into the
    // first.
    EXPECT_EQ(one->windowTitle(), "Editace objednávky č. OB1");
    EXPECT_EQ(other->windowTitle(), "Editace objednávky č. OB2");
    EXPECT_EQ(prompts.takeSaid(), "");
}

TEST_F(LauncherTest, AKeyIsTrimmedAndReadInAnyCaseAndAnUnknownOneIsRefused)
{
    // "  fmObj " is read as FMOBJ. The refusal further down shows the key in the same form,
    // trimmed and in capitals.
    ChildWindow* list = workspace.frm_reg("  fmObj ");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->windowTitle(), "Seznam objednávek");

    EXPECT_EQ(workspace.frm_reg(" fmplan "), nullptr);
    EXPECT_EQ(prompts.takeSaid(), "Neznámý název registrovaného formuláře: FMPLAN");
    // A refused key returns null and adds no window; the one counted is the order list.
    EXPECT_EQ(workspace.windows().size(), 1U);
}

} // namespace
} // namespace kovanta
