/*
 * Turns nested declarations of items into Qt box and grid layouts. Each arrangement's constructor
 * places its items, closes with a weak spacer and then sums up its members' shares, so that the
 * arrangement around it knows whether it wants spare room. A label travels beside its item until
 * some parent places it, so it must be placed once and then dropped. Layouts and widgets stay
 * without a parent until `framed` hands the finished tree to a real widget.
 */
#include "ui/form/layout.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QScrollArea>
#include <QTabWidget>

namespace kovanta {
namespace {

// Each box ends in a spacer of stretch 1, which matters only while nothing in the box grows.
constexpr int stretchOfShare = 1000;
constexpr int gapBetweenArrangements = 6;

// An item with neither widget nor layout becomes spare room. A share of 1 gives stretch 1000
// against the closing spacer's 1, so the growing item gets nearly all of it.
void add(QBoxLayout& box, const Item& item, int share)
{
    if (item.widget)
        box.addWidget(item.widget, share * stretchOfShare);
    else if (item.layout)
        box.addLayout(item.layout, share * stretchOfShare);
    else
        box.addStretch(share * stretchOfShare);
}

Qt::Alignment alignmentOfLabel(const Item& item)
{
    // An arrangement has no size hint here, so its label goes to the top only when it grows in
    // height.
    const bool severalLines = item.heightShare > 0 || (item.widget && item.widget->sizeHint().height() > 40);
    return severalLines ? Qt::AlignTop : Qt::Alignment();
}

/// The item with its label in front of it, and at its natural width unless it grows.
Item inLine(const Item& item)
{
    // An arrangement closes with its own spacer and a growing item should fill the width, so
    // neither needs a box around it. A plain widget does, or a column would stretch it.
    if (!item.label && (item.layout || item.widthShare > 0))
        return item;
    auto* box = new QHBoxLayout;
    if (item.label)
        box->addWidget(item.label, 0, alignmentOfLabel(item));
    add(*box, item, item.widthShare);
    box->addStretch(1);

    // The label is not copied, since it already sits in the box, but the shares are, for the
    // parent still needs them.
    Item line = sized({}, item.widthShare, item.heightShare);
    line.layout = box;
    return line;
}

Item withoutLabel(Item item)
{
    item.label = nullptr;
    return item;
}

void add(QGridLayout& grid, const Item& item, int row, int column, int span)
{
    // The caller has already put the label into its own column; left in, it would be placed twice.
    const Item cell = inLine(withoutLabel(item));
    if (cell.widget)
        grid.addWidget(cell.widget, row, column, 1, span);
    else
        grid.addLayout(cell.layout, row, column, 1, span);
    // Cells of a matrix share a row, so the largest share wins; otherwise a plain cell after a
    // growing one would reset the row to 0.
    grid.setRowStretch(row, std::max(grid.rowStretch(row), item.heightShare * stretchOfShare));
}

/// An arrangement grows when one of its members does.
void takeShares(Item& whole, const Items& members)
{
    for (const Item& member : members) {
        // Spare room inside an arrangement does not make the arrangement itself grow.
        if (!member.widget && !member.layout)
            continue;
        // Shares weigh members against each other and are capped on the way out: members of 3 and
        // 1 make a whole of 1, not 3.
        whole.widthShare = std::max(whole.widthShare, std::min(member.widthShare, 1));
        whole.heightShare = std::max(whole.heightShare, std::min(member.heightShare, 1));
    }
}

// Going through a column puts the content's label in front of it. Setting the layout also gives
// the frame ownership of the widgets inside.
QWidget* framed(QWidget* frame, const Item& content, const QMargins& margins)
{
    frame->setLayout(Column(Items{content}).layout);
    frame->layout()->setContentsMargins(margins);
    return frame;
}

} // namespace

Item::Item(Control& control) : Item(control.widget())
{
    label = control.labelWidget();
}

// The size policy decides: an expanding direction gives share 1, a fixed or preferred one 0.
Item::Item(QWidget* widget)
    : widget(widget), widthShare(widget->sizePolicy().expandingDirections().testFlag(Qt::Horizontal)),
      heightShare(widget->sizePolicy().expandingDirections().testFlag(Qt::Vertical))
{
}

QWidget* Item::toWidget() const
{
    QWidget* whole = framed(new QWidget, *this, {});
    // The layout's closing spacers would make every such widget greedy.
    whole->setSizePolicy(widthShare > 0 ? QSizePolicy::Expanding : QSizePolicy::Maximum,
                         heightShare > 0 ? QSizePolicy::Expanding : QSizePolicy::Maximum);
    return whole;
}

Column::Column(const Items& items)
{
    auto* box = new QVBoxLayout;
    for (const Item& item : items)
        add(*box, item.widget || item.layout ? inLine(item) : item, item.heightShare);
    box->addStretch(1);
    layout = box;
    takeShares(*this, items);
}

Line::Line(const Items& items)
{
    auto* box = new QHBoxLayout;
    for (const Item& item : items) {
        // The first label is left for the parent, so that a form can line it up with its other
        // labels.
        if (&item == &items.front())
            label = item.label;
        else if (item.label)
            box->addWidget(item.label, 0, alignmentOfLabel(item));
        else if (item.layout && (&item - 1)->layout)
            box->addSpacing(gapBetweenArrangements);
        add(*box, item, item.widthShare);
    }
    box->addStretch(1);
    layout = box;
    takeShares(*this, items);
    // Unlike `takeShares`, this counts spare room too: a line of a stretch and a button must take
    // the full width for the button to reach the right edge. It must come after that call, which
    // would leave 0.
    widthShare = std::ranges::any_of(items, [](const Item& item) { return item.widthShare > 0; });
}

Form::Form(const Items& items)
{
    auto* grid = new QGridLayout;
    int row = 0;
    for (const Item& item : items) {
        if (item.label)
            grid->addWidget(item.label, row, 0, alignmentOfLabel(item));
        // Without a label the item starts in column 0 and spans both columns.
        add(*grid, item, row++, item.label ? 1 : 0, item.label ? 1 : 2);
    }
    grid->setColumnStretch(1, 1);
    // By now `row` is one past the last item, so the spare height gathers in an empty row below.
    grid->setRowStretch(row, 1);
    layout = grid;
    takeShares(*this, items);
}

Matrix::Matrix(const std::vector<Items>& rows)
{
    auto* grid = new QGridLayout;
    int row = 0;
    for (const Items& cells : rows) {
        int column = 0;
        for (const Item& cell : cells) {
            if (cell.label)
                grid->addWidget(cell.label, row, column, alignmentOfLabel(cell));
            if (cell.widget || cell.layout)
                add(*grid, cell, row, column + 1, cells.size() == 1 ? -1 : 1); // a lone cell takes the whole row
            // A column grows as much as its most demanding cell in any row.
            grid->setColumnStretch(column + 1,
                                   std::max(grid->columnStretch(column + 1), cell.widthShare * stretchOfShare));
            // Cell n, from 0, has its label in column 2n and its content in 2n + 1. An empty cell
            // moves on as well, which keeps the later ones in line.
            column += 2;
        }
        takeShares(*this, cells);
        ++row;
    }
    // Only after all rows is the column count final; the spare width goes to an extra column on
    // the right.
    grid->setColumnStretch(grid->columnCount(), 1);
    grid->setRowStretch(row, 1);
    layout = grid;
}

Group::Group(const QString& title, const Item& content)
{
    auto* box = new QGroupBox(title.trimmed());
    box->setObjectName(title.trimmed());
    widget = framed(box, content, {6, 4, 6, 4});
    // A group fills the width whatever it holds, so that frames under one another end at the same
    // edge.
    widthShare = 1;
    heightShare = content.heightShare;
}

Tabs::Tabs(const std::vector<std::pair<QString, Item>>& pages) : tabs(new QTabWidget)
{
    for (const auto& [title, content] : pages)
        tabs->addTab(framed(new QWidget, content, {6, 6, 6, 6}), title);
    widget = tabs;
    widthShare = heightShare = 1;
}

Scroll::Scroll(const Item& content)
{
    /// Asks for the room of its content; a plain scroll area asks for a few lines.
    class Area : public QScrollArea
    {
        QSize sizeHint() const override { return widget()->sizeHint(); }
    };
    auto* area = new Area;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(framed(new QWidget, content, {}));
    // `setWidget` turns the background filling on, so it can be turned off only afterwards.
    area->widget()->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    widget = area;
    widthShare = heightShare = 1;
}

Stretch::Stretch()
{
    widthShare = heightShare = 1;
}

// The copy points to the same widget or layout, so only one of the two may be placed.
Item sized(Item item, int widthShare, int heightShare)
{
    item.widthShare = widthShare;
    item.heightShare = heightShare;
    return item;
}

} // namespace kovanta
