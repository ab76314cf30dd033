// The readers of the banks' statements.
#include "dormant/bank/statement.h"
#include "fuzz/fuzz_target.h"
#include "platform/files/files.h"
#include "platform/text/code_page.h"

namespace kovanta {
namespace {

/// A line of blanks with the texts at their positions, counted from 1.
QByteArray at(std::initializer_list<std::pair<int, const char*>> values)
{
    QByteArray line;
    for (const auto& [position, text] : values) {
        // Encoded before measuring, because positions count bytes of the code page: "Dopravní
        // služby" is 15 bytes in Windows-1250 but 17 in UTF-8.
        const QByteArray bytes = encode(QString::fromUtf8(text), CodePage::Windows1250);
        // Grows the line just far enough, with blanks in the gap. After "074" at 1 the line has 3
        // bytes; a text of 16 at position 4 needs 4 - 1 + 16 = 19. A text that overlaps an earlier
        // one overwrites it.
        if (line.size() < position - 1 + bytes.size())
            line.resize(position - 1 + bytes.size(), ' ');
        line.replace(position - 1, bytes.size(), bytes);
    }
    return line;
}

// The last line gets its line end too, which join alone would leave out.
QByteArray lines(const QByteArrayList& lines)
{
    return lines.join("\r\n") + "\r\n";
}

// Three lines of differing length, each only as long as its last text reaches. The figures agree:
// 100000 at position 46 and 50000 in the 075 line make the 150000 at position 61. The first two
// lines also carry the same number at position 4, so change them together.
QByteArray compatibleMedium()
{
    return lines({at({{1, "074"},
                      {4, "0896123457000019"},
                      {20, "Dopravní služby"},
                      {46, "00000000100000"},
                      {60, "+"},
                      {61, "00000000150000"},
                      {75, "+"},
                      {106, "012"},
                      {109, "150324"}}),
                  at({{1, "075"},
                      {4, "0896123457000019"},
                      {20, "0000000123000000"},
                      {49, "000000050000"},
                      {61, "2"},
                      {62, "0002024001"},
                      {74, "0800"},
                      {78, "0308"},
                      {82, "0000000000"},
                      {98, "Úhrada faktury"}}),
                  at({{1, "076"}, {4, "Poznámka"}})});
}

QByteArray best()
{
    return lines({"HO KB",
                  at({{1, "51"},
                      {3, "000019"},
                      {9, "1234567890"},
                      {19, "20240315"},
                      {27, "012"},
                      {43, "000000000100000"},
                      {58, "+"},
                      {59, "000000000150000"},
                      {74, "+"},
                      {107, "Dopravní služby"}}),
                  at({{1, "52"},
                      {8, "000019"},
                      {14, "1234567890"},
                      {24, "000000"},
                      {30, "0000123456"},
                      {43, "0800"},
                      {47, "1"},
                      {48, "CZK"},
                      {51, "000000000050000"},
                      {118, "0002024001"},
                      {144, "0308"},
                      {158, "0000000000"},
                      {210, "Úhrada faktury"},
                      {240, "Přeprava"}}),
                  "TO"});
}

// A single line of 399 bytes, without head or tail. The amount has a blank between the thousands
// and a decimal point. The texts at 358, 362 and 372 touch, so one digit more in the first would
// be overwritten by the next.
QByteArray gemini()
{
    return lines({at({{1, "2600"},
                      {26, "000019"},
                      {33, "1234567890"},
                      {43, "CZK"},
                      {50, "12345"},
                      {159, "1 234.50"},
                      {178, "C"},
                      {227, "20240315"},
                      {262, "000000"},
                      {268, "0000123456"},
                      {309, "0800"},
                      {317, "Úhrada faktury"},
                      {358, "0308"},
                      {362, "0002024001"},
                      {372, "0000000000"},
                      {392, "Přeprava"}})});
}

// Also a single line, but with a decimal comma and a date with dots. The date fills positions 84
// to 91 and the next text starts at 92, so a year of four digits would not fit.
QByteArray dat()
{
    return lines({at({{1, "000019"},
                      {7, "1234567890"},
                      {18, "Úhrada faktury"},
                      {55, "0000012345,67"},
                      {84, "15.03.24"},
                      {92, "0800"},
                      {96, "000000"},
                      {102, "0000123456"},
                      {112, "0002024001"},
                      {128, "0308"},
                      {132, "0000000000"},
                      {142, "Přeprava"},
                      {192, "11"},
                      {222, "0000012"}})});
}

// Fields are found by quotes and semicolons, not by position, so the text is encoded as a whole.
// The balances agree with the one payment: 1 000,00 and 1 234,50 make 2 234,50. The heading names
// two columns, while the row below it has twelve fields.
QByteArray quotedCsv()
{
    return encode(QString::fromUtf8("\"Číslo účtu\";\"19-123456789/0800\"\r\n\"Název účtu\";\"Doprava\"\r\n"
                                    "\"Počáteční zůstatek\";\"1 000,00\"\r\n\"Konečný zůstatek\";\"2 234,50\"\r\n"
                                    "\"Datum splatnosti\";\"Typ\"\r\n"
                                    "\"20240315\";\"Příchozí platba\";\"35-12/0300\";\"1 234,50\";\"CZK\";\"\";"
                                    "\"\";\"Úhrada\";\"2024001\";\"\";\"308\";\"0\"\r\n"),
                  CodePage::Windows1250);
}

QByteArray records01To03()
{
    return encode(QString::fromUtf8("01,1234567890,\"Doprava, s.r.o.\",15.03.24,12,1000.00,+,CZK\r\n"
                                    "02,,Platba,1234567890,191234567890,030000,,234.50,,,,,,,02,,,,,,,2024001,308,"
                                    "0,\"Úhrada, faktura\"\r\n"
                                    "03,1234567890,1234.50,+\r\n"),
                  CodePage::Windows1250);
}

/// A target whose reader reads one statement of the format.
FuzzTarget ofStatement(const QString& name, const QByteArray& sound, bool (bank::ZBanky::*reader)())
{
    // The lambdas capture by value, since they run long after the parameters of this function are
    // gone.
    return {name,
            {"VYPIS.TXT"},
            [=](Workstation& station) { writeFile(station.context.paths.resolve("VYPIS.TXT"), sound); },
            [=](Workstation& station) {
                // A new object for each input, so that no movement of the previous one can make an
                // empty statement pass. Both kinds of refusal end in a Format error, which the
                // bench counts as a refusal and not as a fault.
                bank::ZBanky statement;
                statement.imp_soubor = station.context.paths.resolve("VYPIS.TXT");
                // A statement without money in it is not one that the reader took.
                if (!(statement.*reader)() || !statement.hasMovement())
                    throw Error(ErrorCode::Format, "Soubor není bankovní výpis.");
            }};
}

} // namespace

std::vector<FuzzTarget> bankTargets()
{
    // Each sample must suit the reader beside it, or the fuzzer would start from a refused input.
    // The names also select a target on a fuzzing run and begin the file names in fuzz/cases, so
    // renaming one means renaming its cases.
    return {
        ofStatement("statement-kb", compatibleMedium(), &bank::ZBanky::kb_km),
        ofStatement("statement-best", best(), &bank::ZBanky::kb_best),
        ofStatement("statement-gemini", gemini(), &bank::ZBanky::gem_intb),
        ofStatement("statement-dat", dat(), &bank::ZBanky::cs_dat),
        ofStatement("statement-csv", quotedCsv(), &bank::ZBanky::cs_csv),
        ofStatement("statement-01-03", records01To03(), &bank::ZBanky::cb_dsk),
    };
}

} // namespace kovanta
