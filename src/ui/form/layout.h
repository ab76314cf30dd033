#pragma once

#include "ui/form/control.h"

class QTabWidget;

// Forms are nested declarations: Group{"Nakládka", Form{field(order.dat_nakl), Line{field(a), field(b)}}}.
// The tab order is the order of the declaration.
namespace kovanta {

/// A control, a widget or an arrangement of them, ready to be placed.
struct Item
{
    Item() = default;
    Item(Control& control);
    Item(QWidget* widget);

    /// The item as one widget, its label in front of it.
    QWidget* toWidget() const;

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    QLabel* label = nullptr;
    int widthShare = 0; ///< its share of spare width; 0 keeps the natural width
    int heightShare = 0;
};
using Items = std::vector<Item>;

/// One under another.
struct Column : Item
{
    Column(std::initializer_list<Item> items) : Column(Items(items)) {}
    explicit Column(const Items& items);
};

/// Side by side. In a `Form` the first item's label goes to the column of labels.
struct Line : Item
{
    Line(std::initializer_list<Item> items) : Line(Items(items)) {}
    explicit Line(const Items& items);
};

/// Labels on the left, boxes on the right. An item without a label takes the whole width.
struct Form : Item
{
    Form(std::initializer_list<Item> items) : Form(Items(items)) {}
    explicit Form(const Items& items);
};

/// Rows of cells that line up in columns; a cell's label takes a column of its own. `{}` is an empty cell.
struct Matrix : Item
{
    explicit Matrix(const std::vector<Items>& rows);
};

/// A frame with a title.
struct Group : Item
{
    Group(const QString& title, const Item& content);
};

/// Pages. Ctrl+Tab turns them. Name it to reach it from a test; `tabs` is there for the window.
struct Tabs : Item
{
    Tabs(std::initializer_list<std::pair<QString, Item>> pages) : Tabs(std::vector(pages)) {}
    explicit Tabs(const std::vector<std::pair<QString, Item>>& pages);

    QTabWidget* tabs;
};

/// Scroll bars where the content does not fit.
struct Scroll : Item
{
    explicit Scroll(const Item& content);
};

/// Spare room in a line or a column.
struct Stretch : Item
{
    Stretch();
};

/// The item with other shares of the spare room.
Item sized(Item item, int widthShare, int heightShare);
inline Item wide(const Item& item, int share = 1)
{
    return sized(item, share, item.heightShare);
}
inline Item tall(const Item& item, int share = 1)
{
    return sized(item, item.widthShare, share);
}

} // namespace kovanta
