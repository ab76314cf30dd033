/*
 * Applies the dialog look on two grounds, and carries a grid's layout between its header view and
 * an INI file. `uziv` handles both directions, so the entries it writes are the ones it reads: the
 * table's name, a tag's name, then a width and a place per column. The row order travels as the
 * tag's name, found from the sort keys by `tagOfOrder` and turned back by `tagNamed`. On loading,
 * the table's name is compared first, and nothing is restored unless it fits.
 */
#include "dormant/settings/tq_uziv.h"

#include "platform/files/ini_file.h"
#include "ui/grid/grid.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QScopeGuard>
#include <QTableView>

namespace kovanta::tq_uziv {
namespace {

// Each user number has its own file: user 12 gets `12.INI`.
QString iniFile(const Window& form)
{
    const Context& context = form.context();
    return context.paths.data(QString::number(context.uz_cislo) + ".INI");
}

/// The tag whose fields are the order, if the table has one.
QString tagOfOrder(const Table& table, const SortKeys& order)
{
    for (const Tag& tag : table.tags) {
        // Only the column names and their sequence are compared, so an order by two columns does
        // not match a tag over the first alone.
        const bool same = std::ranges::equal(
            tag.fields, order, [](const QString& field, const SortKey& key) { return field == key.column; });
        if (same)
            return tag.name;
    }
    return {};
}

// The pointer leads into `table.tags` and must not outlive the table.
const Tag* tagNamed(const Table& table, const QString& name)
{
    for (const Tag& tag : table.tags)
        if (tag.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return &tag;
    return nullptr;
}

} // namespace

void tq_nastform(Dialog& form, bool tq_roztah)
{
    applyDialogLook(form, {.fillsScreen = tq_roztah});
}

void tq_nastformc(Dialog& form, bool tq_roztah)
{
    applyDialogLook(form, {.ground = QColor(128, 128, 128), .fillsScreen = tq_roztah});
}

void uziv(Window& form, const QString& gridName, bool load)
{
    auto* view = form.findChild<QTableView*>(gridName);
    auto* grid = view ? dynamic_cast<Grid*>(form.controlHolding(view)) : nullptr;
    if (!grid || !grid->cursor().table())
        throw Error(ErrorCode::Internal, "Formulář nemá tabulku " + gridName + ".");
    form.setUpdatesEnabled(false);
    // The guard covers the early returns too; without it they would leave the form frozen.
    const auto thaw = qScopeGuard([&] { form.setUpdatesEnabled(true); });
    QHeaderView& headings = *view->horizontalHeader();
    Cursor& rows = grid->cursor();
    const Table& table = *rows.table();
    const QString alias = table.name.toUpper();
    const QString file = iniFile(form);
    const QString section = form.objectName();
    if (!load) {
        IniFile ini(file);
        ini.write(section, gridName + ".RecordSource", alias);
        ini.write(section, "ORDER", tagOfOrder(table, rows.order()));
        // Keyed by the logical column, counted from 1: a third column 120 pixels wide, dragged to
        // the front, is saved as `Column3` with `120,1`.
        for (int column = 0; column < headings.count(); ++column)
            ini.write(section, gridName + ".Column" + QString::number(column + 1),
                      QString("%1,%2").arg(headings.sectionSize(column)).arg(headings.visualIndex(column) + 1));
        return;
    }
    if (!QFileInfo::exists(file))
        return;
    const IniFile ini(file);
    // Another table's entries, or an order of another table, are not this grid's.
    if (ini.value(section, gridName + ".RecordSource").trimmed().compare(alias, Qt::CaseInsensitive) != 0)
        return;
    if (const Tag* tag = tagNamed(table, ini.value(section, "ORDER")))
        rows.setOrder(orderOf(table, *tag));
    for (int column = 0; column < headings.count(); ++column) {
        const QStringList parts = ini.value(section, gridName + ".Column" + QString::number(column + 1)).split(u',');
        bool widthRead = false, placeRead = false;
        const int width = parts.value(0).trimmed().toInt(&widthRead);
        const int place = parts.value(1).trimmed().toInt(&placeRead);
        // A bad entry is skipped alone and the other columns are still restored. A hidden column
        // is saved with width 0, so it is skipped here as well.
        if (parts.size() != 2 || !widthRead || !placeRead || width <= 0 || place < 1 || place > headings.count())
            continue;
        headings.resizeSection(column, width);
        // The present place is asked anew, since earlier moves may have shifted this column.
        headings.moveSection(headings.visualIndex(column), place - 1);
    }
}

} // namespace kovanta::tq_uziv
