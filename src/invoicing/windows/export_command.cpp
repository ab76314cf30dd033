/*
 * Runs the export of invoices for one own firm and supplies the dialog through which the export
 * asks for a line of text.
 */
#include "invoicing/windows/export_command.h"

#include "invoicing/rules/export/invoice_export.h"
#include "partners/rules/own_firm.h"
#include "ui/base/dialog.h"
#include "ui/base/popup_menu.h"

namespace kovanta {
namespace {

// Cancelling returns an empty string, so a caller cannot tell it from an empty line confirmed with
// OK.
QString askLine(Context& context, const LineQuestion& question)
{
    QString answer = question.proposal;
    Dialog dialog(context, "export_faktur", question.title);
    dialog.setContent(Column{
        Line{dialog.field(answer, Field::text("answer", 10, question.text))},
        Line{
            Stretch(),
            dialog.button("OK", "dialog-ok", [&] { dialog.accept(); }).key("Return"),
            dialog.button("Storno", "dialog-cancel", [&] { dialog.reject(); }),
        },
    });
    return dialog.exec() ? answer : QString();
}

} // namespace

void exportInvoices(Context& context, Id firm)
{
    InvoiceExport exports(context, firmOf(context.db, firm), std::bind_front(askLine, std::ref(context)));
    const QList<qint64> programs = exports.programs();
    // The program's number serves only for the caption; `run` takes the position in the list. The
    // action refers to the local `exports`, so it may run only before this function returns.
    const auto entry = [&](int slot) {
        return MenuEntry{"Export faktur - " + VratPopisExport(programs[slot]), [&exports, slot] { exports.run(slot); }};
    };
    if (programs.size() == 1)
        exports.run(0);
    else
        popupMenu({entry(0), {}, entry(1)});
}

} // namespace kovanta
