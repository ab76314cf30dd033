/*
 * Holds the grid, buttons and filters common to the archive windows. `addGrid` must run before the
 * other members that use the grid or the archive, since it sets the two pointers that their
 * actions follow. Those actions read the current invoice when they run, not when the button is
 * made.
 */
#include "invoicing/windows/archive_window.h"

#include "orders/rules/order_number.h"
#include "orders/rules/requests.h"
#include "partners/controls/firm_options.h"
#include "platform/values/mask.h"
#include "ui/look.h"

namespace kovanta {

Grid& ArchiveWindow::addGrid(Archive& archive, Columns columns)
{
    m_archive = &archive;
    m_grid = &add<Grid>("tq_grid1", archive.pom_data, std::move(columns));
    startIn(*m_grid);
    fillWorkspace();
    // An edited cell goes straight to the archive's `UhrazeniFaktury`; there is no separate save.
    return m_grid->onEdit(std::bind_front(&Archive::UhrazeniFaktury, m_archive));
}

Button& ArchiveWindow::command(const QString& caption, const QString& iconName, const Action& action)
{
    // The focus moves first, since the command may hand it on to another window.
    return button(caption, iconName, [this, action] {
        m_grid->focus();
        action();
    });
}

Button& ArchiveWindow::orderButton(const QString& caption)
{
    // The button is enabled by the order's id alone, so `orderNumber` may still give nothing, and
    // then no card opens.
    const auto open = [this] {
        if (const auto number = m_archive->orderNumber())
            workspace().open(OrderCard{.order = m_archive->current("id_obj"), .number = *number});
    };
    return command(caption, "document-open", open).enabledIf([this] { return m_archive->current("id_obj") != 0; });
}

Editor& ArchiveWindow::firmFilter(Id& firm, const Action& apply)
{
    return choice(firm, firmOptions(db(), FirmOrder::ByName, true))
        .named("cmbfirma")
        .label("Firma")
        .chars(30)
        .onChange(thenToGrid(apply));
}

Action ArchiveWindow::thenToGrid(const Action& apply)
{
    return [this, apply] {
        apply();
        m_grid->focus();
    };
}

GridColumn ArchiveWindow::orderNumberColumn(const DodRow& firm, int width, const QString& caption)
{
    // The mask is copied into the function below, which the grid calls long after `firm` may be
    // gone.
    const QString mask = orderNumberMask(firm);
    const auto number = [mask](const Row& invoice) {
        return invoice.value("cislo_obj").isEmpty() ? QString() : formatNumber(invoice.decimal("cislo_obj"), mask);
    };
    return {.field = "cislo_obj", .width = width, .caption = caption, .mask = mask, .sortable = false, .text = number};
}

QColor ArchiveWindow::settingColour(qint64 number)
{
    return number == 0 ? QColor() : colourOfNumber(number);
}

} // namespace kovanta
