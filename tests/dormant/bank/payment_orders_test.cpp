/*
 * Exports payment orders through kb_km and citidirect, then reads the files back with a separate
 * Python parser, so that a mistake in a writer is not repeated by its own reader. The tests fill
 * orders.rows, call a writer and compare what the parser prints with the same rows formatted by
 * expected(). Exact lines are checked beside that, since the parser alone would not show their
 * text. The remaining tests cover splitting of accounts, and refusals or failed writes, after
 * which the previous file must still be there unchanged. All output goes to the one path set in
 * the fixture, so each writer replaces the other's file.
 */
#include "dormant/bank/payment_orders.h"
#include "platform/files/files.h"
#include "platform/text/code_page.h"
#include "support/child_process.h"
#include "support/python.h"
#include "support/scripted.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace kovanta::bank {
namespace {

// Reads a payment-order file as a bank would, checking its frame, and prints each order as
// "date account amount-in-hundredths vs ks ss", in the order of the file.
constexpr auto bankParser = R"(
import sys
data = open(sys.argv[2], "rb").read()
orders = []
def split(account):
    prefix, _, base = account.rpartition("-")
    return (prefix + "-" if prefix else "") + str(int(base))
if sys.argv[1] == "kb":
    assert data.endswith(b"\r\n"), "every line ends with CR LF"
    lines = data[:-2].decode("cp1250").split("\r\n")
    head, files = lines[0], lines[1]
    assert len(head) == 58 and head.startswith("UHL1") and head[10:40] == " " * 30 and head[40:] == "000999" + "0" * 12
    assert files.startswith("1 1501 ") and files[10:14] == "000 " and len(files) == 18, files
    assert lines[-1] == "5 +"
    at = 2
    while lines[at] != "5 +":
        kind, own, total, due = lines[at].split(" ")
        assert kind == "2"
        at += 1
        items = []
        while lines[at] != "3 +":
            account, amount, vs, codes, ss = lines[at].split(" ")
            items.append(int(amount))
            orders.append("20%s-%s-%s %s/%s %s %s %s %s" % (due[4:], due[2:4], due[:2], split(account), codes[:4],
                          amount, vs, int(codes[4:]), ss))
            at += 1
        assert 1 <= len(items) <= 15 and sum(items) == int(total), lines[at - len(items) - 1]
        at += 1
        print("group", len(items), file=sys.stderr)
else:
    assert data.endswith(b"\x1a") and data.count(b"\x1a") == 1
    lines = data[:-1].decode("cp1250").split("\r\n")
    assert lines[-1] == ""
    payment = {}
    at = 0
    while at < len(lines) - 1:
        if lines[at] == "-1":
            day, month, year = payment["2"].split("/")
            prefix = payment.get("12")
            assert payment["0"] == "CZK" and payment["15"] == "PRIKAZ" and payment["16"] == "11"
            assert payment.get("7", "0") == payment["3"]
            whole, cents = payment["1"].split(".")
            orders.append("20%s-%s-%s %s%s/%s %d %s %s %s" % (year, month, day, prefix + "-" if prefix else "",
                          payment["11"], payment["10"], int(whole) * 100 + int(cents), payment["3"], payment["17"],
                          payment.get("6", "0")))
            print("debit", payment["4"], file=sys.stderr)
            payment = {}
            at += 1
        else:
            payment[lines[at]] = lines[at + 1]
            at += 2
print("\n".join(orders))
)";

class PaymentOrders : public testing::Test
{
protected:
    PaymentOrders()
    {
        orders.kl_ucet = "35-1234567/0100";
        orders.exp_soubor = folder.filePath("PRIKAZY.TXT");
        orders.uc_soub = 1;
    }

    // Runs the parser on the current output file; kind is "kb" for kb_km's format, and other
    // values take the branch for citidirect's. Call it only after a writer has succeeded.
    QStringList parsed(const QString& kind) const
    {
        const QString printed = runPython(bankParser, folder.path(), {kind, orders.exp_soubor});
        // Splitting an empty text would give a list with one empty entry, which would not equal
        // the empty list that expected() gives for no orders.
        return printed.isEmpty() ? QStringList() : printed.split(u'\n');
    }

    /// The orders as the parser prints them.
    static QStringList expected(const std::vector<PaymentOrder>& rows)
    {
        QStringList lines;
        for (const PaymentOrder& order : rows) {
            // Accounts are compared by their numbers, since a row may hold 19-1234567-890 where
            // the parser prints 19-1234567890.
            const AccountParts parts = splitAccount(order.ucet);
            // The bank code is padded to four digits (800 becomes 0800) and the amount is given in
            // hundredths (1500.50 becomes 150050), as the parser prints them.
            lines.append(order.datum.toString(Qt::ISODate) + u' ' + accountNumber(parts.prefix, parts.base) + u'/'
                         + QStringLiteral("%1").arg(parts.bank, 4, 10, QChar(u'0')) + u' '
                         + QString::number(order.castka.units(2)) + u' ' + QString::number(order.vs) + u' '
                         + QString::number(order.ks) + u' ' + QString::number(order.ss));
        }
        return lines;
    }

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    DoBanky orders;
    const QDate today{2024, 3, 5};
};

TEST_F(PaymentOrders, SplitAccountsAsTheBanksWriteThem)
{
    // What follows a hyphen decides its meaning. Three digits are the tail of the base number, so
    // 19-123 is 19123 without a prefix, while 19-123457 has prefix 19. Without a hyphen the last
    // ten digits are the base, so 191234567890 splits into 19 and 1234567890. An account that
    // cannot be read gives zeros for all three parts, even when its bank code is good.
    const struct
    {
        const char* text;
        qint64 prefix, base, bank;
    } cases[] = {
        {"19-123457/0800", 19, 123457, 800},
        {"1234567-123/0100", 0, 1234567123, 100},
        {"19-1234567-890/0100", 19, 1234567890, 100},
        {"19-123/0800", 0, 19123, 800},
        {"1234/0100", 0, 1234, 100},
        {" 191234567890/2010 ", 19, 1234567890, 2010},
        {"abc/0100", 0, 0, 0},
        {"1234/01x0", 0, 0, 0},
        {"0/0100", 0, 0, 0},
        {"12 34/0100", 0, 0, 0},
        {"1234567/", 0, 0, 0},
        {"", 0, 0, 0},
    };
    for (const auto& test : cases) {
        // The same object serves all cases, so an unreadable account must also clear the parts
        // left by the one before it.
        orders.ucet(test.text);
        EXPECT_EQ(std::tuple(orders.uc_predc, orders.uc_nucet, orders.uc_kodbanky),
                  std::tuple(test.prefix, test.base, test.bank))
            << test.text;
        EXPECT_EQ(splitAccount(test.text).valid, test.base != 0) << test.text;
    }
}

TEST_F(PaymentOrders, OfKomercniBankaGoInGroupsOfFifteenByDueDate)
{
    // The rows are added with the latest due date first and the earliest last, so the file is
    // right only if the writer orders them by date.
    orders.rows.push_back({QDate(2024, 3, 20), 1500.50_d, "Kč", "19-123457/0800", 2024001, 308, 0});
    // Sixteen orders due on one day are one more than a group holds. The first fifteen add up to 1
    // + 2 + ... + 15 = 120, written as 12000, and the sixteenth opens a second group with 1600.
    for (int payment = 1; payment <= 16; ++payment)
        orders.rows.push_back({QDate(2024, 3, 10), Decimal(payment), "", "1234/0100", payment, 0, 7});
    orders.rows.push_back({QDate(2024, 3, 1), 0.01_d, "czk", "19-1234567-890/0300", 0, 0, 0});
    ASSERT_TRUE(orders.kb_km(prompts, today));

    const QStringList lines = decode(readFile(orders.exp_soubor), CodePage::Windows1250).split("\r\n");
    // Four characters of mark, six of the day 5 March 2024, thirty blanks and eighteen digits make
    // the 58 characters that the parser demands.
    EXPECT_EQ(lines[0], "UHL1050324" + QString(30, u' ') + "000999000000000000");
    EXPECT_EQ(lines[1], "1 1501 001000 0100");
    // The order added last is due first, so it leads the file; its 0.01 is a total of 1 hundredth.
    EXPECT_EQ(lines[2], "2 35-1234567 1 010324");
    EXPECT_THAT(lines, testing::Contains("2 35-1234567 12000 100324"));
    EXPECT_THAT(lines, testing::Contains("2 35-1234567 1600 100324"));
    // The constant symbol 308 is padded to 0308 behind bank code 0800, so that the joined field
    // keeps its eight digits.
    EXPECT_THAT(lines, testing::Contains("19-123457 150050 2024001 08000308 0"));
    EXPECT_THAT(lines, testing::Contains("1234 1600 16 01000000 7"));

    std::vector<PaymentOrder> byDate = orders.rows;
    // The sort has to be stable: the sixteen orders of 10 March must stay in the order in which
    // they were added.
    std::ranges::stable_sort(byDate, {}, &PaymentOrder::datum);
    EXPECT_EQ(parsed("kb"), expected(byDate));
}

TEST_F(PaymentOrders, OfCitiDirectEndWithTheEndOfFileByte)
{
    orders.rows.push_back({QDate(2024, 3, 20), 1500.5_d, "CZK", "19-123457/0800", 2024001, 308, 55});
    orders.rows.push_back({QDate(2024, 4, 1), 20_d, "", "1234/0100", 0, 0, 0});
    ASSERT_TRUE(orders.citidirect(prompts));

    const QByteArray file = readFile(orders.exp_soubor);
    EXPECT_TRUE(file.endsWith("\r\n-1\r\n\x1a"));
    // The amount is written with two decimals though the row holds 1500.5. Tag 4 has the payer's
    // number without its prefix 35, and the payee is split into bank (10), base (11) and prefix
    // (12).
    EXPECT_TRUE(
        file.startsWith("0\r\nCZK\r\n1\r\n1500.50\r\n2\r\n20/03/24\r\n3\r\n2024001\r\n4\r\n1234567\r\n6\r\n55\r\n"
                        "7\r\n2024001\r\n10\r\n0800\r\n11\r\n123457\r\n12\r\n19\r\n"));
    // Without symbols and prefix: no tags 6, 7 and 12, and the document number 0.
    EXPECT_TRUE(file.contains("3\r\n0\r\n4\r\n1234567\r\n10\r\n0100\r\n11\r\n1234\r\n15\r\n"));
    EXPECT_EQ(parsed("citi"), expected(orders.rows));

    // An empty batch is no error: each writer succeeds and leaves just the frame of its format.
    orders.rows.clear();
    ASSERT_TRUE(orders.citidirect(prompts));
    EXPECT_EQ(readFile(orders.exp_soubor), "\x1a");
    ASSERT_TRUE(orders.kb_km(prompts, today));
    // After the two head lines comes the closing line at once; the empty last entry is what
    // follows its CR LF.
    EXPECT_EQ(decode(readFile(orders.exp_soubor), CodePage::Windows1250).split("\r\n").mid(2),
              QStringList({"5 +", ""}));
}

TEST_F(PaymentOrders, ThatABankCannotPayAreRefusedWholeNamingTheRow)
{
    // Each bad order is put behind a good one, so the message has to count to the second row.
    const struct
    {
        PaymentOrder order;
        const char* reason;
    } cases[] = {
        {{QDate(2024, 3, 20), 10_d, "EUR", "1234/0100"}, "Platební příkaz č. 2 je v měně EUR"},
        {{QDate(2024, 3, 20), 0_d, "", "1234/0100"}, "Platební příkaz č. 2 nemá kladnou částku"},
        {{QDate(2024, 3, 20), -5_d, "", "1234/0100"}, "Platební příkaz č. 2 nemá kladnou částku"},
        {{QDate(), 10_d, "", "1234/0100"}, "Platební příkaz č. 2 nemá datum splatnosti"},
        {{QDate(2024, 3, 20), 10_d, "", "12-34"}, "Platební příkaz č. 2: účet příjemce „12-34“"},
    };
    writeFile(orders.exp_soubor, "the old one");
    for (const auto& test : cases) {
        orders.rows = {{QDate(2024, 3, 20), 1_d, "Kč", "1234/0100"}, test.order};
        EXPECT_FALSE(orders.kb_km(prompts, today)) << test.reason;
        EXPECT_FALSE(orders.citidirect(prompts)) << test.reason;
        EXPECT_THAT(prompts.takeSaid().toStdString(), testing::HasSubstr(test.reason));
    }
    // Only the good order is left, so the refusal can come from nothing but the payer's own
    // account.
    orders.rows.resize(1);
    orders.kl_ucet = "0/0000";
    EXPECT_FALSE(orders.kb_km(prompts, today));
    EXPECT_THAT(prompts.takeSaid().toStdString(), testing::HasSubstr("Vlastní účet „0/0000“"));
    EXPECT_EQ(readFile(orders.exp_soubor), "the old one");
}

TEST_F(PaymentOrders, LeaveTheOldFileAsItWasWhenTheNewOneCannotBeWritten)
{
    writeFile(orders.exp_soubor, "the old one");
    for (int payment = 1; payment <= 50; ++payment)
        orders.rows.push_back({QDate(2024, 3, 20), 1_d, "", "1234/0100", payment});
    // The signal setting and the size limit hold for a whole process, so they are set in a child
    // and do not reach the tests that run afterwards.
    const ChildProcess child([this] {
        // A disk that fills up half-way through the file.
        std::signal(SIGXFSZ, SIG_IGN);
        // The two head lines of kb_km take 58 + 2 + 18 + 2 = 80 bytes, so 100 bytes run out within
        // the first group.
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_FALSE(orders.kb_km(prompts, today));
        EXPECT_FALSE(orders.citidirect(prompts));
        ASSERT_EQ(prompts.said.size(), 2);
        for (const QString& said : prompts.said)
            EXPECT_TRUE(said.startsWith("Soubor " + orders.exp_soubor + " se nepodařilo zapsat."))
                << said.toStdString();
    });
    EXPECT_EQ(child.wait(), ChildProcess::End::Done);
    EXPECT_EQ(readFile(orders.exp_soubor), "the old one");
    // No partly written file may be left beside the old one either.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), testing::ElementsAre("PRIKAZY.TXT"));
}

} // namespace
} // namespace kovanta::bank
