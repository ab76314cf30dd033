#include "ui/controls/tick_list.h"

#include "data/id_list.h"
#include "ui/base/dialog.h"
#include "ui/grid/grid.h"

namespace kovanta {
namespace {

Rows itemsOf(Database& db, const Table& codeList)
{
    return db.fetch(Query(codeList.name).columns({"id", "popis", "poradi"}).orderBy({{"poradi"}}));
}

} // namespace

TickList::TickList(Window& window, QString& idList, const Table& codeList)
    : Compound(window), m_idList(idList), m_codeList(codeList), m_items(itemsOf(db(), codeList))
{
    named(codeList.name);
}

Item TickList::content()
{
    return Line{
        display(Field::memo("popis"), [this] { return tickedItems(); }).lines(1),
        button("V", {}, [this] { openList(); }).hint("Výběr ze seznamu."),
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

void TickList::openList()
{
    m_items = itemsOf(db(), m_codeList);
    Rows items = m_items;
    const QList<Id> ticked = idsOfList(m_idList);
    items.addColumn(Field::logical("vyber"), [&](const Row& item) { return ticked.contains(item.integer("id")); });
    Cursor ticks(items);
    const auto grddataclick_vyber = [&](int, const QString&) {
        QList<Id> ids;
        for (const Row item : ticks.shown())
            if (item.flag("vyber"))
                ids.append(item.integer("id"));
        m_idList = listOfIds(ids);
    };

    Dialog dialog(context(), "txt_vyber", m_label.isEmpty() ? "Výběr ze seznamu" : m_label);
    const Columns columns{{"vyber", 40, Cell::Editable, "Vyber"}, {"popis", 300, Cell::ReadOnly, "Popis"}};
    dialog.setContent(Column{
        dialog.add<Grid>("grdData", ticks, columns).onChange(grddataclick_vyber),
        Line{dialog.text("Mezerník položku označí."), Stretch(),
             dialog.button(" Zavřít", "dialog-ok", [&] { dialog.accept(); }).key("Return")},
    });
    dialog.exec();
}

} // namespace kovanta
