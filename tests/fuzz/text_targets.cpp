// The readers of settings, layouts, logs and the answers of outside services.
#include "app/core/log/log_reader.h"
#include "app/core/log/program_log.h"
#include "app/core/news.h"
#include "fuzz/fuzz_target.h"
#include "platform/files/files.h"
#include "platform/files/ini_file.h"
#include "platform/report/export/export.h"
#include "platform/report/layout/page_setup.h"
#include "platform/report/sample_data.h"
#include "services/ftp/ftp_settings.h"
#include "services/qr/qr_invoice.h"
#include "services/rates/rates.h"
#include "services/registers/rejstriky.h"
#include "ui/grid/saved_layout.h"

#include <QHeaderView>
#include <QStandardItemModel>

namespace kovanta {
namespace {

constexpr auto news = "<novinky><datum>5.3.2024</datum><nadpis>Tisk</nadpis><popis>Rychlejší.</popis></novinky>";
// The heading carries the day that readRates asks for, 30 May 2025. The yen row quotes 100 units,
// so the sample also has an amount other than 1.
constexpr auto rateList = "30.05.2025 #103\nzemě|měna|množství|kód|kurz\nEMU|euro|1|EUR|24,930\n"
                          "Japonsko|jen|100|JPY|15,262\n";
// The amounts agree with one another: TB0 10000.00 plus T0 2100.00 gives AM 12100.00.
constexpr auto qrInvoice = "SID*1.0*ID:240001*DD:20240305*AM:12100.00*TP:0*VS:240001*INI:12345678*DT:20240319*"
                           "TB0:10000.00*T0:2100.00*CC:EUR*FX:24.930*FXA:1*ACC:CZ6508000000192000145399+GIBACZPX*";
constexpr auto registerJson = R"({"ico":"12345678","obchodniJmeno":"Alfa, mezinárodní zasilatelství a doprava, s.r.o.",
"sidlo":{"nazevObce":"Brno","nazevCastiObce":"Líšeň","nazevUlice":"Dlouhá","cisloDomovni":12,"psc":62800},
"zaznamy":[{"primarniZaznam":true,"obchodniJmeno":"Alfa","adresySubjektu":[{"typAdresy":"SIDLO","psc":62800}]}]})";
constexpr auto registerXml = R"(<r odpoved_pocet="1"><are:Pocet_zaznamu>1</are:Pocet_zaznamu><D:OF>Alfa</D:OF>
<are:Obchodni_firma>Alfa, mezinárodní zasilatelství a doprava, s.r.o.</are:Obchodni_firma><are:Adresa_ARES>
<dtt:Nazev_obce>Brno</dtt:Nazev_obce><dtt:PSC>62800</dtt:PSC></are:Adresa_ARES><D:Adresy><D:N>Brno</D:N></D:Adresy></r>)";

QString path(const Workstation& station, const QString& file)
{
    return station.context.paths.resolve(file);
}

/// A target whose reader takes the bytes themselves.
FuzzTarget ofBytes(const QString& name, const QByteArray& sound, std::function<void(Workstation&, QByteArray)> read)
{
    // Both closures copy what they use, since the target outlives this call. The first writes the
    // sound sample; the second hands over whatever INPUT holds when it runs, not the sample
    // itself.
    return {name,
            {"INPUT"},
            [=](Workstation& station) { writeFile(path(station, "INPUT"), sound); },
            [=](Workstation& station) { read(station, readFile(path(station, "INPUT"))); }};
}

void serve(Workstation& station, const QByteArray& body)
{
    // The answer ignores the request, so one body serves every address asked for, with status 200.
    // The body is copied into the closure because the reader runs after this function has
    // returned.
    station.desktop.network = [=](const HttpRequest&) { return HttpAnswer{200, body}; };
}

void readRates(Workstation& station, const QByteArray& list)
{
    serve(station, list);
    NacteniCnb(station.context, QDate(2025, 5, 30));
    // An empty condition removes all the rates, so that what one input stored does not carry over
    // into the next run on the same station.
    station.context.db.remove<KurzyRow>(Condition());
}

// The JSON and XML targets differ only in this address and in their sample. The address must be in
// kovanta.ini before the lookups start, and both lookups receive the same bytes, since serve does
// not look at the request.
auto registerReader(const QString& address)
{
    return [=](Workstation& station, const QByteArray& answer) {
        IniFile(path(station, "kovanta.ini")).write("services", "registers", address);
        serve(station, answer);
        DodRow firm;
        firm.ico = 12345678;
        fillFromRegisters(station.context, firm);
        Rejstriky(station.context).DotazZivnostenskyRejstrik("12345678");
    };
}

void writeVariableFiles(Workstation& station)
{
    station.context.paths.save();
    FtpSettings{"ftp.example.cz", "jana", "heslo", true, "chyby@example.cz"}.save(station.context.paths);
}

void readVariableFiles(Workstation& station)
{
    // Restoring into a copy keeps a path read from the file under test from redirecting the
    // station, whose own paths FtpSettings::load still uses below.
    Paths paths = station.context.paths;
    paths.restore();
    paths.data("KOVANTA.DB");
    FtpSettings::load(station.context.paths);
}

void rewriteIni(Workstation& station, const QByteArray&)
{
    // The bytes arrive as an unused argument because the write has to work on INPUT itself.
    // Whatever text surrounds the section, the new value must come back, and a second IniFile
    // object reads it so that the first one's state cannot answer.
    IniFile(path(station, "INPUT")).write("database", "server", "new");
    if (IniFile(path(station, "INPUT")).value("database", "server") != u"new")
        throw Error(ErrorCode::Internal, "A written value was not read back.");
}

auto withHeadings(void (*use)(QHeaderView&, const LayoutPlace&))
{
    return [=](Workstation& station) {
        // A header view has no sections without a model; this one gives it four columns and no
        // rows. The model is declared first so that it outlives the view. Saving and loading use
        // the same place in GRID.INI, so the loader finds what the saver wrote.
        QStandardItemModel model(0, 4);
        QHeaderView headings(Qt::Horizontal);
        headings.setModel(&model);
        use(headings, {path(station, "GRID.INI"), "window", "grid"});
    };
}

void writeLog(Workstation& station)
{
    ProgramLog log(station.context);
    log.write({30, "Chyba databáze"}, {"Datasession 1"});
    log.writeAnswer(true);
}

void runLayout(Workstation& station)
{
    // The path has no extension because a layout is the pair R.FRX and R.FRT. One source passes
    // through printer settings, parsing, sample data, a page image and three exports; the results
    // are dropped, as only the passage through the stages matters.
    const LayoutSource source = LayoutSource::read(path(station, "REPORTS/R"));
    withoutPrinterSettings(source.frx);
    const Report report(source, sampleData(Layout::parse(source)));
    report.pageImage(1, 10);
    for (const ExportFormat format : {ExportFormat::Html, ExportFormat::Doc, ExportFormat::Xls})
        exportReport(report, format, {1, 1});
}

FuzzTarget ofLayout(const QString& name, const QString& standard)
{
    // Copies a built-in layout from the Qt resources to the fixed name R, which lets runLayout
    // serve both layout targets.
    return {
        name,
        {"REPORTS/R.FRX", "REPORTS/R.FRT"},
        [=](Workstation& station) { LayoutSource::read(":/reports/" + standard).write(path(station, "REPORTS/R")); },
        runLayout};
}

} // namespace

std::vector<FuzzTarget> textTargets()
{
    // An entry gives its name, the files it reads, a writer of sound files and the reader to run
    // on them. For the rights, value_or puts a default Security in place of an unreadable memo, so
    // toMemo runs in either case.
    return {
        {"variables", {"icesty.cfg", "DATA/FTP.CFG", "DATA/KOVANTA.KEY"}, writeVariableFiles, readVariableFiles},
        ofBytes("ini", "; remark\n[database]\nserver=old\n\n[services]\nqr = x\n", rewriteIni),
        {"grid-layout", {"GRID.INI"}, withHeadings(saveLayout), withHeadings(loadLayout)},
        ofBytes("rights", Security::unrestricted().toMemo().toUtf8(),
                [](Workstation&, const QByteArray& memo) { Security::fromMemo(memo).value_or(Security()).toMemo(); }),
        ofLayout("layout-list", "RVYH"),
        ofLayout("layout-document", "ROBJ"),
        ofBytes("rates", rateList, readRates),
        ofBytes("register-json", registerJson, registerReader("http://127.0.0.1/rest/")),
        ofBytes("register-xml", registerXml, registerReader("http://127.0.0.1/xar.cgi")),
        ofBytes("qr-invoice", qrInvoice, [](Workstation&, const QByteArray& text) { QrInvoice().Nacteni(text); }),
        {"news",
         {"NOVINKY.XML"},
         [](Workstation& station) { writeFile(path(station, "NOVINKY.XML"), news); },
         [](Workstation& station) { readNews(station.context.paths); }},
        {"log",
         {"chyby.!!!"},
         writeLog,
         [](Workstation& station) { logEntries(readFile(path(station, "chyby.!!!"))); }},
    };
}

} // namespace kovanta
