#include "ui/grid/grid_view.h"

#include "platform/values/mask.h"
#include "ui/base/window.h"
#include "ui/form/typing.h"

#include <QCache>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStaticText>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>

namespace kovanta {
namespace {

constexpr int lineHeight = 20;
constexpr int cellMargins = 10;
/// An editor cannot tell whether it was edited: it forgets that when a mask turns a letter into a capital.
constexpr char textAtStart[] = "textAtStart";

Window* windowOf(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (auto* window = dynamic_cast<Window*>(widget))
            return window;
    return nullptr;
}

/// Makes the cell take what its field allows; typing past its width is told while the cell is edited.
void restrictCell(QLineEdit& line, const Field& field)
{
    const QPointer<Window> window = windowOf(line.parentWidget());
    if (!window)
        return restrictTyping(line, field);
    auto told = std::make_shared<bool>(false);
    // Queued: the validator is in the middle of the keystroke.
    restrictTyping(line, field, [&line, window, told, text = overflowText(field)] {
        QMetaObject::invokeMethod(
            &line,
            [window, told, text] {
                if (window)
                    window->tell(text);
                *told = true;
            },
            Qt::QueuedConnection);
    });
    QObject::connect(&line, &QObject::destroyed, window, [window, told] {
        if (*told)
            window->tell({});
    });
}

/// The room that the picture after a heading's caption takes.
constexpr int pictureRoom = 14;

/// Wide enough for the declared width in our font, for a whole date, and for any one word of the heading beside its
/// picture.
int fittingWidth(const QFontMetrics& metrics, const Field& field, int declared, bool pictured)
{
    const int beside = cellMargins + (pictured ? pictureRoom : 0);
    int width = declared * 9 / 8;
    if (field.type == FieldType::Date)
        width = std::max(width, metrics.horizontalAdvance("00.00.0000") + cellMargins);
    for (const QString& word : field.caption.split(u' '))
        width = std::max(width, metrics.horizontalAdvance(word) + beside);
    // Headings have two lines; only a very long one is left to its tooltip.
    const auto lines = [&] {
        return metrics.boundingRect(0, 0, width - beside, 0, Qt::TextWordWrap, field.caption.trimmed()).height()
               / metrics.height();
    };
    while (lines() > 2 && width < 220)
        width += 6;
    return width;
}

/// Paints its sections itself: the style neither wraps a heading nor keeps its colours.
class Headings : public QHeaderView
{
public:
    explicit Headings(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

private:
    QVariant heading(int section, int role) const { return model()->headerData(section, Qt::Horizontal, role); }

    /// A section looks the same whether or not its column holds the selection, so a new current row, which selects
    /// every column, paints none of them again.
    QRegion visualRegionForSelection(const QItemSelection&) const override { return {}; }

    QSize sectionSizeFromContents(int section) const override
    {
        const bool pictured = heading(section, Qt::DecorationRole).isValid();
        const bool oneLine = fontMetrics().horizontalAdvance(heading(section, Qt::DisplayRole).toString().trimmed())
                                 + cellMargins + (pictured ? pictureRoom : 0)
                             <= sectionSize(section);
        return {sectionSize(section), (oneLine ? 1 : 2) * fontMetrics().height() + 8};
    }

    void paintSection(QPainter* painter, const QRect& area, int section) const override
    {
        const QVariant background = heading(section, Qt::BackgroundRole);
        painter->fillRect(area, background.isValid() ? background.value<QColor>() : QColor(0xe4, 0xe7, 0xeb));
        painter->setPen(QColor(0xb4, 0xb8, 0xbe));
        painter->drawLines(
            QList{QLine(area.topRight(), area.bottomRight()), QLine(area.bottomLeft(), area.bottomRight())});
        painter->setPen(heading(section, Qt::ForegroundRole).value<QColor>());
        const QFont font = heading(section, Qt::FontRole).value<QFont>();
        painter->setFont(font);
        const QString caption = heading(section, Qt::DisplayRole).toString();
        QRect text = area.adjusted(4, 2, -2, -2);
        if (const QIcon picture = heading(section, Qt::DecorationRole).value<QIcon>(); !picture.isNull()) {
            // After the caption, blanks included, as far as the section allows.
            constexpr int side = pictureRoom - 2;
            text.setRight(text.right() - pictureRoom);
            const int after = std::min(text.left() + QFontMetrics(font).horizontalAdvance(caption), text.right()) + 2;
            picture.paint(painter, QRect(after, area.center().y() - side / 2, side, side));
        }
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
    }
};

/// Paints again only when what it shows changes: a row more among thousands moves no pixel of it, nor does the step
/// that brings the new last row into view while the slider stays at the end.
class RowsScrollBar : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;

private:
    /// The slider's place and whether it stands at either end, which the arrows show.
    std::tuple<QRect, bool, bool> shown() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
                value() == minimum(), value() == maximum()};
    }

    void paintEvent(QPaintEvent* event) override
    {
        m_painted = shown();
        QScrollBar::paintEvent(event);
    }

    void sliderChange(SliderChange change) override
    {
        if (change != SliderRangeChange && change != SliderValueChange)
            return QScrollBar::sliderChange(change);
        // A row that comes at the end widens the range first, which leaves the slider short of the end for a moment,
        // and the step to the new row brings it back: what counts is where the two leave it, before it is painted.
        if (!std::exchange(m_weighing, true))
            QMetaObject::invokeMethod(
                this,
                [this, change] {
                    m_weighing = false;
                    if (m_painted != shown())
                        QScrollBar::sliderChange(change);
                },
                Qt::QueuedConnection);
    }

    std::optional<std::tuple<QRect, bool, bool>> m_painted;
    bool m_weighing = false;
};

} // namespace

class GridView::Delegate : public QStyledItemDelegate
{
public:
    explicit Delegate(GridView& view) : QStyledItemDelegate(&view), m_view(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& given, const QModelIndex& cell) const override
    {
        QStyleOptionViewItem option = given;
        initStyleOption(&option, cell);
        const bool tick = option.features.testFlag(QStyleOptionViewItem::HasCheckIndicator);
        option.features.setFlag(QStyleOptionViewItem::HasCheckIndicator, false);
        option.state.setFlag(QStyle::State_HasFocus, false);
        // The style lays the text out afresh for every cell at every paint; the grid keeps each text laid out.
        const QString text = std::exchange(option.text, {});
        option.features.setFlag(QStyleOptionViewItem::HasDisplay, false);
        paintBackground(*painter, option);
        if (!text.isEmpty())
            paintText(*painter, option, text);
        if (tick)
            paintTick(*painter, option);
        // The current cell: a solid frame where typing edits it, a dotted one where it only marks the column.
        if (given.state & QStyle::State_HasFocus) {
            const bool editable = cell.flags().testAnyFlags(Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
            painter->setPen(QPen(Qt::white, 0, editable ? Qt::SolidLine : Qt::DotLine));
            painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
        }
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& cell) const override
    {
        const Value value = m_view.m_model.value(cell);
        if (const auto& choices = m_view.m_model.column(cell.column()).choices) {
            auto* list = new QComboBox(parent);
            list->addItems(choices());
            list->setCurrentIndex(list->findText(value.text()));
            return list;
        }
        const Field& field = m_view.m_model.field(cell.column());
        auto* line = new QLineEdit(textToEdit(field, value), parent);
        restrictCell(*line, field);
        line->setFrame(false);
        line->setProperty(textAtStart, line->text());
        return line;
    }

    /// The view does the ticking, wherever in the cell the click lands.
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&) override
    {
        return false;
    }

    void setEditorData(QWidget*, const QModelIndex&) const override {}

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& cell) const override
    {
        if (const auto value = m_view.read(editor, cell))
            m_view.m_edit = Edit{cell.row(), cell.column(), *value};
    }

    bool eventFilter(QObject* editor, QEvent* event) override
    {
        const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Tab && key != Qt::Key_Backtab)
            return QStyledItemDelegate::eventFilter(editor, event);
        if (m_view.finishEdit())
            m_view.moveToEditable(key == Qt::Key_Backtab ? -1 : 1);
        return true;
    }

private:
    /// As the style paints a cell's text: within its margins, elided, in the colour of the cell's state.
    void paintText(QPainter& painter, const QStyleOptionViewItem& cell, const QString& text) const
    {
        const int margin = m_view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &m_view) + 1;
        const QRect area = cell.rect.adjusted(margin, 0, -margin, 0);
        if (area.width() <= 0)
            return;
        const LaidOutKey key{text, area.width(), fontKey(cell.font)};
        QStaticText* laid = laidOutTexts().object(key);
        if (!laid) {
            laid = layOut(text, cell, area.width());
            laidOutTexts().insert(key, laid);
        }
        const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : cell.state & QStyle::State_Active   ? QPalette::Normal
                                                                                 : QPalette::Inactive;
        const QSize size = laid->size().toSize();
        const QRect placed = QStyle::alignedRect(cell.direction, cell.displayAlignment, size, area);
        painter.save();
        painter.setFont(cell.font);
        painter.setPen(cell.palette.color(group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                     : QPalette::Text));
        painter.setClipRect(area, Qt::IntersectClip);
        painter.drawStaticText(placed.topLeft(), *laid);
        painter.restore();
    }

    /// What the style paints under a cell's text. For a plain cell that is at most its colour, and the style would take
    /// longer over the cell than over the texts of its row.
    void paintBackground(QPainter& painter, const QStyleOptionViewItem& cell) const
    {
        const Qt::BrushStyle brush = cell.backgroundBrush.style();
        if (cell.state.testFlag(QStyle::State_Selected) || cell.features.testFlag(QStyleOptionViewItem::HasDecoration)
            || (brush != Qt::NoBrush && brush != Qt::SolidPattern))
            m_view.style()->drawControl(QStyle::CE_ItemViewItem, &cell, &painter, &m_view);
        else if (brush == Qt::SolidPattern)
            painter.fillRect(cell.rect, cell.backgroundBrush);
    }

    /// Elided where it is wider than the cell. A text laid out is never narrower than its advance, so one that fits
    /// as laid out is shown whole without being measured again; only a line of plain characters is trusted to that.
    static QStaticText* layOut(const QString& text, const QStyleOptionViewItem& cell, int width)
    {
        const auto prepared = [&cell](const QString& shown) {
            auto* laid = new QStaticText(shown);
            laid->setTextFormat(Qt::PlainText);
            laid->setPerformanceHint(QStaticText::AggressiveCaching);
            laid->prepare({}, cell.font);
            return laid;
        };
        const bool plainLine = !text.back().isSpace() && std::ranges::none_of(text, [](QChar character) {
            return character.category() == QChar::Other_Control || character.category() == QChar::Separator_Line
                   || character.category() == QChar::Separator_Paragraph;
        });
        if (plainLine) {
            QStaticText* laid = prepared(text);
            if (laid->size().width() <= width)
                return laid;
            delete laid;
        }
        return prepared(QFontMetrics(cell.font).elidedText(text, cell.textElideMode, width));
    }

    /// Telling fonts apart by their description costs more than laying a short text out.
    const QString& fontKey(const QFont& font) const
    {
        if (m_keyedFont != font || m_fontKey.isEmpty()) {
            m_keyedFont = font;
            m_fontKey = font.key();
        }
        return m_fontKey;
    }

    void paintTick(QPainter& painter, const QStyleOptionViewItem& cell) const
    {
        QStyleOptionButton box;
        box.palette = m_view.palette();
        box.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {14, 14}, cell.rect);
        box.state = QStyle::State_Enabled | (cell.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        m_view.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, &m_view);
    }

    struct LaidOutKey
    {
        QString text;
        int width;
        QString font;

        bool operator==(const LaidOutKey&) const = default;
        friend size_t qHash(const LaidOutKey& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.width, key.font);
        }
    };

    GridView& m_view;
    /// The texts of a few screens of cells of every grid, kept when a window closes: a list opened again, or another
    /// list of the same rows, shows texts that are laid out already. Emptied with the application, while its fonts
    /// are still there.
    static QCache<LaidOutKey, QStaticText>& laidOutTexts()
    {
        static QCache<LaidOutKey, QStaticText>* shared = nullptr;
        if (!shared) {
            shared = new QCache<LaidOutKey, QStaticText>(20000);
            qAddPostRoutine([] { delete std::exchange(shared, nullptr); });
        }
        return *shared;
    }
    mutable QFont m_keyedFont;
    mutable QString m_fontKey;
};

GridView::GridView(GridModel& model, Context& context) : m_model(model), m_context(context)
{
    setHorizontalHeader(new Headings(this));
    setVerticalScrollBar(new RowsScrollBar(Qt::Vertical, this));
    // Laying the scroll bars out paints both of them again, and what lies under them. A list that grows or shrinks
    // needs that only when it comes to need its bar or no longer needs it.
    disconnect(verticalScrollBar(), SIGNAL(rangeChanged(int, int)), this, SLOT(_q_showOrHideScrollBars()));
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int minimum, int maximum) {
        const bool needed = minimum < maximum;
        if (std::exchange(m_rowsNeedBar, needed) != needed)
            QMetaObject::invokeMethod(this, "_q_showOrHideScrollBars", Qt::QueuedConnection);
    });
    // Before the rows come: set afterwards, the height is given to each of them in turn.
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(lineHeight);
    verticalHeader()->setDefaultSectionSize(lineHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setModel(&model);
    setItemDelegate(new Delegate(*this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(EditKeyPressed | AnyKeyPressed | DoubleClicked);
    setHorizontalScrollMode(ScrollPerPixel);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setMinimumHeight(4 * lineHeight);

    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setMinimumSectionSize(12);
    // Selecting a column means nothing here, and would move the current row.
    disconnect(horizontalHeader(), &QHeaderView::sectionPressed, this, nullptr);
    disconnect(horizontalHeader(), &QHeaderView::sectionEntered, this, nullptr);
    disconnect(verticalHeader(), &QHeaderView::sectionCountChanged, this, nullptr);
    connect(verticalHeader(), &QHeaderView::sectionCountChanged, this, &GridView::rowCountChanged);
    connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { noteMoved(first, last - first + 1); });
    connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { noteMoved(first, first - last - 1); });
    connect(&model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_firstMoved = -1; });
    fitColumns();
}

void GridView::noteMoved(int first, int rows)
{
    // Two changes before the header has heard of the first: the rows from the first of them on are painted again.
    m_movedBy = m_firstMoved < 0 ? rows : 0;
    m_firstMoved = m_firstMoved < 0 ? first : std::min(first, m_firstMoved);
}

void GridView::rowCountChanged()
{
    const int first = std::exchange(m_firstMoved, -1);
    if (first < 0 || !isVisible())
        return scheduleDelayedItemsLayout();
    // The scroll bar learns the new length; the rows above the change keep what they show.
    showLength();
    const QHeaderView& rows = *verticalHeader();
    // Rows of one height are placed without the header working out where each of many thousands begins.
    const int top =
        std::max(rows.length() == rows.count() * lineHeight ? std::min(first, rows.count()) * lineHeight - rows.offset()
                 : first < rows.count()                     ? rows.sectionViewportPosition(first)
                                                            : rows.length() - rows.offset(),
                 0);
    const QRect below(0, top, viewport()->width(), viewport()->height() - top);
    if (below.height() <= 0)
        return;
    // The rows below keep their looks and move by whole rows: their pixels are moved, and only what that uncovers is
    // painted, as when the list is scrolled.
    const int shift = m_movedBy * lineHeight;
    if (shift != 0 && std::abs(shift) < below.height()
        && rows.sectionSize(first < rows.count() ? first : 0) == lineHeight)
        viewport()->scroll(0, shift, below);
    else
        viewport()->update(below);
}

void GridView::showLength()
{
    // A list longer than the window before and after keeps the layout of its scroll bars and of everything else, and
    // laying the table out again would paint both scroll bars and what lies under them.
    QScrollBar& bar = *verticalScrollBar();
    const int rows = verticalHeader()->count();
    const int fit = viewport()->height() / lineHeight;
    if (verticalScrollMode() != ScrollPerItem || bar.minimum() != 0 || bar.maximum() == 0 || bar.pageStep() != fit
        || rows <= fit)
        return updateGeometries();
    bar.setRange(0, rows - fit);
    updateEditorGeometries();
}

void GridView::repaintChangedRows()
{
    const int first = rowAt(0);
    if (first < 0)
        return;
    const int last = rowAt(viewport()->height() - 1);
    for (const int row : m_model.rowsShownOtherwise(first, last < 0 ? m_model.rowCount() - 1 : last))
        viewport()->update(0, rowViewportPosition(row), viewport()->width(), rowHeight(row));
}

void GridView::paintEvent(QPaintEvent* event)
{
    m_model.painting([&] { QTableView::paintEvent(event); });
}

void GridView::arrangeColumns(const std::function<void(QHeaderView&)>& arrange)
{
    // Before the grid is first shown the table need not hear of each change: it lays itself out when it is shown, and
    // hearing of a width it would paint the columns again at the next turn of the event loop, that is right after
    // the first painting, all of them a second time.
    const QSignalBlocker unheard(isVisible() ? nullptr : horizontalHeader());
    arrange(*horizontalHeader());
}

void GridView::fitColumns()
{
    arrangeColumns([this](QHeaderView& headings) {
        for (int column = 0; column < m_model.columnCount(); ++column)
            headings.resizeSection(column, fittingWidth(fontMetrics(), m_model.field(column),
                                                        m_model.column(column).width, m_model.isPictured(column)));
    });
}

QSize GridView::sizeHint() const
{
    return {horizontalHeader()->length() + 20, 12 * lineHeight};
}

std::vector<int> GridView::shownColumns() const
{
    std::vector<int> columns;
    for (int place = 0; place < m_model.columnCount(); ++place)
        if (const int column = horizontalHeader()->logicalIndex(place); !isColumnHidden(column))
            columns.push_back(column);
    return columns;
}

QPoint GridView::placeUnderCurrentCell() const
{
    return viewport()->mapToGlobal(visualRect(currentIndex()).intersected(viewport()->rect()).bottomLeft());
}

std::optional<Value> GridView::read(QWidget* editor, const QModelIndex& cell) const
{
    if (const auto* list = qobject_cast<QComboBox*>(editor))
        return list->currentIndex() < 0 ? m_model.value(cell) : Value(list->currentText());
    const auto* line = static_cast<QLineEdit*>(editor);
    if (line->text() == line->property(textAtStart))
        return m_model.value(cell);
    const Typed typed = readTyped(m_model.field(cell.column()), line->text(), m_context.uz_datum);
    if (typed.refusal.isEmpty())
        return typed.value;
    m_context.prompts.note(typed.refusal);
    return std::nullopt;
}

QWidget* GridView::openEditor() const
{
    return state() == EditingState ? indexWidget(currentIndex()) : nullptr;
}

bool GridView::finishEdit()
{
    QWidget* editor = openEditor();
    if (!editor)
        return true;
    commitData(editor);
    if (!m_edit)
        return false;
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint)
{
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (const auto edit = std::exchange(m_edit, std::nullopt))
        edited(edit->row, edit->column, edit->value);
}

bool GridView::moveToEditable(int direction)
{
    const QModelIndex from = currentIndex();
    const QHeaderView& header = *horizontalHeader();
    for (int place = header.visualIndex(from.column()) + direction; place >= 0 && place < header.count();
         place += direction) {
        const QModelIndex cell = from.siblingAtColumn(header.logicalIndex(place));
        if (!isColumnHidden(cell.column()) && cell.flags().testAnyFlags(Qt::ItemIsEditable | Qt::ItemIsUserCheckable)) {
            setCurrentIndex(cell);
            return true;
        }
    }
    return false;
}

bool GridView::toggle(const QModelIndex& cell)
{
    if (!cell.flags().testFlag(Qt::ItemIsUserCheckable))
        return false;
    edited(cell.row(), cell.column(), !m_model.value(cell).flag());
    return true;
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    // Commands belong to the window. Qt would start an edit with some of them, or select all.
    const bool command = event->modifiers().testFlag(Qt::ControlModifier)
                         && !event->modifiers().testFlag(Qt::AltModifier) && event->key() <= Qt::Key_Z
                         && !event->matches(QKeySequence::Copy);
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (command || enter)
        event->ignore();
    else if (event->key() != Qt::Key_Space || !toggle(currentIndex()))
        QTableView::keyPressEvent(event);
}

/// Č, Š and Ž come this way, from a dead key. Qt starts the edit but drops the letter.
void GridView::inputMethodEvent(QInputMethodEvent* event)
{
    QTableView::inputMethodEvent(event);
    if (QWidget* editor = openEditor())
        QCoreApplication::sendEvent(editor, event);
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    m_pressed = {};
    if (!mayBeClicked())
        return;
    m_pressed = indexAt(event->pos());
    QTableView::mousePressEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (const QModelIndex cell = indexAt(event->pos());
        event->button() == Qt::LeftButton && cell == m_pressed && cell == currentIndex())
        toggle(cell);
}

void GridView::contextMenuEvent(QContextMenuEvent* event)
{
    menuAsked(event->reason() == QContextMenuEvent::Mouse);
}

void GridView::currentChanged(const QModelIndex& now, const QModelIndex& before)
{
    QTableView::currentChanged(now, before);
    if (moved)
        moved(now, before);
}

} // namespace kovanta
