/*
 * Joins a cursor, a GridModel over its rows and a GridView into one control of a window. The
 * cursor holds the current row and the grid the current column, in m_column. followCursor and
 * followReset carry the cursor's position to the view, moved carries the user's moves back, and
 * m_following stops the first from setting off the second. An edited cell goes from the view
 * through write to the cursor or to m_onEdit, and may be stored at once. The view exists from
 * createWidget on; settings made earlier wait in the model or in members.
 */
#include "ui/grid/grid.h"

#include "platform/error.h"
#include "ui/base/popup_menu.h"
#include "ui/base/window.h"
#include "ui/grid/column_commands.h"
#include "ui/grid/grid_view.h"
#include "ui/grid/saved_layout.h"
#include "ui/grid/search.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <ranges>

namespace kovanta {

Grid::Grid(Window& window, const QString& name, Cursor& cursor, Columns columns)
    : Declared(window), m_cursor(cursor), m_model(std::make_unique<GridModel>(cursor, std::move(columns)))
{
    named(name);
}

Grid::~Grid()
{
    // The view goes first, while the model it was built on still exists, as members are destroyed
    // after this body. If the view is already gone, the QPointer is null and the delete does
    // nothing.
    delete m_view;
}

Grid& Grid::rowColour(std::function<QColor(const Row&)> colour)
{
    return set(m_model->rowColour, std::move(colour));
}

Grid& Grid::headings(const QFont& font, const QIcon& sortablePicture)
{
    m_model->headingFont = font;
    m_model->sortablePicture = sortablePicture;
    if (m_view)
        m_view->horizontalHeader()->setFont(font);
    return self();
}

Grid& Grid::editableIf(std::function<bool(const Row&, const QString&)> test)
{
    return set(m_model->mayEdit, std::move(test));
}

QWidget* Grid::createWidget()
{
    m_view = new GridView(*m_model, window().context());
    if (m_model->headingFont)
        m_view->horizontalHeader()->setFont(*m_model->headingFont);
    if (m_keepsLayout)
        m_view->arrangeColumns([this](QHeaderView& headings) {
            loadLayout(headings, {layoutFile(), window().objectName(), objectName()});
        });
    m_view->edited = [this](int row, int column, const Value& value) {
        window().run([&] { write(row, column, value); });
    };
    m_view->moved = [this](const QModelIndex& now, const QModelIndex& before) { moved(now, before); };
    // The box that the click leaves may be bound to the current row, so its rules must run before that moves.
    m_view->mayBeClicked = [this] { return window().followFocus(); };
    // The model connected to the cursor in its constructor, so its handlers run ahead of these:
    // when followReset is called, the model has already ended its own reset.
    connect(&m_cursor, &Cursor::aboutToReset, this, [this] {
        m_beforeReset = {m_view->currentIndex().row(), m_model->rowCount()};
    });
    connect(&m_cursor, &Cursor::reset, this, &Grid::followReset);
    connect(&m_cursor, &Cursor::currentChanged, this, &Grid::followCursor);

    if (m_onDoubleClick)
        m_view->setEditTriggers(m_view->editTriggers() & ~QAbstractItemView::DoubleClicked);
    connect(m_view, &QTableView::doubleClicked, this, [this](const QModelIndex& cell) {
        if (m_onDoubleClick)
            return window().perform(m_onDoubleClick);
        if (m_onActivate && !cell.flags().testAnyFlags(Qt::ItemIsEditable | Qt::ItemIsUserCheckable))
            window().perform(m_onActivate);
    });
    // The menu key is the keyboard's way to the column menu.
    m_view->menuAsked = [this](bool byMouse) {
        window().perform([&] { byMouse ? search(false) : prave_tl_header(m_column, m_view->placeUnderCurrentCell()); });
    };

    QHeaderView* headings = m_view->horizontalHeader();
    connect(headings, &QHeaderView::sectionClicked, this, [this](int column) {
        if (m_model->field(column).tagged)
            window().perform([&] { reorder(m_model->column(column).field); });
    });
    headings->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(headings, &QWidget::customContextMenuRequested, this, [this, headings](QPoint place) {
        if (const int column = headings->logicalIndexAt(place); column >= 0)
            window().perform([&] { prave_tl_header(column, QCursor::pos()); });
    });
    followCursor();
    return m_view;
}

void Grid::setColumns(Columns columns)
{
    // Only the field names and their sequence are compared. With these unchanged, or with no view
    // yet, the model takes the new columns and the header is left alone.
    const bool sameFields =
        std::ranges::equal(columns, std::views::iota(0, m_model->columnCount()), {}, &GridColumn::field,
                           [this](int column) { return m_model->column(column).field; });
    if (!m_view || sameFields) {
        m_model->setColumns(std::move(columns));
        return;
    }

    struct Arranged
    {
        int width;
        bool hidden;
        int place;
    };
    QHeaderView& headings = *m_view->horizontalHeader();
    std::map<QString, Arranged> before;
    for (int column = 0; column < headings.count(); ++column) {
        // The header tells the width of a hidden column only while it is shown.
        const bool hidden = headings.isSectionHidden(column);
        headings.showSection(column);
        before[m_model->column(column).field] = {headings.sectionSize(column), hidden, headings.visualIndex(column)};
        headings.setSectionHidden(column, hidden);
    }
    const QString field = currentField();

    m_model->setColumns(std::move(columns));
    m_view->fitColumns();
    m_view->arrangeColumns([&](QHeaderView& arranged) {
        // The columns that were there keep their sequence; a new one comes in at its own place.
        std::vector<int> sequence;
        std::vector<int> added;
        for (int column = 0; column < arranged.count(); ++column)
            (before.contains(m_model->column(column).field) ? sequence : added).push_back(column);
        std::ranges::stable_sort(sequence, {},
                                 [&](int column) { return before.at(m_model->column(column).field).place; });
        // A new column goes in at its own index: kept columns in the user's order 2, 0 and a new
        // column 1 give 2, 1, 0.
        for (const int column : added)
            sequence.insert(sequence.begin() + std::min<qsizetype>(column, std::ssize(sequence)), column);
        // Places are filled from the left. A section still to be placed lies at the current place
        // or to the right of it, so a move does not disturb those already settled.
        for (int place = 0; place < std::ssize(sequence); ++place)
            arranged.moveSection(arranged.visualIndex(sequence[place]), place);
        for (int column = 0; column < arranged.count(); ++column) {
            const auto kept = before.find(m_model->column(column).field);
            arranged.setSectionHidden(column, kept != before.end() && kept->second.hidden);
            if (kept != before.end())
                arranged.resizeSection(column, kept->second.width);
        }
    });
    m_column = m_model->columnOf(field);
    followCursor();
}

QString Grid::layoutFile() const
{
    return window().context().paths.data(QString::number(window().context().uz_cislo) + ".INI");
}

void Grid::followCursor()
{
    // Setting the current index makes the view report a move. The flag lets moved ignore it;
    // otherwise the cell-left rule would run and the cursor would be set from its own position.
    const QScopedValueRollback following(m_following, true);
    // front needs at least one shown column: the menu offers hiding only while more than one is
    // left, and chooseColumns ticks one if none is.
    if (m_column < 0 || m_view->isColumnHidden(m_column))
        m_column = m_view->shownColumns().front();
    if (m_view->currentIndex().row() == m_cursor.position() && m_view->currentIndex().column() == m_column)
        return;
    // Making a cell current may scroll sideways, so the offset is put back in the queued call.
    // That call is dropped if the view is destroyed first, and leaves the offset alone if m_column
    // has changed meanwhile.
    const int sideways = m_view->horizontalScrollBar()->value();
    m_view->setCurrentIndex(m_model->index(m_cursor.position(), m_column));
    // After a reset the view learns its new length only when it is laid out.
    QMetaObject::invokeMethod(
        m_view,
        [this, sideways, column = m_column] {
            m_view->scrollTo(m_view->currentIndex());
            if (column == m_column)
                m_view->horizontalScrollBar()->setValue(sideways);
        },
        Qt::QueuedConnection);
}

/// Rows that were only read again stay where the user has scrolled them: he may be about to click one.
void Grid::followReset()
{
    // Row 4 of 20 both before and after counts as a mere rereading. If there are now 19 rows, or
    // the cursor stands elsewhere, the view is brought to the current row instead.
    if (m_beforeReset != std::pair(m_cursor.position(), m_cursor.size()))
        return followCursor();
    const QScopedValueRollback following(m_following, true);
    m_view->setAutoScroll(false);
    m_view->setCurrentIndex(m_model->index(m_cursor.position(), m_column));
    m_view->setAutoScroll(true);
}

void Grid::moved(const QModelIndex& now, const QModelIndex& before)
{
    if (m_following || !now.isValid())
        return;
    m_column = now.column();
    // The rule for the cell being left comes before the cursor moves, so it still finds its own
    // row current.
    window().run([&] {
        cellLeft(before);
        // There may be fewer rows once the rule has run: a click on row 9 with 9 rows left becomes
        // row 8.
        m_cursor.setPosition(std::min(now.row(), m_cursor.size() - 1));
    });
}

void Grid::cellLeft(const QModelIndex& cell)
{
    // An invalid index has no flags, so the first move into the grid, which leaves no cell, calls
    // no rule; neither does leaving a read-only cell.
    if (m_onCellLeft && cell.flags().testAnyFlags(Qt::ItemIsEditable | Qt::ItemIsUserCheckable))
        m_onCellLeft(cell.row(), m_model->column(cell.column()).field);
}

void Grid::write(int position, int column, const Value& typed)
{
    const GridColumn& declared = m_model->column(column);
    const Value before = m_cursor[position].value(declared.field);
    // Compared before the check: a cell left as it was runs no check and no rule and stores
    // nothing.
    if (typed == before)
        return;
    const Value value = declared.check ? declared.check(typed) : typed;
    if (m_onEdit)
        m_onEdit(position, declared.field, value);
    else
        m_cursor.set(position, declared.field, value);
    // Runs before storing, so edits that the rule makes in the cursor go into the same commit.
    if (m_onChange)
        m_onChange(position, declared.field);
    if (m_storesAtOnce)
        storePending();
}

void Grid::storePending()
{
    if (!m_cursor.hasPendingEdits())
        return;
    // Whatever fails, the grid must not go on showing a value that is not stored.
    const auto showStored = qScopeGuard([this] {
        if (m_cursor.hasPendingEdits())
            m_cursor.revert();
    });
    // If the lock is not obtained, neither commit runs, the edits are still pending and the guard
    // above reverts them.
    if (auto transaction = window().context().tq.flock({m_cursor.table()->name})) {
        m_cursor.commit(window().db());
        transaction.commit();
    }
}

void Grid::passCaptions(const std::function<QString(const QString&)>& hook)
{
    // Hooks are chained, the newest outermost: after passing A and then B, a caption shows as
    // B(A(caption)).
    m_model->captionHook = [hook, before = std::move(m_model->captionHook)](const QString& caption) {
        return hook(before ? before(caption) : caption);
    };
    if (m_model->columnCount() > 0)
        emit m_model->headerDataChanged(Qt::Horizontal, 0, m_model->columnCount() - 1);
}

void Grid::refresh()
{
    Control::refresh();
    // Row colours and computed texts may depend on more than the row.
    if (m_view)
        m_view->repaintChangedRows();
}

bool Grid::leave()
{
    // An edit that cannot be finished refuses the leave. Otherwise the cell-left rule is called
    // from here, since going to another control changes no current cell and moved does not run.
    if (!m_view->finishEdit())
        return false;
    cellLeft(m_view->currentIndex());
    return true;
}

QString Grid::currentField() const
{
    return m_column < 0 ? QString() : m_model->column(m_column).field;
}

void Grid::focusCell(const QString& field)
{
    focus();
    m_column = m_model->columnOf(field);
    // Done without m_following, so moved treats it as a move of the user's. For an unknown or
    // hidden field, followCursor afterwards goes to the first shown column.
    m_view->setCurrentIndex(m_model->index(m_cursor.position(), m_column));
    followCursor();
}

bool Grid::handleKey(const QKeySequence& key)
{
    if (Control::handleKey(key))
        return true;
    if (key == QKeySequence(Qt::CTRL | Qt::Key_F)) {
        window().perform([this] { search(true); });
        return true;
    }
    return key == QKeySequence(Qt::Key_Return) && enterPressed();
}

bool Grid::enterPressed()
{
    // The action has precedence; without one, Enter goes on to an editable cell. False tells
    // handleKey that the key was not used.
    if (m_onActivate) {
        window().perform(m_onActivate);
        return true;
    }
    return m_view->currentIndex().isValid() && m_view->moveToEditable(1);
}

void Grid::search(bool byKey)
{
    const Field& field = m_model->field(m_column);
    // A text column without its own search goes to hledej like the others, provided std_hledani is
    // set; a logical column is not searched at all.
    if (field.isText() && m_onTextSearch)
        m_onTextSearch(field, byKey);
    else if (field.type != FieldType::Logical && window().searchMemory().std_hledani)
        hledej(window(), m_cursor, field);
}

void Grid::reorder(const QString& field, Qt::SortOrder order)
{
    const int column = m_model->columnOf(field);
    if (m_cursor.isEmpty())
        return window().prompts().note("Tabulka neobsahuje záznamy ... ");
    if (column < 0 || !m_model->field(column).tagged)
        return window().prompts().note("Data nelze přetřídit ... ");

    // The distance from the top row: position 120 with the bar at 110 gives 10, and if sorting
    // takes the row to 300 the bar is set to 290. The bar holds values below its minimum at the
    // minimum, so a row sorted to the very top is shown higher up.
    QScrollBar& rows = *static_cast<QTableView*>(widget())->verticalScrollBar();
    const int lineOnScreen = m_cursor.position() - rows.value();
    // In the order of the field's tag, whose collation may be by the codes of the text.
    m_cursor.setOrder({{field, order, m_model->field(column).tagByCodes}});
    m_model->markSorted(column);
    rows.setValue(m_cursor.position() - lineOnScreen);
}

void Grid::prave_tl_header(int column, QPoint place)
{
    Context& context = window().context();
    if (m_cursor.isEmpty())
        return context.prompts.warn("Tabulka musí obsahovat data, pak bude možné s těmito daty pracovat.",
                                    "Upozornění ... ");

    const QString name = m_model->column(column).field;
    const Field& field = m_model->field(column);
    focusCell(name);
    const auto hide = [&] { m_view->hideColumn(column); };
    const auto exportShown = [&] {
        std::vector<Field> fields;
        for (const int shown : m_view->shownColumns())
            if (!m_model->column(shown).related)
                fields.push_back(m_model->field(shown));
        export_dat(context, m_cursor, fields);
    };
    const std::vector<MenuEntry> entries{
        {"Setřídit sestupně", [&] { reorder(name, Qt::DescendingOrder); }, field.tagged, "view-sort-descending"},
        {"Setřídit vzestupně", [&] { reorder(name); }, field.tagged, "view-sort-ascending"},
        {},
        {"Skrýt sloupec", hide, m_view->shownColumns().size() > 1, "view-hidden"},
        {"Zobrazení sloupců", [&] { chooseColumns(context, *m_view->horizontalHeader()); }, true, "view-visible"},
        {},
        {"Vysčítat", [&] { showSum(context, m_cursor, field); }, field.isNumeric(), "accessories-calculator"},
        {},
        {"Exportovat", exportShown, true, "document-export"},
    };
    popupMenu(entries, place);
    followCursor();
}

void Grid::windowActivated()
{
    // An edit that cannot be finished holds back the rereading, which would replace the rows under
    // the open editor.
    if (m_storesAtOnce && m_view && m_view->finishEdit())
        m_cursor.requery();
}

void Grid::windowClosing()
{
    if (!m_view || !m_keepsLayout)
        return;
    try {
        saveLayout(*m_view->horizontalHeader(), {layoutFile(), window().objectName(), objectName()});
    } catch (const Error& error) {
        // Column widths are no reason to keep a window open.
        window().context().tq.chyba(static_cast<int>(error.code()), error.message());
    }
}

} // namespace kovanta
