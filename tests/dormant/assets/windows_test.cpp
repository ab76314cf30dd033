/*
 * Checks the windows and base controls of the asset register: a dialog with its controls and
 * account list, the list and card windows with their grid and session, the toolbar and the page
 * frame. The fixture registers three small windows by name, and the tests open them through the
 * workspace and work them with a Driver. The list and the card share one DataSession, which is how
 * the closing of a session with its last window is tested. Windows are closed in part by the event
 * loop, so some tests call processEvents() before they look at what remains.
 */
#include "data/table_registry.h"
#include "dormant/assets/controls.h"
#include "dormant/assets/windows.h"
#include "dormant/inputs/tq_get.h"
#include "driver/window_test.h"
#include "platform/files/files.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include <gmock/gmock.h>

namespace kovanta::tq_zpt {
namespace {

// The accounts are out of order on purpose: the list window is expected to show them sorted by
// number.
Rows accountRows()
{
    Rows rows({Field::number("aucet", 8), Field::text("anazev", 30)});
    for (const auto& [account, name] :
         {std::pair(31100, "Odběratelé"), std::pair(21100, "Pokladna"), std::pair(22100, "Bankovní účet")})
        rows.append({{"aucet", account}, {"anazev", name}});
    return rows;
}

/// A dialog of the register with the library's base controls.
class AssetDialog : public fm_modal
{
public:
    // The controls are bound to members declared further down. Those have their initial values by
    // the time this body runs, so the bindings start from valid data.
    AssetDialog(Context& context, DataSession& session, AnalyticAccounts accounts)
        : fm_modal(context, "fm_majetek_udaje", "Údaje majetku")
    {
        link = &add<tq_tbox>(Field::text("www", 60, "Stránky"), bindingTo(www));
        mail = &add<tq_hyperlink>("jana@firma.cz");
        // Turns a user number into the displayed name. Only 3 is known here, and other numbers
        // give "?", which is what the control shows at first.
        user = &add<tq_uzivdat>([](qint64 number) { return number == 3 ? "Jana Nováková" : "?"; });
        price = &add<tq_cena>(cena);
        price->enabled = false;
        bar = &add<statusbar>();
        // The action for Ctrl+P. It counts its calls, so the test can tell one run from none or
        // two.
        ctrl_p = [this] { ++printed; };
        setContent(Column{Form{link->named("tq_tbox_www").label("Stránky"),
                               tq_ucet(*this, ucet, session, std::move(accounts)).label("Účet"),
                               Line{text("Období"), add<tq_obdobi>(obdobi), Stretch()}, Line{text("Zapsal"), *user},
                               Line{text("Pořizovací cena"), *price, Stretch()}},
                          Line{*mail, Stretch()}, *bar});
        setPreferredSize(640, 300);
    }
    tq_tbox* link;
    tq_hyperlink* mail;
    tq_uzivdat* user;
    tq_cena* price;
    statusbar* bar;
    // Starts as a file address, so the first click can show that this control opens no such
    // address.
    QString www = "file:///etc/passwd";
    qint64 ucet = 22100, obdobi = 202401;
    Decimal cena;
    // Also set to -1 by the test's own Esc action, which distinguishes that action from printing.
    int printed = 0;
};

class AssetWindowsTest : public WindowTest
{
protected:
    // Each entry gives a window's name, its title and a factory. The base class is constructed
    // before the members of this fixture, so the factories just keep the pointer and use shared
    // when a window is opened, by which time it exists.
    AssetWindowsTest()
        : WindowTest({{"FMSTROJE", [](auto&) { return "Stroje"; },
                       [this](Workspace& workspace, auto&) { return std::make_unique<MachineList>(workspace, *this); }},
                      {"FMKARTA_STROJE", [](auto&) { return "Karta stroje"; },
                       [this](Workspace& workspace, auto&) { return std::make_unique<MachineCard>(workspace, *this); }},
                      {"FMSTROJ_SAM", [](auto&) { return "Stroje jinde"; },
                       [](Workspace& workspace, auto&) {
                           // Created without a session, so the window makes one of its own. It
                           // uses the alias STROJE as the list does, which shows that equal
                           // aliases in two sessions do not mix.
                           auto window = std::make_unique<fm_child>(workspace, "fmstroj_sam");
                           window->dataSession().adopt(
                               std::make_unique<Cursor>([] { return Rows(machines().fields); }, &machines()), "STROJE");
                           window->setContent(Column{window->text("Stroje jinde")});
                           return window;
                       }}})
    {
    }

    // The table has one index, on nazev, and this is what makes that column of the grid sortable.
    // The other columns have none, so their headings get no sorting marks.
    static const Table& machines()
    {
        static const Table& table = registerTable(describeTable(
            "t_zpt_stroj",
            {Field::integer("id"), Field::text("nazev", 20, "Název stroje"), Field::number("cena", 10, 2, "Cena"),
             Field::logical("vyrazen", "Vyřazen"), Field::date("porizeno", "Pořízeno")},
            {{"nazev", Collation::Czech, {"nazev"}}}));
        return table;
    }

    /// The register's list of machines, on the library's list window and grid.
    class MachineList : public fm_child
    {
    public:
        MachineList(Workspace& workspace, AssetWindowsTest& test) : fm_child(workspace, "fmstroje", test.shared)
        {
            // The help topic of this window. The toolbar's help button is expected to pass 7 on
            // while the list is in front.
            HelpContextID = 7;
            Rows rows(machines().fields);
            rows.append({{"id", 1}, {"nazev", "Soustruh"}, {"cena", 1250}, {"vyrazen", true}});
            rows.append({{"id", 2}, {"nazev", "Frézka"}, {"cena", 800}});
            // The lambda keeps its own copy of the rows, because the cursor may ask for them again
            // after this constructor has ended.
            dataSession().adopt(std::make_unique<Cursor>([rows] { return rows; }, &machines()), "STROJE");
            // The columns name a field, an alias and a width. The headings come from the table's
            // description, so the alias must be in the session before this call.
            Grid& grid = add<Grid>("tq_grid1", dataSession().cursor("STROJE"),
                                   nastav_data(context(), dataSession(),
                                               {{"nazev", "STROJE", 150},
                                                {"cena", "STROJE", 90},
                                                {"vyrazen", "STROJE", 60},
                                                {"porizeno", "STROJE", 90}}));
            styleGrid(grid, AssetSettings());
            setContent(Column{field(hledane, Field::text("hledane", 20, "Hledat")), tall(grid)});
            setPreferredSize(600, 300);
        }
        QString hledane;
    };

    /// The register's card of a machine, on the library's card.
    class MachineCard : public fm_edit
    {
    public:
        // Works in the same session as the list and adds the alias KARTA to it, so either window
        // can be the last to leave the session.
        MachineCard(Workspace& workspace, AssetWindowsTest& test)
            : fm_edit(workspace, "fmkarta_stroje", test.shared), m_test(test)
        {
            dataSession().adopt(std::make_unique<Cursor>([] { return Rows(machines().fields); }, &machines()), "KARTA");
            setContent(Column{Form{field(nazev, Field::text("nazev", 20, "Název stroje"))}, Buttons1()});
        }
        // A filled name counts as a change. This matters for Release(), which is expected to close
        // the card without storing even though there is something to store.
        bool hasChanges() override { return !nazev.isEmpty(); }
        // Records the name in the fixture and not in the card, so the test can read it after the
        // window has gone.
        bool store() override
        {
            m_test.stored << nazev;
            return true;
        }
        QString nazev;

    private:
        AssetWindowsTest& m_test;
    };

    // Used by the dialogs that take a session directly. It has nothing to do with the shared one
    // below.
    DataSession session{db};
    /// The session of the list and of the card opened from it.
    std::shared_ptr<DataSession> shared = std::make_shared<DataSession>(db);
    QStringList stored;
    // The source returns an optional: a value is the list of accounts, an empty optional means
    // there is none to offer.
    AnalyticAccounts accounts = [] { return std::optional(accountRows()); };
};

// Works one dialog from its base controls to the account list and the keys. The dialog stays open
// throughout, so a value set in one step is the starting point of the next.
TEST_F(AssetWindowsTest, BaseControlsOpenOnlyLinksAndPickAnAccount)
{
    AssetDialog dialog(context, session, accounts);
    modals.onDialog("fm_majetek_udaje", [&](const Driver& form) {
        // Account numbers are shown at the eight digits of their field, padded with zeros: 22100
        // appears as 00022100.
        EXPECT_EQ(form.text("tq_ucet"), "00022100");
        form.focus("tq_ucet");
        EXPECT_EQ(form.text("tq_ucet"), "00022100") << "the leading zeros stay while it has the focus";
        // What is typed replaces the whole number, and the tab commits it: 5 is stored and shown
        // as 00000005 on return.
        form.type("5\t");
        EXPECT_EQ(dialog.ucet, 5);
        form.focus("tq_ucet");
        EXPECT_EQ(form.text("tq_ucet"), "00000005");
        form.type("22100\t");
        EXPECT_EQ(dialog.ucet, 22100);
        auto& box = form.find<QLineEdit>("tq_tbox_www");
        // A plain click places the cursor in a text box, so opening a link takes Ctrl as well. The
        // file address from the start is not opened, while the web address filled in next is
        // underlined and opened.
        QTest::mouseClick(&box, Qt::LeftButton, Qt::ControlModifier);
        EXPECT_TRUE(desktop.opened.isEmpty()) << "a file is no link";
        form.fill("tq_tbox_www", "https://www.firma.cz/stroje");
        EXPECT_TRUE(box.font().underline());
        QTest::mouseClick(&box, Qt::LeftButton, Qt::ControlModifier);
        EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl("https://www.firma.cz/stroje")});
        QTest::mouseClick(&form.find<QLabel>("tq_hyperlink"), Qt::LeftButton);
        EXPECT_EQ(desktop.opened.last(), QUrl("mailto:jana@firma.cz"));

        EXPECT_EQ(form.text("tq_uzivdat/tq_tbox1"), "?, ");
        // The setters change the shown text at once, without a refresh(). The name and the time
        // are set separately, and the part not yet known stays empty.
        dialog.user->setXx_cislo_uzivatele(3);
        EXPECT_EQ(form.text("tq_uzivdat/tq_tbox1"), "Jana Nováková, ");
        dialog.user->setXx_datum(QDateTime(QDate(2024, 3, 5), QTime(9, 30, 15)));
        EXPECT_EQ(form.text("tq_uzivdat/tq_tbox1"), "Jana Nováková, 05.03.2024 09:30:15");

        EXPECT_FALSE(form.isEnabled("tq_cena/tq_tbox1"));
        EXPECT_FALSE(form.isEnabled("tq_cena/tq_label2")) << "placed off, its label is off too";
        // Changing the members alone does not change the controls. They take effect with the
        // refresh() below, which also switches the label along with its box.
        dialog.price->enabled = true;
        dialog.bar->lcstatus_text = "Zapsáno";
        dialog.refresh();
        EXPECT_TRUE(form.isEnabled("tq_cena/tq_label2"));
        EXPECT_EQ(form.text("statusbar/tq_tbox1"), "Zapsáno");

        // Registered before the double click, because that click opens the list and does not
        // return until it is closed.
        modals.onDialog("fm_ucty", [](const Driver& list) {
            EXPECT_EQ(list.window().windowTitle(), "Seznam analytických účtů");
            EXPECT_EQ(list.column("tq_grid1", "aucet"), QStringList({"21100", "22100", "31100"}));
            EXPECT_EQ(list.currentRow("tq_grid1"), 1) << "the account of the box";
            list.screenshot("fm_ucty");
            // From row 1, the account 22100, Down goes to 31100, and Ctrl+Return takes it over
            // into the dialog's own variable.
            list.press("Down");
            list.pressShortcut("Ctrl+Return");
        });
        form.doubleClick("tq_ucet");
        EXPECT_EQ(dialog.ucet, 31100);
        modals.onDialog("fm_ucty", [](const Driver& list) { list.press("Esc"); });
        form.doubleClick("tq_ucet");
        EXPECT_EQ(dialog.ucet, 31100) << "cancelled";
        modals.onDialog("fm_ucty", [](const Driver& list) {
            EXPECT_EQ(list.currentRow("tq_grid1"), 0) << "an account that is not listed starts at the first";
            list.click("Cmdbutton1");
        });
        // Account 99 is not in the list, so the list starts at its first row. Confirming there
        // replaces 99 with 21100.
        dialog.ucet = 99;
        form.doubleClick("tq_ucet");
        EXPECT_EQ(dialog.ucet, 21100);

        // The arrows carry over the year's end and correct nothing else.
        const std::tuple<qint64, const char*, const char*> arrows[] = {
            {201001, "Down", "2009/12"}, {201012, "Up", "2011/01"}, {201005, "Down", "2010/04"},
            {201014, "Down", "2010/13"}, {201013, "Up", "2011/01"}, {202401, "Down", "2023/12"}};
        // Periods are year and month in one number. Down from 201001 gives 2009/12, and Up from
        // any month of 12 or above gives the first month of the next year. Month 14 is merely
        // counted down to 13 and is not brought into range.
        for (const auto& [shown, arrow, result] : arrows) {
            // The box shows the variable it is bound to after a refresh(), so each case sets the
            // number, refreshes and then presses the arrow.
            dialog.obdobi = shown;
            dialog.refresh();
            form.focus("tq_obdobi");
            form.press(arrow);
            EXPECT_EQ(form.text("tq_obdobi"), result) << shown << " " << arrow;
        }
        form.pressShortcut("Ctrl+P");
        EXPECT_EQ(dialog.printed, 1);
        form.screenshot("tq_zpt_zaklad");
        // An action of its own takes the place of the closing that Esc does by default. Setting it
        // back to empty restores that, as the second press shows.
        dialog.esc = [&] { dialog.printed = -1; };
        form.press("Esc");
        EXPECT_EQ(dialog.printed, -1);
        EXPECT_TRUE(form.isOpen()) << "Esc ran the action and nothing else";
        dialog.esc = {};
        form.press("Esc");
        EXPECT_FALSE(form.isOpen());
    });
    dialog.exec();

    // When the source has no accounts, create() returns a null pointer and no window, so a caller
    // has to check before using it.
    AnalyticAccounts missing = [] { return std::optional<Rows>(); };
    EXPECT_EQ(fm_ucty::create(context, session, missing, 1), nullptr);
}

// Follows the grid from its headings and colours to its keys: Ctrl+F and the right click search,
// and Esc closes the window if that is allowed.
TEST_F(AssetWindowsTest, TheListsGridComesFromTheDescriptionAndItsKeysAreTheLibrarys)
{
    const Driver list = workspace.open("FMSTROJE");
    auto& view = list.find<QTableView>("tq_grid1");
    // The five blanks after the caption leave room for the arrow. The heading without sorting,
    // "Cena", has none.
    EXPECT_EQ(view.model()->headerData(0, Qt::Horizontal).toString(), "Název stroje     ") << "it can be sorted";
    EXPECT_EQ(view.model()->headerData(1, Qt::Horizontal).toString(), "Cena");
    EXPECT_EQ(view.model()->headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    EXPECT_EQ(list.column("tq_grid1", "vyrazen"), QStringList({"Ano", "Ne"}));
    EXPECT_EQ(view.font().family(), "Tahoma");
    EXPECT_EQ(view.horizontalHeader()->font().family(), "Tahoma");
    // The arrow stands after the sortable caption and its blanks, and in no other heading.
    QHeaderView& headings = *view.horizontalHeader();
    const QImage picture = headings.grab().toImage();
    // Counts the pixels of pure blue in one heading, starting at a given distance from its left
    // edge. The arrow is drawn and not part of the text, so the picture is where it can be found.
    const auto bluePixels = [&](int column, int from) {
        int count = 0;
        const int left = headings.sectionViewportPosition(column);
        for (int x = left + from; x < left + headings.sectionSize(column); ++x)
            for (int y = 0; y < picture.height(); ++y)
                count += picture.pixelColor(x, y) == QColor(0, 0, 255);
        return count;
    };
    // Starts behind the caption and its blanks, so the blue letters themselves are not counted and
    // what remains is the arrow.
    EXPECT_GT(bluePixels(0, 4 + QFontMetrics(headings.font()).horizontalAdvance("Název stroje     ")), 10);
    EXPECT_EQ(bluePixels(1, 0), 0);
    EXPECT_EQ(view.palette().color(QPalette::Highlight), QColor(178, 180, 191));
    list.screenshot("fm_child_tq_grid");

    // The focus is in a text field here, so Ctrl+F has no grid to search and gives a message.
    list.focus("hledane");
    list.pressShortcut("Ctrl+F");
    EXPECT_EQ(prompts.takeSaid(), "Není aktivní mřížka pro vyhledávání.");
    // Set by the handler, which runs if the search window opens. Esc closes that window again, and
    // the flag is reset before it is used a second time.
    bool searched = false;
    modals.onDialog("fm_hledej", [&](const Driver& search) {
        searched = true;
        search.press("Esc");
    });
    list.focus("tq_grid1");
    list.pressShortcut("Ctrl+F");
    EXPECT_TRUE(searched) << "the grid searched its column";

    frm_admin admin(context, workspace.searchMemory());
    // Sends the event straight to the grid's viewport, where a real right click on a cell would
    // arrive, and does not return until it has been handled.
    const auto rightClick = [&] {
        const QRect cell = view.visualRect(view.model()->index(0, 1));
        QContextMenuEvent click(QContextMenuEvent::Mouse, cell.center(), view.viewport()->mapToGlobal(cell.center()));
        QCoreApplication::sendEvent(view.viewport(), &click);
    };
    // The switch of frm_admin and the workspace share one search memory. Turned off, it shows up
    // there as off; turned on, the right click opens the search.
    admin.std_hledani = false;
    rightClick();
    EXPECT_FALSE(workspace.searchMemory().std_hledani) << "the program's grids follow the switch";
    admin.std_hledani = true;
    searched = false;
    modals.onDialog("fm_hledej", [&](const Driver& search) {
        searched = true;
        search.press("Esc");
    });
    rightClick();
    EXPECT_TRUE(searched);

    auto& window = dynamic_cast<fm_child&>(list.window());
    window.lpovol_escape = false;
    list.press("Esc");
    EXPECT_TRUE(list.isOpen());
    window.lpovol_escape = true;
    list.press("Esc");
    // The closed window is removed by the event loop, so the events have to run before the
    // workspace stops listing it.
    QCoreApplication::processEvents();
    EXPECT_EQ(workspace.logged("fmstroje"), nullptr);
}

// The stored layout is prepared as a grid would find it: the first column 333 wide, the second
// hidden. The list must neither follow these settings nor change the file.
TEST_F(AssetWindowsTest, TheGridKeepsNoColumnLayout)
{
    // What the program's grid of a window of that name would read and write.
    const QString settings = context.paths.data(QString::number(context.uz_cislo) + ".INI");
    const QByteArray written = "[fmstroje]\r\ntq_grid1=this.Column1.Width;333#this.Column2.Visible;.F.#\r\n";
    writeFile(settings, written);
    {
        const Driver list = workspace.open("FMSTROJE");
        auto& view = list.find<QTableView>("tq_grid1");
        EXPECT_NE(view.columnWidth(0), 333);
        EXPECT_FALSE(view.isColumnHidden(1)) << "nothing is read";
        // The user's own changes go the same way. The window is closed with a width of 260 and a
        // moved column, and the next one opens with the original width and order.
        view.horizontalHeader()->resizeSection(0, 260);
        view.horizontalHeader()->moveSection(2, 0);
        ASSERT_TRUE(workspace.closeAll());
    }
    // Compares the file byte for byte, so even a rewritten file with the same meaning would be
    // noticed.
    EXPECT_EQ(readFile(settings), written) << "nothing is written";
    const Driver again = workspace.open("FMSTROJE");
    auto& view = again.find<QTableView>("tq_grid1");
    EXPECT_NE(view.columnWidth(0), 260);
    EXPECT_EQ(view.horizontalHeader()->visualIndex(0), 0);
}

// Closes the shared session's windows in one order and then gives another window a session of its
// own. The aliases tell which cursors are still open.
TEST_F(AssetWindowsTest, TheSessionIsClosedWithTheLastWindowThatWorksInIt)
{
    const Driver list = workspace.open("FMSTROJE");
    const Driver card = workspace.open("FMKARTA_STROJE");
    ASSERT_EQ(shared->aliases(), QStringList({"STROJE", "KARTA"}));
    ASSERT_TRUE(shared->lockTable("KARTA"));
    // The list goes first, and even its own alias STROJE must stay open, as must the lock, because
    // the card still works in the session.
    dynamic_cast<fm_child&>(list.window()).Release();
    QCoreApplication::processEvents();
    EXPECT_EQ(shared->aliases(), QStringList({"STROJE", "KARTA"})) << "the card still works in the session";
    EXPECT_TRUE(shared->holdsTableLock("KARTA"));
    card.fill("nazev", "Lis");
    // Checked without running the events first: the session is emptied by Release() itself. The
    // filled name is dropped, since nothing was stored.
    dynamic_cast<fm_edit&>(card.window()).Release();
    EXPECT_TRUE(shared->aliases().isEmpty()) << "the last one closes everything";
    EXPECT_FALSE(shared->holdsTableLock("KARTA"));
    EXPECT_TRUE(stored.isEmpty());

    // In the other order, and with a session of its own.
    workspace.open("FMSTROJE");
    const Driver alone = workspace.open("FMSTROJ_SAM");
    // Refers to the session of that window, so it is read after Release() but before the events
    // run at the end, which may remove the window.
    DataSession& own = dynamic_cast<fm_child&>(alone.window()).dataSession();
    EXPECT_EQ(own.aliases(), QStringList({"STROJE"}));
    EXPECT_NE(&own, shared.get());
    dynamic_cast<fm_child&>(alone.window()).Release();
    EXPECT_TRUE(own.aliases().isEmpty());
    EXPECT_EQ(shared->aliases(), QStringList({"STROJE"})) << "another session is not touched";
    QCoreApplication::processEvents();
}

TEST_F(AssetWindowsTest, TheCardSavesByItsOwnButtons)
{
    const Driver card = workspace.open("FMKARTA_STROJE");
    EXPECT_TRUE(card.isShown("Zapsat změny"));
    EXPECT_TRUE(card.isShown("Konec bez uložení"));
    card.fill("nazev", "Lis");
    card.screenshot("fm_edit");
    // The answer is prepared before the shortcut, so that it is there when the card asks about
    // saving.
    prompts.answers = {Answer::Yes};
    card.pressShortcut("Ctrl+S");
    EXPECT_EQ(stored, QStringList{"Lis"});
}

// Puts the toolbar into a real main window and checks its buttons, its help topics, the rights and
// the additions that depend on a file.
TEST_F(AssetWindowsTest, TheToolbarOpensTheRegistersWindowsAsFarAsTheyAreKnown)
{
    QMainWindow frame;
    std::vector<int> topics;
    auto* toolbar = new tlbhlavni(workspace, [&](int topic) { topics.push_back(topic); });
    frame.addToolBar(toolbar);
    // The frame becomes the owner of its central widget, but the workspace belongs to the fixture.
    // takeCentralWidget() further down gives it back, or the frame would delete it at the end of
    // the test.
    frame.setCentralWidget(&workspace);
    frame.resize(1366, 200);
    frame.show();
    // Lists the visible buttons by object name, with a bar for each separator. The comparisons
    // skip the first five entries and look at the rest.
    const auto order = [](const QToolBar& bar) {
        QStringList shown;
        for (QAction* action : bar.actions())
            if (action->isVisible())
                shown << (action->isSeparator() ? "|" : bar.widgetForAction(action)->objectName());
        return shown;
    };
    EXPECT_EQ(order(*toolbar).mid(5), (QStringList{"|", "cmdHelp", "|", "tq_CommandButton1", "tq_CommandButton2", "|"}))
        << "no developer's buttons without ZPT.PJX";
    EXPECT_EQ(toolbar->findChild<QWidget*>("cmdCommand1"), nullptr) << "none of the program's lists";
    auto* assets = toolbar->findChild<QWidget*>("tq_CommandButton1");
    ASSERT_NE(assets, nullptr);
    QTest::mouseClick(assets, Qt::LeftButton);
    // The button asks for a window by a name the fixture does not register, so the workspace
    // answers with a message and opens nothing.
    EXPECT_EQ(prompts.takeSaid(), "Neznámý název registrovaného formuláře: FMMAJ_PROFI");
    auto* help = toolbar->findChild<QWidget*>("cmdHelp");
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_EQ(topics, std::vector<int>{0}) << "no window: the start page";
    // The help button follows the window in front: 7 for the list, then 0 for the card, which sets
    // no topic and must not inherit that of the list.
    workspace.open("FMSTROJE");
    QTest::mouseClick(help, Qt::LeftButton);
    workspace.open("FMKARTA_STROJE");
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_EQ(topics, (std::vector<int>{0, 7, 0})) << "the list's topic, and the start page for a card without one";
    EXPECT_EQ(assets->width(), 120);
    EXPECT_EQ(toolbar->findChild<QWidget*>("tq_CommandButton2")->width(), 120);
    Driver(&frame).screenshot("tlbhlavni");
    ASSERT_TRUE(workspace.closeAll());

    // The two buttons hang on different rights. With right 1 granted and right 11 denied,
    // set_security() leaves the first usable and disables the second.
    context.osecurity.set(Right(1), true);
    context.osecurity.set(Right(11), false);
    frm_admin(context, workspace.searchMemory()).set_security(*toolbar);
    EXPECT_TRUE(assets->isEnabled());
    EXPECT_FALSE(toolbar->findChild<QWidget*>("tq_CommandButton2")->isEnabled());
    frame.takeCentralWidget();

    // An empty file is enough, since its presence decides. It is written before the second toolbar
    // is built, and that one then has three more buttons.
    writeFile(context.paths.resolve("ZPT.PJX"), "");
    tlbhlavni developer(workspace, [](int) {});
    EXPECT_EQ(order(developer).mid(5), (QStringList{"|", "cmdHelp", "|", "Cmdbutton5", "Cmdrunbutton1", "Cmdrunbutton4",
                                                    "tq_CommandButton1", "tq_CommandButton2", "|"}))
        << "the base's buttons, its developer buttons among them, and then the register's own";
}

// The first page is painted red all over, so any part of it that showed through on the second page
// could be seen in the picture.
TEST_F(AssetWindowsTest, APageFrameKeepsItsTabsNarrowAndPaintsEachPageWhole)
{
    Dialog dialog(context, "fm_stranky", "Stránky majetku");
    auto* red = new QLabel("Vyřazen");
    red->setAutoFillBackground(true);
    red->setPalette(QPalette(Qt::red));
    red->setMinimumSize(400, 150);
    QString poznamka;
    const tq_pageframe pages(
        {{"Vyřazení", red}, {"Poznámka", Form{dialog.field(poznamka, Field::text("poznamka", 40, "Poznámka"))}}});
    dialog.setContent(Column{pages, dialog.button("Zavřít", "dialog-ok", [&] { dialog.accept(); })});
    dialog.setPreferredSize(700, 320);
    modals.onDialog("fm_stranky", [&](const Driver& form) {
        auto& frame = form.find<QTabWidget>("tq_pageframe");
        const QTabBar& bar = *frame.tabBar();
        EXPECT_FALSE(bar.expanding());
        EXPECT_LT(bar.tabRect(1).right(), frame.width() / 2) << "the tabs keep to the titles' width";
        form.turnTo("Poznámka");
        form.fill("poznamka", "Prodán");
        EXPECT_TRUE(frame.currentWidget()->autoFillBackground());
        // Takes the picture of the page alone, so the page has to fill its own background.
        // Otherwise what lies behind it could show.
        const QImage page = frame.currentWidget()->grab().toImage();
        bool redShows = false;
        // Every third pixel in each direction is enough, because the red area is at least 400 by
        // 150.
        for (int x = 0; x < page.width(); x += 3)
            for (int y = 0; y < page.height(); y += 3)
                redShows = redShows || page.pixelColor(x, y) == QColor(Qt::red);
        EXPECT_FALSE(redShows) << "nothing of the page before";
        form.screenshot("tq_pageframe");
        form.click("Zavřít");
    });
    dialog.exec();
    // The text on the second page is bound to a local variable and is there after the dialog has
    // been accepted.
    EXPECT_EQ(poznamka, "Prodán");
}

} // namespace
} // namespace kovanta::tq_zpt
