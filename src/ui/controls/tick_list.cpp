#include "ui/controls/tick_list.h"

#include "data/id_list.h"
#include "ui/base/window.h"
#include "ui/grid/grid.h"

#include <QHeaderView>
#include <QTableView>

namespace kovanta {
namespace {

Rows itemsOf(Database& db, const Table& codeList)
{
    return db.fetch(Query(codeList.name).columns({"id", "popis", "poradi"}).orderBy({{"poradi"}}));
}

/// The items with their ticks, as the id list names them.
Rows ticked(Rows items, const QString& idList)
{
    const QList<Id> ids = idsOfList(idList);
    items.addColumn(Field::logical("vyber"), [&](const Row& item) { return ids.contains(item.integer("id")); });
    return items;
}

} // namespace

TickList::TickList(Window& window, QString& idList, const Table& codeList)
    : Compound(window), m_idList(idList), m_codeList(codeList), m_items(itemsOf(db(), codeList)),
      m_ticks(ticked(m_items, idList))
{
    named(codeList.name);
}

Item TickList::content()
{
    const Columns columns{{"vyber", 40, Cell::Editable, "Vyber"}, {"popis", 200, Cell::ReadOnly, "Popis"}};
    // Two lists on one card would share a saved layout under one name.
    m_grid =
        &add<Grid>("grdData", m_ticks, columns).keepsNoLayout().onChange([this](int, const QString&) { takeTicks(); });
    m_grid->visibleIf([this] { return m_open; }).hint("Mezerník položku označí.");
    return Column{
        Line{
            display(Field::memo("popis"), [this] { return tickedItems(); }).lines(1),
            *(m_button = &button("V", {}, [this] { showOrHideList(); }).hint("Výběr ze seznamu.")),
        },
        *m_grid,
    };
}

QString TickList::tickedItems() const
{
    QStringList names;
    for (const Id id : idsOfList(m_idList))
        for (const Row item : m_items)
            if (item.integer("id") == id)
                names.append(item.text("popis").trimmed());
    return names.join(", ");
}

void TickList::showOrHideList()
{
    m_open = !m_open;
    if (m_open) {
        // The list shows the code list as it is now, ticked as the id list says.
        m_items = itemsOf(db(), m_codeList);
        m_ticks.requery([rows = ticked(m_items, m_idList)] { return rows; });
    }
    if (m_open) {
        // Room for a few rows at least, as the line is one; a longer list scrolls.
        auto* view = static_cast<QTableView*>(m_grid->widget());
        const int rows = std::clamp(m_ticks.size(), 1, 3);
        view->setMinimumHeight(view->horizontalHeader()->sizeHint().height()
                               + rows * std::max(view->verticalHeader()->defaultSectionSize(), view->rowHeight(0))
                               + 2 * view->frameWidth());
    }
    window().refresh();
    // The user goes on where he opened the list from; else the hidden list would hand the focus to the next box.
    if (m_open)
        m_grid->focus();
    else
        m_button->focus();
}

void TickList::takeTicks()
{
    QList<Id> ids;
    for (const Row item : m_ticks.shown())
        if (item.flag("vyber"))
            ids.append(item.integer("id"));
    m_idList = listOfIds(ids);
    window().refresh();
}

} // namespace kovanta
