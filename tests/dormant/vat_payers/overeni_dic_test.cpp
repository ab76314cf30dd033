/*
 * Checks the lookup of VAT payers against a loopback server that speaks the SOAP service's XML.
 * Numbers are queued with pridej_dic, Overit sends them in batches and fills the cursors of payers
 * and accounts, and zobraz_msg does this for one number and puts the outcome into words. The
 * fixture's server answers from the numbers it finds in each request, and single tests replace
 * that answer to produce failures. Text shown to the user is collected by prompts and taken out
 * after each step.
 */
#include "dormant/vat_payers/overeni_dic.h"
#include "services/service_test.h"
#include "support/judges.h"

#include <QRegularExpression>
#include <QThread>
#include <QXmlStreamReader>

namespace kovanta::dormant {
namespace {

const QString failed = "Nepodařilo se ověřit spolehlivost plátců.";
const QString longIban = "CZ6508000000192000145399XX12345678"; // 34 characters

/// The numbers of a request, as the service reads them.
QStringList requested(const QByteArray& body)
{
    // Parsing the body as XML, rather than searching its text, undoes the escapes and makes a
    // malformed request fail the test.
    QStringList numbers;
    QXmlStreamReader xml(body);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"dic")
            numbers << xml.readElementText();
    EXPECT_FALSE(xml.hasError()) << body.toStdString();
    return numbers;
}

QByteArray envelope(const QByteArray& inside)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?><soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/"><soapenv:Body>)"
           + inside + "</soapenv:Body></soapenv:Envelope>";
}

// Builds a full answer around the given payer elements. The status code is 0 for success unless a
// test asks for another, and the answer's date is fixed at 2024-03-05.
QByteArray response(const QByteArray& payers, int status = 0)
{
    return envelope(
        R"(<StatusNespolehlivyPlatceResponse xmlns="http://adis.mfcr.cz/rozhraniCRPDPH/"><status statusText="OK" statusCode=")"
        + QByteArray::number(status) + R"(" odpovedGenerovana="2024-03-05"/>)" + payers
        + "</StatusNespolehlivyPlatceResponse>");
}

/// What the service knows: a reliable payer with accounts, an unreliable one; the rest are not found. Attributes come
/// in varying order, and a payer without accounts is self-closed.
QByteArray payerOf(const QString& number)
{
    // The ampersand is replaced first; the other way round, the "&" of a fresh "&lt;" would be
    // escaped once more.
    const QByteArray dic = number.toUtf8().replace('&', "&amp;").replace('<', "&lt;");
    if (number == u"27074358")
        return R"(<statusPlatceDPH nespolehlivyPlatce="NE" dic=")" + dic
               + R"(" cisloFu="451"><zverejneneUcty>)"
                 R"(<ucet datumZverejneni="2013-04-01"><standardniUcet cislo="2000145399" predcisli="19" kodBanky="0800"/></ucet>)"
                 R"(<ucet datumZverejneni="2014-01-02"><standardniUcet kodBanky="0100" cislo="123456789"/></ucet>)"
                 R"(<ucet datumZverejneni="2015-02-03"><nestandardniUcet cislo=")"
               + longIban.toUtf8() + R"("/></ucet></zverejneneUcty></statusPlatceDPH>)";
    if (number == u"12345678")
        return R"(<statusPlatceDPH dic=")" + dic
               + R"(" datumZverejneniNespolehlivosti="2020-06-30" cisloFu="12" nespolehlivyPlatce="ANO"/>)";
    return R"(<statusPlatceDPH dic=")" + dic + R"(" nespolehlivyPlatce="NENALEZEN"/>)";
}

// Points the configured service at the loopback server and gives each test a fresh check. The
// helpers read one field of all rows in the cursor's order, so a single comparison covers both the
// values and the order of the rows.
class VatPayerTest : public ServiceTest
{
protected:
    VatPayerTest()
    {
        configure("services", "vatpayers", server.address("/adistc/axis2/services/rozhraniCRPDPH.rozhraniCRPDPHSOAP"));
        // The answer holds one payer for each number requested, in the order of the request, so a
        // lost or repeated number shows in the rows.
        server.respond = [](const LoopbackHttp::Request& request) {
            QByteArray payers;
            for (const QString& number : requested(request.body))
                payers += payerOf(number);
            return LoopbackHttp::response(200, response(payers));
        };
    }

    QStringList column(const Cursor& cursor, const QString& field)
    {
        QStringList values;
        const Rows rows = cursor.all();
        for (int row = 0; row < rows.size(); ++row)
            values << rows[row].value(field).text();
        return values;
    }
    QStringList numbers(const Cursor& cursor, const QString& field)
    {
        QStringList values;
        const Rows rows = cursor.all();
        for (int row = 0; row < rows.size(); ++row)
            values << QString::number(rows[row].integer(field));
        return values;
    }

    // Declared before check, which is built on it: members are made in this order and destroyed in
    // reverse.
    DataSession session{db, 2};
    OvereniDic check{context, session};
};

TEST_F(VatPayerTest, ReliableUnreliableAndUnknownPayersGiveTheirRowsAndMessages)
{
    // The country prefix is cut in either case and may be left out, as the stored numbers below
    // show.
    check.pridej_dic("cz27074358");
    check.pridej_dic("CZ12345678");
    check.pridej_dic("99999999");
    ASSERT_TRUE(check.Overit());
    EXPECT_EQ(column(check.payers(), "dic"), QStringList({"27074358", "12345678", "99999999"}));
    EXPECT_EQ(column(check.payers(), "nespoleh"), QStringList({"NE", "ANO", "NENALEZEN"}));
    // The answer for an unknown payer has no cisloFu, which reads as 0.
    EXPECT_EQ(numbers(check.payers(), "cislofu"), QStringList({"451", "12", "0"}));
    EXPECT_EQ(check.payers().all()[1].date("datum_zv"), QDate(2020, 6, 30));
    EXPECT_TRUE(check.payers().all()[0].date("datum_zv").isNull());
    // The third account is a non-standard one: its number, prefix and bank stay 0 and its text
    // goes into ucet_nes. The second has no prefix, which also reads as 0.
    EXPECT_EQ(numbers(check.accounts(), "ucet"), QStringList({"2000145399", "123456789", "0"}));
    EXPECT_EQ(numbers(check.accounts(), "predcis"), QStringList({"19", "0", "0"}));
    // Bank codes are kept as numbers, so "0800" becomes 800; the messages below write it with four
    // digits again.
    EXPECT_EQ(numbers(check.accounts(), "banka"), QStringList({"800", "100", "0"}));
    EXPECT_EQ(column(check.accounts(), "ucet_nes"), QStringList({"", "", longIban}));
    EXPECT_EQ(check.statusCode, 0);
    EXPECT_EQ(check.statustext, "OK");
    EXPECT_EQ(check.odpovedgen, QDate(2024, 3, 5));
    EXPECT_EQ(prompts.takeSaid(), "");

    const auto& request = server.requests.first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_TRUE(
        request.head.contains("\r\nSOAPAction: http://adis.mfcr.cz/rozhraniCRPDPH/getStatusNespolehlivyPlatce\r\n"))
        << request.head.toStdString();
    EXPECT_TRUE(request.head.contains("Content-Type: text/xml; charset=utf-8"));

    // The first account matches a published one. The second differs only in its bank, so the
    // published accounts are listed instead. The unreliable payer is asked about twice in a row,
    // and its message must not change or pile up. A number with another country's prefix is turned
    // down for its form.
    const struct
    {
        QString dic, account, message;
    } messages[] = {
        {"CZ27074358", "19-2000145399/0800", "Plátce i jeho účet je v pořádku."},
        {"CZ27074358", "19-2000145399/0300",
         "Plátce je ověřen jako SPOLEHLIVÝ, zveřejněné účty:\n19-2000145399/0800\n123456789/0100\nNestand. "
             + longIban},
        {"CZ12345678", "", "NESPOLEHLIVÝ PLÁTCE!\nDatum zveřejnění nespolehlivosti: 30.06.2020"},
        {"CZ12345678", "", "NESPOLEHLIVÝ PLÁTCE!\nDatum zveřejnění nespolehlivosti: 30.06.2020"},
        {"cz99999999", "", "NENALEZEN - asi není plátce DPH."},
        {"SK99999999", "", "Chybné DIČ - nezačíná CZ."},
    };
    for (const auto& [dic, account, message] : messages) {
        check.zobraz_msg(dic, account);
        EXPECT_EQ(prompts.takeSaid(), message) << dic.toStdString();
        // Each call works with its own number alone; the three queued at the start must not be
        // sent along.
        EXPECT_LE(check.pocet_dic, 1);
    }
    // The last number was refused, so no account of an earlier payer may remain here. For a
    // reliable payer it holds the first published account.
    EXPECT_EQ(check.ucet1, "");
    check.zobraz_msg("CZ27074358");
    EXPECT_EQ(check.ucet1, "19-2000145399/0800");
}

TEST_F(VatPayerTest, ManyNumbersGoInBatchesOfAHundredAndEveryAnswerIsKept)
{
    check.ulozit_xml = true;
    // The shorter number is contained in the longer one and must still count as a new one, while
    // the third call repeats the first and adds nothing. With the 248 that follow, 250 are queued.
    check.pridej_dic("123456789");
    check.pridej_dic("12345678");
    check.pridej_dic("CZ123456789");
    for (int number = 0; number < 248; ++number)
        check.pridej_dic("CZ" + QString::number(10000000 + number));
    EXPECT_EQ(check.pocet_dic, 250);
    ASSERT_TRUE(check.Overit());
    ASSERT_EQ(server.requests.size(), 3);
    // 250 numbers make batches of 100, 100 and 50.
    EXPECT_EQ(requested(server.requests[0].body).size(), 100);
    EXPECT_EQ(requested(server.requests[1].body).size(), 100);
    EXPECT_EQ(requested(server.requests[2].body).size(), 50);
    EXPECT_EQ(requested(server.requests[0].body).mid(0, 2), QStringList({"123456789", "12345678"}));
    // Rows of later batches are added to those of earlier ones.
    EXPECT_EQ(check.payers().size(), 250);
    EXPECT_EQ(check.payers().all()[1].text("nespoleh"), "ANO");
    const QStringList kept = QDir(context.paths.resolve("webservice")).entryList(QDir::Files, QDir::Name);
    // The names hold the date and time, 5 March 2024 at 09:30:00, and then the number of the
    // batch, without which the three files of one check would overwrite each other.
    EXPECT_EQ(kept,
              QStringList({"navrat20240305093000_1.xml", "navrat20240305093000_2.xml", "navrat20240305093000_3.xml"}));
}

TEST_F(VatPayerTest, NumbersAreEscapedAndRequestsFollowTheServiceSchema)
{
    check.pridej_dic("CZ1&2<3");
    ASSERT_TRUE(check.Overit());
    const QByteArray body = server.requests[0].body;
    EXPECT_TRUE(body.contains("<dic>1&amp;2&lt;3</dic>")) << body.toStdString();
    EXPECT_EQ(requested(body), QStringList({"1&2<3"}));
    EXPECT_EQ(check.payers().all()[0].text("dic"), "1&2<3");

    // The skip stands after the checks of escaping, so those run even where the recorded service
    // description is not available.
    if (!hasPeerData())
        GTEST_SKIP() << "KOVANTA_PEER_DATA is not set";
    // The schema stands inside the service description; it takes the description's prefixes along.
    const QString description = QString::fromUtf8(recorded("vat-payer/rozhraniCRPDPH.wsdl"));
    // Cuts the schema out of the description as text, from its start tag to its end tag; 13 is the
    // length of "</xsd:schema>".
    QString schema = description.mid(description.indexOf("<xsd:schema"));
    schema = schema.left(schema.indexOf("</xsd:schema>") + 13);
    // Cut out, the schema has lost the prefixes declared further out, so they are declared on its
    // own start tag. The end tag begins with "</" and is not touched by the replacement.
    schema.replace(
        "<xsd:schema",
        R"(<xsd:schema xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:tns="http://adis.mfcr.cz/rozhraniCRPDPH/")");
    writeFile(context.paths.resolve("schema.xsd"), schema.toUtf8());

    // Setting the count to zero starts a new list, so that the next request holds only the two
    // numbers added below.
    check.pocet_dic = 0;
    check.pridej_dic("CZ27074358");
    check.pridej_dic("CZ0123456789");
    ASSERT_TRUE(check.Overit());
    writeFile(context.paths.resolve("request.xml"), server.requests.last().body);
    // The schema describes the request element, not the SOAP envelope around it, so that element
    // is taken out by its local name, whatever its prefix.
    const QString inner = outputOf("xmllint", {"--xpath", "//*[local-name()='StatusNespolehlivyPlatceRequest']",
                                               context.paths.resolve("request.xml")});
    writeFile(context.paths.resolve("inner.xml"), inner.toUtf8());
    outputOf("xmllint",
             {"--noout", "--schema", context.paths.resolve("schema.xsd"), context.paths.resolve("inner.xml")});
}

// With 150 numbers each check needs two requests. The first is answered well with a single payer
// and the second fails in one of the listed ways, so the one row left proves that the rows of a
// good batch survive and that none remain from the round before.
TEST_F(VatPayerTest, EveryKindOfFailureAnswersFalseAndKeepsTheRowsOfEarlierBatches)
{
    const QByteArray fault = envelope(
        "<soapenv:Fault><faultcode>soapenv:Server</faultcode><faultstring>Chyba</faultstring></soapenv:Fault>");
    const QByteArray whole = response(payerOf("27074358"));
    // The cases differ in where the failure shows: in the HTTP status although the body is whole,
    // in the body although the status is 200, in the service's own status code, or in a body that
    // stops early. Cutting 40 bytes removes the 34 of the two envelope end tags and 6 of the tag
    // before them. The last case sends no Content-Length, so only the unfinished XML gives the cut
    // away.
    const std::vector<std::pair<std::string, std::function<QByteArray()>>> failures{
        {"SOAP fault", [&] { return LoopbackHttp::response(500, fault); }},
        {"fault as 200", [&] { return LoopbackHttp::response(200, fault); }},
        {"nightly stop", [] { return LoopbackHttp::response(200, response({}, 2)); }},
        {"unavailable", [] { return LoopbackHttp::response(200, response({}, 3)); }},
        {"HTTP 500", [&] { return LoopbackHttp::response(500, whole); }},
        {"HTML page", [] { return LoopbackHttp::response(200, "<html><body>Údržba</body></html>"); }},
        {"cut off", [&] { return LoopbackHttp::response(200, whole).chopped(40); }},
        {"cut off unannounced", [&] { return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + whole.chopped(40); }},
    };
    for (int number = 0; number < 150; ++number)
        check.pridej_dic(QString::number(27074358 + number));
    for (const auto& [kind, failure] : failures) {
        // Emptied in each round, because the handler knows the first batch by the number of
        // requests so far.
        server.requests.clear();
        server.respond = [&](const LoopbackHttp::Request& request) {
            if (server.requests.size() == 1)
                return LoopbackHttp::response(200, response(payerOf(requested(request.body).first())));
            return failure();
        };
        EXPECT_FALSE(check.Overit()) << kind;
        EXPECT_EQ(prompts.takeSaid(), failed) << kind;
        EXPECT_EQ(column(check.payers(), "dic"), QStringList({"27074358"})) << kind;
    }

    // A request that runs out of time counts as a failure like the others.
    letTimeRunOut();
    EXPECT_FALSE(check.Overit());
    EXPECT_EQ(prompts.takeSaid(), failed);
    server.answer(200, response({}, 2));
    check.zobraz_msg("CZ27074358");
    // The failed check speaks first and zobraz_msg then adds its own line, instead of reporting
    // the payer as unknown.
    EXPECT_EQ(prompts.takeSaid(), failed + "\nOveření se nezdařilo.");
    EXPECT_EQ(check.statusCode, 2);
}

TEST_F(VatPayerTest, RequestsWaitHalfAMinuteAndATestRunNeedsItsOwnService)
{
    std::vector<HttpRequest> sent;
    // Takes the place of the network, so the request can be inspected as it was handed over, with
    // its time limit, and no server is involved.
    desktop.network = [&](const HttpRequest& request) {
        sent.push_back(request);
        return HttpAnswer{200, response(payerOf("27074358"))};
    };
    check.pridej_dic("27074358");
    ASSERT_TRUE(check.Overit());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].timeLimit, std::chrono::seconds(30));
    EXPECT_EQ(sent[0].url.toString(), server.address("/adistc/axis2/services/rozhraniCRPDPH.rozhraniCRPDPHSOAP"));

    // A test run uses the address under vatpayers-test. As long as none is configured the check
    // fails before anything is sent; it does not fall back to the ordinary service.
    check.test = true;
    EXPECT_FALSE(check.Overit());
    EXPECT_EQ(sent.size(), 1u) << "the real service is not asked";
    EXPECT_EQ(prompts.takeSaid(), failed);
    configure("services", "vatpayers-test", "http://127.0.0.1:9/zkouska");
    EXPECT_TRUE(check.Overit());
    EXPECT_EQ(sent.back().url.toString(), "http://127.0.0.1:9/zkouska");
    EXPECT_EQ(prompts.notes.last(), "test");
}

TEST_F(VatPayerTest, AnAnswerThatCannotBeKeptIsStillReadAndTheUserIsToldOnce)
{
    writeFile(context.paths.resolve("webservice"), "v cestě"); // a file where the folder should be
    check.ulozit_xml = true;
    // 150 numbers give two answers to store, and so two occasions to complain.
    for (int number = 0; number < 150; ++number)
        check.pridej_dic(QString::number(27074358 + number));
    // Storing the answer is an extra: its failure is reported, but the rows are complete and the
    // check succeeds.
    EXPECT_TRUE(check.Overit());
    EXPECT_EQ(check.payers().size(), 150);
    const QString unkept = "Odpověď služby se nepodařilo uložit. Adresář " + context.paths.resolve("webservice")
                           + " se nepodařilo vytvořit.";
    EXPECT_EQ(prompts.takeSaid(), unkept) << "told once for the two answers";

    // The notice is given once for each check, not once for the object, so a new check gives it
    // again ahead of its own message.
    check.zobraz_msg("CZ12345678");
    EXPECT_EQ(prompts.takeSaid(), unkept + "\nNESPOLEHLIVÝ PLÁTCE!\nDatum zveřejnění nespolehlivosti: 30.06.2020");
    EXPECT_EQ(readFile(context.paths.resolve("webservice")), "v cestě");
}

TEST_F(VatPayerTest, AnAnswerWithoutAStatusGivesItsPayersButTheCheckFails)
{
    server.respond = [](const LoopbackHttp::Request&) {
        return LoopbackHttp::response(
            200, envelope(R"(<StatusNespolehlivyPlatceResponse xmlns="http://adis.mfcr.cz/rozhraniCRPDPH/">)"
                          + payerOf("27074358") + payerOf("12345678") + "</StatusNespolehlivyPlatceResponse>"));
    };
    check.pridej_dic("27074358");
    check.pridej_dic("12345678");
    EXPECT_FALSE(check.Overit());
    EXPECT_EQ(prompts.takeSaid(), failed);
    // Without a status element the code is 9 with a text to go with it, and the date stays null,
    // so the answer cannot pass for one with status 0.
    EXPECT_EQ(check.statusCode, 9);
    EXPECT_EQ(check.statustext, "ověření se nezdařilo");
    EXPECT_TRUE(check.odpovedgen.isNull());
    EXPECT_EQ(column(check.payers(), "dic"), QStringList({"27074358", "12345678"}));
    EXPECT_EQ(column(check.payers(), "nespoleh"), QStringList({"NE", "ANO"}));
    // The accounts are read as well, all three of the reliable payer.
    EXPECT_EQ(check.accounts().size(), 3);

    check.zobraz_msg("CZ27074358");
    EXPECT_EQ(prompts.takeSaid(), failed + "\nOveření se nezdařilo.");
}

// A status element that names no code is no status: its text and date are not taken either.
TEST_F(VatPayerTest, AStatusWithoutItsCodeIsNoStatus)
{
    server.respond = [](const LoopbackHttp::Request&) {
        return LoopbackHttp::response(
            200, envelope(R"(<StatusNespolehlivyPlatceResponse xmlns="http://adis.mfcr.cz/rozhraniCRPDPH/">)"
                          R"(<status statusText="OK" odpovedGenerovana="2024-03-05"/>)"
                          + payerOf("27074358") + "</StatusNespolehlivyPlatceResponse>"));
    };
    // The payer stands beside the incomplete status and still gives its row.
    check.pridej_dic("27074358");
    EXPECT_FALSE(check.Overit());
    EXPECT_EQ(prompts.takeSaid(), failed);
    EXPECT_EQ(check.statusCode, 9);
    EXPECT_EQ(check.statustext, "ověření se nezdařilo");
    EXPECT_TRUE(check.odpovedgen.isNull());
    EXPECT_EQ(column(check.payers(), "dic"), QStringList({"27074358"}));
}

TEST_F(VatPayerTest, ElementsAndAttributesAreTakenWholeFromTheAnswersText)
{
    const QString reliable = QString::fromUtf8(response(payerOf("27074358")));
    const QString unreliable = QString::fromUtf8(response(payerOf("12345678")));
    const QString escaped = QString::fromUtf8(response(payerOf("1&2<3")));
    // A self-closed payer before one with its accounts, whose end tag then follows.
    const QString both = QString::fromUtf8(response(payerOf("12345678") + payerOf("27074358")));
    const QString first = R"(<ucet datumZverejneni="2013-04-01"><standardniUcet cislo="2000145399" predcisli="19" )"
                          R"(kodBanky="0800"/></ucet>)";
    const QString third =
        R"(<ucet datumZverejneni="2015-02-03"><nestandardniUcet cislo=")" + longIban + R"("/></ucet>)";
    // Vrat_element counts occurrences from 1, which is also its default, and gives an empty text
    // for 0 or a number past the last. Names must match whole: "status" does not find
    // statusPlatceDPH, and "Code" finds nothing in statusCode. Attribute values come back with
    // their escapes undone. Cutting 60 characters leaves only the first 9 of the response's end
    // tag, so that element is not found.
    const struct
    {
        QString found, expected;
    } cases[] = {
        {OvereniDic::Vrat_element("ucet", reliable), first},
        {OvereniDic::Vrat_element("ucet", reliable, 1), first},
        {OvereniDic::Vrat_element("ucet", reliable, 3), third},
        {OvereniDic::Vrat_element("ucet", reliable, 4), ""},
        {OvereniDic::Vrat_element("ucet", reliable, 0), ""},
        {QString::number(OvereniDic::Vrat_element("zverejneneUcty", reliable).count("<ucet ")), "3"},
        // A self-closed element has no end tag, so it is empty; what it says stands in its attributes.
        {OvereniDic::Vrat_element("statusPlatceDPH", unreliable), ""},
        {OvereniDic::Vrat_element("statusPlatceDPH", both), ""},
        {OvereniDic::Vrat_element("statusPlatceDPH", both, 2).left(46) + u'|'
             + OvereniDic::Vrat_element("statusPlatceDPH", both, 2).right(35),
         R"(<statusPlatceDPH nespolehlivyPlatce="NE" dic="|</zverejneneUcty></statusPlatceDPH>)"},
        // A ">" that a value holds, which XML need not escape there, neither ends the start tag nor closes it.
        {OvereniDic::Vrat_element("ucet", R"(<ucet cislo="1>2"/><ucet cislo="3"></ucet>)"), ""},
        {OvereniDic::Vrat_element("ucet", R"(<ucet cislo="1>2"/><ucet cislo="3"></ucet>)", 2),
         R"(<ucet cislo="3"></ucet>)"},
        {OvereniDic::Vrat_element("ucet", R"(<ucet cislo='4/>5'>6</ucet>)"), R"(<ucet cislo='4/>5'>6</ucet>)"},
        {OvereniDic::Vrat_element("ucet", R"(<ucet cislo="7)"), ""},
        {OvereniDic::Vrat_element("StatusNespolehlivyPlatceResponse", reliable.chopped(60)), ""},
        {OvereniDic::Vrat_element("status", reliable), ""},
        {OvereniDic::vrat_tag("statusText", reliable), "OK"},
        {OvereniDic::vrat_tag("nespolehlivyPlatce", unreliable), "ANO"},
        {OvereniDic::vrat_tag("cislo", third), longIban},
        {OvereniDic::vrat_tag("cislo", first), "2000145399"},
        {OvereniDic::vrat_tag("kodBanky", first), "0800"},
        {OvereniDic::vrat_tag("statusCode", reliable), "0"},
        {OvereniDic::vrat_tag("odpovedGenerovana", reliable), "2024-03-05"},
        {OvereniDic::vrat_tag("cisloFu", reliable), "451"},
        {OvereniDic::vrat_tag("dic", escaped), "1&2<3"},
        {OvereniDic::vrat_tag("datumZverejneniNespolehlivosti", reliable), ""},
        {OvereniDic::vrat_tag("Code", reliable), ""},
    };
    for (const auto& [found, expected] : cases)
        EXPECT_EQ(found, expected);
}

TEST_F(VatPayerTest, AccountsAreParsedAsTheirOwnersWriteThem)
{
    // The last ten digits before the slash are the account number and the digits ahead of them its
    // prefix: 1232000145399/0100 gives 123, 2000145399 and 100. Spaces around the text do not
    // matter, and without a bank code all three values are 0.
    const struct
    {
        QString text;
        qint64 prefix, number, bank;
    } cases[] = {
        {"19-2000145399/0800", 19, 2000145399, 800},
        {" 2000145399/0800 ", 0, 2000145399, 800},
        {"1232000145399/0100", 123, 2000145399, 100},
        {"123-456/0300", 0, 123456, 300},
        {"2000145399", 0, 0, 0},
        {"", 0, 0, 0},
    };
    for (const auto& [text, prefix, number, bank] : cases) {
        check.rozloz_ucet(text);
        EXPECT_EQ(std::tuple(check.lnpredcisli, check.lnUcet, check.lnBanka), std::tuple(prefix, number, bank))
            << text.toStdString();
    }
    // An account without a bank code matches none of the published ones.
    EXPECT_FALSE(check.Over_ucet("2000145399"));
}

TEST_F(VatPayerTest, AServerThatCannotProveItsNameIsNotAsked)
{
    const QString log = context.paths.resolve("handshakes.txt");
    // A separate script serves HTTPS with a certificate that nothing vouches for and writes to the
    // log how the handshake ended.
    const LoopbackScript impostor("services/untrusted_https.py", {"services/untrusted.pem", log});
    configure("services", "vatpayers", "https://127.0.0.1:" + impostor.port() + "/adistc/");
    check.pridej_dic("27074358");
    EXPECT_FALSE(check.Overit());
    EXPECT_EQ(prompts.takeSaid(), failed);
    // The script may write its log a little after the client has given up, so the test waits up to
    // 100 times 20 ms, two seconds in all.
    for (int wait = 0; wait < 100 && !QFile::exists(log); ++wait)
        QThread::msleep(20);
    // The handshake itself was refused, so no request with the payer's number was sent over the
    // connection.
    EXPECT_EQ(readFile(log), "refused\n");
}

} // namespace
} // namespace kovanta::dormant
