/*
 * Gives the asset register's windows their keys, its grids their columns and look, and its toolbar
 * the commands that open its lists. Key actions and the help topic are read when the user triggers
 * them, so a window may change them after it is built. A list first gets its columns from
 * `nastav_data`, which joins the session's cursor with the captions and masks of the database, and
 * its grid goes through `styleGrid` before it is placed.
 */
#include "dormant/assets/windows.h"

#include "ui/grid/grid_model.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QTableView>

namespace kovanta::tq_zpt {

fm_modal::fm_modal(Context& context, const QString& name, const QString& caption) : Dialog(context, name, caption)
{
    // The action is held by reference and tested at the key press, so one that a subclass assigns
    // after this constructor still runs. Only members of the dialog may be passed, since the
    // reference must live as long as the key.
    const auto runs = [this](Action& action) {
        return [this, &action] {
            if (action)
                perform(action);
        };
    };
    // Qt names the main key Return and the one on the keypad Enter, so both are bound.
    addKey("Ctrl+Return", runs(ctrl_enter));
    addKey("Ctrl+Enter", runs(ctrl_enter));
    addKey("Ctrl+P", runs(ctrl_p));
    // A grid in focus takes Ctrl+F for its search; anywhere else it does nothing.
    addKey("Ctrl+F", [] {});
}

void fm_modal::escape()
{
    // With an action set, `Dialog::escape()` does not run, so the action itself must do any
    // closing that is wanted.
    if (esc)
        perform(esc);
    else
        Dialog::escape();
}

fm_child::fm_child(Workspace& workspace, const QString& name, std::shared_ptr<DataSession> session)
    : ChildWindow(workspace, name), WithDataSession(workspace.context(), std::move(session))
{
    addKey("Ctrl+F", [this] { prompts().inform("Není aktivní mřížka pro vyhledávání.", "Upozornění ... "); });
}

void fm_child::escape()
{
    if (lpovol_escape)
        Release();
}

Columns nastav_data(Context& context, const DataSession& session, const std::vector<ColumnData>& laData)
{
    Columns columns;
    for (const ColumnData& column : laData) {
        const Cursor& source = session.cursor(column.alias);
        const Field& field = source.field(column.field);
        const QString table =
            column.table.isEmpty() ? (source.table() ? source.table()->name : column.alias) : column.table;
        // `tableField` counts only together with `table`; a column that names a table must name
        // the field as well.
        const QString tableField = column.table.isEmpty() ? column.field : column.tableField;
        GridColumn shown{
            .field = field.name, .width = column.width, .cell = column.readOnly ? Cell::ReadOnly : Cell::Editable};
        const QString caption = vrat_vl_pol(context, table, tableField);
        shown.caption = caption.isEmpty() ? field.heading() : caption;
        if (field.isText() && field.type != FieldType::Memo)
            shown.mask = QString(field.width, u'X');
        else if (field.isNumeric())
            shown.mask = vrat_vl_pol(context, table, tableField, "mask");
        else if (field.type == FieldType::Date)
            shown.mask = "99.99.9999";
        bool sortable = false;
        // A tag fits by its own name or by its only field. A tag over two fields does not make
        // either column sortable unless it bears that column's name.
        if (source.table())
            for (const Tag& tag : source.table()->tags)
                sortable = sortable || tag.name.compare(field.name, Qt::CaseInsensitive) == 0
                           || (tag.fields.size() == 1 && tag.fields[0].compare(field.name, Qt::CaseInsensitive) == 0);
        shown.sortable = sortable;
        if (sortable)
            shown.caption = *shown.caption + "     ";
        columns.push_back(shown);
    }
    return columns;
}

void styleGrid(Grid& grid, const AssetSettings& settings)
{
    // Before its widget is made, which would read a layout.
    grid.keepsNoLayout();
    auto* view = static_cast<QTableView*>(grid.widget());
    view->setFont(QFont(settings.FONT_NAME, settings.FONT_SIZE));
    QPalette palette = view->palette();
    palette.setColor(QPalette::Highlight, settings.BARVA_RADKU);
    // A highlight of lightness 200 gets black text and one of 100 white; exactly 140 still gets
    // white.
    palette.setColor(QPalette::HighlightedText, settings.BARVA_RADKU.lightness() > 140 ? Qt::black : Qt::white);
    view->setPalette(palette);
    grid.headings(QFont(settings.FONT_NAME, settings.FONT_SIZE), sortMark());
}

tlbhlavni::tlbhlavni(Workspace& workspace, HelpAt help)
    : TlbHlavni(
        workspace,
        [&workspace, help] {
            const auto* active = dynamic_cast<const HelpContext*>(workspace.active_form());
            help(active ? active->HelpContextID : 0);
        },
        false)
{
    // The developer buttons are the base's, so they stand before the register's own; only a folder that holds the
    // register's project shows them.
    const qsizetype base = actions().size();
    addDevelopmentButtons();
    const bool inDevelopment = QFileInfo::exists(workspace.context().paths.resolve("ZPT.PJX"));
    for (qsizetype place = base; place < actions().size(); ++place)
        actions().at(place)->setVisible(inDevelopment);
    const auto opens = [&workspace](const char* key) { return [&workspace, key] { workspace.frm_reg(key); }; };
    QAction* assets = addButton("tq_CommandButton1", "document-preview", "Seznam majetku", opens("FMMAJ_PROFI"));
    assets->setText(" Seznam majetku");
    QAction* reports = addButton("tq_CommandButton2", "document-print", "Tiskové sestavy", opens("FMTISK_PROFI"));
    reports->setText(" Tiskové sestavy");
    // A tool bar has a widget for an action only once the action is on it, so the widths are set
    // after both buttons are added.
    for (QAction* command : {assets, reports})
        widgetForAction(command)->setFixedWidth(120);
    addSeparator();
}

} // namespace kovanta::tq_zpt
