/*
 * Edits one saved view: fields of its table are picked into a list of columns, and columns into a
 * list of sort fields. The three QStringLists are the real state, and each cursor merely shows one
 * of them through listed(), so code that changes a list has to call settle() afterwards. Init()
 * must succeed before editing, as it fills the lists from the stored row and refuses a table that
 * is not offered. Nothing reaches the database until save(), which writes the lists back as memos
 * and releases the window.
 */
#include "dormant/designer/view_editor.h"

#include "dormant/designer/designer_query.h"
#include "dormant/designer/designer_tables.h"
#include "dormant/designer/reorder_keys.h"

namespace kovanta::tq_forms {
namespace {

// Reloads the rows and puts the cursor as near to the position as the new length allows. After the
// last of four rows is removed, position 3 becomes 2; an empty list gets no position at all.
void settle(Cursor& rows, int position)
{
    rows.requery();
    if (!rows.isEmpty())
        rows.setPosition(std::clamp(position, 0, rows.size() - 1));
}

// The CR follows every name, the last one included: A.X and A.Y give "A.X\rA.Y\r", and an empty
// list gives an empty memo.
QString joinedLines(const QStringList& names)
{
    QString memo;
    for (const QString& name : names)
        memo += name + u'\r';
    return memo;
}

} // namespace

// The cursors hold lambdas over this object's lists, which are still empty here; Init() fills them
// and requeries.
ViewEditor::ViewEditor(Workspace& workspace, Id id, std::vector<OfferedTable> more)
    : ChildWindow(workspace, "fmpohl1"), m_id(id), m_access(workspace.context(), std::move(more)), m_type(privateType),
      m_fieldList([this] { return listed(m_fields); }), m_columnList([this] { return listed(m_columns); }),
      m_sortList([this] { return listed(m_sort); })
{
    const Columns column{{.field = "nazev", .width = 220, .caption = "Položka"}};
    m_fieldGrid = &add<Grid>("polozky", m_fieldList, column);
    m_fieldGrid->onActivate([this] { addColumn(); });
    m_columnGrid = &add<Grid>("vybrane", m_columnList, column);
    m_columnGrid->onActivate([this] { addSort(); });
    m_sortGrid = &add<Grid>("tridit", m_sortList, column);

    const auto picture = [this](const QString& icon, const QString& name, const QString& hint, Action action) {
        return Item(button({}, icon, std::move(action)).named(name).hint(hint));
    };
    setContent(Column{
        Line{
            tall(Column{text("Položky k výběru:"), tall(Item(*m_fieldGrid))}),
            Column{picture("list-add", "pridat", "Přidat položku.", [this] { addColumn(); }),
                   picture("list-remove", "odebrat", "Odstranit položku.", [this] { removeColumn(); }), Stretch()},
            tall(Column{text("Vybrané položky:"), tall(Item(*m_columnGrid)), text("ctrl+šipky - změna pořadí")}),
            Column{picture("list-add", "pridat_trideni", "Přidat položku.", [this] { addSort(); }),
                   picture("go-previous", "odebrat_trideni", "Odstranit položku.", [this] { removeSort(); }),
                   Stretch()},
            tall(Column{optionGroup(m_mode, Options{{"Třídit", 1}, {"Součtovat", 2}}).named("rezim").label({}),
                        tall(Item(*m_sortGrid)), text("ctrl+šipky - změna pořadí")}),
        },
        Line{field(m_name, Field::text("nazev", 100, "Popis")).named("nazev").chars(50),
             choice(m_type, Options{{privateType, privateType}, {publicType, publicType}}).named("typ").label({}),
             Stretch(), picture("document-save", "ulozit", "Uložit výběr.", [this] { save(); })},
    });
    // The same move() serves both grids; each passes its list together with the cursor that shows
    // it, and the two must match.
    moveWithCtrlArrows(*m_columnGrid, [this](int by) { move(m_columns, m_columnList, by); });
    moveWithCtrlArrows(*m_sortGrid, [this](int by) { move(m_sort, m_sortList, by); });
    setPreferredSize(1000, 480);
    startIn(*m_fieldGrid);
}

// Answers false without a message for id 0 or a row that no longer exists, and with a message when
// the view's table is not offered to the user.
bool ViewEditor::Init()
{
    ensureTable(db(), pohledyTable());
    const Rows stored =
        m_id == 0 ? Rows() : db().fetch(Query(pohledyTable()).filter(Database::whereKey(pohledyTable(), m_id)));
    if (stored.isEmpty())
        return false;
    const Table* table = m_access.offered(stored[0].text("tabulka"));
    if (!table) {
        prompts().stop("Tabulku " + stored[0].text("tabulka").trimmed() + " nelze otevřít.");
        return false;
    }
    // The fields must be known before the memos are read, because known() checks each stored line
    // against them.
    const std::vector<DesignerField> fields = m_access.fieldList(*table);
    for (const DesignerField& field : fields)
        m_fields << field.qualified;
    // Lines that name no field of the list are dropped, and so are those past the fiftieth.
    const auto known = [&](const QString& memo) {
        // Names are kept in their qualified form from the field list and in the order of the memo;
        // a repeated name counts once, at its first place.
        QStringList names;
        for (const QString& line : memoLines(memo))
            if (const DesignerField* field = DesignerAccess::find(fields, line);
                field && !names.contains(field->qualified) && names.size() < DesignerRun::maximumEntries)
                names << field->qualified;
        return names;
    };
    m_columns = known(stored[0].text("vyber"));
    m_sort = known(stored[0].text("tridit"));
    m_name = stored[0].text("nazev").trimmed();
    m_type = stored[0].text("typ") == u"S" ? privateType : publicType;
    // All three cursors are requeried only now, when their lists are complete, and start on the
    // first row.
    for (Cursor* rows : {&m_fieldList, &m_columnList, &m_sortList})
        settle(*rows, 0);
    return true;
}

Rows ViewEditor::listed(const QStringList& names)
{
    Rows rows({Field::text("nazev", 61)});
    for (const QString& name : names)
        rows.append({{"nazev", name}});
    return rows;
}

// A name already in the list is not added again; the cursor just moves to it. A list that holds
// maximumEntries names stays as it is.
void ViewEditor::addTo(QStringList& list, Cursor& rows, const QString& name)
{
    if (!list.contains(name)) {
        if (list.size() >= DesignerRun::maximumEntries)
            return;
        list << name;
    }
    settle(rows, static_cast<int>(list.indexOf(name)));
}

void ViewEditor::addColumn()
{
    if (const std::optional<Row> row = m_fieldList.current())
        addTo(m_columns, m_columnList, row->text("nazev").trimmed());
}

// The source is the column list, not the field list, so a field has to be a chosen column before
// it can be added for sorting.
void ViewEditor::addSort()
{
    if (const std::optional<Row> row = m_columnList.current())
        addTo(m_sort, m_sortList, row->text("nazev").trimmed());
}

void ViewEditor::removeColumn()
{
    // The position is checked against the list since it is used as an index and an empty list has
    // no valid one.
    const int at = m_columnList.position();
    if (at < 0 || at >= m_columns.size())
        return;
    // Refusing here keeps a sort field from losing its column; the user has to remove it from the
    // sort list first.
    if (m_sort.contains(m_columns[at]))
        return prompts().stop("Nelze vyřadit třídící znak");
    m_columns.removeAt(at);
    settle(m_columnList, at);
}

void ViewEditor::removeSort()
{
    const int at = m_sortList.position();
    if (at < 0 || at >= m_sort.size())
        return;
    m_sort.removeAt(at);
    settle(m_sortList, at);
}

// Swaps the current entry with the one `by` places away and lets the cursor follow it, so repeated
// keys carry the same entry on. At position 2 of 3 entries a step of 1 would reach 3, so nothing
// happens.
void ViewEditor::move(QStringList& list, Cursor& rows, int by)
{
    const int at = rows.position();
    if (at < 0 || at + by < 0 || at + by >= list.size())
        return;
    list.swapItemsAt(at, at + by);
    settle(rows, at + by);
}

void ViewEditor::save()
{
    // The type goes back from its display text to the stored letter, the reverse of what Init()
    // does.
    db().update(pohledyTable(),
                {{"vyber", joinedLines(m_columns)},
                 {"tridit", joinedLines(m_sort)},
                 {"nazev", m_name},
                 {"typ", m_type == privateType ? "S" : "V"}},
                Database::whereKey(pohledyTable(), m_id));
    Release();
}

} // namespace kovanta::tq_forms
