/*
 * Pins down how values behave: exact decimals, Czech masks, dates, field widths, rows, text order,
 * search forms and code pages. Results are often compared as texts, which show a scale or a sign
 * that equal numbers would hide. Several row tests store the place of adding as an id, so the
 * sequence after a sort can be read from the ids. QCollator is the judge of the Czech order.
 */
#include "platform/error.h"
#include "platform/text/code_page.h"
#include "platform/text/czech.h"
#include "platform/values/dates.h"
#include "platform/values/rows.h"
#include "support/printers.h"

#include <QCollator>

namespace kovanta {

TEST(Decimal, RoundsOnlyByName)
{
    // Halves go away from zero: 1.005 gives 1.01 and -1.005 gives -1.01, while 1.0049 lies below
    // the half and gives 1.
    EXPECT_EQ((1 * 1.005_d).rounded(2), 1.01_d);
    EXPECT_EQ((-1.005_d).rounded(2), -1.01_d);
    EXPECT_EQ((1.0049_d).rounded(2), 1);
    EXPECT_EQ((8.01_d).ceiling(), 9);
    EXPECT_EQ((-15.05_d).ceiling(), -15);
    EXPECT_EQ((3436.25_d).percent(21), 721.6125_d);
    // The second argument is the number of decimals to round to: 2 / -3 gives -0.667 with three,
    // and 0.12345 / 0.5 = 0.2469 gives 0.25 with two.
    EXPECT_EQ(Decimal(2).dividedBy(-3, 3), -0.667_d);
    EXPECT_EQ((0.12345_d).dividedBy(0.5_d, 2), 0.25_d);
    EXPECT_EQ((-0.004_d).toString(2), "0.00");
}

TEST(Decimal, MultipliesTheWidestFieldsExactlyAndThrowsBeyond)
{
    // The factors have 2, 2 and 3 decimals, so the exact product has 7, after 22 digits before the
    // point.
    const Decimal widest = 999999999.99_d * 9999999999.99_d * 999.999_d;
    EXPECT_EQ(widest.toString(), "9999989999890000110000.0999999");
    EXPECT_THROW(widest * widest, Error);
    EXPECT_THROW(widest.units(2), Error);
    EXPECT_THROW(widest.dividedBy(0, 2), Error);
}

TEST(Decimal, ParsesOnlyNumbers)
{
    EXPECT_EQ(Decimal::parse(u" -12,50 "), -12.5_d);
    EXPECT_EQ(Decimal::parse(u".5"), 0.5_d);
    // The last text is well formed but has 40 digits; it is refused through the result like the
    // others, without an exception.
    for (const QString text : {"", "-", "1.2.3", "1e5", "12 Kč", "1234567890123456789012345678901234567890"})
        EXPECT_FALSE(Decimal::parse(text)) << text.toStdString();
}

TEST(Masks, ShowNumbersTheCzechWayAndNeverCutThem)
{
    // In a mask the comma stands for the dot between thousands and the point for the decimal
    // comma. A mask too short for the number grows, as 1234567890.1 in 999,999.99 shows. With @L
    // zeros fill the places in front.
    const std::tuple<Decimal, QString, QString> cases[] = {
        {1234567.5_d, "999,999,999.99", "1.234.567,50"},
        {-0.5_d, "999,999.99", "-0,50"},
        {1234567890.1_d, "999,999.99", "1.234.567.890,10"},
        {123456, "999", "123456"},
        {1224, "99999999/99", "12/24"},
        {120324, "@L 999999/99/99", "000012/03/24"},
        {19000, "999 99", "190 00"},
        {0, "@Z 999.99", ""},
        {24.500_d, "", "24,500"},
    };
    for (const auto& [number, mask, shown] : cases)
        EXPECT_EQ(formatNumber(number, mask), shown);
}

TEST(Dates, AreReadAsTheyAreTyped)
{
    const QDate today(2024, 7, 1);
    for (const QString text : {"5.3.2024", "05.03.24", "050324", "05032024", "5.3.", "5,3", "0503"})
        EXPECT_EQ(parseDate(text, today), QDate(2024, 3, 5)) << text.toStdString();
    // A two-digit year can fall in either century: 24 above is 2024, but 99 is 1999. A date typed
    // without a year takes that of today.
    EXPECT_EQ(parseDate("1.1.99", today), QDate(1999, 1, 1));
    // A text of only dots and blanks is a valid empty date, whereas an impossible day such as 30
    // February gives no result.
    EXPECT_EQ(parseDate(" . . ", today), QDate());
    EXPECT_FALSE(parseDate("30.2.2024", today));
    EXPECT_LT(QDate(), QDate(1900, 1, 1));
}

TEST(Fields, CutTextAndRefuseNumbersWithoutRoom)
{
    // The length must foresee what rounding does to the text: 9.995 with two decimals is 10.00,
    // five characters and not four, and -0.004 loses its sign.
    for (const Decimal number : {0_d, -0.004_d, 0.005_d, -1_d, 9.995_d, -99.5_d, 123456789012.345_d})
        for (const int decimals : {0, 1, 2, 3})
            EXPECT_EQ(number.length(decimals), number.toString(decimals).size()) << number.toString().toStdString();
    EXPECT_EQ(Field::text("ozn", 4).fitted("Žlu ťoučký"), Value("Žlu"));
    // The width of 7 counts the point: 999.9994 rounds to 999.999 and just fits, 999.9995 rounds
    // to 1000.000 and needs eight characters.
    EXPECT_EQ(Field::number("kurz", 7, 3).fitted(999.9994_d), Value(999.999_d));
    EXPECT_THROW(Field::number("kurz", 7, 3).fitted(999.9995_d), Error);
}

TEST(Rows, SortInCzechOrderAndKeepTheSequenceOfEquals)
{
    Rows rows({Field::text("nazev", 20), Field::integer("id")});
    // The size is taken before the row is added, so the ids run from 0 and the two equal names
    // carry 2 and 5.
    for (const char* name : {"Ibl", "Chalupa", "Čech", "Hora", "Cibulka", "Čech"})
        rows.append({{"nazev", name}, {"id", rows.size()}});

    const Rows sorted = rows.sorted({{"nazev"}});
    QStringList shown;
    for (const Row row : sorted)
        shown.append(row.text("nazev") + QString::number(row.integer("id")));
    // Ch is a letter of its own after H, so Chalupa stands between Hora and Ibl.
    EXPECT_EQ(shown.join(u' '), "Cibulka4 Čech2 Čech5 Hora3 Chalupa1 Ibl0");
}

TEST(Rows, SortDescendingAndKeepTheSequenceOfEquals)
{
    Rows rows({Field::text("nazev", 20), Field::integer("id")});
    for (const char* name : {"Ibl", "", "Čech", "Hora", "", "Čech"})
        rows.append({{"nazev", name}, {"id", rows.size()}});

    // Descending order turns round the names but not the rows with equal names: 2 stays before 5.
    // Sorting upwards and reversing would break this.
    const Rows sorted = rows.sorted({{"nazev", Qt::DescendingOrder}});
    QStringList shown;
    for (const Row row : sorted)
        shown.append(row.text("nazev") + QString::number(row.integer("id")));
    EXPECT_EQ(shown.join(u' '), "Ibl0 Hora3 Čech2 Čech5 1 4");
}

TEST(Rows, SortByCodesInTheOrderOfWindows1250AndNumbersByTheirDigits)
{
    Rows rows({Field::text("jmeno", 20), Field::integer("id")});
    const std::pair<const char*, int> added[] = {{"Čermák", 3},  {"adam", 12}, {"Zdeněk", 47}, {"Bureš", 1},
                                                 {"Šimon", 120}, {"€uro", 5},  {"😀", 7},       {"Bureš", 2}};
    for (const auto& [name, id] : added)
        rows.append({{"jmeno", name}, {"id", id}});
    const auto order = [&](const SortKeys& keys) {
        QStringList shown;
        for (const Row row : rows.sorted(keys))
            shown << QString::number(row.integer("id"));
        return shown.join(u' ');
    };
    // Capitals before small letters, € (0x80) before Š (0x8A) before Č (0xC8), what the page lacks last; equals keep
    // their sequence.
    EXPECT_EQ(order({{"jmeno", Qt::AscendingOrder, true}}), "1 2 47 12 5 120 3 7");
    EXPECT_EQ(order({{"jmeno", Qt::DescendingOrder, true}}), "7 3 120 5 12 47 1 2");
    // By codes the ids compare as texts, so 12 and 120 come before 2; without the flag they
    // compare by value.
    EXPECT_EQ(order({{"id", Qt::AscendingOrder, true}}), "1 12 120 2 3 47 5 7");
    EXPECT_EQ(order({{"id"}}), "1 2 3 5 7 12 47 120");

    // A text precedes a longer one that begins with it, and ž, which the page has, precedes an
    // emoji, which it lacks.
    const std::pair<QString, QString> pairs[] = {{"B", "a"}, {"Z", "a"}, {"Š", "Č"}, {"a", "ab"}, {"ž", "😀"}};
    for (const auto& [first, second] : pairs) {
        EXPECT_LT(codeCompare(first, second), 0) << first.toStdString() << " " << second.toStdString();
        EXPECT_GT(codeCompare(second, first), 0);
    }
    EXPECT_EQ(codeCompare(u"Čech", u"Čech"), 0);
}

/// The quick keys of a sort must order texts exactly as a comparison of two of them does.
TEST(CzechOrder, IsThatOfQtsCollatorForWhateverTheTextsHold)
{
    // Each text is compared with each other one in both directions, so the list mixes cases of Ch,
    // a precomposed and a combining č, foreign letters, digits and punctuation.
    const QStringList texts{"",
                            " ",
                            "a",
                            "A",
                            "á",
                            "Á",
                            "ä",
                            "b",
                            "c",
                            "C",
                            "č",
                            "Č",
                            "c\u030C",
                            "ch",
                            "cH",
                            "Ch",
                            "CH",
                            "chata",
                            "Chalupa",
                            "Cibulka",
                            "Čech",
                            "h",
                            "H",
                            "hora",
                            "Hora",
                            "Hřebec",
                            "i",
                            "Ibl",
                            "ď",
                            "d",
                            "ť",
                            "ň",
                            "ě",
                            "e",
                            "é",
                            "ů",
                            "ú",
                            "u",
                            "ü",
                            "ř",
                            "r",
                            "š",
                            "s",
                            "ß",
                            "ss",
                            "ž",
                            "z",
                            "ł",
                            "l",
                            "ő",
                            "o",
                            "ö",
                            "0",
                            "9",
                            "10",
                            "1,5",
                            "1.5",
                            "-",
                            "_",
                            "a b",
                            "ab",
                            "a-b",
                            "a_b",
                            "O'Brien",
                            "100%",
                            "Köln",
                            "Łódź",
                            "Ústí nad Labem",
                            "Žatec",
                            "Žilina",
                            "1A 2345",
                            "1AB 234",
                            "😀",
                            "a😀",
                            "Ǆ",
                            "ǆ",
                            "æ",
                            "ae",
                            "\t",
                            "Straße",
                            "Strasse",
                            "ĺ",
                            "ľ",
                            "ô",
                            "ŕ",
                            "Autodoprava Novák 12",
                            "Autodoprava Novák 1",
                            "Autodoprava Nováková",
                            "Autodoprava Novak 12"};
    const QCollator qt(QLocale(QLocale::Czech, QLocale::CzechRepublic));

    std::vector<QByteArray> utf8;
    for (const QString& text : texts)
        utf8.push_back(text.toUtf8());
    const std::vector<qint64> ranks = czechRanks(std::vector<QByteArrayView>(utf8.begin(), utf8.end()));
    for (int left = 0; left < texts.size(); ++left)
        for (int right = 0; right < texts.size(); ++right) {
            const int expected = qt.compare(texts[left], texts[right]);
            const auto shown = (texts[left] + " : " + texts[right]).toStdString();
            EXPECT_EQ(czechCompare(texts[left], texts[right]) <=> 0, expected <=> 0) << shown;
            // Where the collator finds two texts equal, czechCompare must as well, but their ranks
            // are left open.
            if (expected != 0)
                EXPECT_EQ(ranks[left] <=> ranks[right], expected <=> 0) << shown;
        }

    // Enough texts for the processors to share them.
    std::vector<QByteArray> many;
    for (int index = 0; index < 6000; ++index)
        many.push_back(
            (texts[index % texts.size()] + texts[index * 7 % texts.size()] + QString::number(index % 97)).toUtf8());
    const std::vector<qint64> manyRanks = czechRanks(std::vector<QByteArrayView>(many.begin(), many.end()));
    std::vector<int> inOrder(many.size());
    std::iota(inOrder.begin(), inOrder.end(), 0);
    std::ranges::sort(inOrder, [&](int left, int right) { return manyRanks[left] < manyRanks[right]; });
    // Neighbours are enough to check, since the order carries over from pair to pair. Equal texts
    // may stand in either sequence, but a difference the collator sees must show in the ranks.
    for (size_t at = 1; at < inOrder.size(); ++at) {
        const QString before = QString::fromUtf8(many[inOrder[at - 1]]), after = QString::fromUtf8(many[inOrder[at]]);
        const int expected = qt.compare(before, after);
        EXPECT_LE(expected, 0) << before.toStdString() << " : " << after.toStdString();
        if (expected < 0)
            EXPECT_LT(manyRanks[inOrder[at - 1]], manyRanks[inOrder[at]]) << before.toStdString();
    }
}

TEST(CzechText, FiltersCompareInUpperCaseWithoutCzechAccents)
{
    // Only the accents of Czech letters go: Łódź loses that of ó but keeps Ź, and Köln keeps Ö. A
    // text can grow, as ß becomes SS.
    const std::pair<QString, QString> cases[]{
        {"Žluťoučký kůň úpěl ďábelské ódy", "ZLUTOUCKY KUN UPEL DABELSKE ODY"},
        {"Ústí n. L., 1/2 & co.", "USTI N. L., 1/2 & CO."},
        {"Köln, Straße", "KÖLN, STRASSE"},
        {"Łódź ľad", "ŁODŹ ĽAD"},
        {"", ""},
    };
    for (const auto& [text, form] : cases)
        EXPECT_EQ(searchForm(text), form);
    // The texts are asked for by index, and each form must stand at the index of its text.
    const std::vector<QString> forms = searchForms(5000, [&](qsizetype index) { return cases[index % 5].first; });
    for (qsizetype index = 0; index < 5000; ++index)
        ASSERT_EQ(forms[index], cases[index % 5].second) << index;
}

TEST(Rows, KeepEditedTextsTrimmedAndApartFromTheirNeighbours)
{
    Rows rows({Field::text("nazev", 20), Field::integer("id")});
    for (const char* name : {"Žluťoučký  ", "", "Ábel"})
        rows.append({{"nazev", name}, {"id", rows.size()}});
    rows.set(1, "nazev", "Čáp 😀 ");
    rows.set(0, "nazev", "  ");
    rows.set(2, "nazev", "Ábelová");

    QStringList shown;
    // Sorted downwards the rows are 1, 2 and 0; picked then takes the places 0, 2 and 1 of that
    // result, giving 1, 0 and 2.
    for (const Row row : rows.sorted({{"nazev", Qt::DescendingOrder}}).picked({0, 2, 1}))
        shown.append(row.text("nazev") + u'|' + QString::number(row.integer("id")));
    EXPECT_EQ(shown.join(u' '), "Čáp 😀|1 |0 Ábelová|2");

    // A length takes more than one byte beyond 127 bytes of text, and more than two beyond 16,383.
    for (const int length : {63, 64, 8191, 8192, 100'000}) {
        // Each ž takes two bytes in UTF-8, so 63 and 64 letters make 126 and 128 bytes, and 8191
        // and 8192 make 16,382 and 16,384, on either side of the limits.
        rows.set(1, "nazev", QString(length, u'ž'));
        EXPECT_EQ(rows[1].text("nazev"), QString(length, u'ž'));
        EXPECT_EQ(rows[2].text("nazev"), "Ábelová");
    }
}

TEST(CodePages, CarryCzechLetters)
{
    EXPECT_EQ(encode(u"Žluť €😀", CodePage::Windows1250), "\x8elu\x9d \x80?");
    // The same word has different bytes in the two DOS pages: Ř is 0xFC in one and 0x9E in the
    // other, while í is 0xA1 in both.
    EXPECT_EQ(decode("\xfc\xa1\x9f", CodePage::Dos852), "Říč");
    EXPECT_EQ(decode("\x9e\xa1\x87", CodePage::Kamenicky895), "Říč");
}

} // namespace kovanta
