#pragma once

#include "app/core/desktop.h"
#include "app/core/paths.h"
#include "app/core/print/printing.h"
#include "app/core/prompts.h"
#include "app/core/tq_proc.h"
#include "data/database.h"
#include "invoicing/rules/export/formats.h"
#include "invoicing/rules/export/unexported.h"

namespace kovanta {

/// The name of an accounting program by its code in the settings; an unknown code counts as Pohoda.
QString VratPopisExport(qint64 program);

/// Hands invoices over to the accounting programs: reads those that are not exported yet, writes the file, and only
/// then flags them. It tells the user itself what went wrong.
///
/// An own firm names up to two programs, and each of these slots has a flag of its own. `lnexport` is the slot, 0 or 1.
class InvoiceExport
{
public:
    /// What the exports of invoices works with. It is made from anything that has these members, such as the
    /// workstation.
    struct Uses
    {
        Database& db;
        Prompts& prompts;
        TqProc& tq;
        const Paths& paths;
        Desktop& desktop;
        Printing& printing;
        const QDate& uz_datum; ///< the working date

        template <class From>
        Uses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
            : db(from.db), prompts(from.prompts), tq(from.tq), paths(from.paths), desktop(from.desktop),
              printing(from.printing), uz_datum(from.uz_datum)
        {
        }
    };

    /// The invoices of all own firms go into one file; `settings` gives its heading, codes and home currency.
    InvoiceExport(const Uses& uses, DodRow settings);

    /// The codes of the programs in the slots: one, or two.
    QList<qint64> programs() const;
    /// Exports to the program of the slot.
    bool run(int lnexport);

    /// A year's issued and received invoices. True when they were written and flagged.
    bool Export_Pohoda20(int lnexport = 0) { return exportToPohoda(lnexport, PohodaVersion::Second); }
    bool Export_Pohoda(int lnexport = 0) { return exportToPohoda(lnexport, PohodaVersion::First); }
    /// Issued invoices of any date. True when the user confirmed the export and they were flagged.
    bool ExportUcto(int lnexport = 0);
    /// A period's issued invoices. False only when the file or the flags could not be written.
    bool ExportStereo(int lnexport = 0);
    bool ExportMoney(int lnexport = 0);

private:
    struct PeriodFormat;

    QString ask(const QString& text, const QString& title, const QString& proposal) const;
    bool exportToPohoda(int lnexport, PohodaVersion version);
    std::optional<QString> writeDataPack(const QByteArray& content) const;
    bool exportPeriod(int lnexport, const PeriodFormat& format);

    static QString flagColumn(int lnexport);
    Unexported readIssued(int lnexport, const Condition& among) const;
    std::vector<FakturyRow> prepared(std::vector<FakturyRow> invoices) const;
    QString stamp() const;
    QString madeFolder(const QString& pathVariable, const QString& subFolder = {}) const;
    bool written(const std::function<void()>& write) const;
    bool flag(const Unexported& issued, const Unexported* received = nullptr) const;
    void mailToAccountant(const QString& path) const;

    Uses m_uses;
    DodRow m_settings;
};

} // namespace kovanta
