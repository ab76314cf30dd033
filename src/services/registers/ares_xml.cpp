#include "services/registers/register_service.h"

#include <QXmlStreamReader>

namespace kovanta::ares_xml {
namespace {

QString attribute(const QString& name, const QString& value)
{
    return value.isEmpty() ? QString() : u' ' + name + "=\"" + value.toHtmlEscaped() + u'"';
}

QString schema(const Sender& sender, const QString& path)
{
    return sender.schemaHost + "/ares/xml_doc/schemas/" + path;
}

const QString schemaInstance = attribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");

QStringList businessQuery(const QString& ico, const Sender& sender)
{
    const QString space = schema(sender, "ares/ares_request/v_1.0.1");
    const QStringList attributes{
        attribute("Id", "ares_dotaz"),
        attribute("xsi:schemaLocation", space + u' ' + space + "/ares_request_v_1.0.1.xsd"),
        schemaInstance,
        attribute("answerNamespaceRequired", schema(sender, "ares/ares_answer/v_1.0.1")),
        attribute("user_mail", sender.mailbox),
        attribute("validation_XSLT", schema(sender, "ares/ares_request/v_1.0.0/ares_request.xsl")),
        attribute("vystup_format", "XML"),
        attribute("dotaz_typ", "Standard"),
        attribute("dotaz_pocet", "1"),
        attribute("dotaz_datum_cas", sender.now.toString(u"yyyy-MM-ddTHH:mm:ss")),
        attribute("xmlns:udt", schema(sender, "uvis_datatypes/v_1.0.1")),
        attribute("xmlns:dtt", schema(sender, "ares/ares_datatypes/v_1.0.1")),
        attribute("xmlns", space),
    };
    return {
        "<Ares_dotazy" + attributes.join("") + u'>',
        "  <Dotaz>",
        "    <Pomocne_ID>1</Pomocne_ID>",
        "    <Typ_vyhledani>FREE</Typ_vyhledani>",
        "    <Klicove_polozky><ICO>" + ico.rightJustified(8, u'0').toHtmlEscaped() + "</ICO></Klicove_polozky>",
        "    <Max_pocet>10</Max_pocet>",
        "    <Datum_platnosti>" + sender.now.date().toString(Qt::ISODate) + "</Datum_platnosti>",
        "    <Typ_registru><dtt:Kod>0</dtt:Kod></Typ_registru>",
        "  </Dotaz>",
        "</Ares_dotazy>",
    };
}

QStringList tradeQuery(const QString& ico, const Sender& sender)
{
    const QString space = schema(sender, "ares/ares_request_rzp/v_1.0.4");
    const QStringList attributes{
        attribute("xmlns:are", space),
        attribute("xmlns:dtt", schema(sender, "ares/ares_datatypes/v_1.0.4")),
        attribute("xmlns:udt", schema(sender, "uvis_datatypes/v_1.0.1")),
        attribute("xmlns:dc", "http://purl.org/dc/elements/1.0/"),
        attribute("xmlns:rdf", "http://www.w3.org/1999/02/22-rdf-syntax-ns#"),
        schemaInstance,
        attribute("xsi:schemaLocation", space + u' ' + space + "/ares_request_rzp_v_1.0.4.xsd"),
        attribute("vystup_format", "XML"),
        attribute("Id", "Ares_dotaz"),
        attribute("user_mail", sender.mailbox),
        attribute("dotaz_datum_cas", sender.now.toString(u"yyyy-MM-ddTHH:mm:ss")),
        attribute("validation_XSLT", schema(sender, "ares/ares_request_orrg/v_1.0.0/ares_request_orrg.xsl")),
        attribute("answerNamespaceRequired", schema(sender, "ares/ares_answer_rzp/v_1.0.5")),
        attribute("dotaz_typ", "Vypis_RZP"),
        attribute("dotaz_pocet", "1"),
    };
    return {
        "<are:Ares_dotazy" + attributes.join("") + u'>',
        "  <are:Dotaz>",
        "    <are:Pomocne_ID>1</are:Pomocne_ID>",
        "    <are:ICO>" + ico.toHtmlEscaped() + "</are:ICO>",
        "  </are:Dotaz>",
        "</are:Ares_dotazy>",
    };
}

/// The names under which one register's answer holds the count and the record.
struct Vocabulary
{
    using Elements = QHash<QString, QString RegisterRecord::*>;

    QString countElement;
    QString countAttribute;
    QString errorElement;
    Elements subject;
    QString addressElement;
    Elements address;
};

const Vocabulary businessVocabulary{
    .countElement = "are:Pocet_zaznamu",
    .subject = {{"are:Obchodni_firma", &RegisterRecord::lcNazev}, {"are:ICO", &RegisterRecord::lcIco}},
    .addressElement = "are:Adresa_ARES",
    .address = {{"dtt:Nazev_obce", &RegisterRecord::lcObec1},
                {"dtt:Nazev_casti_obce", &RegisterRecord::lcObec_cast},
                {"dtt:Nazev_mestske_casti", &RegisterRecord::lcObec2},
                {"dtt:Nazev_ulice", &RegisterRecord::lcUlice1},
                {"dtt:Cislo_domovni", &RegisterRecord::lcCP},
                {"dtt:Cislo_orientacni", &RegisterRecord::lcCOR},
                {"dtt:PSC", &RegisterRecord::lcPSC}},
};

const Vocabulary tradeVocabulary{
    .countAttribute = "odpoved_pocet",
    .errorElement = "D:ET",
    .subject = {{"D:OF", &RegisterRecord::lcNazev}, {"D:ICO", &RegisterRecord::lcIco}},
    .addressElement = "D:Adresy",
    .address = {{"D:N", &RegisterRecord::lcObec1},
                {"D:NCO", &RegisterRecord::lcObec_cast},
                {"D:NU", &RegisterRecord::lcUlice1},
                {"D:CD", &RegisterRecord::lcCP},
                {"D:CO", &RegisterRecord::lcCOR},
                {"D:PSC", &RegisterRecord::lcPSC}},
};

/// Walks an answer up to the end of its first address.
class AnswerReader
{
public:
    AnswerReader(const QByteArray& answer, const Vocabulary& names) : m_xml(answer), m_names(names)
    {
        m_xml.setNamespaceProcessing(false);
    }

    RegisterAnswer read()
    {
        while (!m_xml.atEnd() && !(m_xml.isEndElement() && m_xml.qualifiedName() == m_names.addressElement))
            if (m_xml.readNext() == QXmlStreamReader::StartElement)
                take(m_xml.qualifiedName().toString());
        // What follows is of no use, but must be whole.
        while (!m_xml.atEnd())
            m_xml.readNext();

        using enum RegisterAnswer::Kind;
        if (m_xml.hasError() || !m_count)
            return {Unreadable};
        return {*m_count > 0 && !m_failed && !m_record.lcNazev.isEmpty() ? Found : NotFound, m_record};
    }

private:
    void take(const QString& element)
    {
        if (!m_count && m_xml.attributes().hasAttribute(m_names.countAttribute))
            m_count = m_xml.attributes().value(m_names.countAttribute).toInt();
        else if (!m_count && element == m_names.countElement)
            m_count = m_xml.readElementText().toInt();
        else if (element == m_names.errorElement)
            m_failed = true;
        else if (element == m_names.addressElement)
            m_inAddress = true;
        else if (const auto member = (m_inAddress ? m_names.address : m_names.subject).value(element))
            m_record.*member = m_xml.readElementText().simplified();
    }

    QXmlStreamReader m_xml;
    const Vocabulary& m_names;
    RegisterRecord m_record;
    std::optional<int> m_count;
    bool m_failed = false;
    bool m_inAddress = false;
};

} // namespace

HttpRequest request(const QString& address, Register which, const QString& ico, const Sender& sender)
{
    const QStringList lines = which == Register::Business ? businessQuery(ico, sender) : tradeQuery(ico, sender);
    return {QUrl(address), "text/xml; charset=utf-8",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r" + lines.join(u'\r').toUtf8()};
}

RegisterAnswer read(Register which, const HttpAnswer& answer)
{
    return AnswerReader(answer.body, which == Register::Business ? businessVocabulary : tradeVocabulary).read();
}

} // namespace kovanta::ares_xml
