/*
 * Builds reports from small layouts and prepared data, exports them and reads the results back
 * with independent programs such as xmllint, pdffonts and zbarimg. The fixture holds the data,
 * which tests change before run joins it with a layout into a Report; text gives the plain wording
 * and exported writes a file in the format its name asks for. Further tests cover page breaks, the
 * expressions in a layout and the errors of a broken one. The last applies random damage that must
 * end in a printed report or an Error naming the line.
 */
#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/qr/qr_picture.h"
#include "platform/report/export/export.h"
#include "platform/report/sample_data.h"
#include "support/judges.h"
#include "support/printers.h"
#include "support/scripted_printing.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace kovanta {
namespace {

using testing::AllOf;
using testing::Not;

// The first column has no heading of its own and takes Číslo from its field. The Km column shows
// only when sKm is true, which the fixture sets to false, and per=mena gives one grand total for
// each currency.
constexpr char groupedList[] = R"frt(
use list
let nadpis "Deník přeprav"
table
  group rada "Řada {rada}" "Celkem za {rada}"
  column 12 "{cislo}"
  column 12 "Datum" "{datum}"
  column 45 "Zákazník" "{nazev}"
  column 10 "Km" "{km}" sum if=sKm
  column 18 "Částka" "{castka}" sum
  column  8 "Měna" "{mena}"
  total "Celkem ({count()})" per=mena
)frt";

class ReportTest : public testing::Test
{
protected:
    ReportTest()
    {
        data.rows =
            Rows({Field::text("rada", 5), Field::integer("cislo", "Číslo"), Field::date("datum"), Field::memo("nazev"),
                  Field::integer("km"), Field::number("castka", 12, 2), Field::text("mena", 4)});
        for (const auto& [name, value] : NamedValues{{"firma", "Spedice Vltava s.r.o."},
                                                     {"dnes", QDate(2024, 3, 5)},
                                                     {"cas", "9:30"},
                                                     {"xx_text_sestavy", "Kovanta 1.0"},
                                                     {"sKm", false}})
            data.set(name, value);
    }

    /// Two thirds in series A; every fourth in euros.
    void addRows(int count)
    {
        // The multiplication comes first, so 120 rows give 80 in A and 40 in B. Every fourth is in
        // euros, which leaves 60 CZK rows in A and 90 in all.
        for (int row = 1; row <= count; ++row)
            data.rows.append({{"rada", row <= count * 2 / 3 ? "A" : "B"},
                              {"cislo", 1000 + row},
                              {"datum", QDate(2024, 2, 29)},
                              {"nazev", "Žluťoučký <&> {kůň}"},
                              {"km", 10},
                              {"castka", 1000.10_d},
                              {"mena", row % 4 ? "CZK" : "EUR"}});
    }

    // The name TEST is what the errors of a broken layout show, as TEST.FRT for the bands and
    // TEST.FRX for the page.
    Report run(const QString& bands, const QString& page = "[page]") { return {{"TEST", page, bands}, data}; }
    // Page breaks and outer white space are taken off, so a layout that prints nothing compares
    // equal to an empty string.
    QString text(const QString& bands) { return reportText(run(bands), {}).remove(u'\f').trimmed(); }

    QString exported(const Report& report, const QString& name, PageRange range = {})
    {
        // With the variable set, the files go to that folder and outlast the test; otherwise they
        // vanish with the temporary one.
        const QString path = QDir(qEnvironmentVariable("KOVANTA_SCREENSHOTS", folder.path())).filePath(name);
        // The format comes from the file name and is dereferenced unchecked, so the name needs an
        // ending that exportFormatOf knows.
        writeFile(path, exportReport(report, *exportFormatOf(name), range));
        return path;
    }

    ReportData data;
    QTemporaryDir folder;
};

QImage lettering(const QString& text, const QColor& color, bool italic)
{
    QImage image(900, 240, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QFont font(italic ? "Liberation Serif" : "Liberation Sans", -1, italic ? QFont::Normal : QFont::Bold, italic);
    // A size in pixels keeps the drawing the same whatever the screen's resolution.
    font.setPixelSize(170);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(image.rect(), italic ? Qt::AlignCenter : Qt::AlignVCenter, text);
    return image;
}

TEST_F(ReportTest, ADocumentHasItsPicturesPhrasesAndEveryLetter)
{
    const QString letters = "ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ áčďéěíňóřšťúůýž ĹĽÔŔÄ ĺľôŕä ÖÜß öü €";
    data.rows = Rows({Field::memo("popis"), Field::number("castka", 12, 2), Field::text("mena", 4)});
    data.rows.append(
        {{"popis", "Přeprava Praha – München\r\nSPZ 4AB 1234, 33 palet"}, {"castka", 24500}, {"mena", "CZK"}});
    data.rows.append({{"popis", letters}, {"castka", 1320.5_d}, {"mena", "CZK"}});
    Rows vat({Field::integer("sazba"), Field::number("zaklad", 12, 2), Field::number("dan", 12, 2)});
    vat.append({{"sazba", 21}, {"zaklad", 24500}, {"dan", 5145}});
    // A row without a rate leaves that field empty.
    vat.append({{"zaklad", 1320.5_d}});
    data.setList("dph", vat);
    data.set("Doklad", NamedValues{{"cislo", 240017},
                                   {"nazev", "Müller & Söhne GmbH"},
                                   {"adresa", "Hauptstraße 12\r80331 München"},
                                   {"fax", ""},
                                   {"datum", QDate(2024, 3, 5)},
                                   {"splatnost", QDate(2024, 3, 19)},
                                   {"celkem", 30965.50_d},
                                   {"poznamka", "Zapsáno v obchodním rejstříku u Městského soudu v Praze."}});
    data.folder = folder.path();
    // Saved as Logo.png but asked for as LOGO.PNG, so the picture is found only if letter case is
    // ignored.
    lettering("VLTAVA", QColor(31, 78, 121), false).save(folder.filePath("Logo.png"));
    data.set("logo", "LOGO.PNG");
    data.setPicture("podpis", lettering("Nováková", Qt::darkBlue, true));
    data.setPicture("qr", QImage::fromData(qrPicture("SPD*1.0*AM:30965.50", 200)));
    data.translate = [](const QString& phrase) { return phrase == "Faktura" ? "Rechnung" : phrase; };

    const Report report(LayoutSource::read("platform/report/sample"), data);
    const QString pdf = exported(report, "sample.pdf");

    // The empty fax must take its label with it, and the translated word shows that fixed phrases
    // of the layout go through translate.
    EXPECT_THAT(pdfText(pdf), AllOf(HasText("Rechnung 240017"), HasText(letters), HasText("21 % 24.500,00 5.145,00"),
                                    HasText("30.965,50 CZK"), HasText("Strana 1 / 1"), Not(HasText("Fax"))));
    // Transparent pictures also have a mask in the list, on a line of its own; the pattern counts
    // only the pictures.
    EXPECT_EQ(outputOf("pdfimages", {"-list", pdf}).count(QRegularExpression(R"(\d image )")), 3);
    // The word after the encoding tells whether the font is embedded, so no font may show "no"
    // there.
    EXPECT_THAT(outputOf("pdffonts", {pdf}), AllOf(HasText("LiberationSans"), Not(HasText("Identity-H       no"))));
    // The QR code is read from the drawn page, which proves that it is large and sharp enough
    // there and not merely present.
    outputOf("pdftoppm", {"-r", "100", "-png", "-singlefile", pdf, folder.filePath("page")});
    EXPECT_THAT(outputOf("zbarimg", {"-q", folder.filePath("page.png")}), HasText("SPD*1.0*AM:30965.50"));
    EXPECT_EQ(outputOf("xmllint", {"--xpath", "count(//img)", exported(report, "sample.htm")}).trimmed(), "3");
    EXPECT_EQ(readFile(exported(report, "sample.doc")).count("\\pngblip"), 3);
}

TEST_F(ReportTest, EveryFormatIsReadBackWithTheSameRowsAndSums)
{
    addRows(120);
    const Report report = run(groupedList);
    ASSERT_EQ(report.pageCount(), 3);

    // The text() nodes are printed with their escapes kept, which is why the check of special
    // characters further down looks for &lt; and &amp;.
    const QString html = outputOf("xmllint", {"--xpath", "//body//text()", exported(report, "list.htm")});
    const QString doc =
        outputOf("unrtf", {"--html", exported(report, "list.doc")}).remove(QRegularExpression("<[^>]*>"));
    for (const QString& content : {pdfText(exported(report, "list.pdf")), html, doc}) {
        const QString words = content.simplified();
        // The sums follow from 1000.10 a row: 60 rows make 60.006,00 and 90 make 90.009,00.
        EXPECT_EQ(words.count("1.000,10"), 120);
        EXPECT_THAT(words, AllOf(HasText("1120 29.02.2024"), HasText("Celkem za A 60.006,00 CZK"),
                                 HasText("Celkem za B 10.001,00 EUR"), HasText("Celkem (90) 90.009,00 CZK"),
                                 HasText("Celkem (30) 30.003,00 EUR")));
    }
    EXPECT_THAT(html, HasText("Žluťoučký &lt;&amp;&gt; {kůň}"));

    const QString sheet = xlsText(exported(report, "list.xls"));
    // In a sheet dates and amounts must be real values, not formatted text, and the headings stand
    // once instead of on every page.
    EXPECT_EQ(sheet.count("|2024-02-29|'Žluťoučký <&> {kůň}'|1000.1|"), 120);
    EXPECT_EQ(sheet.count("'Číslo'|'Datum'"), 1);
    EXPECT_THAT(sheet, AllOf(HasText("'Celkem (90)'|||90009.0|'CZK'"), HasText("'Celkem (30)'|||30003.0|'EUR'")));

    // The TIFF holds pages 2 and 3, so its second frame, seek(1), must equal this picture of page
    // 3. A bounding box of None means no pixel differs, and the dark minimum rules out two blank
    // pages.
    report.pageImage(3, 200).save(folder.filePath("last.png"));
    EXPECT_EQ(pythonOutput(R"(
from PIL import Image, ImageChops
pages = Image.open(sys.argv[1])
pages.seek(1)
print(pages.n_frames, pages.mode, ImageChops.difference(pages, Image.open(sys.argv[2])).getbbox(), pages.getextrema()[0][0] < 50)
)",
                           {exported(report, "list.tiff", {2, 3}), folder.filePath("last.png")}),
              "2 RGB None True");
}

TEST_F(ReportTest, EveryPageRepeatsItsHeadingsAndNoneEndsWithOne)
{
    // Adding one row at a time moves the page break across rows, group headings and totals, so
    // each awkward position comes up.
    for (int count = 38; count <= 72; ++count) {
        data.rows = Rows(data.rows.fields());
        addRows(count);
        for (const QString& page : reportText(run(groupedList), {}).split(u'\f', Qt::SkipEmptyParts)) {
            EXPECT_THAT(page, HasText("Deník přeprav\nČíslo | Datum | Zákazník | Částka | Měna\n")) << count;
            // Right below the column headings comes either a group heading or the grand total, and
            // exactly one of them.
            EXPECT_EQ(page.contains("Měna\nŘada "), !page.contains("Měna\nCelkem (")) << count;
            // The footer starts with Kovanta, so a match would be a group heading left alone at
            // the bottom of a page.
            EXPECT_FALSE(page.contains(QRegularExpression("Řada .\nKovanta"))) << count;
        }
    }
    // A range that reaches past the end is cut to the pages there are; one that starts past it is
    // an error.
    EXPECT_THAT(pdfText(exported(run(groupedList), "range.pdf", {2, 7})),
                AllOf(HasText("Strana 2 / 2"), Not(HasText("Strana 1"))));
    EXPECT_THROW(exportReport(run(groupedList), ExportFormat::Pdf, {3, 4}), Error);
}

TEST_F(ReportTest, ATextTallerThanAPageContinuesWithoutLosingAWord)
{
    QStringList words;
    for (int word = 0; word < 4000; ++word)
        words.append("w" + QString::number(word));
    data.rows.append({{"nazev", words.join(u' ')}});
    // The two cells print the same text in different sizes, so they break at different words and
    // each has to remember its own place.
    const Report report = run(R"(use footer
page-head
  cell "{page} of {pages}"
detail
  row frame
    cell 1 "{nazev}" size=7.3
    cell 2 "{nazev}")");

    const QString content = pdfText(exported(report, "tall.pdf"));
    EXPECT_GT(report.pageCount(), 3);
    EXPECT_THAT(content, HasText("1 of " + QString::number(report.pageCount())));
    QStringList printed = content.split(QRegularExpression("\\s+")).filter(QRegularExpression("^w"));
    // Words of the two cells may mix in the extracted text, so both lists are sorted. Each word
    // must then appear exactly twice, which catches repeated words as well as lost ones.
    printed.sort();
    words += words;
    words.sort();
    EXPECT_TRUE(printed == words);
}

TEST_F(ReportTest, PlaceholdersAndConditions)
{
    // Both rows are in CZK with 10 km each, which gives the sum of 20 and the count of 2 used
    // below; plain fields show the first row, 1001.
    addRows(2);
    data.set("nula", 0);
    data.set("Jazyk", 2);
    // Braces in a value are not filled in again, so this must print as it stands.
    data.set("vstup", "{nula} [x]");
    const std::pair<const char*, const char*> cases[]{
        {R"(cell "{castka:9999.9} {cislo:@L 999999} {nula:@Z 9}|{sum(km)} {count()}")", "1000,1 001001 |20 2"},
        {R"(cell "\{a\} \[b\] \"c\" #{vstup}" # remark)", R"({a} [b] "c" #{nula} [x])"},
        {R"(cell "x" if=jazyk=2 if=!nula if=mena=czk if=sum(km)>19)", "x"},
        {R"(cell "x" if=jazyk<2)", ""},
        {R"(cell "x" if=!jazyk=2)", ""},
        {R"(pair "x" "{nula:@Z 9}")", ""},
    };
    for (const auto& [element, expected] : cases)
        EXPECT_EQ(text("summary\n  " + QString(element)), expected) << element;

    // Only the rows go, and the fields stay, since the layout still names them.
    data.rows = Rows(data.rows.fields());
    EXPECT_THAT(text(groupedList), AllOf(HasText("Číslo | Datum"), HasText("Sestava neobsahuje žádné záznamy.")));
}

TEST_F(ReportTest, ABrokenLayoutNamesItsFileAndLine)
{
    addRows(1);
    // The number is the line the error must name. Blank lines and remarks count, and a page
    // heading that leaves no room is reported at its own line, not at the space within it.
    const std::pair<const char*, int> cases[]{
        {"detail\n  cell \"open", 2},     {"detail\n\n  cell \"{nazev\"", 3}, {"detail\n  cell \"{neni}\"", 2},
        {"detail\n  cel \"x\"", 2},       {"detail\n  cell size=0", 2},       {"detail\n  cell tucne", 2},
        {"style a a\ndetail", 1},         {"use ../help/index\ndetail", 1},   {"detail\ngroup-head neni", 2},
        {"detail\n  row each=neni", 2},   {"table\n  column 1 2 \"x\"", 2},   {"detail\n  cell \"{system(x)}\"", 2},
        {"#\npage-head\n  space 290", 2}, {"let a \"{a}\"\ndetail", 1},       {"", 1},
    };
    for (const auto& [bands, line] : cases)
        EXPECT_THAT([&] { run(bands); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("TEST.FRT na řádku " + std::to_string(line))))
            << bands;
    EXPECT_THAT([&] { run("detail", "[page]\nPAPERSIZE=77"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("TEST.FRX na řádku 2")));
}

TEST_F(ReportTest, NoDamageToALayoutCrashesOrHangs)
{
    // Splitting at single spaces keeps the line breaks inside the words, so joining them again
    // gives the same layout.
    const QStringList intact = LayoutSource::read("platform/report/sample").frt.split(u' ');
    const QStringList damage{"",         "\n",    "\n  ",       "\"",           "{",
                             "\\",       "0.001", "height=300", "pad=300",      "gap=300",
                             "size=100", "keep",  "new-page",   "at-bottom",    "per=mena",
                             "each=dph", "join",  "sum",        "\nuse list\n", "if=pages>1"};
    // A fixed seed gives the same 300 damaged layouts in every run, so a failure can be repeated.
    QRandomGenerator random(1);
    int printed = 0;
    for (int round = 0; round < 300; ++round) {
        QStringList words = intact;
        for (int change = 0; change < 3; ++change)
            words[random.bounded(words.size())] += u' ' + damage[random.bounded(damage.size())];
        try {
            const LayoutSource source{"TEST", "[page]", words.join(u' ')};
            // The data is made from the damaged layout itself, so names it still uses can be
            // filled and printing gets further than the first unknown field.
            const Report report(source, sampleData(Layout::parse(source)));
            for (const ExportFormat format : {ExportFormat::Pdf, ExportFormat::Xls})
                exportReport(report, format);
            ++printed;
        } catch (const Error& error) {
            // An Error is a fair outcome only if it names a line; an exception of another type
            // fails the test.
            EXPECT_THAT(error.message(), HasText("na řádku"));
        }
    }
    // At least one damaged layout must get through both exports, or the loop would have tested
    // nothing but parsing.
    EXPECT_GT(printed, 0);
}

} // namespace
} // namespace kovanta
