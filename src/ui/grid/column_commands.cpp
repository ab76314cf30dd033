/*
 * Carries out the menu commands that need a dialog, a running total or a file. Choosing columns
 * copies the header's state into a temporary table, lets a second Grid edit the ticks there, and
 * writes them back once the dialog has closed. The sum and the export read the cursor they are
 * handed and report through the context's prompts.
 */
#include "ui/grid/column_commands.h"

#include "app/core/row_export.h"
#include "platform/error.h"
#include "platform/values/mask.h"
#include "ui/base/dialog.h"
#include "ui/grid/grid.h"

#include <QHeaderView>

namespace kovanta {

void chooseColumns(Context& context, QHeaderView& headings)
{
    Rows columns({Field::logical("zapnuto"), Field::text("popis", 50), Field::number("sloupec", 3)});
    for (int place = 0; place < headings.count(); ++place) {
        // Rows follow the order on the screen, but sloupec holds the logical index, which the
        // header's calls take when the ticks are written back.
        const int column = headings.logicalIndex(place);
        const auto heading = [&](int role) {
            return headings.model()->headerData(column, Qt::Horizontal, role).toString();
        };
        const QString caption = heading(Qt::DisplayRole).isEmpty() ? heading(Qt::UserRole) : heading(Qt::DisplayRole);
        columns.append({{"zapnuto", !headings.isSectionHidden(column)}, {"popis", caption}, {"sloupec", column}});
    }

    Cursor ticks(columns);
    Dialog dialog(context, "tq_grid_sloupce", "Zobrazení sloupců");
    const Columns shown{{"zapnuto", 28, Cell::Editable, ""}, {"popis", 260, Cell::ReadOnly, "Sloupec"}};
    dialog.setContent(Column{
        dialog.add<Grid>("TQ_GRID", ticks, shown),
        Line{Stretch(), dialog.button(" Zavřít", "dialog-ok", [&] { dialog.accept(); }).key("Return")},
    });
    // Twenty pixels a row up to a limit: 5 columns give 200, and 27 or more give 640.
    dialog.setPreferredSize(370, std::min(100 + 20 * columns.size(), 640));
    dialog.exec();

    // With nothing ticked the first row is ticked, because Grid::followCursor takes the first of
    // the shown columns and needs one.
    if (ticks.find([](const Row& column) { return column.flag("zapnuto"); }) < 0)
        ticks.set(0, "zapnuto", true);
    // The result of exec is not looked at, so the ticks count however the dialog was closed.
    for (const Row column : ticks.shown())
        headings.setSectionHidden(column.value("sloupec").as<int>(), !column.flag("zapnuto"));
}

void showSum(Context& context, const Cursor& cursor, const Field& field)
{
    Decimal sum;
    for (int position = 0; position < cursor.size(); ++position)
        sum += cursor[position].decimal(field.name);
    // Trimmed because the grid's model adds blanks to the caption of a sortable column.
    context.prompts.inform("Součet sloupce s názvem " + field.caption.trimmed() + " je "
                               + formatNumber(sum, field.mask),
                           "Upozornění ... ");
}

void export_dat(Context& context, const Cursor& cursor, const std::vector<Field>& columns)
{
    const QString path = context.prompts.chooseFile(
        {FileRequest::Purpose::Save, "Zadejte soubor pro export", context.paths.in(context.paths.ccfexp, "EXPORT"),
         "XLS (*.xls *.XLS);;XML (*.xml *.XML);;CSV (*.csv *.CSV);;TXT (*.txt *.TXT)"});
    if (path.isEmpty())
        return;
    try {
        exportRows(cursor.shown(), columns, path);
    } catch (const Error& error) {
        return context.prompts.stop("Export se nezdařil. " + error.message(), "Upozornění ... ");
    }
    context.prompts.inform("Export byl uložen do souboru " + path + " .", "Upozornění ... ");
}

} // namespace kovanta
