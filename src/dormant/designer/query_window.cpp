/*
 * Lets the user pick a saved view and a saved filter of the same table, runs them and shows the
 * rows in a grid. `Init` collects the visible views and calls `vyber_tab`, which offers the
 * filters of the chosen view's table. `run` reads both memos by their ids, builds the condition
 * and passes the result to `show`. Grids are kept for reuse in `m_results`, where the last entry
 * is the one in use, and `m_shown` is null while no result is shown.
 */
#include "dormant/designer/query_window.h"

#include "dormant/designer/designer_tables.h"
#include "platform/text/czech.h"
#include "ui/grid/column_commands.h"

#include <QVBoxLayout>

namespace kovanta::tq_forms {
namespace {

// A public entry is visible to everybody, any other one only to its owner.
Condition whereVisibleTo(qint64 user)
{
    return where("typ = 'V' or vlastnik = ?", user);
}

} // namespace

QueryWindow::QueryWindow(Workspace& workspace, std::vector<OfferedTable> more)
    : ChildWindow(workspace, "fmzpr_pohl"), m_access(workspace.context(), std::move(more))
{
    m_resultArea = new QWidget;
    m_resultArea->setObjectName("vysledek");
    auto* layout = new QVBoxLayout(m_resultArea);
    layout->setContentsMargins(0, 0, 0, 0);
    setContent(Column{
        Line{choice(m_view, [this] { return views(); }).named("pohled").label("Pohled").onChange([this] {
                 vyber_tab();
             }),
             choice(m_filter, [this] { return filters(); }).named("filtr").label("Filtr"),
             button("Provést výběr", "system-search", [this] { run(); }).named("provest"),
             button("Export seznamu", "document-export", [this] { exportResult(); }).named("export").enabledIf([this] {
                 return m_shown != nullptr;
             }),
             Stretch()},
        tall(wide(Item(m_resultArea))),
    });
    fillWorkspace();
}

bool QueryWindow::Init()
{
    for (const Table* table : {&filtryTable(), &pohledyTable()})
        ensureTable(db(), *table);
    const Rows stored = db().fetch(
        Query(pohledyTable()).columns({"id", "tabulka", "nazev"}).filter(whereVisibleTo(context().uz_cislo)));
    for (const Row& row : stored) {
        // A view over a table that is not offered is left out of the list, so it cannot be chosen.
        const Table* table = m_access.offered(row.text("tabulka"));
        if (!table)
            continue;
        m_views.push_back({row.text("nazev").trimmed() + " - " + table->name.toUpper(), row.integer("id")});
        // In upper case, because `vyber_tab` compares it with `upper(tabulka)`.
        m_viewTables.insert(row.integer("id"), table->name.toUpper());
    }
    std::ranges::sort(m_views, [](const Option& a, const Option& b) { return czechCompare(a.text, b.text) < 0; });
    if (m_views.empty())
        m_views.push_back({"Není zadán pohled", Id(0)});
    m_view = m_views.front().value.integer();
    // Works from `m_view` and `m_viewTables`, so it comes after both are filled.
    vyber_tab();
    return true;
}

void QueryWindow::vyber_tab()
{
    // An id without an entry gives an empty text, and then no filters are fetched.
    m_table = m_viewTables.value(m_view);
    m_filters.clear();
    if (!m_table.isEmpty()) {
        const Rows stored =
            db().fetch(Query(filtryTable())
                           .columns({"id", "nazev"})
                           .filter(where("upper(tabulka) = ?", m_table) && whereVisibleTo(context().uz_cislo)));
        for (const Row& row : stored)
            m_filters.push_back({row.text("nazev").trimmed(), row.integer("id")});
        std::ranges::sort(m_filters, [](const Option& a, const Option& b) { return czechCompare(a.text, b.text) < 0; });
    }
    if (m_filters.empty())
        m_filters.push_back({"Není zadán filtr", Id(0)});
    // The filter chosen before is dropped, and the first in Czech order takes its place, or id 0
    // when there is none.
    m_filter = m_filters.front().value.integer();
}

// Empties and hides the grids instead of deleting them. Each cursor gets a loader that returns no
// rows but keeps the fields, and the object name is taken away, so that "xdata" belongs to the
// shown grid alone.
void QueryWindow::clearResult()
{
    m_shown = nullptr;
    for (Result& result : m_results) {
        result.rows->requery([fields = result.rows->fields()] { return Rows(fields); });
        result.grid->widget()->hide();
        result.grid->widget()->setObjectName({});
    }
}

void QueryWindow::run()
{
    if (m_view == 0)
        return prompts().stop("Zadejte pohled do tabulky !");
    if (m_filter == 0
        && !prompts().confirm("Není zadán filtr do tabulky ! Přejete si zobrazit všechny položky ?", Answer::Yes))
        return;
    const Table* table = m_access.offered(m_table);
    // Read by id at each run, since the view may have been changed or deleted after the list was
    // filled.
    const Rows view = db().fetch(Query(pohledyTable()).filter(Database::whereKey(pohledyTable(), m_view)));
    if (!table || view.isEmpty())
        return prompts().stop("Zadejte pohled do tabulky !");

    const DesignerRun designer(m_access, *table);
    // A memo or column that is refused arrives as an `Error`; the former result is then cleared,
    // so that it is not taken for the answer to this run.
    try {
        DesignerCondition condition;
        if (m_filter != 0) {
            const Rows filter = db().fetch(Query(filtryTable()).filter(Database::whereKey(filtryTable(), m_filter)));
            const auto ask = [this](const QString& prompt) {
                // A value is text 30, and the box takes it whole.
                return prompts().askLine({prompt, "Doplnění hodnoty filtru:", {}, {}, 30});
            };
            if (!filter.isEmpty())
                condition = conditionOf(readFilterMemo(filter[0].text("filtr")), designer.fields(), *table, ask);
        }
        show(designer.run(view[0].text("vyber"), view[0].text("tridit"), condition));
    } catch (const Error& refusal) {
        clearResult();
        prompts().stop(refusal.message());
    }
}

void QueryWindow::show(DesignerResult result)
{
    if (result.rows.isEmpty()) {
        clearResult();
        return prompts().inform("Zadaným podmínkám nevyhovují žádná data.");
    }
    Columns columns;
    std::vector<Field> fields;
    for (int at = 0; at < std::ssize(result.columns); ++at) {
        const Field& field = result.rows.field(result.names[at]);
        const QString caption = field.caption.isEmpty() ? result.columns[at].field.name.left(40) : field.caption;
        // A field width of 5 gives 35 and is raised to 60, 20 gives 140, and 100 gives 700 and is
        // cut to 300.
        columns.push_back(
            {.field = result.names[at], .width = std::clamp(field.width * 7, 60, 300), .caption = caption});
        fields.push_back(field.captioned(caption));
    }
    // A run of the same columns shows its rows in the grid of the run before.
    if (!m_results.empty() && m_results.back().names == result.names) {
        Result& last = m_results.back();
        // The loader runs once: nothing reads this result again but the next run, which replaces it.
        last.rows->requery([rows = std::make_shared<Rows>(std::move(result.rows))] { return std::move(*rows); });
        // `clearResult` may have hidden this grid and taken its name, so both are set again.
        last.grid->widget()->setObjectName("xdata");
        last.grid->widget()->show();
        m_shown = last.grid;
        return last.grid->focus();
    }
    // Runs before the new result is stored, else that one would be emptied with the others.
    clearResult();
    // On the heap, so that the cursor's address stays the same when `m_results` grows and moves
    // its entries.
    auto rows = std::make_unique<Cursor>(std::move(result.rows));
    Grid& grid = add<Grid>("xdata", *rows, columns);
    m_results.push_back({std::move(rows), &grid, std::move(fields), result.names});
    m_resultArea->layout()->addWidget(grid.widget());
    grid.widget()->show();
    m_shown = &grid;
    grid.focus();
}

void QueryWindow::exportResult()
{
    if (!m_shown)
        return;
    // `m_shown` is only ever set to the grid of the last entry, so the rows exported are those on
    // the screen.
    export_dat(context(), *m_results.back().rows, m_results.back().fields);
    m_shown->focus();
}

} // namespace kovanta::tq_forms
