#include "services/registers/register_service.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kovanta::ares_json {
namespace {

/// The entry that has the value under the key, else the first.
QJsonObject preferred(const QJsonValue& entries, const QString& key, const QJsonValue& value)
{
    for (const QJsonValue entry : entries.toArray())
        if (entry[key] == value)
            return entry.toObject();
    return entries[0].toObject();
}

RegisterRecord recordOf(const QJsonObject& subject, const QJsonObject& seat)
{
    const auto text = [&](const char* key) { return seat[QLatin1StringView(key)].toVariant().toString(); };
    return {.lcNazev = subject["obchodniJmeno"].toString(),
            .lcIco = subject["ico"].toString(),
            .lcObec1 = text("nazevObce"),
            .lcObec2 = text("nazevMestskeCastiObvodu"),
            .lcObec_cast = text("nazevCastiObce"),
            .lcUlice1 = text("nazevUlice"),
            .lcCP = text("cisloDomovni"),
            .lcCOR = text("cisloOrientacni") + text("cisloOrientacniPismeno"),
            .lcPSC = text("psc")};
}

} // namespace

HttpRequest request(const QString& address, Register which, const QString& ico)
{
    const QString resource = which == Register::Business ? "ekonomicke-subjekty/" : "ekonomicke-subjekty-rzp/";
    return {QUrl(address + (address.endsWith(u'/') ? "" : "/") + resource
                 + QUrl::toPercentEncoding(ico.rightJustified(8, u'0')))};
}

RegisterAnswer read(Register which, const HttpAnswer& answer)
{
    using enum RegisterAnswer::Kind;
    const QJsonObject document = QJsonDocument::fromJson(answer.body).object();
    // The service answers 400 to a malformed number.
    if (answer.status == 404 || answer.status == 400 || document["zaznamy"] == QJsonArray())
        return {NotFound};

    const QJsonObject subject =
        which == Register::Business ? document : preferred(document["zaznamy"], "primarniZaznam", true);
    const QJsonObject seat = subject.contains("sidlo") ? subject["sidlo"].toObject()
                                                       : preferred(subject["adresySubjektu"], "typAdresy", "SIDLO");
    const RegisterRecord record = recordOf(subject, seat);
    return {answer.isOk() && !record.lcNazev.isEmpty() ? Found : Unreadable, record};
}

} // namespace kovanta::ares_json
