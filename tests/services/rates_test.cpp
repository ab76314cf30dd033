#include "services/rates/kursy_cnb.h"
#include "services/rates/rates.h"
#include "services/service_test.h"
#include "services/startup/daily_checks.h"
#include "support/memory.h"

namespace kovanta {
namespace {

QByteArray listOf(const QByteArray& rates)
{
    return "01.03.2024 #44\r\nzemě|měna|množství|kód|kurz\r\n" + rates;
}

class RatesTest : public ServiceTest
{
protected:
    RatesTest()
    {
        configure("services", "rates", server.address("/list.txt"));
        server.answer(200, listOf("EMU|euro|1|EUR|25,125\r\nFilipíny|peso|100|PHP|52,345\rUSA|dolar|0|USD|23,4\n"));
    }

    const QDate sunday{2024, 3, 3};
};

TEST_F(RatesTest, StoresRatesOfOneUnitUnderTheDateAskedFor)
{
    rememberRate(db, context.tq, sunday, " eur", 24);
    rememberRate(db, context.tq, sunday, "EUR", 30);
    rememberRate(db, context.tq, sunday, "GBP", 0);
    EXPECT_EQ(storedOrFetchedRate(context, sunday, "Eur "), 24);
    EXPECT_TRUE(server.requests.isEmpty());

    EXPECT_EQ(storedOrFetchedRate(context, sunday, "php"), 0.523_d);
    EXPECT_EQ(server.requests.last().target, "/list.txt?date=03.03.2024");
    EXPECT_EQ(storedRate(db, sunday, "EUR"), 25.125_d);
    EXPECT_EQ(storedRate(db, sunday, "USD"), 23.4_d);
    EXPECT_EQ(storedRate(db, sunday.addDays(-2), "EUR"), std::nullopt);
    EXPECT_EQ(db.count<KurzyRow>(), 3);
    EXPECT_TRUE(readFile(context.paths.resolve("CNB.TXT")).startsWith("01.03.2024 #44"));
}

TEST_F(RatesTest, WhatIsNoRateNeverOverwritesOne)
{
    NacteniCnb(context, sunday);
    for (const char* line : {"EMU|euro|1|EUR|n/a", "EMU|euro|1|EUR|0,000", "EMU|euro|1|EUR|-3", "EMU|euro|x|EUR|2500",
                             "EMU|euro|1|EUR|1234,5", "EMU|euro|1000|EUR|0,1", "<a>|<b>|1|Home|5", "EMU|euro|1|EUR"}) {
        server.answer(200, listOf(line));
        EXPECT_TRUE(NacteniCnb(context, sunday));
        EXPECT_EQ(storedRate(db, sunday, "EUR"), 25.125_d) << line;
    }
    EXPECT_EQ(db.count<KurzyRow>(), 3);
}

TEST_F(RatesTest, TwoStartsOnOneDayLeaveOneRowPerDateAndCurrency)
{
    // The other workstation starts and finishes while this one waits for the bank.
    Workstation other(office);
    other.desktop.network = exchangeHttp;
    desktop.network = [&](const HttpRequest&) {
        runDailyChecks(other.context);
        return HttpAnswer{200, listOf("EMU|euro|1|EUR|26,000")};
    };
    runDailyChecks(context);
    EXPECT_EQ(db.count<KurzyRow>(), 9);
    EXPECT_EQ(storedRate(db, QDate(2024, 3, 3), "EUR"), 26);
    EXPECT_EQ(server.requests[0].target + server.requests[1].target,
              "/list.txt?date=05.03.2024/list.txt?date=04.03.2024");
}

TEST_F(RatesTest, StartUpAsksOnlyOnceWhenTheBankDoesNotAnswer)
{
    const std::pair<int, QByteArray> answers[] = {
        {503, listOf("EMU|euro|1|EUR|1,000")},
        {200, "<html><body>EMU|euro|1|EUR|1,000</body></html>"},
    };
    for (const auto& [status, body] : answers) {
        server.requests.clear();
        server.answer(status, body);
        runDailyChecks(context);
        EXPECT_EQ(server.requests.size(), 1) << body.toStdString();
        EXPECT_EQ(prompts.takeSaid(), "Spojení na server ČNB se nezdařilo.");
    }
    EXPECT_FALSE(QFile::exists(context.paths.resolve("CNB.TXT")));

    letTimeRunOut();
    runDailyChecks(context);
    EXPECT_EQ(prompts.takeSaid(), "Spojení na server ČNB se nezdařilo.");
    EXPECT_EQ(db.count<KurzyRow>(), 0);
}

TEST_F(RatesTest, AnEndlessAnswerAtStartFillsNoMemory)
{
    const LoopbackScript endless("support/endless_http_server.py", {"body"});
    configure("services", "rates", "http://127.0.0.1:" + endless.port() + "/list.txt");
    const qint64 before = peakMemorySinceLastCall();
    runDailyChecks(context);
    EXPECT_LT(peakMemorySinceLastCall() - before, 64 << 20);
    EXPECT_EQ(prompts.takeSaid(), "Spojení na server ČNB se nezdařilo.");
    EXPECT_EQ(db.count<KurzyRow>(), 0);
}

TEST_F(RatesTest, ReadsTheBanksRecordedLists)
{
    if (!hasPeerData())
        GTEST_SKIP() << "KOVANTA_PEER_DATA is not set";
    KursyCnb bank(context);
    for (const char* file : {"rates/denni_kurz_2021-07-13.txt", "rates/denni_kurz_2025-05-30.txt"}) {
        server.answer(200, recorded(file));
        ASSERT_TRUE(bank.nacti(sunday));
        EXPECT_EQ(qsizetype(bank.xMENY.size()), recorded(file).trimmed().count('\n') - 1);
    }
    EXPECT_EQ(bank.cislo, 103);
    EXPECT_EQ(bank.xMENY[0].zeme, "Austrálie");
    EXPECT_EQ(bank.xMENY[0].kurs, 14.104_d);
}

} // namespace
} // namespace kovanta
