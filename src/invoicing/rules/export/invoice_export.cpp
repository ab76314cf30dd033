/*
 * Writes invoices not yet exported to files for accounting programs and then flags them as
 * exported. run takes a position in programs(), finds the method for that program's code and
 * passes the position on, as it also selects the flag column. The methods share one order: read
 * the unflagged invoices, write the file inside written, and call flag last, so a failed write
 * leaves the invoices for the next export. Formats by period share exportPeriod and supply their
 * texts and a function for the content.
 */
#include "invoicing/rules/export/invoice_export.h"

#include "app/core/print/mail_out.h"
#include "app/core/print/printing.h"
#include "partners/rules/own_firm.h"
#include "platform/dbase/dbase_writer.h"
#include "platform/error.h"
#include "platform/files/files.h"

namespace kovanta {
namespace {

// Pairs a program's name with the method that exports to it, so that both are found by the same
// code from the settings.
struct Program
{
    const char* name;
    bool (InvoiceExport::*run)(int lnexport);
};

const Program& programOf(qint64 code)
{
    static constexpr Program byCode[] = {
        {"POHODA", &InvoiceExport::Export_Pohoda20},
        {"ÚČTO", &InvoiceExport::ExportUcto},
        {"STEREO", &InvoiceExport::ExportStereo},
        {"MONEY", &InvoiceExport::ExportMoney},
    };
    // A code outside the table, negative or too high, falls back to the first entry.
    return byCode[code >= 0 && code < std::ssize(byCode) ? code : 0];
}

constexpr char dataQuestion[] = "Proběhl export dat v pořádku?";

/// The file's path as the user knows it from the settings.
QString configuredPath(const QString& folder, const QString& name)
{
    // A folder that already ends in a slash of either kind gets no second one: "C:\EXP" and
    // "A.XML" give "C:\EXP\A.XML". An empty folder gives the bare name.
    const bool closed = folder.isEmpty() || folder.endsWith(u'\\') || folder.endsWith(u'/');
    return folder + (closed ? "" : "\\") + name;
}

} // namespace

/// An XML file of a period's issued invoices.
struct InvoiceExport::PeriodFormat
{
    QString program; ///< also the name of its folder
    // The period's text and a full stop are appended to this.
    QString noneFound;
    QString closingQuestion;
    std::function<QByteArray(const std::vector<FakturyRow>&, const ExportPeriod&)> content;
};

QString VratPopisExport(qint64 program)
{
    return programOf(program).name;
}

// The settings are trimmed once here, because the formats expect trimmed texts and an address of
// blanks must count as empty.
InvoiceExport::InvoiceExport(const Uses& uses, DodRow settings) : m_uses(uses), m_settings(std::move(settings))
{
    trimTexts(m_settings);
}

QList<qint64> InvoiceExport::programs() const
{
    // A negative second code means that no second program is set.
    if (m_settings.typ_expfa1 < 0)
        return {m_settings.typ_expfa};
    return {m_settings.typ_expfa, m_settings.typ_expfa1};
}

bool InvoiceExport::run(int lnexport)
{
    // value gives 0 for a position outside the list, which leads to the first program.
    return (this->*programOf(programs().value(lnexport)).run)(lnexport);
}

QString InvoiceExport::ask(const QString& text, const QString& title, const QString& proposal) const
{
    return m_uses.prompts.askLine({text, title, proposal, "export_faktur"});
}

bool InvoiceExport::exportToPohoda(int lnexport, PohodaVersion version)
{
    const auto year = ExportPeriod::ofYear(
        ask("Zadejte rok pro export faktur", "Export faktur", QString::number(m_uses.uz_datum.year())));
    if (!year) {
        m_uses.prompts.warn("Musíte zadat rok zdanitelného plnění faktur.");
        return false;
    }

    // Credit notes, and received invoices that the settings keep out of the file, are flagged with the rest.
    Database& db = m_uses.db;
    // The first version takes received invoices in whatever the settings say; the second leaves
    // them out when pf_neexp is set.
    const bool withReceived = !m_settings.pf_neexp || version == PohodaVersion::First;
    // Both sets of invoices and their documents are read in one snapshot, so they agree with each
    // other. It is ended before any message is shown or file written.
    std::optional<Transaction> snapshot(db.snapshot());
    const Unexported issued(db, flagColumn(lnexport), year->issuedInvoices(), PohodaDocuments::issuedQuery());
    // When received invoices stay out of the file, the plain query is enough, as they are read
    // just to be flagged.
    const Unexported received(db, "export", year->receivedInvoices(),
                              withReceived ? PohodaDocuments::receivedQuery() : Query("prij_fa"));
    const PohodaDocuments documents(db, m_settings, issued.rows(), withReceived ? &received.rows() : nullptr);
    snapshot.reset();

    // The received rows are tested, not the documents: if there are only received invoices and
    // they are kept out, the export still runs and flags them.
    if (documents.issued.empty() && received.rows().isEmpty()) {
        m_uses.prompts.warn("Nebyly nalezeny dosud neexportované faktury.");
        return false;
    }
    // The file comes first and the flags second. If flagging fails, the file remains but is not
    // mailed, and the method returns false.
    const auto name = writeDataPack(pohodaDataPack(m_settings, documents, version));
    if (!name || !flag(issued, &received))
        return false;
    mailToAccountant(m_uses.paths.in(m_uses.paths.ccfexp, *name));
    m_uses.prompts.inform("Byl vytvořen soubor " + configuredPath(m_uses.paths.ccfexp, *name) + u'.');
    return true;
}

/// Writes the file and its copy, and returns the name of the first.
std::optional<QString> InvoiceExport::writeDataPack(const QByteArray& content) const
{
    // Each call takes the time anew, so the copy's name may differ from the first by a second. The
    // name returned is that of the first file.
    const auto freshName = [this] { return "FAKTURY_" + stamp() + ".XML"; };
    const QString name = freshName();
    const bool done = written([&] {
        const QString copies = madeFolder(m_uses.paths.ccfexp, "STORMWARE");
        writeFile(m_uses.paths.in(m_uses.paths.ccfexp, name), content);
        writeFile(resolvePath(copies, freshName()), content);
    });
    return done ? std::optional(name) : std::nullopt;
}

bool InvoiceExport::ExportUcto(int lnexport)
{
    // No period is asked for: the empty condition takes every invoice not yet flagged for this
    // position.
    const auto issued = readIssued(lnexport, {});
    const bool done = written([&] {
        // The table is built inside written too, so that an Error raised while preparing it is
        // reported like a failed write.
        const Rows table = uctoTable(prepared(issued.records<FakturyRow>()));
        for (const QString& path : {resolvePath(madeFolder(m_uses.paths.ccfzal, "UCTO"), "F_" + stamp() + ".DBF"),
                                    resolvePath(madeFolder(m_uses.paths.ccfexp), "FAKTURY.DBF")})
            writeDbase(path, table, CodePage::Windows1250, m_uses.desktop.now().date());
    });
    // Flagging needs both a successful write and the user's yes; a no returns false and leaves the
    // invoices unflagged.
    return done && m_uses.prompts.confirm(dataQuestion) && flag(issued);
}

bool InvoiceExport::ExportStereo(int lnexport)
{
    const auto content = [this](const std::vector<FakturyRow>& invoices, const ExportPeriod&) {
        return stereoDocumentPack(m_settings, invoices);
    };
    return exportPeriod(lnexport, {"STEREO", "Nebyly nalezeny faktury pro export v období ",
                                   "Proběhl export faktur bez problému?", content});
}

bool InvoiceExport::ExportMoney(int lnexport)
{
    const auto content = [this](const std::vector<FakturyRow>& invoices, const ExportPeriod& period) {
        return moneyData(m_settings, invoices, period, m_uses.desktop.now());
    };
    return exportPeriod(lnexport, {"MONEY", "Nebyly nalezeny faktury pro export pro období ", dataQuestion, content});
}

// True means that nothing failed, not that a file was written: an empty answer and a period
// without invoices return true as well.
bool InvoiceExport::exportPeriod(int lnexport, const PeriodFormat& format)
{
    const QString answer = ask("Zadejte období pro export faktur (dle data zdanitelného plnění)",
                               "Export faktur - " + format.program, m_uses.desktop.now().toString(u"yyyy/MM"));
    if (answer.isEmpty()) {
        m_uses.prompts.inform("Export faktur nebyl proveden.");
        return true;
    }
    const ExportPeriod period = ExportPeriod::upToMonth(answer);
    const auto issued = readIssued(lnexport, period.issuedInvoices());
    if (issued.rows().isEmpty()) {
        m_uses.prompts.warn(format.noneFound + period.text() + u'.');
        return true;
    }
    const bool done = written([&] {
        writeFile(resolvePath(madeFolder(m_uses.paths.ccfexp, format.program), "Faktury_" + stamp() + ".XML"),
                  format.content(prepared(issued.records<FakturyRow>()), period));
    });
    // If the user says no, the result is still true but the invoices stay unflagged and come again
    // in the next export. False is left for a failed write or failed flagging.
    return done && (!m_uses.prompts.confirm(format.closingQuestion) || flag(issued));
}

Unexported InvoiceExport::readIssued(int lnexport, const Condition& among) const
{
    return {m_uses.db, FakturyRow::table(), flagColumn(lnexport), among};
}

QString InvoiceExport::flagColumn(int lnexport)
{
    // The second program has a column of its own, so an invoice exported to one program is still
    // offered to the other.
    return lnexport == 1 ? "export1" : "export";
}

/// The invoices as every format wants them.
std::vector<FakturyRow> InvoiceExport::prepared(std::vector<FakturyRow> invoices) const
{
    // Works on its own copy, so the corrected rates go to the file and not to the database. A zero
    // rate in a foreign currency is left at zero.
    for (FakturyRow& invoice : invoices) {
        trimTexts(invoice);
        if (invoice.kurs.isZero() && isHomeCurrency(m_settings, invoice.mena))
            invoice.kurs = 1;
    }
    return invoices;
}

QString InvoiceExport::stamp() const
{
    return fileStamp(m_uses.desktop.now());
}

QString InvoiceExport::madeFolder(const QString& pathVariable, const QString& subFolder) const
{
    const QString folder = m_uses.paths.in(pathVariable, subFolder);
    makeFolder(folder);
    return folder;
}

bool InvoiceExport::written(const std::function<void()>& write) const
{
    // Only Error is turned into a message and false; other exceptions pass through to the caller.
    try {
        write();
        return true;
    } catch (const Error& error) {
        m_uses.prompts.stop(error.message() + "\n\nExport faktur nebyl proveden.");
        return false;
    }
}

bool InvoiceExport::flag(const Unexported& issued, const Unexported* received) const
{
    // Both tables are locked even when there is nothing received to flag. The two sets are flagged
    // in one transaction, so they are committed together.
    auto transaction = m_uses.tq.flock({"faktury", "prij_fa"});
    if (!transaction) {
        m_uses.prompts.warn("Faktury se nepodařilo označit jako exportované. Příští export je bude obsahovat znovu.");
        return false;
    }
    issued.flag();
    if (received)
        received->flag();
    transaction.commit();
    return true;
}

void InvoiceExport::mailToAccountant(const QString& path) const
{
    // Without an address in the settings no mail is offered, and the export still counts as done.
    if (m_settings.mail_exp.isEmpty())
        return;
    MailOut mail(m_uses);
    mail.addr_to = m_settings.mail_exp;
    mail.subject = "Export faktur z programu KOVANTA";
    mail.att_add(path);
    m_uses.printing.showMailDialog(mail); // also to a user who has turned the dialog off
}

} // namespace kovanta
