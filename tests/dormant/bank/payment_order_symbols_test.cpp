/*
 * Checks the payment-order writers at the edges of the symbol fields: values that do not fit must
 * be refused, and the widest ones that fit must come out whole. The fixture supplies the payer's
 * account and an output path in a temporary folder, and each test fills the rows itself. Both
 * writers, kb_km and citidirect, write to that one path, so a file has to be read before the other
 * writer runs.
 */
#include "dormant/bank/payment_orders.h"
#include "platform/files/files.h"
#include "platform/text/code_page.h"
#include "support/scripted.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace kovanta::bank {
namespace {

class PaymentOrderSymbols : public testing::Test
{
protected:
    PaymentOrderSymbols()
    {
        orders.kl_ucet = "35-1234567/0100";
        orders.exp_soubor = folder.filePath("PRIKAZY.TXT");
        orders.uc_soub = 1;
    }

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    DoBanky orders;
    const QDate today{2024, 3, 5};
};

// A symbol that the bank would read otherwise than it was meant (a minus sign inside the code field, a number that
// runs into the next field) refuses both files, and the file of the last batch stays as it was.
TEST_F(PaymentOrderSymbols, ThatDoNotFitTheirFieldsRefuseBothFiles)
{
    // Each case breaks one symbol and keeps the other two valid. For example 12345678901 has 11
    // digits where 10 fit, and 12345 has 5 where 4 fit.
    const struct
    {
        qint64 vs, ks, ss;
        const char* reason;
    } cases[] = {
        {-1, 0, 0, "Platební příkaz č. 2: variabilní symbol -1 je záporný."},
        {12'345'678'901, 0, 0, "Platební příkaz č. 2: variabilní symbol 12345678901 má víc než 10 číslic."},
        {123'456'789'012, 0, 0, "Platební příkaz č. 2: variabilní symbol 123456789012 má víc než 10 číslic."},
        {1, -5, 0, "Platební příkaz č. 2: konstantní symbol -5 je záporný."},
        {1, 12345, 0, "Platební příkaz č. 2: konstantní symbol 12345 má víc než 4 číslice."},
        {1, 308, -7, "Platební příkaz č. 2: specifický symbol -7 je záporný."},
        {1, 308, 10'000'000'000, "Platební příkaz č. 2: specifický symbol 10000000000 má víc než 10 číslic."},
    };
    // No writer produces this text, so finding it again shows that a refusal left the file alone.
    writeFile(orders.exp_soubor, "the last batch");
    for (const auto& test : cases) {
        // The first order is good. The message must therefore name no. 2, counted from one, and
        // one bad order must stop the whole batch.
        orders.rows = {{QDate(2024, 3, 20), 1_d, "Kč", "1234/0100", 7, 308, 9},
                       {QDate(2024, 3, 20), 2_d, "", "19-123457/0800", test.vs, test.ks, test.ss}};
        EXPECT_FALSE(orders.kb_km(prompts, today)) << test.reason;
        EXPECT_THAT(prompts.takeSaid().toStdString(), testing::HasSubstr(test.reason));
        EXPECT_FALSE(orders.citidirect(prompts)) << test.reason;
        EXPECT_THAT(prompts.takeSaid().toStdString(), testing::HasSubstr(test.reason));
        EXPECT_EQ(readFile(orders.exp_soubor), "the last batch") << test.reason;
    }
}

TEST_F(PaymentOrderSymbols, AsWideAsTheirFieldsAreWritten)
{
    // The largest numbers of ten, four and ten digits: one more in any of them would be refused.
    orders.rows = {{QDate(2024, 3, 20), 2_d, "", "19-123457/0800", 9'999'999'999, 9999, 9'999'999'999}};
    ASSERT_TRUE(orders.kb_km(prompts, today));
    // The amount 2 becomes 200 hundredths. Bank 0800 and constant symbol 9999 stand together as
    // 08009999 with nothing between them.
    EXPECT_THAT(decode(readFile(orders.exp_soubor), CodePage::Windows1250).split("\r\n"),
                testing::Contains("19-123457 200 9999999999 08009999 9999999999"));
    // This replaces the file that kb_km has just written.
    ASSERT_TRUE(orders.citidirect(prompts));
    const QByteArray file = readFile(orders.exp_soubor);
    // In this format a tag's number stands on one line and its value on the next: the variable
    // symbol is under 3 and again under 7, the specific under 6, the constant under 17, and -1
    // closes the order.
    EXPECT_TRUE(file.contains("\r\n3\r\n9999999999\r\n")) << file.toStdString();
    EXPECT_TRUE(file.contains("\r\n6\r\n9999999999\r\n7\r\n9999999999\r\n")) << file.toStdString();
    EXPECT_TRUE(file.contains("\r\n17\r\n9999\r\n-1\r\n")) << file.toStdString();
    EXPECT_EQ(prompts.takeSaid(), "");
}

} // namespace
} // namespace kovanta::bank
