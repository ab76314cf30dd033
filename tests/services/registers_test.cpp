#include "services/registers/rejstriky.h"
#include "services/service_test.h"
#include "support/judges.h"

#include <QThread>

namespace kovanta {
namespace {

const QString notFound = "Informace o partnerovi nebylo možné podle zadaného IČO zjistit.";
const QString noAnswers = "Nepodařilo se načíst data z obchodního rejstříku.\n"
                          "Nepodařilo se načíst data z živnostenského rejstříku.\n"
                          + notFound;
const QString badAnswers =
    "Chyba ve volání ARES serveru.\nChyba ve volání serveru živnostenského rejstříku.\n" + notFound;

class RegistersTest : public ServiceTest
{
protected:
    RegistersTest()
    {
        useService("/rest/");
        partner.ico = "12345";
        partner.nazev1 = "Původní";
    }

    void useService(const QString& path) { configure("services", "registers", server.address(path)); }

    /// An empty answer is a 404.
    void answerWith(const QByteArray& business, const QByteArray& trade)
    {
        server.respond = [=](const LoopbackHttp::Request& request) {
            const QByteArray body = (request.target + request.body).contains("rzp") ? trade : business;
            return LoopbackHttp::response(body.isEmpty() ? 404 : 200, body);
        };
    }

    QString filled()
    {
        EXPECT_EQ(fillFromRegisters(context, partner), RegisterLookUp::Filled);
        EXPECT_EQ(prompts.takeSaid(), "");
        return QStringList{partner.nazev1, partner.nazev2, partner.ulice, partner.mesto, partner.psc}.join(u'|');
    }

    void expectRefusal(const QString& messages)
    {
        const ZakazRow before = partner;
        EXPECT_EQ(fillFromRegisters(context, partner), RegisterLookUp::NotFound);
        EXPECT_EQ(prompts.takeSaid(), messages);
        EXPECT_TRUE(partner == before);
        EXPECT_EQ(prompts.statuses.last(), "");
    }

    ZakazRow partner;
};

TEST_F(RegistersTest, RecordedAnswersGiveTheirAddresses)
{
    if (!hasPeerData())
        GTEST_SKIP() << "KOVANTA_PEER_DATA is not set";
    answerWith(recorded("registers/subjekt_26185610.json"), {});
    EXPECT_THAT(filled(), HasText("||Pyšelská 2327/2|Praha 11 - Chodov|14900"));
    useService("/cgi-bin/ares/xar.cgi");
    answerWith(recorded("registers/standard_27074358.xml"), {});
    EXPECT_THAT(filled(), HasText("||Podvinný mlýn 2178/6|Praha 9 - Libeň|19000"));
    answerWith(recorded("registers/standard_not_found.xml"), recorded("registers/rzp_00298328.xml"));
    EXPECT_EQ(filled(), "Město Příbor||náměstí Sigmunda Freuda 19|Příbor|74258");
    useService("/rest");
    answerWith({}, recorded("registers/rzp_26185610.json"));
    EXPECT_THAT(filled(), HasText("||Pyšelská 2327/2|Praha 11 - Chodov|14900"));
}

TEST_F(RegistersTest, FallsBackToTheSeatOfThePrimaryTradeRecord)
{
    answerWith({}, R"({"zaznamy": [{"obchodniJmeno": "Starý"}, {"obchodniJmeno": "Jan Novák", "primarniZaznam": true,
        "adresySubjektu": [{"nazevObce": "Jinde"}, {"typAdresy": "SIDLO", "nazevObce": "Lhota pod Horou",
        "nazevCastiObce": "Lhota", "cisloDomovni": 7, "cisloOrientacni": 1, "cisloOrientacniPismeno": "a",
        "psc": 59101}]}]})");
    EXPECT_EQ(filled(), "Jan Novák||Lhota pod Horou 7/1a|Lhota pod Horou|59101");
    EXPECT_EQ(server.requests[0].target, "/rest/ekonomicke-subjekty/00012345");
    EXPECT_EQ(server.requests[1].target, "/rest/ekonomicke-subjekty-rzp/00012345");
    EXPECT_TRUE(readFile(context.paths.scratch("ARES_answer.XML")).contains("Lhota"));

    DodRow firm;
    EXPECT_EQ(fillFromRegisters(context, firm), RegisterLookUp::NoIco);
    firm.ico = 12345;
    EXPECT_EQ(fillFromRegisters(context, firm), RegisterLookUp::Filled);
    EXPECT_EQ(firm.psc, 59101);

    partner.ico = "../../x?y";
    fillFromRegisters(context, partner);
    EXPECT_EQ(server.requests.last().target, "/rest/ekonomicke-subjekty-rzp/..%2F..%2Fx%3Fy");
}

TEST_F(RegistersTest, LongNamesLoseNothingBetweenTheLines)
{
    const std::pair<QByteArray, QString> names[] = {
        {"Mezinárodní doprava Novák a.s.", "Mezinárodní doprava Novák a.s.||"},
        {"Mezinárodní kamionová doprava Novák a syn, s.r.o.", "Mezinárodní kamionová doprava|Novák a syn, s.r.o.|"},
        {"Spedice Severomoravskoslezskodopravní", "Spedice|Severomoravskoslezskodopravní|"},
        {"A Nejneobhospodařovávatelnějšíautodoprava", "A Nejneobhospodařovávatelnějš-|íautodoprava|"},
    };
    for (const auto& [name, lines] : names) {
        answerWith(R"({"obchodniJmeno": ")" + name + "\"}", {});
        EXPECT_EQ(filled().left(lines.size()), lines);
    }
}

TEST_F(RegistersTest, FailuresAreToldAndLeaveTheCardAsItWas)
{
    const std::tuple<QString, QByteArray, QString> services[] = {
        {"/rest/", R"({"obchodniJmeno": "Nový", "sidlo": {"nazevO)", notFound},
        {"/xar.cgi",
         R"(<a odpoved_pocet="1"><are:Pocet_zaznamu>1</are:Pocet_zaznamu><D:OF>Nový</D:OF>)"
         "<are:Obchodni_firma>Nový</are:Obchodni_firma><D:Adr",
         badAnswers},
    };
    for (const auto& [path, beginning, missingPage] : services) {
        SCOPED_TRACE(path.toStdString());
        useService(path);
        desktop.network = exchangeHttp;
        server.answer(404, "{}");
        expectRefusal(missingPage);
        server.answer(500, "{}");
        expectRefusal(badAnswers);
        server.answer(200, "<html><body>Údržba</body></html>");
        expectRefusal(badAnswers);
        server.answer(200, beginning);
        expectRefusal(badAnswers);
        server.respond = [](auto) { return LoopbackHttp::response(200, "{     }").chopped(2); };
        expectRefusal(noAnswers);
        letTimeRunOut();
        expectRefusal(noAnswers);
    }
}

TEST_F(RegistersTest, AServerThatCannotProveItsNameIsNotBelieved)
{
    const QString log = context.paths.resolve("handshakes.txt");
    const LoopbackScript impostor("services/untrusted_https.py", {"services/untrusted.pem", log});
    configure("services", "registers", "https://127.0.0.1:" + impostor.port() + "/rest/");
    expectRefusal(noAnswers);
    // The server may note the second refusal a moment after the client has given up.
    for (int wait = 0; wait < 100 && (!QFile::exists(log) || readFile(log).count('\n') < 2); ++wait)
        QThread::msleep(20);
    EXPECT_EQ(readFile(log), "refused\nrefused\n");
}

TEST_F(RegistersTest, XmlQueriesAreWellFormedAndEscaped)
{
    useService("/cgi-bin/ares/xar.cgi");
    configure("services", "mailbox", "kancelar@example.cz");
    answerWith("<a><are:Pocet_zaznamu>0</are:Pocet_zaznamu></a>",
               R"(<a odpoved_pocet="1"><D:ET>Chyba</D:ET><D:OF>Nový</D:OF></a>)");
    partner.ico = "12<45";
    expectRefusal(notFound);

    const auto& [method, target, head, business] = server.requests[0];
    EXPECT_EQ(method, "POST");
    EXPECT_TRUE(head.contains("text/xml; charset=utf-8"));
    EXPECT_FALSE(business.contains('\n'));
    EXPECT_THAT(QString(business), HasText("<ICO>00012&lt;45</ICO>"));
    EXPECT_THAT(QString(business), HasText(R"(user_mail="kancelar@example.cz")"));
    EXPECT_THAT(QString(business), HasText(R"(dotaz_datum_cas="2024-03-05T09:30:00")"));
    EXPECT_THAT(QString(server.requests[1].body), HasText("\r    <are:ICO>12&lt;45</are:ICO>\r"));
    EXPECT_EQ(readFile(context.paths.scratch("ARES_dotaz.xml")), server.requests[1].body);
    writeFile(context.paths.scratch("business.xml"), business);
    outputOf("xmllint", {"--noout", context.paths.scratch("business.xml"), context.paths.scratch("ARES_dotaz.xml")});
}

} // namespace
} // namespace kovanta
