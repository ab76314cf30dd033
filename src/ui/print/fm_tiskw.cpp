/*
 * Offers a PrintRun's settings for editing and then prints, exports or previews the report. The
 * variant, copies and page range are bound to the run itself, while the printer is kept here as a
 * row number in m_printers. Printing and previewing do not close the dialog, so one run, which
 * must outlive it, can serve several prints with changed settings.
 */
#include "ui/print/fm_tiskw.h"

#include "app/core/print/print_run.h"
#include "app/core/print/printing.h"
#include "ui/form/spinner.h"
#include "ui/print/preview.h"

namespace kovanta {

// m_printer is worked out from m_printers, so the list must stay declared before it in the class.
FmTiskw::FmTiskw(Context& context, PrintRun& run)
    : Dialog(context, "fm_tiskw", "Tisk sestavy"), m_run(run), m_printers(context.printing.printers()),
      m_printer(run.preselectedPrinter(m_printers))
{
    // Both page boxes are made alike and are disabled when the job prints labels.
    const auto page = [&](int& number, const QString& name, const QString& label) -> Spinner& {
        return add<Spinner>(number, 9999)
            .named(name)
            .label(label)
            .hint("Nastavit první a poslední stránku pro tisk")
            .enabledIf(!run.job().if_label);
    };
    Button& tisk =
        button("Tisk", "document-print", [this] { print(); }).named("tisk").hint("Vytisknout sestavu na tiskárně");
    setContent(
        Column{
            Form{
                wide(choice(m_printer, printerOptions())
                         .named("Tq_combobox1")
                         .label("Tisk na tiskárnu:")
                         .hint("Nastavit výchozí tiskárnu")),
                wide(choice(run.vyberrep, variantOptions())
                         .named("sestava")
                         .label("Sestava:")
                         .visibleIf(run.polerep.size() > 1)),
                add<Spinner>(run.kopie, 999).named("kopie").label("Kopie:").hint("Nastavit počet kopií sestavy"),
                Line{page(run.qq_sod, "qq_sod", "Stránky od - do:"), page(run.qq_sdo, "qq_sdo", "-"), Stretch()},
            },
            Stretch(),
            Line{Stretch(), tisk,
                 button("Náhled", "document-print-preview", [this] { preview(); })
                     .named("nahled")
                     .hint("Zobrazit sestavu na obrazovce"),
                 button("Konec", "window-close", [this] { accept(); }).hint("Vrátit se do předcházející nabídky")},
        },
        StatusBar::Shown);
    setMinimumWidth(440);
    startIn(tisk);
}

// Each option takes the size of the list before it is added, so its number equals its row. With
// three printers these get 0, 1 and 2, and the export gets 3, the number that print takes for a
// file.
Options FmTiskw::printerOptions() const
{
    Options options;
    for (const QString& printer : m_printers)
        options.push_back({u' ' + printer, static_cast<int>(options.size())});
    options.push_back({" Export do souboru", static_cast<int>(options.size())});
    return options;
}

// The numbers are places in polerep in its own order, because preview uses vyberrep directly as an
// index into it.
Options FmTiskw::variantOptions() const
{
    Options options;
    for (const ReportVariant& variant : m_run.polerep)
        options.push_back({variant.description, static_cast<int>(options.size())});
    return options;
}

void FmTiskw::print()
{
    zapis("Tisk sestavy podle zadaných podmínek:");
    // Only numbers below the printer count are valid indexes; the one after them is the export.
    // Without printers the export has number 0 and still ends up in the right branch.
    if (m_printer < m_printers.size())
        m_run.printOn(m_printers[m_printer]);
    else
        m_run.exportToFile();
}

void FmTiskw::preview()
{
    // render may give no report, and then no preview opens.
    if (const std::optional<Report> report = m_run.render())
        Preview(context(), *report, m_run.polerep[m_run.vyberrep].report).exec();
}

} // namespace kovanta
