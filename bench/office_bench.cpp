/*
 * Times start-up, issuing an invoice and writing its PDF in a large and a small office, to show
 * whether the work grows with the stored data. The monthly export is instead compared with its
 * bare parts: reading the rows, writing a file of the same size and setting the flags. Steps that
 * use up their data, such as issuing or exporting, have an untimed preparation that provides fresh
 * data.
 */
#include "app/core/maintenance/maintenance.h"
#include "app/core/users/users.h"
#include "app/frame/launcher_table.h"
#include "app/frame/program.h"
#include "big_office.h"
#include "desk.h"
#include "export_floor.h"
#include "invoicing/rules/export/invoice_export.h"
#include "invoicing/rules/export/period.h"
#include "invoicing/rules/invoice_draft.h"
#include "partners/rules/own_firm.h"
#include "platform/files/files.h"

namespace kovanta {
namespace {

/// From nothing to the log-in dialog, which is then given up.
Timed startingUp(const QString& name, const Office& office, Modals& modals)
{
    // An office without users gets one here, before the timing, so that start-up has somebody to
    // log in. The workstation lives just for this statement and is gone before a start is timed.
    if (Workstation station(office); station.context.db.count<UzivatelRow>() == 0)
        Users(station.context).createFirst("Jana", "tajne");
    const auto start = [&office, &modals] {
        ScriptedPrompts prompts;
        ScriptedDesktop desktop;
        ScriptedPrinting printing;
        Context context(office.folder(), prompts, desktop, printing);
        // The answer has to be in place before startUp, which does not return while the modal
        // dialog waits.
        modals.onDialog("fm_login", [](const Driver& login) { login.click("konec"); });
        Program(context, launcherTable()).startUp();
    };
    return {name, start};
}

COMPARISON(startUp)
{
    Modals modals;
    bench.compare(startingUp("start-up to the log-in among 250,000 orders", bigOffice(), modals),
                  startingUp("among 2,500", smallOffice(), modals), 1.5);
}

/// The accountant's side of an office.
struct Accountant : Workstation
{
    using Workstation::Workstation;

    Timed issuing(const QString& name)
    {
        // Takes the newest order that has no invoice yet. An issued invoice uses its order up, so
        // another is looked up before the next run, outside the measured time.
        const auto findOrder = [this] {
            order = context.db.max(ObjednRow::table(), "id", where("id_fa = 0")).integer();
        };
        const auto issue = [this] {
            // Saving is tried just when the draft could be started. The id is kept because
            // writingPdf prints this invoice.
            InvoiceDraft draft(context);
            EXPECT_TRUE(draft.startFromOrders({order}, false) && draft.faktura.Ulozeni());
            invoice = draft.faktura.id;
        };
        return {name, issue, findOrder};
    }

    Timed writingPdf(const QString& name)
    {
        return {name, [this] { EXPECT_TRUE(Faktura(context, invoice).Tisk({}, true)); }};
    }

    Id order = 0;
    Id invoice = 0;
};

COMPARISON(invoice)
{
    Accountant big(bigOffice()), small(smallOffice());
    // Issuing comes first, since it leaves in both accountants the invoice whose PDF is written
    // next; until then their invoice is 0.
    bench.compare(big.issuing("issuing an invoice among 150,000"), small.issuing("among 1,500"), 1.5);
    bench.compare(big.writingPdf("its PDF"), small.writingPdf("among 1,500"), 1.5);
}

COMPARISON(monthlyExport)
{
    Workstation station(bigOffice());
    Database& db = station.context.db;
    const QDate december(GeneratedOffice::lastYear, 12, 1);
    const Condition issued = where("zdan_pln >= ?", december), received = where("dat_zp >= ?", december);
    // Marks whatever is still unexported as exported, then opens the rows from 1 December on
    // again. An export of the whole year therefore finds just one month's work, and finds it again
    // in the next run.
    const auto leaveDecember = [&] {
        for (const auto& [table, month] : {std::pair(&FakturyRow::table(), issued), {&PrijFaRow::table(), received}}) {
            db.update(*table, {{"export", true}}, where("not export"));
            db.update(*table, {{"export", false}}, month);
        }
    };
    const auto exportYear = [&] {
        // The export asks for its period, and this is the typed answer. It is given anew for every
        // run.
        station.prompts.lines = {QString::number(GeneratedOffice::lastYear)};
        EXPECT_TRUE(InvoiceExport(station.context, firstFirm(db)).Export_Pohoda20());
    };

    // The export's own filters: the year's invoices that are not yet exported.
    const ExportPeriod year = *ExportPeriod::ofYear(QString::number(GeneratedOffice::lastYear));
    const std::vector<std::pair<const Table*, Condition>> unexported{
        {&FakturyRow::table(), whereEqual(FakturyRow::table(), "export", false) && year.issuedInvoices()},
        {&PrijFaRow::table(), whereEqual(PrijFaRow::table(), "export", false) && year.receivedInvoices()}};
    const QString folder = station.context.paths.in(station.context.paths.ccfexp);
    ExportFloor floor(bigOffice().location());
    const auto bareExport = [&] {
        floor.read({Query("faktury").filter(unexported[0].second), Query("prij_fa").filter(unexported[1].second)});
        // QDir::Time puts the newest file first, so the floor writes as many bytes as the latest
        // export did.
        const QFileInfoList written = QDir(folder).entryInfoList({"FAKTURY_*.XML"}, QDir::Files, QDir::Time);
        writeFile(folder + "/FLOOR.XML", QByteArray(written.isEmpty() ? 0 : written.front().size(), 'x'));
        floor.flag(unexported, "export");
    };
    exportYear(); // so that there is a file whose size the floor writes
    bench.compare({"a month's invoices to Pohoda", exportYear, leaveDecember},
                  {"their rows through the engine itself, the file and the flags", bareExport, leaveDecember}, 2);
}

} // namespace
} // namespace kovanta
