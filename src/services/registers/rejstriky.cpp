#include "services/registers/rejstriky.h"

#include "services/outside_text.h"

namespace kovanta {
namespace {

struct RegisterTexts
{
    QString status;
    QString noAnswer;
    QString badAnswer;
};

RegisterTexts textsOf(Register which)
{
    if (which == Register::Business)
        return {"Zjišťování informací o partnerovi na portálu ARES ...",
                "Nepodařilo se načíst data z obchodního rejstříku.", "Chyba ve volání ARES serveru."};
    return {"Zjišťování informací o partnerovi v živnostenském rejstříku ...",
            "Nepodařilo se načíst data z živnostenského rejstříku.",
            "Chyba ve volání serveru živnostenského rejstříku."};
}

ares_xml::Sender senderOf(const Rejstriky::Uses& uses)
{
    return {uses.paths.setting("services/register_schemas", "http://wwwinfo.mfcr.cz"),
            uses.paths.setting("services/mailbox"), uses.desktop.now()};
}

/// Between words, unless that wastes room which the name needs; then inside a word, with a hyphen.
std::pair<QString, QString> splitName(const QString& name)
{
    const int width = ZakazRow::table().field("nazev1").width;
    if (name.size() <= width)
        return {name, {}};
    const qsizetype blank = name.lastIndexOf(u' ', width);
    if (blank >= width - 10 || (blank > 0 && name.size() - blank - 1 <= width))
        return {name.first(blank), name.sliced(blank + 1)};
    return {name.first(width - 1) + u'-', name.sliced(width - 1)};
}

QString townLine(const RegisterRecord& record)
{
    const QString town = (record.lcObec2.isEmpty() ? record.lcObec1 : record.lcObec2).trimmed();
    const QString part = record.lcObec_cast.trimmed();
    return town.startsWith(part) ? town : town + " - " + part;
}

QString streetLine(const RegisterRecord& record)
{
    const QString street = (record.lcUlice1.isEmpty() ? record.lcObec1 : record.lcUlice1).trimmed();
    return QString(street + u' ' + record.lcCP + (record.lcCOR.isEmpty() ? "" : u'/' + record.lcCOR)).trimmed();
}

RegisterLookUp fill(const Rejstriky::Uses& uses, RecordRef target, const QString& ico)
{
    if (ico.trimmed().isEmpty()) {
        uses.prompts.warn("Pro načtení informací o partnerovi musíte zadat IČO partnera.");
        return RegisterLookUp::NoIco;
    }
    Rejstriky company(uses);
    if (!company.DotazObchodniRejstrik(ico) && !company.DotazZivnostenskyRejstrik(ico)) {
        uses.prompts.warn("Informace o partnerovi nebylo možné podle zadaného IČO zjistit.");
        return RegisterLookUp::NotFound;
    }

    // An own firm's post code is a number.
    const Table& table = target.table();
    const Value postCode =
        table.field("psc").isText() ? Value(company.lcPSC) : Value(leadingNumber(withoutBlanks(company.lcPSC).left(5)));
    const NamedValues address{{"nazev1", company.lcNazev1},
                              {"nazev2", company.lcNazev2},
                              {"ulice", company.lcUlice},
                              {"mesto", company.lcObec},
                              {"psc", postCode}};
    for (const auto& [name, value] : address)
        target.set(name, table.field(name).fitted(value));
    return RegisterLookUp::Filled;
}

} // namespace

bool Rejstriky::query(Register which, const QString& ico)
{
    const QString address =
        m_uses.paths.setting("services/registers", "https://ares.gov.cz/ekonomicke-subjekty-v-be/rest/");
    const bool xml = address.endsWith("xar.cgi");
    const HttpRequest request = xml ? ares_xml::request(address, which, withoutBlanks(ico), senderOf(m_uses))
                                    : ares_json::request(address, which, withoutBlanks(ico));
    if (request.url.host().isEmpty()) {
        m_uses.prompts.stop("Nepodařilo se otevřít Http server.");
        return false;
    }

    const RegisterTexts texts = textsOf(which);
    const HttpAnswer answer = send(request, texts.status);
    const auto [kind, record] = xml ? ares_xml::read(which, answer) : ares_json::read(which, answer);
    if (kind == RegisterAnswer::Kind::Unreadable)
        m_uses.prompts.stop(answer.arrived() ? texts.badAnswer : texts.noAnswer);
    if (kind != RegisterAnswer::Kind::Found)
        return false;
    take(record);
    return true;
}

HttpAnswer Rejstriky::send(const HttpRequest& request, const QString& status)
{
    m_uses.prompts.status(status);
    keepCopy(m_uses.paths.scratch("ARES_dotaz.xml"),
             request.body.isEmpty() ? request.url.toEncoded(QUrl::RemoveUserInfo) : request.body);
    const HttpAnswer answer = m_uses.desktop.http(request);
    keepCopy(m_uses.paths.scratch("ARES_answer.XML"), answer.body);
    Vysledek_XML = QString::fromUtf8(answer.body);
    m_uses.prompts.status({});
    return answer;
}

void Rejstriky::take(const RegisterRecord& record)
{
    static_cast<RegisterRecord&>(*this) = record;
    std::tie(lcNazev1, lcNazev2) = splitName(lcNazev.simplified());
    lcObec = townLine(record);
    lcUlice = streetLine(record);
}

RegisterLookUp fillFromRegisters(const Rejstriky::Uses& uses, ZakazRow& partner)
{
    return fill(uses, partner, partner.ico);
}

RegisterLookUp fillFromRegisters(const Rejstriky::Uses& uses, DodRow& ownFirm)
{
    return fill(uses, ownFirm, ownFirm.ico == 0 ? QString() : Decimal(ownFirm.ico).toString(0));
}

} // namespace kovanta
