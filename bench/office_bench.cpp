#include "app/core/maintenance/maintenance.h"
#include "app/core/users/users.h"
#include "app/frame/launcher_table.h"
#include "app/frame/program.h"
#include "bare_query.h"
#include "big_office.h"
#include "desk.h"
#include "invoicing/rules/export/invoice_export.h"
#include "invoicing/rules/invoice_draft.h"
#include "partners/rules/own_firm.h"

namespace kovanta {
namespace {

/// From nothing to the log-in dialog, which is then given up.
Timed startingUp(const QString& name, const Office& office, Modals& modals)
{
    if (Workstation station(office); station.context.db.count<UzivatelRow>() == 0)
        Users(station.context).createFirst("Jana", "tajne");
    const auto start = [&office, &modals] {
        ScriptedPrompts prompts;
        ScriptedDesktop desktop;
        ScriptedPrinting printing;
        Context context(office.folder(), prompts, desktop, printing);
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
        const auto findOrder = [this] {
            order = context.db.max(ObjednRow::table(), "id", where("id_fa = 0")).integer();
        };
        const auto issue = [this] {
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
    bench.compare(big.issuing("issuing an invoice among 150,000"), small.issuing("among 1,500"), 1.5);
    bench.compare(big.writingPdf("its PDF"), small.writingPdf("among 1,500"), 1.5);
}

COMPARISON(monthlyExport)
{
    Workstation station(bigOffice());
    Database& db = station.context.db;
    const QDate december(GeneratedOffice::lastYear, 12, 1);
    const Condition issued = where("zdan_pln >= ?", december), received = where("dat_zp >= ?", december);
    const auto leaveDecember = [&] {
        for (const auto& [table, month] : {std::pair(&FakturyRow::table(), issued), {&PrijFaRow::table(), received}}) {
            db.update(*table, {{"export", true}}, where("not export"));
            db.update(*table, {{"export", false}}, month);
        }
    };
    const auto exportYear = [&] {
        station.prompts.lines = {QString::number(GeneratedOffice::lastYear)};
        EXPECT_TRUE(InvoiceExport(station.context, firstFirm(db)).Export_Pohoda20());
    };
    const BareReader bare(bigOffice().location());
    const auto readMonth = [&] {
        bare.read(Query("faktury").filter(issued));
        bare.read(Query("prij_fa").filter(received));
    };
    bench.compare({"a month's invoices to Pohoda", exportYear, leaveDecember},
                  {"their rows through bare Qt SQL", readMonth});
}

COMPARISON(backup)
{
    Workstation station(bigOffice());
    const auto backUp = [&] {
        station.prompts.answers = {Answer::Yes};
        EXPECT_TRUE(backUpData(station.context));
    };
    const BareReader bare(bigOffice().location());
    const auto readAll = [&] {
        for (const Table& table : dictionary())
            bare.read(Query(table.name));
    };
    bench.compare({"a verified backup of the whole office", backUp}, {"all its rows through bare Qt SQL", readAll});
}

} // namespace
} // namespace kovanta
