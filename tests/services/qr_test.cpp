#include "platform/qr/qr_picture.h"
#include "services/qr/tq_qr_faktura.h"
#include "services/service_test.h"
#include "support/judges.h"

#include <QImage>

namespace kovanta {
namespace {

const QString problem = "Během generování QR platby došlo k problému.";

class QrTest : public ServiceTest
{
protected:
    QString scanned() const { return outputOf("zbarimg", {"--quiet", "--raw", "--nodbus", file}).trimmed(); }

    TqQrFaktura qr{context};
    QString file = context.paths.scratch("QR1.PNG");
};

TEST_F(QrTest, LocalPicturesCarryThePayment)
{
    ASSERT_TRUE(qr.GenerovaniQrPlatby("19-2000145399/0800", {4157.86_d, "kč", "2024001", "Faktura:č*1+%"}, file, 200));
    EXPECT_EQ(scanned(), "SPD*1.0*ACC:CZ6508000000192000145399*AM:4157.86*CC:CZK*MSG:FAKTURA:C%2A1%2B%25*X-VS:2024001");
    EXPECT_NEAR(QImage(file).width(), 200, 25);

    ASSERT_TRUE(
        qr.GenerovaniQrPlatbyIBan("de89 3704 0044 0532 0130 00", {1, "€", "FV/7", QString(70, u'x')}, file, 100));
    EXPECT_EQ(scanned(), "SPD*1.0*ACC:DE89370400440532013000*AM:1.00*CC:EUR*MSG:" + QString(60, u'X'));
}

TEST_F(QrTest, AnEarlierPictureNeverSurvivesARefusal)
{
    const std::tuple<QString, Payment, QString> refusals[] = {
        {"222885/5500", {-121}, ""},          {"222885/5500", {0.004_d}, ""},       {"222885", {1}, problem},
        {"22x885/5500", {1}, problem},        {"12345678901/5500", {1}, problem},   {"/5500", {1}, problem},
        {"222885/5500", {10000000}, problem}, {"222885/5500", {1, "a*b"}, problem},
    };
    for (const auto& [account, payment, message] : refusals) {
        SCOPED_TRACE(account.toStdString());
        ASSERT_TRUE(qr.GenerovaniQrPlatby("222885/5500", {1}, file, 100));
        EXPECT_FALSE(qr.GenerovaniQrPlatby(account, payment, file, 100));
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_EQ(prompts.takeSaid(), message);
    }
    EXPECT_FALSE(qr.GenerovaniQrPlatbyIBan("DE88370400440532013000", {1}, file, 100));
}

TEST_F(QrTest, AsksTheConfiguredServiceAndKeepsOnlyPictures)
{
    configure("services", "qr", server.address("/pay"));
    server.answer(200, qrPicture("FROM THE SERVICE", 200));
    EXPECT_TRUE(qr.GenerovaniQrPlatby("12-3456789/0100", {123.5_d, "", "77", "a & b/č+"}, file, 200));
    EXPECT_EQ(scanned(), "FROM THE SERVICE");
    qr.GenerovaniQrPlatby("3456789", {1, "eur"}, file, 100);
    qr.GenerovaniQrPlatbyIBan(" CZ65 ", {1}, file, 100);
    EXPECT_EQ(server.requests[0].target,
              "/pay/generator/czech/image?accountPrefix=12&accountNumber=3456789&bankCode=0100"
              "&amount=123.50&currency=CZK&vs=77&message=a%20%26%20b%2F%C4%8D%2B&size=200");
    EXPECT_EQ(server.requests[1].target,
              "/pay/generator/czech/image?accountNumber=3456789&bankCode=&amount=1.00&currency=EUR&message=&size=100");
    EXPECT_EQ(server.requests[2].target,
              "/pay/generator/image?iban=CZ65&amount=1.00&currency=CZK&sendersReference=&message=&size=100");

    for (const int status : {400, 200}) {
        server.answer(status, R"({"errors":[]})");
        EXPECT_FALSE(qr.GenerovaniQrPlatby("222885/5500", {1}, file, 100));
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_EQ(prompts.takeSaid(), problem);
    }
}

TEST_F(QrTest, MatchesThePublishedPaymentStrings)
{
    if (!hasPeerData())
        GTEST_SKIP() << "KOVANTA_PEER_DATA is not set";
    for (const QString& line : QString::fromUtf8(recorded("qr/vectors.tsv")).trimmed().split(u'\n').mid(1)) {
        const QStringList cells = line.split(u'\t');
        qr.GenerovaniQrPlatby(cells[0], {*Decimal::parse(cells[1]), cells[2], cells[3], cells[4]}, file, 200);
        EXPECT_EQ(scanned(), cells[5]);
    }
}

TEST(QrInvoice, DecodesAsterisksAfterSplitting)
{
    QrInvoice invoice;
    invoice.Nacteni(
        "SID*1.0*ID:9*DD:20240115* am :121.50*VS:1*X-VS:77*MSG:2%2AAM:5 *DT:20241340*T0:x*ACC:CZ65+GIBACZPX");
    EXPECT_EQ(invoice.DatumVystaveni, QDate(2024, 1, 15));
    EXPECT_EQ(invoice.DatumSplatnosti, QDate());
    EXPECT_EQ(invoice.Castka, 121.5_d);
    EXPECT_EQ(invoice.VariabilniSymbol, 77);
    EXPECT_EQ(invoice.PopisFakturace, "2*AM:5");
    EXPECT_EQ(invoice.ID + invoice.IBAN + u' ' + invoice.SWIFT, "CZ65 GIBACZPX");
}

} // namespace
} // namespace kovanta
