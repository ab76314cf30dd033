/*
 * Exercises the grid through small sample windows: keys, clicks, menus and dialogs go in as from a
 * user, and the outcome is read from the database, the shown cells, the prompts or the painted
 * pixels. GridTest registers the windows and stores four invoices; a test opens a window by its
 * code and gets a Driver for it. Answers to a menu or dialog are registered before the action that
 * opens it. The paint tests compare the window's backing store with a fresh rendering, and they
 * empty the record of painted areas before a measured step.
 */
#include "driver/window_test.h"
#include "platform/files/files.h"
#include "ui/grid/search.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QTableView>

namespace kovanta {
namespace {

constexpr char grid[] = "Tq_grid1";

/// A live list of received invoices with a cell of every kind.
class SampleList : public ChildWindow
{
public:
    explicit SampleList(Workspace& workspace) : ChildWindow(workspace, "sample"), rows(db(), Query("prij_fa"))
    {
        list = &add<Grid>(grid, rows, columns()).storesAtOnce();
        setContent(Column{*list, add<ColumnSearch>(*list)});
    }

    static Columns columns()
    {
        return {{.field = "popis", .width = 150, .cell = Cell::Editable, .sortable = true},
                {"castka", 90, Cell::Editable, "Kč/km", "9,999.99"},
                {"dat_prij", 60, Cell::Editable},
                {"uhrazeno", 40, Cell::Editable},
                {"mena", 30, Cell::ReadOnly, "1. měna (%)"}};
    }

    Cursor rows;
    Grid* list = nullptr;
};

/// A list whose colours and one computed text depend on the window, not only on the row.
class ColouredList : public ChildWindow
{
public:
    explicit ColouredList(Workspace& workspace) : ChildWindow(workspace, "coloured"), rows(db(), Query("prij_fa"))
    {
        rows.setOrder({{"popis"}});
        // This function and the row colour read the window's members when they are called, so a
        // change of prefix or highlighted alters the picture though no row has changed.
        const auto named = [this](const Row& invoice) { return prefix + invoice.text("popis"); };
        Grid& list =
            add<Grid>(grid, rows,
                      Columns{{.field = "popis", .width = 150, .text = named}, {"castka", 90}, {"uhrazeno", 40}})
                .rowColour([this](const Row& invoice) {
                    return invoice.integer("id") == highlighted ? QColor(Qt::yellow) : QColor();
                });
        setContent(Column{list});
    }

    Cursor rows;
    Id highlighted = 0;
    QString prefix;
};

/// A list of markings: a code of machine collation, a name in Czech order under a heading of the window's own.
class MarkingList : public ChildWindow
{
public:
    explicit MarkingList(Workspace& workspace) : ChildWindow(workspace, "markings"), rows(db(), Query("ozn_zak"))
    {
        Grid& list =
            add<Grid>(grid, rows, Columns{{"ozn", 60}, {"popis", 200, Cell::ReadOnly, "Název"}, {"upozorneni", 70}});
        setContent(Column{list});
    }

    Cursor rows;
};

class GridTest : public WindowTest
{
protected:
    GridTest()
        : WindowTest({{"SAMPLE", [](auto&) { return "Seznam"; },
                       [](Workspace& in, auto&) { return std::make_unique<SampleList>(in); }},
                      {"COLOURED", [](auto&) { return "Barvy"; },
                       [](Workspace& in, auto&) { return std::make_unique<ColouredList>(in); }},
                      {"MARKINGS", [](auto&) { return "Označení"; },
                       [](Workspace& in, auto&) { return std::make_unique<MarkingList>(in); }}})
    {
        // The names carry quotes, a percent sign, a Czech letter and a leading equals sign, which
        // sorting, search and export must treat as plain text. The amounts add up to 4 x 9000.50 =
        // 36002.
        for (const char* name : {"Chalupa", "Hora \"100%\"", "Čech", "=1+1"})
            ids.push_back(db.insert(PrijFaRow::table(), {{"popis", name}, {"castka", 9000.5_d}, {"mena", "Kč"}}));
    }

    void chooseFromColumnMenu(const Driver& list, const QString& field, const QString& entry)
    {
        // The click makes the field's column the current one and keeps the row; without a current
        // row the index is negative and row 0 is taken.
        list.clickCell(grid, std::max(list.currentRow(grid), 0), field);
        modals.onMenu(entry);
        list.openColumnMenu(grid);
    }

    std::vector<Id> ids;
};

} // namespace

TEST_F(GridTest, AnEditIsStoredWhenItsCellIsLeftAndOnlyThen)
{
    const Driver list = workspace.open("SAMPLE");
    // Changed behind the window's back: its row still holds Kč, so storing the whole row would
    // undo this.
    db.update<PrijFaRow>(ids[0], {{"mena", "EUR"}});
    // Enter leaves the cell for the next column. 31 February is refused, so the cursor stays in
    // dat_prij, and Ctrl+A lets the next text replace it. After the accepted date the cursor
    // stands in uhrazeno, which Space ticks.
    list.type("Nový\n12,5\n31.2.\n");
    EXPECT_EQ(prompts.notes.last(), "Neplatné datum.");
    list.press("Ctrl+A");
    list.type("1.2.\n");
    list.press("Space");
    list.screenshot("sample-list");

    const PrijFaRow stored = *db.find<PrijFaRow>(ids[0]);
    EXPECT_EQ(stored.popis, "Nový");
    EXPECT_EQ(stored.castka, 12.5_d);
    EXPECT_EQ(stored.dat_prij, QDate(2024, 2, 1));
    EXPECT_TRUE(stored.uhrazeno);
    EXPECT_EQ(stored.mena, "EUR") << "another workstation's change of another column stays";

    // Three ways out of an edit on two rows: Esc drops zahodit and leaves the window open, Down
    // stores Šipka in row 1 and goes to row 2, and closing the windows stores what is still being
    // typed there.
    list.clickCell(grid, 1, "popis");
    list.type("zahodit");
    list.press("Esc");
    EXPECT_TRUE(list.isOpen());
    list.type("Šipka");
    list.press("Down");
    list.type("Zavřít");
    workspace.closeAll();
    EXPECT_EQ(db.find<PrijFaRow>(ids[1])->popis, "Šipka");
    EXPECT_EQ(db.find<PrijFaRow>(ids[2])->popis, "Zavřít");
}

TEST_F(GridTest, OnlyACellThatTakesTypingIsFramedAsEditable)
{
    const Driver list = workspace.open("SAMPLE");
    auto& view = list.find<QTableView>(grid);
    // The share of the frame's top edge that is drawn white.
    const auto frameDrawn = [&](const QString& field) {
        list.clickCell(grid, 0, field);
        const QRect cell = view.visualRect(view.currentIndex());
        const QImage picture = view.viewport()->grab().toImage();
        const int y = cell.top() + 1;
        int white = 0;
        for (int x = cell.left() + 2; x < cell.right() - 1; ++x)
            white += picture.pixelColor(x, y) == Qt::white;
        return double(white) / (cell.width() - 3);
    };
    EXPECT_GT(frameDrawn("popis"), 0.95);
    EXPECT_LT(frameDrawn("mena"), 0.7);
}

TEST_F(GridTest, ALetterFromADeadKeyStartsAnEdit)
{
    const Driver list = workspace.open("SAMPLE");
    QInputMethodEvent composed;
    // A composed letter arrives from the input method as committed text and not as a key press, so
    // the grid has to open the editor for this event too. The keys that follow go on in the same
    // editor instead of replacing the letter.
    composed.setCommitString("Ž");
    QCoreApplication::sendEvent(&list.find(grid), &composed);
    list.type("atec\n");
    EXPECT_EQ(db.find<PrijFaRow>(ids[0])->popis, "Žatec");
}

TEST_F(GridTest, AnEditThatCannotBeStoredIsNotShown)
{
    const Driver list = workspace.open("SAMPLE");
    Workstation other(office);
    // The other workstation's transaction on the table has to last until the edit has been tried;
    // the grid then goes back to the stored text.
    const auto held = other.context.db.begin({"prij_fa"});
    list.fillCell(grid, 0, "popis", "Jiný");
    EXPECT_THAT(prompts.takeSaid(), HasText("se nepodařilo uzamknout"));
    EXPECT_EQ(list.column(grid, "popis").first(), "Chalupa");
}

TEST_F(GridTest, RowsThatAreReadAgainStayWhereTheUserHasScrolledThem)
{
    // With the four of the fixture this makes 64 rows, enough to scroll to 30 while row 0 stays
    // current. Neither reading again nor taking the focus may scroll back to it.
    for (int row = 0; row < 60; ++row)
        db.insert(PrijFaRow::table(), {});
    const Driver list = workspace.open("SAMPLE");
    QScrollBar& rows = *list.find<QTableView>(grid).verticalScrollBar();
    list.focus(grid);
    rows.setValue(30);
    static_cast<SampleList&>(list.window()).rows.requery();
    list.focus(grid);
    EXPECT_EQ(std::pair(rows.value(), list.currentRow(grid)), std::pair(30, 0));
}

/// Counts the paints of a widget and tells what it shows on the screen, as they left it.
class PaintWatch : public QObject
{
public:
    // Qt removes the filter when the watch is destroyed, so a temporary one will do for a single
    // question. The widget is held by reference and must outlive the watch.
    explicit PaintWatch(QWidget& widget) : m_widget(widget) { widget.installEventFilter(this); }

    /// Whether the screen shows what a paint of the whole widget would, after the pending paints.
    bool showsAsFresh() const
    {
        // Paints that are still pending are carried out first, or the store would show the state
        // before them.
        QCoreApplication::processEvents();
        // The backing store belongs to the top-level window and holds what was last painted there.
        // If its device is no QImage the pixels cannot be read, and the answer is false rather
        // than a pass.
        const auto* screen = dynamic_cast<QImage*>(m_widget.window()->backingStore()->paintDevice());
        if (!screen)
            return false;
        const QRect area(m_widget.mapTo(m_widget.window(), QPoint()), m_widget.size());
        // Images of different formats compare unequal, hence the conversion. The grab itself sends
        // the widget a paint event, which eventFilter records, so takePainted has to be called
        // after this before anything is measured.
        const QImage fresh = m_widget.grab().toImage().convertToFormat(screen->format());
        return screen->copy(area) == fresh;
    }

    /// The area painted since the last call.
    QRegion takePainted()
    {
        QCoreApplication::processEvents();
        return std::exchange(m_painted, {});
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

    QWidget& m_widget;
    QRegion m_painted;
};

TEST_F(GridTest, OnlyRowsThatShowSomethingElseArePaintedAgain)
{
    for (int row = 0; row < 40; ++row)
        db.insert(PrijFaRow::table(), {{"popis", QString("Řádek %1").arg(row, 2, 10, QChar(u'0'))}});
    const Driver list = workspace.open("COLOURED");
    auto& window = static_cast<ColouredList&>(list.window());
    QTableView& view = list.find<QTableView>(grid);
    PaintWatch watch(*view.viewport());
    ASSERT_TRUE(watch.showsAsFresh());
    watch.takePainted();

    window.run([] {});
    EXPECT_TRUE(watch.takePainted().isEmpty()) << "nothing changed";
    window.run([&] { window.highlighted = window.rows[3].integer("id"); });
    EXPECT_EQ(watch.takePainted().boundingRect().top(), view.rowViewportPosition(3));
    EXPECT_TRUE(watch.showsAsFresh()) << "a colour of the window's";
    window.run([&] { window.prefix = "Zboží: "; });
    EXPECT_TRUE(watch.showsAsFresh()) << "a text that the column computes";

    const auto readAgain = [&](Id id) {
        // The rows of these ids are replaced by what the database now holds. A new id brings a row
        // to its place in the order; for a removed one the query finds nothing, and its row leaves
        // the list.
        window.rows.replaceRows({id}, db.fetch(Query("prij_fa").filter(where("id = ?", id))));
    };
    // Sorts between Řádek 02 and Řádek 03, so there are rows above and below the place where it
    // comes in.
    const Id added = db.insert(PrijFaRow::table(), {{"popis", "Řádek 02a"}});
    watch.takePainted();
    readAgain(added);
    const int position = window.rows.find([&](const Row& row) { return row.integer("id") == added; });
    ASSERT_GT(position, 0);
    EXPECT_EQ(watch.takePainted().boundingRect().top(), view.rowViewportPosition(position))
        << "the rows above stay as they are";
    EXPECT_TRUE(watch.showsAsFresh()) << "a row that came";
    EXPECT_TRUE(PaintWatch(*view.verticalScrollBar()).showsAsFresh()) << "its scroll bar";
    const Id gone = window.rows[1].integer("id");
    db.remove(PrijFaRow::table(), where("id = ?", gone));
    readAgain(gone);
    EXPECT_TRUE(watch.showsAsFresh()) << "a row that went";
    // The invoice highlighted before stood at 3 and has moved to 2, so its colour must go there
    // and come up on the one now at 3.
    window.run([&] { window.highlighted = window.rows[3].integer("id"); });
    EXPECT_TRUE(watch.showsAsFresh()) << "the colour of a row that moved up";
    // After scrolling to the end the first row is out of view, yet its removal lowers the
    // positions of the rows in view by one.
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    const Id first = window.rows[0].integer("id");
    db.remove(PrijFaRow::table(), where("id = ?", first));
    readAgain(first);
    EXPECT_TRUE(watch.showsAsFresh()) << "a row that went above the rows in view";
    EXPECT_TRUE(PaintWatch(*view.verticalScrollBar()).showsAsFresh()) << "its scroll bar";
}

TEST_F(GridTest, ARowThatComesOrGoesInALongListPaintsNeitherScrollBarNorTheFrame)
{
    const Driver list = workspace.open("COLOURED");
    auto& window = static_cast<ColouredList&>(list.window());
    QTableView& view = list.find<QTableView>(grid);
    QScrollBar& bar = *view.verticalScrollBar();
    const auto readAgain = [&](const QList<Id>& ids) {
        window.rows.replaceRows({ids.begin(), ids.end()}, db.fetch(Query("prij_fa").filter(whereIn("id", ids))));
        QCoreApplication::processEvents();
    };
    const auto laidOutAnew = [&] {
        // Compares the scroll bar before and after Qt's full layout; no difference means that the
        // grid had already set the range and page which that layout gives. The slot is protected,
        // therefore it is called by name.
        const std::tuple shown(bar.maximum(), bar.pageStep(), bar.isVisible());
        QMetaObject::invokeMethod(&view, "updateGeometries");
        QCoreApplication::processEvents();
        return shown == std::tuple(bar.maximum(), bar.pageStep(), bar.isVisible());
    };
    // Both scroll bars are there, as in a list of many columns.
    view.setColumnWidth(0, 3 * view.width());
    // Four rows need no vertical scroll bar; the 60 added below call for one, and their removal
    // takes it away again.
    ASSERT_FALSE(bar.isVisible());

    QList<Id> added;
    for (int row = 0; row < 60; ++row)
        added << db.insert(PrijFaRow::table(), {{"popis", QString("Řádek %1").arg(row, 2, 10, QChar(u'0'))}});
    readAgain(added);
    EXPECT_TRUE(bar.isVisible()) << "a list that comes to need its scroll bar";
    EXPECT_TRUE(laidOutAnew());

    // Watches the view itself and not its viewport, so it records paints of the frame around the
    // rows and leaves those of the rows out.
    PaintWatch frame(view);
    frame.takePainted();
    const Id one = db.insert(PrijFaRow::table(), {{"popis", "Řádek 02a"}});
    readAgain({one});
    EXPECT_TRUE(frame.takePainted().isEmpty()) << "a row that came";
    EXPECT_TRUE(PaintWatch(bar).showsAsFresh());
    EXPECT_TRUE(laidOutAnew());
    // The forced layout may have painted the frame; that must not count against the removal.
    frame.takePainted();
    db.remove(PrijFaRow::table(), where("id = ?", one));
    readAgain({one});
    EXPECT_TRUE(frame.takePainted().isEmpty()) << "a row that went";
    EXPECT_TRUE(PaintWatch(bar).showsAsFresh());
    EXPECT_TRUE(laidOutAnew());

    db.remove(PrijFaRow::table(), whereIn("id", added));
    readAgain(added);
    EXPECT_FALSE(bar.isVisible()) << "a list that no longer needs it";
    EXPECT_TRUE(laidOutAnew());
}

TEST_F(GridTest, AListThatOpensPaintsItsRowsOnce)
{
    /// Counts the paints of the rows of every grid.
    struct RowPaints : QObject
    {
        // Installed on the application, because the grid to be watched does not exist yet.
        RowPaints() { qApp->installEventFilter(this); }
        ~RowPaints() override { qApp->removeEventFilter(this); }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // A viewport is a child of its table view, but so are the headers; the comparison with
            // viewport() singles it out.
            const auto* view = qobject_cast<QTableView*>(watched->parent());
            count += event->type() == QEvent::Paint && view && view->viewport() == watched;
            return false;
        }
        int count = 0;
    } paints;
    const Driver list = workspace.open("SAMPLE");
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 1) << "the widths of its columns were set before it was shown";
    // Comes after the count, as its grab paints the rows once more.
    EXPECT_TRUE(PaintWatch(*list.find<QTableView>(grid).viewport()).showsAsFresh());
}

TEST_F(GridTest, SortsInCzechKeepsTheRowAndSumsWhatIsShown)
{
    const Driver list = workspace.open("SAMPLE");
    chooseFromColumnMenu(list, "popis", "Setřídit vzestupně");
    // Czech takes ch for a letter after h, so Chalupa follows Hora; the cursor goes along with it
    // from row 0 to row 3.
    EXPECT_EQ(list.column(grid, "popis").join(u'|'), "=1+1|Čech|Hora \"100%\"|Chalupa");
    EXPECT_EQ(list.currentRow(grid), 3);
    EXPECT_FALSE(modals.lastMenu.contains("Vysčítat"));
    list.screenshot("sample-list-sorted");

    list.press("Ctrl+F");
    // Percent sign and underscore are sought as plain characters; as a wildcard the underscore
    // would match all four names.
    list.type("%\"");
    EXPECT_EQ(list.column(grid, "popis").size(), 1);
    list.press("Ctrl+A");
    list.type("_");
    EXPECT_EQ(list.column(grid, "popis").size(), 0) << "no row holds an underscore";
    list.press("Ctrl+A");
    // Leaves Čech and Chalupa, as c finds č too, so the sum is 2 x 9000.50 = 18001 and not that of
    // all four.
    list.type("c\n");
    EXPECT_EQ(list.focused(), grid);
    chooseFromColumnMenu(list, "castka", "Vysčítat");
    EXPECT_EQ(prompts.takeSaid(), "Součet sloupce s názvem Kč/km je 18.001,00");
}

TEST_F(GridTest, ASortableHeadingIsBlueWithFiveBlanksAndAnArrowAndItsTagsCollationSorts)
{
    for (const auto& [code, name] :
         {std::pair("b", "Šroubek"), {"Č", "Auto"}, {"C", "Cibule"}, {"a", "čaj"}, {"Z", "Zet"}})
        db.insert(OznZakRow::table(), {{"ozn", code}, {"popis", name}});
    const Driver list = workspace.open("MARKINGS");
    const QAbstractItemModel& model = *list.find<QTableView>(grid).model();
    const auto heading = [&](int column, int role) { return model.headerData(column, Qt::Horizontal, role); };
    EXPECT_EQ(heading(0, Qt::DisplayRole).toString(), "Označení     ");
    EXPECT_EQ(heading(0, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    EXPECT_FALSE(heading(0, Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(heading(1, Qt::DisplayRole).toString(), "Název") << "a heading that the window sets stays as it is";
    EXPECT_EQ(heading(1, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    EXPECT_FALSE(heading(1, Qt::DecorationRole).isValid());
    EXPECT_EQ(heading(2, Qt::DisplayRole).toString(), "Upozornění") << "not sortable";
    EXPECT_FALSE(heading(2, Qt::DecorationRole).isValid());
    list.screenshot("sortable-headings");

    QHeaderView& headings = *list.find<QTableView>(grid).horizontalHeader();
    headings.sectionClicked(0);
    // In that code page C is 43, Z 5A, a 61, b 62 and Č C8 in hexadecimal, so these capitals come
    // before the small letters and Č is last.
    EXPECT_EQ(list.column(grid, "ozn"), QStringList({"C", "Z", "a", "b", "Č"})) << "by the Windows-1250 codes";
    headings.sectionClicked(1);
    // Case does not count here, and č is a letter of its own after c, so čaj follows Cibule.
    EXPECT_EQ(list.column(grid, "popis"), QStringList({"Auto", "Cibule", "čaj", "Šroubek", "Zet"})) << "in Czech";
}

TEST_F(GridTest, TheInteractiveSearchWalksThroughTheMatches)
{
    // Rows 1 and 3 will match. The search is started from row 2 and still finds row 1, so it
    // begins at the top of the list.
    db.update<PrijFaRow>(ids[1], {{"castka", 7}});
    db.update<PrijFaRow>(ids[3], {{"castka", 7}});
    const Driver list = workspace.open("SAMPLE");
    list.clickCell(grid, 2, "castka");
    modals.onDialog("fm_hledej", [](const Driver& dialog) {
        dialog.screenshot("fm_hledej");
        dialog.type("7\n\n");
    });
    list.press("Ctrl+F");
    EXPECT_EQ(list.currentRow(grid), 1);

    // The first turn goes on from row 1 to row 3. The second finds nothing below, leaves the
    // cursor there and gives the single notice checked at the end.
    for (int attempt = 0; attempt < 2; ++attempt) {
        modals.onDialog("fm_hledej", [](const Driver& dialog) { dialog.click("další"); });
        list.press("Ctrl+F");
        EXPECT_EQ(list.currentRow(grid), 3);
    }
    EXPECT_EQ(prompts.notes, QStringList{"Nenašel jsem"});
}

TEST_F(GridTest, AnUnmaskedTextIsSoughtInTwelveCapitalsAsTyped)
{
    db.update<PrijFaRow>(ids[0], {{"popis", "Dopravní služby Brno"}});
    const Driver list = workspace.open("COLOURED");
    ASSERT_EQ(list.column(grid, "popis"), (QStringList{"=1+1", "Čech", "Dopravní služby Brno", "Hora \"100%\""}));
    list.clickCell(grid, 2, "popis");
    modals.onDialog("fm_hledej", [](const Driver& dialog) {
        EXPECT_EQ(dialog.text("hodnota"), "DOPRAVNÍ SLU") << "of its first fifteen characters what the mask admits";
        dialog.type("hora \"100%\" ano");
        // The twelfth character typed is the blank after the second quote; ano no longer fits. The
        // stored name is in mixed case and ends at the quote, yet the search finds it.
        EXPECT_EQ(dialog.text("hodnota"), "HORA \"100%\" ");
        dialog.type("\n\n");
    });
    list.press("Ctrl+F");
    EXPECT_EQ(list.currentRow(grid), 3);
}

TEST_F(GridTest, TheSearchRemembersItsValueForTheGridsOfTheWorkspaceBeyondTheWindow)
{
    db.update<PrijFaRow>(ids[1], {{"castka", 7}});
    const Driver first = workspace.open("SAMPLE");
    first.clickCell(grid, 0, "castka");
    modals.onDialog("fm_hledej", [](const Driver& dialog) { dialog.type("7\n\n"); });
    first.press("Ctrl+F");
    ASSERT_TRUE(workspace.closeAll());

    const Driver again = workspace.open("SAMPLE");
    again.clickCell(grid, 0, "castka");
    modals.onDialog("fm_hledej", [](const Driver& dialog) { dialog.click("další"); });
    again.press("Ctrl+F");
    EXPECT_EQ(again.currentRow(grid), 1) << "it sought 7 again, not the 9.000,50 of the row it stood on";
}

TEST_F(GridTest, TheLayoutComesBackPerUserAndADamagedOneIsIgnored)
{
    const auto layout = [&] {
        const QHeaderView& headings = *workspace.open("SAMPLE").find<QTableView>(grid).horizontalHeader();
        // Three figures tell a layout: which column stands first, how wide column 1 is and how
        // many are hidden. The window is opened anew for the reading, so they come from the stored
        // layout.
        const QList<int> seen{headings.logicalIndex(0), headings.sectionSize(1), headings.hiddenSectionCount()};
        workspace.closeAll();
        return seen;
    };
    const QList<int> standard = layout();

    const Driver list = workspace.open("SAMPLE");
    // Puts dat_prij, column 2, first; row 4 of the chooser below stands for mena and hides it.
    // Together with the width that gives 2, 222, 1.
    list.find<QTableView>(grid).horizontalHeader()->moveSection(2, 0);
    list.find<QTableView>(grid).setColumnWidth(1, 222);
    modals.onMenu("Zobrazení sloupců");
    modals.onDialog("tq_grid_sloupce", [](const Driver& chooser) {
        chooser.clickCell("TQ_GRID", 4, "zapnuto");
        chooser.screenshot("column-chooser");
        chooser.press("Esc");
    });
    list.openColumnMenu(grid);
    workspace.closeAll();
    EXPECT_EQ(layout(), QList({2, 222, 1}));

    // Another user number means another file. Its entries hold a width that is no number, a column
    // 99 the grid does not have and a byte that is not UTF-8; the grid must fall back to the
    // standard layout.
    context.uz_cislo = 7;
    writeFile(context.paths.data("7.INI"), "[sample]\nTq_grid1=this.Column2.Width;x#this.Column99.Visible;.F.#\xff;#");
    EXPECT_EQ(layout(), standard);
}

TEST_F(GridTest, ColumnsBuiltAnewKeepWhatTheUserArrangedOfThem)
{
    const Driver list = workspace.open("SAMPLE");
    Grid& sample = *dynamic_cast<SampleList&>(list.window()).list;
    QHeaderView& headings = *list.find<QTableView>(grid).horizontalHeader();
    // In the sequence shown: each column's heading, its width where the user set it, and whether it is hidden.
    const auto arranged = [&] {
        QStringList columns;
        for (int place = 0; place < headings.count(); ++place) {
            const int column = headings.logicalIndex(place);
            QString shown = headings.model()->headerData(column, Qt::Horizontal).toString();
            if (headings.sectionSize(column) == 222)
                shown += " 222";
            columns.append(headings.isSectionHidden(column) ? shown + " (skrytý)" : shown);
        }
        return columns.join(", ");
    };
    headings.moveSection(headings.visualIndex(3), 0);
    headings.resizeSection(0, 222);
    headings.hideSection(4);
    list.clickCell(grid, 1, "castka");

    Columns fewer = SampleList::columns();
    // Without dat_prij the columns behind it move down by one index: uhrazeno goes from 3 to 2 and
    // mena from 4 to 3. Place, width and hiding must therefore follow the field, not the index,
    // and not the caption either, which changes for castka.
    fewer.erase(fewer.begin() + 2);
    fewer[1].caption = "Částka";
    sample.setColumns(fewer);
    // A sortable heading of its field's caption ends in five blanks.
    EXPECT_EQ(arranged(), "Faktura byla uhrazena, Popis      222, Částka, 1. měna (%) (skrytý)");
    EXPECT_EQ(list.currentRow(grid), 1);
    EXPECT_EQ(sample.currentField(), "castka");

    sample.setColumns(SampleList::columns());
    EXPECT_EQ(arranged(), "Faktura byla uhrazena, Popis      222, Datum přijetí faktury, Kč/km, 1. měna (%) (skrytý)")
        << "a new column at its place";
}

TEST_F(GridTest, ACellTypedPastItsWidthIsToldInTheMainWindowsStatusBar)
{
    const Driver list = workspace.open("SAMPLE");
    list.fillCell(grid, 0, "castka", "123456");
    // The column's format has room for four digits before the decimal point; the 5 and the 6 are
    // dropped.
    EXPECT_EQ(list.column(grid, "castka").value(0), "1.234,00");
    EXPECT_EQ(prompts.statuses.value(0), "Číslo se do pole nevejde.");
    EXPECT_EQ(prompts.statuses.last(), "") << "the notice goes with the cell's editing";
}

TEST_F(GridTest, ExportsAreReadByIndependentToolsAndAFailureIsReported)
{
    const Driver list = workspace.open("SAMPLE");
    const auto exportTo = [&](const QString& name) {
        prompts.files = {context.paths.resolve(name)};
        chooseFromColumnMenu(list, "popis", "Exportovat");
        return prompts.takeSaid();
    };
    for (const char* name : {"e.xls", "e.XML", "e.csv", "e.txt"})
        EXPECT_THAT(exportTo(name), HasText("Export byl uložen"));
    EXPECT_THAT(exportTo("missing/e.csv"), HasText("Export se nezdařil"));
    EXPECT_THAT(exportTo("e.doc"), HasText("Export se nezdařil"));

    // Foreign readers open the files, so the export is not judged by the program's own code. In
    // the text file four lines stand for four invoices, without a heading.
    QProcess judge;
    judge.setWorkingDirectory(office.folder());
    judge.start("/usr/bin/python3", {"-c", R"(
import csv, xlrd, xml.etree.ElementTree as tree
sheet = xlrd.open_workbook('e.xls').sheet_by_index(0)
print(sheet.cell_value(0, 1), sum(sheet.col_values(1, 1)), sheet.cell_value(4, 0))
rows = list(csv.reader(open('e.csv', encoding='utf-8-sig', newline='')))
print(rows[0][1], sum(float(row[1]) for row in rows[1:]), rows[2][0])
data = tree.parse('e.XML').getroot()
print(data[0][4].tag, sum(float(row[1].text) for row in data), data[2][0].text)
print(len(open('e.txt', encoding='utf-8-sig').readlines())))"});
    judge.waitForFinished();
    // Standard error is appended, so that a failing script shows in the comparison. The amounts
    // add up to 36002 in all three formats, =1+1 stays a text, and headings become plain names, as
    // Kč/km becomes Kc_km, with an underscore put before a leading digit.
    EXPECT_EQ(QString(judge.readAllStandardOutput() + judge.readAllStandardError()),
              "Kc_km 36002.0 =1+1\nKc_km 36002.0 Hora \"100%\"\n_1_mena____ 36002.0 Čech\n4\n");
}

} // namespace kovanta
