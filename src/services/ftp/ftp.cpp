/*
 * Sends and fetches files over FTP, singly or by the folder, and reports the outcome through
 * prompts and a transfer view. The caller fills the public properties, otevri_ftp turns them into
 * a connection held in xx_FTP, and the transfers reach it through connection(), which throws when
 * there is none. Both folder transfers pick names by the mask and run transferFiles with a
 * callback for one file and the words of their direction. stahni_aktualizaci plays the whole
 * sequence for one update archive.
 */
#include "services/ftp/ftp.h"

#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/values/mask.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>

namespace kovanta {
namespace {

const QString title = "Upozornění ...";
const QString titleWithBlank = "Upozornění ... ";

// Elapsed milliseconds are taken as thousandths of a second: 12345 becomes 12.345 before the mask
// formats it.
QString timeText(const QElapsedTimer& clock)
{
    return "Čas: " + formatNumber(Decimal::fromUnits(clock.elapsed(), 3), u"999.99");
}

// Names from a server listing become local file names too, so folder marks and names with a
// separator are dropped before a folder fetch.
bool isFolderOrPath(const QString& name)
{
    return name == u"." || name == u".." || name.contains(u'/') || name.contains(u'\\');
}

} // namespace

/// The words in which sending and fetching differ.
struct Ftp::Direction
{
    QString underWay;
    QString success;
    QString failure;
    QString lineEnd; ///< follows success and failure in the window only
    QString errors;
    QString finished;
};

Ftp::Ftp(const Uses& uses, OpenTransferView openView) : m_uses(uses), m_openView(std::move(openView)) {}

// Port, mask and folders stay as they were, and an open connection keeps its account until the
// next otevri_ftp.
void Ftp::useAccess(const FtpSettings& settings)
{
    xx_NAZEV_FTP = settings.ftp_Adresa;
    xx_JMENO_FTP = settings.ftp_Jmeno;
    xx_HESLO_FTP = settings.ftp_Heslo;
    xx_NE_MODEM = settings.ftp_Ne_Modem;
}

// The answer is false even when the message is held back, so that a caller can report and fail in
// one return.
bool Ftp::refuse(const QString& text, const QString& title, bool quiet)
{
    if (!quiet && !llBezChybovychVypisu)
        m_uses.prompts.stop(text, title);
    return false;
}

// The reference is good until zavri_ftp or the next successful otevri_ftp, which both destroy the
// client.
FtpClient& Ftp::connection()
{
    if (!xx_FTP)
        throw Error(ErrorCode::Internal, "Spojení s FTP serverem není otevřeno.");
    return *xx_FTP;
}

bool Ftp::otevri_ftp()
{
    const QString port = xx_PORT_FTP.trimmed();
    const FtpAccount account{xx_NAZEV_FTP.trimmed(), port.isEmpty() ? "21" : port, xx_JMENO_FTP.trimmed(),
                             xx_HESLO_FTP.trimmed()};
    if (account.host.isEmpty() || account.user.isEmpty() || account.password.isEmpty())
        return refuse("Není zadáno jméno, název, nebo heslo pro připojení FTP !!!", titleWithBlank);

    // The client stays local until it is connected: a failed attempt leaves xx_FTP, and with it an
    // earlier connection, as it was.
    auto client = std::make_unique<FtpClient>();
    m_uses.prompts.status("Navazuji spojení s FTP serverem ... ");
    if (!client->connect(account)) {
        m_uses.prompts.status("Spojení s FTP serverem se nepodařilo provést ... ");
        refuse("Nepodařilo se provést spojení s FTP serverem !!!", titleWithBlank);
        refuse(client->lastError(), title);
        m_uses.prompts.status({});
        return false;
    }
    m_uses.prompts.status("Spojení s FTP serverem bylo úspěšně provedeno ... ");
    xx_FTP = std::move(client);
    return true;
}

bool Ftp::zavri_ftp()
{
    m_uses.prompts.status("Ukončení spojení s FTP serverem ... ");
    // Resetting an empty pointer does nothing, so closing twice is allowed; stahni_aktualizaci
    // does so after a completed fetch.
    xx_FTP.reset();
    m_uses.prompts.status({});
    return true;
}

bool Ftp::zmena_ftp_adresare(const QString& folder)
{
    return connection().changeFolder(folder.trimmed());
}

bool Ftp::soubor_z_ftp(const QString& name, bool quiet)
{
    lcLastErrorText.clear();
    const QString file = name.trimmed();
    const QString safeName = safeFileName(file);
    // A name that safeFileName would change is not requested at all. After a successful get,
    // xx_SMAZ_PO_KOPIROVANI makes the answer that of the removal on the server.
    if (file == safeName && connection().get(file, m_uses.paths.in(xx_CILOVY_ADRESAR, file)))
        return !xx_SMAZ_PO_KOPIROVANI || connection().remove(file);

    // For a rejected name the server was not asked, so lastError would not speak of this file.
    const QString reason = file == safeName ? connection().lastError() : "Název souboru obsahuje nepovolené znaky.";
    lcLastErrorText = "Chyba při stažení souboru: " + safeName + "\n\n" + reason;
    return refuse(lcLastErrorText, title, quiet);
}

bool Ftp::soubor_na_ftp(const QString& name)
{
    return send(name.trimmed(), name.trimmed());
}

bool Ftp::send(const QString& name, const QString& remoteName)
{
    // The remote path is plain joining, so the target folder must bring its own separator: "data/"
    // and "A.TXT" give "data/A.TXT", but "data" gives "dataA.TXT".
    return connection().put(m_uses.paths.in(xx_ZDROJOVY_ADRESAR, name), xx_CILOVY_ADRESAR + remoteName)
           || refuse("Chyba při odesílání souboru: " + name + "\n\n" + connection().lastError(), title);
}

QStringList Ftp::matchingMask(QStringList names) const
{
    const QString mask = xx_MASKA.trimmed();
    // As in DOS, this mask also takes the names without a dot.
    if (mask.isEmpty() || mask == u"*.*")
        return names;
    // The pattern has to fit the whole name: "*.zip" takes "DATA.ZIP" but not "data.zip.bak".
    return names.filter(QRegularExpression::fromWildcard(mask, Qt::CaseInsensitive));
}

// Runs `transfer` for the names in order. A false answer is counted and the rest still go on,
// whereas an exception ends the loop. Results are appended to lcVysledekPrenosu, so the caller
// clears it beforehand.
int Ftp::transferFiles(TransferView& view, const Direction& direction, const QStringList& names,
                       const std::function<bool(const QString&)>& transfer)
{
    using enum TransferView::Picture;
    QElapsedTimer totalClock;
    totalClock.start();
    int failures = 0;
    for (const QString& name : names) {
        QElapsedTimer fileClock;
        fileClock.start();
        view.zapis(true, direction.underWay + safeFileName(name) + " ...", UnderWay);
        const bool done = transfer(name);
        failures += !done;
        const QString result = "Soubor " + safeFileName(name) + (done ? direction.success : direction.failure);
        // Takes the place of the "under way" line added before the transfer, so that a file keeps
        // one line.
        view.zapis(false, result + direction.lineEnd, done ? Success : Failure);
        view.showStatus(2, timeText(fileClock));
        lcVysledekPrenosu += result + "\r\n";
    }
    view.showStatus(1, failures > 0 ? direction.errors + QString::number(failures) + " chybám." : direction.finished);
    view.showStatus(2, timeText(totalClock));
    return failures;
}

bool Ftp::adresar_na_ftp(bool autoClose, bool upperCase)
{
    const Direction sending{.underWay = "Odesílání souboru ",
                            .success = " byl odeslán na FTP server...",
                            .failure = " se nepodařilo na FTP server odeslat ...",
                            .errors = "Během odesílání došlo k ",
                            .finished = "Odesílání dat bylo dokončeno."};
    lcVysledekPrenosu.clear();
    const QDir folder(m_uses.paths.resolve(xx_ZDROJOVY_ADRESAR));
    if (!folder.exists() || !folder.isReadable())
        return refuse("Adresář " + xx_ZDROJOVY_ADRESAR + " nebyl nalezen. Data nebudou odeslána!", titleWithBlank);

    // Opened only after the folder check, so a refusal shows no view. When no file matches, there
    // are no failures and the answer is true.
    const auto view = m_openView();
    const int failures =
        transferFiles(*view, sending, matchingMask(folder.entryList(QDir::Files)),
                      [&](const QString& name) { return send(name, upperCase ? name.toUpper() : name); });
    if (!autoClose || failures > 0)
        view->waitUntilClosed();
    return failures == 0;
}

bool Ftp::adresar_z_ftp(bool quiet, bool autoClose)
{
    const Direction fetching{.underWay = "Stahování souboru ",
                             .success = " byl stažen z FTP serveru",
                             .failure = " se nepodařilo z FTP serveru stáhnout",
                             .lineEnd = " ...",
                             .errors = "Během stahování došlo k ",
                             .finished = "Stažení dat bylo dokončeno."};
    const QString folder = xx_ZDROJOVY_ADRESAR.trimmed();
    // An empty name skips the change and lists the folder that the connection is in.
    if (!folder.isEmpty() && !zmena_ftp_adresare(folder))
        return refuse("Adresář " + folder + " nebyl na FTP serveru nalezen. Data nebudou stažena!", titleWithBlank,
                      quiet);

    // A listing that failed becomes an empty one; the message below covers both cases.
    QStringList names = matchingMask(connection().list().value_or(QStringList()));
    lnCelkovyPocetSouboru = int(names.size());
    lnPocetStazenychSouboru = 0;
    lcVysledekPrenosu.clear();
    if (names.isEmpty())
        return refuse("Nepodařilo se načíst adresář " + folder
                          + " z FTP serveru, nebo je adresář prázdný. Data nebudou stažena!",
                      titleWithBlank, quiet);

    names.removeIf(isFolderOrPath);
    const auto view = m_openView();
    const int failures = transferFiles(*view, fetching, names, [&](const QString& name) { return soubor_z_ftp(name); });
    lnPocetStazenychSouboru = int(names.size()) - failures;
    // Closed before the wait, so that the connection is not held while the user reads the result.
    // The refusals above return earlier and leave it open.
    zavri_ftp();
    if (!autoClose || failures > 0)
        view->waitUntilClosed();
    return failures == 0;
}

bool stahni_aktualizaci(const Ftp::Uses& uses, OpenTransferView openView, const UpdateArchive& archive)
{
    if (!archive.missingSettings.isEmpty() && !QFileInfo::exists(uses.paths.data("FTP.CFG"))) {
        uses.prompts.stop(archive.missingSettings, archive.messageTitle);
        return false;
    }
    Ftp ftp(uses, std::move(openView));
    ftp.useAccess(FtpSettings::load(uses.paths));
    ftp.xx_PORT_FTP = archive.port;
    // An account that is not whole is told before anything is touched, an older archive included.
    if (ftp.xx_NAZEV_FTP.trimmed().isEmpty() || ftp.xx_JMENO_FTP.trimmed().isEmpty()
        || ftp.xx_HESLO_FTP.trimmed().isEmpty()) {
        uses.prompts.stop("Není zadáno jméno, název, nebo heslo pro připojení FTP !!!", archive.messageTitle);
        return false;
    }
    if (archive.dropsOld) {
        // Only the archive of this download counts: an older one goes before the connection is tried.
        makeFolder(uses.paths.scratch());
        QFile::remove(uses.paths.scratch(archive.name));
    }
    if (!ftp.otevri_ftp())
        return false;
    // Needed here as well, because the branch above runs only with dropsOld.
    makeFolder(uses.paths.scratch());
    // The name serves as the mask, which ignores letter case. The source folder stays empty, so
    // the fetch remains in the folder where the connection starts.
    ftp.xx_MASKA = archive.name;
    ftp.xx_CILOVY_ADRESAR = uses.paths.scratch();
    const bool arrived = ftp.adresar_z_ftp();
    // Covers a refused fetch, which returns with the connection still open.
    ftp.zavri_ftp();
    return arrived && QFileInfo::exists(uses.paths.scratch(archive.name));
}

} // namespace kovanta
