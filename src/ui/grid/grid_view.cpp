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
#include <QScopeGuard>
#include <QStaticText>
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

/// Wide enough for the declared width in our font, for a whole date, and for any one word of the heading.
int fittingWidth(const QFontMetrics& metrics, const Field& field, int declared)
{
    int width = declared * 9 / 8;
    if (field.type == FieldType::Date)
        width = std::max(width, metrics.horizontalAdvance("00.00.0000") + cellMargins);
    for (const QString& word : field.caption.split(u' '))
        width = std::max(width, metrics.horizontalAdvance(word) + cellMargins + (field.tagged ? 6 : 0));
    // Headings have two lines; only a very long one is left to its tooltip.
    const auto lines = [&] {
        return metrics.boundingRect(0, 0, width - cellMargins, 0, Qt::TextWordWrap, field.caption).height()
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

    QSize sectionSizeFromContents(int section) const override
    {
        const bool oneLine = fontMetrics().horizontalAdvance(heading(section, Qt::DisplayRole).toString()) + cellMargins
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
            constexpr int side = 12;
            text.setRight(text.right() - side - 2);
            const int after = std::min(text.left() + QFontMetrics(font).horizontalAdvance(caption), text.right()) + 2;
            picture.paint(painter, QRect(after, area.center().y() - side / 2, side, side));
        }
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
    }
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
        m_view.style()->drawControl(QStyle::CE_ItemViewItem, &option, painter, &m_view);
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
        const QString key = text + QChar(0) + QChar(char16_t(area.width())) + QChar(fontNumber(cell.font));
        QStaticText* laid = m_laidOut.object(key);
        if (!laid) {
            laid = new QStaticText(QFontMetrics(cell.font).elidedText(text, cell.textElideMode, area.width()));
            laid->setTextFormat(Qt::PlainText);
            laid->setPerformanceHint(QStaticText::AggressiveCaching);
            laid->prepare({}, cell.font);
            m_laidOut.insert(key, laid);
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

    /// Quicker than the font's own key, which is made anew at every call.
    char16_t fontNumber(const QFont& font) const
    {
        if (const qsizetype at = m_fonts.indexOf(font); at >= 0)
            return static_cast<char16_t>(at);
        if (m_fonts.size() > 1000) {
            m_fonts.clear();
            m_laidOut.clear();
        }
        m_fonts.append(font);
        return static_cast<char16_t>(m_fonts.size() - 1);
    }

    void paintTick(QPainter& painter, const QStyleOptionViewItem& cell) const
    {
        QStyleOptionButton box;
        box.palette = m_view.palette();
        box.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {14, 14}, cell.rect);
        box.state = QStyle::State_Enabled | (cell.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        m_view.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, &m_view);
    }

    GridView& m_view;
    /// The texts of about a few screens of cells, by text, width and font.
    mutable QCache<QString, QStaticText> m_laidOut{5000};
    /// The fonts of the cells painted: a font's place here stands for it in the keys of the texts.
    mutable QList<QFont> m_fonts;
};

GridView::GridView(GridModel& model, Context& context) : m_model(model), m_context(context)
{
    setHorizontalHeader(new Headings(this));
    setModel(&model);
    setItemDelegate(new Delegate(*this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(EditKeyPressed | AnyKeyPressed | DoubleClicked);
    setHorizontalScrollMode(ScrollPerPixel);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setMinimumHeight(4 * lineHeight);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(lineHeight);
    verticalHeader()->setDefaultSectionSize(lineHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setMinimumSectionSize(12);
    // Selecting a column means nothing here, and would move the current row.
    disconnect(horizontalHeader(), &QHeaderView::sectionPressed, this, nullptr);
    disconnect(horizontalHeader(), &QHeaderView::sectionEntered, this, nullptr);
    fitColumns();
}

void GridView::fitColumns()
{
    for (int column = 0; column < m_model.columnCount(); ++column)
        setColumnWidth(column, fittingWidth(fontMetrics(), m_model.field(column), m_model.column(column).width));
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

void GridView::paintEvent(QPaintEvent* event)
{
    m_model.paintingStarts();
    const auto ended = qScopeGuard([this] { m_model.paintingEnds(); });
    QTableView::paintEvent(event);
}

void GridView::currentChanged(const QModelIndex& now, const QModelIndex& before)
{
    QTableView::currentChanged(now, before);
    if (moved)
        moved(now, before);
}

} // namespace kovanta
