// The readers of tables, workbooks and archives.
#include "app/core/maintenance/maintenance.h"
#include "app/core/news.h"
#include "data/copying/copy.h"
#include "fuzz/fuzz_target.h"
#include "partners/rules/post_code_import.h"
#include "platform/dbase/dbase_append.h"
#include "platform/dbase/dbase_reader.h"
#include "platform/dbase/dbase_writer.h"
#include "platform/files/files.h"
#include "platform/xls/workbook.h"
#include "platform/xls/xls_reader.h"
#include "platform/zip/zip.h"
#include "services/import/import.h"
#include "support/sample_data.h"

namespace kovanta {
namespace {

constexpr CodePage page = CodePage::Windows1250;
// A fixed day rather than today's, so that the sample tables do not change with the calendar.
const QDate day(2024, 3, 5);

QString path(const Workstation& station, const QString& file)
{
    return station.context.paths.resolve(file);
}

/// Fields of every type, named as some of an order's are.
Rows mixedRows()
{
    Rows rows({Field::number("id", 6), Field::date("datum"), Field::text("spz1", 12), Field::number("cena_zak", 20, 2),
               Field::logical("storno"), Field::memo("pozn")});
    // The first row leaves out storno, the second datum, spz1 and pozn, so that empty cells are
    // read as well as filled ones. The memo has a line break and letters beyond ASCII.
    rows.append({{"id", 1}, {"datum", day}, {"spz1", "1AB 2345"}, {"cena_zak", 1250}, {"pozn", "Žluťoučký\r\nkůň"}});
    rows.append({{"id", 2}, {"storno", true}, {"cena_zak", -3}});
    return rows;
}

auto tableWriter(const QString& file)
{
    // Gives back a function with its own copy of the file name, in the form that a target's
    // `write` needs.
    return [=](Workstation& station) { writeDbase(path(station, file), mixedRows(), page, day); };
}

void readTable(Workstation& station)
{
    // The formatted texts are dropped; what counts is that every cell can be read and formatted
    // without a fault.
    for (const Row row : DbaseReader(path(station, "T.DBF"), page).rows())
        for (const NamedValue& cell : row.values())
            formatValue(cell.value);
}

void appendToTable(Workstation& station)
{
    appendToDbase(path(station, "T.DBF"), {{"id", 3}, {"datum", station.desktop.now()}, {"pozn", "Chyba"}}, page);
    // The memo added is five letters long, so a file of over a million bytes counts as the
    // program's fault. The code is Internal because the bench passes that one on, while any other
    // would count as a mere refusal.
    if (QFileInfo(path(station, "T.FPT")).size() > 1'000'000)
        throw Error(ErrorCode::Internal, "One short memo has blown up the memo file.");
}

void takeOver(Workstation& station)
{
    copyDatabase(dbaseSource(path(station, "OLD")), station.context.db);
    // Reads the copied orders back, so that values which the copying let through must also fit the
    // typed row.
    station.context.db.select<ObjednRow>();
}

void writeNews(Workstation& station)
{
    Rows news({Field::date("datum"), Field::text("popis", 20), Field::memo("detail")});
    news.append({{"datum", day}, {"popis", "Tisk"}, {"detail", "Je rychlejší."}});
    // A second record without any values.
    news.append();
    writeDbase(path(station, "NOVINKY.DBF"), news, page, day);
}

void writeOldTable(Workstation& station, const QString& file, const QString& texts, const QString& dates = {})
{
    // One row, which gets "12" in every text column and the fixed day in every date column. "stat
    // nazev" thus makes two columns, both holding "12".
    Rows rows;
    rows.append();
    for (const QString& name : texts.split(u' '))
        rows.addColumn(Field::text(name, 12), [](const Row&) { return "12"; });
    // Without SkipEmptyParts an empty list would still yield one part, a date column with no name.
    for (const QString& name : dates.split(u' ', Qt::SkipEmptyParts))
        rows.addColumn(Field::date(name), [](const Row&) { return day; });
    if (!dates.isEmpty())
        rows.addColumn(Field::logical("storno"));
    // These tables are in code page 852, unlike the others here, which use Windows-1250.
    writeDbase(path(station, file), rows, CodePage::Dos852, day);
}

void writeOldTables(Workstation& station)
{
    // As every text is "12", the tables agree with one another: the order's dispecer equals the
    // jmeno in DISPECER.DBF, and its firma the cislo in FIRMY.DBF.
    writeOldTable(station, "DISPECER.DBF", "jmeno");
    writeOldTable(station, "STATY.DBF", "stat nazev");
    writeOldTable(station, "FIRMY.DBF",
                  "cislo firma kontakt ulice sidlo psc fax email ico splatnost stat volacka tel dic1 dic2 druh");
    writeOldTable(
        station, "OBJ.DBF",
        "objedn naklad auto spz1 spz2 autopopis n_termin1 n_misto nakladka v_termin v_misto vykladka hmotnost "
        "clo zdisp nakup mena_nak kurs_nak prodej mena kurs_pro pozn dispecer firma zakaznik n_mpz v_mpz "
        "obj_zak naklady1 naklady2",
        "datvyst n_dat v_dat");
}

void writeFandFiles(Workstation& station)
{
    // The byte 1 stands between the entries. An octal escape takes up to three digits, so an entry
    // that begins with a digit from 0 to 7 would be swallowed by the escape before it.
    writeFile(path(station, "DISPECER.000"), "head\1Jana\1Petr");
    // The code is padded to three characters, hence two blanks after D and one after CZ.
    writeFile(path(station, "STATY.000"), "head\1CZ Cesko\1D  Nemecko");
    writeFile(path(station, "FIRMY.TXT"), "Alfa                      Brno\r\n");
    // Padding to 170 bytes fixes where the amounts start, however the text before them changes.
    // Text longer than that would not be cut and would push them to the right.
    writeFile(path(station, "OBJ.TXT"), QByteArray("         12 05.03 06.03 JAN CZ  Praha").leftJustified(170)
                                            + "   10000 Kc      8000 Kc         2000\r\n");
}

void readPostCodes(Workstation& station)
{
    // The file is handed over as the user's choice in a file prompt. It has to be set here, since
    // the bench clears the prompts before each reading.
    station.prompts.files = {path(station, "PSC.DBF")};
    importPostCodes(station.context, PostCodeFile::PostOfficeTable);
}

void backUp(Workstation& station)
{
    writeFile(path(station, "DATA/A.CFG"), "{}");
    // The bench scripts answers only for reading, so writing has to bring its own.
    station.prompts.answers = {Answer::Yes};
    backUpData(station.context);
}

void writeSnapshot(Workstation& station)
{
    // An order is added first, so that the snapshot has some data for the fuzzer to change.
    SampleData(station.context.db).addOrder();
    saveSnapshot(station.context.db, path(station, "SAVED"));
}

/// Packed here, since no mutation of an archive would pass its checksum.
void restoreSnapshot(Workstation& station)
{
    // The bench makes folders only for the files that a target lists, here SAVED, so ZAL has to be
    // made before the archive is written.
    makeFolder(path(station, "ZAL"));
    writeZip(path(station, "ZAL/KOVANTA.ZIP"), {{"DATA/KOVANTA.DB", path(station, "SAVED/KOVANTA.DB")}});
    restoreData(station.context);
}

} // namespace

std::vector<FuzzTarget> tableTargets()
{
    // The two backup targets differ in what is mutated: "backup-archive" changes the bytes of the
    // ZIP file itself, "backup-database" the database, which is then packed into a sound archive.
    // The order of a target's files is also their order within an input, so changing it spoils the
    // saved cases.
    return {
        {"dbase",
         {"T.DBF", "T.FPT", "T.DBT"},
         [](Workstation& station) {
             tableWriter("T.DBF")(station);
             // A dBASE III memo file has blocks of 512 bytes, the first being its header, and ends
             // a text with 1A. The 600 letters thus leave 88 in the second block, followed by the
             // end mark.
             writeFile(path(station, "T.DBT"), QByteArray(600, 'a') + '\x1A');
         },
         readTable},
        {"dbase-append", {"T.DBF", "T.FPT"}, tableWriter("T.DBF"), appendToTable},
        {"take-over", {"OLD/OBJEDN.DBF", "OLD/OBJEDN.FPT"}, tableWriter("OLD/OBJEDN.DBF"), takeOver},
        {"news-table",
         {"NOVINKY.DBF", "NOVINKY.FPT"},
         writeNews,
         [](Workstation& station) { readNews(station.context.paths); }},
        {"xls",
         {"T.XLS"},
         [](Workstation& station) { Workbook(mixedRows()).save(path(station, "T.XLS")); },
         [](Workstation& station) { readXlsSheet(path(station, "T.XLS"), 4); }},
        {"import-dbase",
         {"DISPECER.DBF", "STATY.DBF", "FIRMY.DBF", "OBJ.DBF"},
         writeOldTables,
         [](Workstation& station) { Import(station.context).Import_DBF("."); }},
        {"import-fand",
         {"DISPECER.000", "STATY.000", "FIRMY.TXT", "OBJ.TXT"},
         writeFandFiles,
         [](Workstation& station) { Import(station.context).Import_Fand("."); }},
        {"post-codes",
         {"PSC.DBF"},
         [](Workstation& station) { writeOldTable(station, "PSC.DBF", "psc nazpost"); },
         readPostCodes},
        {"backup-archive", {"ZAL/KOVANTA.ZIP"}, backUp, [](Workstation& station) { restoreData(station.context); }},
        {"backup-database", {"SAVED/KOVANTA.DB"}, writeSnapshot, restoreSnapshot},
    };
}

} // namespace kovanta
