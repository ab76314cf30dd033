// The rules that every statement reader shares.
#include "dormant/bank/statement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kovanta::bank {
namespace {

TEST(StatementAccounts, AreWrittenWithTheLastThreeDigitsApart)
{
    // The base number has at least four digits in this form, so 5 is written as 0-005. A zero base
    // means no account and gives an empty text, whatever the bank code is.
    const struct
    {
        qint64 prefix, base, bank;
        const char* text;
    } cases[] = {
        {19, 1234567890, 100, "19-1234567-890/0100"},
        {0, 123456, 800, "123-456/0800"},
        {0, 5, 100, "0-005/0100"},
        {0, 0, 100, ""},
    };
    for (const auto& test : cases)
        EXPECT_EQ(accountText(test.prefix, test.base, test.bank), test.text) << test.text;
}

TEST(StatementAccounts, AreReadFromTheBanksInternalForm)
{
    ZBanky statement;
    statement.int_format(u"0000000000000000");
    EXPECT_EQ(std::pair(statement.uct1, statement.uct2), std::pair(0LL, 0LL));
    // The base number's digits stand as 5 6 7 8 9 4 10 2 3 1 of the first ten places, the prefix in the last six.
    statement.int_format(u"0896123457000019");
    // The first ten places hold 0 8 9 6 1 2 3 4 5 7. Taken in the order above, places 5 to 9 give
    // 12345, then 4, 10, 2, 3 and 1 give 67890; the last six places, 000019, are the prefix 19.
    EXPECT_EQ(std::pair(statement.uct1, statement.uct2), std::pair(19LL, 1234567890LL));
}

TEST(StatementAccounts, AreReadFromTheirText)
{
    const struct
    {
        const char16_t* text;
        qint64 prefix, base, bank;
    } cases[] = {
        {u"19-123456789/0800", 19, 123456789, 800},
        {u"1234567890/0100", 0, 1234567890, 100},
        {u"191234567890", 19, 1234567890, 0},
        {u" 35-12/0300 ", 35, 12, 300},
        {u"", 0, 0, 0},
        // A prefix of more digits than its field has is no prefix, never a part of one.
        {u"12345678-1/0100", 0, 1, 100},
    };
    // One object reads all the texts, so the empty one must clear what 35-12/0300 left in the
    // three fields.
    ZBanky statement;
    for (const auto& test : cases) {
        statement.ucet_tx(test.text);
        EXPECT_EQ(std::tuple(statement.uct1, statement.uct2, statement.kod_banky),
                  std::tuple(test.prefix, test.base, test.bank))
            << QString::fromUtf16(test.text).toStdString();
    }
}

TEST(StatementDates, AreReadAsYearMonthDayOrNotAtAll)
{
    // Hyphens and slashes may part the date, but month and day need both digits, so "2024 3 5" is
    // refused. A day that the calendar lacks, such as 29 February 2023, gives a null date and does
    // not roll over into March.
    const struct
    {
        const char16_t* text;
        QDate date;
    } cases[] = {
        {u"20240229", QDate(2024, 2, 29)},
        {u"2024-03-05", QDate(2024, 3, 5)},
        {u"2024/03/05", QDate(2024, 3, 5)},
        {u"20230229", QDate()},
        {u"2024-13-01", QDate()},
        {u"240229", QDate()},
        {u"2024 3 5", QDate()},
        {u"", QDate()},
    };
    for (const auto& test : cases)
        EXPECT_EQ(rrrrmmdd(test.text), test.date) << QString::fromUtf16(test.text).toStdString();
    // The year has two digits here and is taken as 20xx.
    EXPECT_EQ(ddmmrrSeparated(u"15.03.24"), QDate(2024, 3, 15));
    EXPECT_EQ(ddmmrrSeparated(u"31/02/24"), QDate());
    EXPECT_EQ(ddmmrr(u"050324"), QDate(2024, 3, 5));
}

TEST(StatementAmounts, AreReadAsBanksWriteThem)
{
    // Where both marks occur, the last one is the decimal mark and the others part thousands:
    // 1.234,50 and 1,234.50 are both 1234.5. Reading stops at the first character that cannot
    // continue the number, so 1,2,3 is 1.2 and 12abc is 12.
    const struct
    {
        const char16_t* text;
        const char* amount;
    } cases[] = {
        {u"1 234.50", "1234.5"},
        {u"1234,50", "1234.5"},
        {u"-12,5", "-12.5"},
        {u" 7 ", "7"},
        {u"1.234,50", "1234.5"},
        {u"1,234.50", "1234.5"},
        {u"1\u00a0234,50", "1234.5"},
        {u"1.234.567,8", "1234567.8"},
        {u"12abc", "12"},
        {u"abc", "0"},
        {u"", "0"},
        {u"-", "0"},
        {u"0,05", "0.05"},
        {u"1,2,3", "1.2"},
    };
    for (const auto& test : cases) {
        const std::optional<Decimal> amount = val(test.text);
        // A text without digits still gives an amount, zero; an empty result stands for a number
        // too wide to hold.
        ASSERT_TRUE(amount) << QString::fromUtf16(test.text).toStdString();
        EXPECT_EQ(*amount, *Decimal::parse(QString(test.amount))) << QString::fromUtf16(test.text).toStdString();
    }
    // Too wide for any amount: it must not wrap round into another one.
    EXPECT_FALSE(val(u"1234567890123456789012"));
    // Twelve digits before the decimal mark are too many for the field and are dropped altogether,
    // while eleven still fit.
    EXPECT_EQ(fittedAmount(val(u"123456789012,5")), Decimal());
    EXPECT_EQ(fittedAmount(val(u"12345678901,5")), 12345678901.5_d);
}

TEST(StatementNumbers, ThatAreWiderThanTheirFieldReadAsZero)
{
    EXPECT_EQ(fitted(numberOf(u"12345678901"), width::symbol), 0);
    EXPECT_EQ(fitted(numberOf(u"1234567890"), width::symbol), 1234567890);
    // Leading zeros do not count towards the width: this text has 19 digits, but its value needs
    // only ten.
    EXPECT_EQ(fitted(numberOf(u"  0000000001234567890"), width::symbol), 1234567890);
    EXPECT_EQ(fitted(numberOf(u"99999999999999999999999"), width::symbol), 0);
    EXPECT_EQ(fitted(numberOf(u"12ab"), width::ks), 12);
}

TEST(StatementFields, OfADelimitedLineKeepSeparatorsInQuotes)
{
    ZBanky statement;
    statement.txt(u"01,\"a, b\",,5");
    EXPECT_THAT(statement.pole_csv, testing::ElementsAre("01", "a, b", "", "5"));
    statement.txt(u",x,");
    EXPECT_THAT(statement.pole_csv, testing::ElementsAre("", "x", ""));
    // Fields are counted from one, and asking for one past the last gives an empty text.
    EXPECT_EQ(statement.field(4), "");
    // A quote inside an unquoted field drops what was read of it.
    statement.txt(u"ab\"c,d\",e");
    EXPECT_THAT(statement.pole_csv, testing::ElementsAre("c,d", "e"));
    statement.txt(u"a;b", u';');
    EXPECT_THAT(statement.pole_csv, testing::ElementsAre("a", "b"));

    // Sixty fields on one line must all be kept, not cut at some smaller number.
    QStringList many;
    for (int number = 1; number <= 60; ++number)
        many.append(QString::number(number));
    statement.txt(many.join(u','));
    EXPECT_EQ(statement.field(60), "60");
}

TEST(StatementFields, OfAQuotedLineAreTheTextsInQuotes)
{
    ZBanky statement;
    statement.csv(u"\"a\";\"b, c\";\"\"");
    // This has to be a copy, since the next call fills pole_csv anew.
    const QStringList semicolons = statement.pole_csv;
    statement.csv(u"\"a\",\"b, c\",\"\"");
    EXPECT_EQ(statement.pole_csv, semicolons);
    EXPECT_THAT(semicolons, testing::ElementsAre("a", "b, c", ""));
    // Only what stands in quotes becomes a field, so the unquoted 12 is lost along with the words
    // around the quotes.
    statement.csv(u"lost \"kept\" lost;12");
    EXPECT_THAT(statement.pole_csv, testing::ElementsAre("kept"));
}

} // namespace
} // namespace kovanta::bank
