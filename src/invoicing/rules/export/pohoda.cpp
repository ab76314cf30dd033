#include "invoicing/rules/export/formats.h"
#include "partners/rules/own_firm.h"
#include "platform/text/czech.h"
#include "platform/xml/xml_writer.h"

namespace kovanta {
namespace {

/// All in which the two versions of Pohoda's schema differ for us.
struct Schema
{
    const char* namespaces;
    const char* packVersion;
    const char* invoiceVersion;
    int icoDigits;
    int branchNameWidth;
    bool requiresIssueDate;
};
constexpr Schema firstSchema{"http://www.stormware.cz/schema/", "1.0", "1.3", 0, 32, true};
constexpr Schema secondSchema{"http://www.stormware.cz/schema/version_2/", "2.0", "2.0", 8, 64, false};

/// A name or a line of an address: cut to the width, its ampersands turned into blanks.
QString plain(const QString& text, int width = -1)
{
    return cutTo(text, width).replace(u'&', u' ');
}

/// Writes one data pack.
class DataPack
{
public:
    DataPack(const DodRow& firm, const Schema& schema) : m_firm(firm), m_schema(schema) {}

    QByteArray write(const PohodaDocuments& documents)
    {
        const QString namespaces = m_schema.namespaces;
        const XmlWriter::Attributes attributes{
            {"id", "KOVANTA"},
            {"ico", QString::number(m_firm.ico).rightJustified(m_schema.icoDigits, u'0')},
            {"application", "Kovanta"},
            {"version", m_schema.packVersion},
            {"note", "Import FA"},
            {"xmlns:dat", namespaces + "data.xsd"},
            {"xmlns:inv", namespaces + "invoice.xsd"},
            {"xmlns:typ", namespaces + "type.xsd"},
        };
        m_xml.group("dat:dataPack", attributes, [&] {
            section(documents.issued);
            section(documents.received);
        });
        return m_xml.bytes();
    }

private:
    /// Each section counts its items from 1.
    template <class Document>
    void section(const std::vector<Document>& documents)
    {
        int number = 0;
        for (const Document& document : documents) {
            const QString id = QString::asprintf("%05d", ++number);
            m_xml.group("dat:dataPackItem", {{"id", id}, {"version", m_schema.packVersion}}, [&] {
                m_xml.group("inv:invoice", {{"version", m_schema.invoiceVersion}}, [&] {
                    m_xml.group("inv:invoiceHeader", [&] { header(document); });
                    m_xml.group("inv:invoiceSummary", [&] { summary(document); });
                });
            });
        }
    }

    void header(const PohodaIssued& document)
    {
        const FakturyRow& invoice = document.invoice;
        const QString number = QString::number(invoice.cislo);
        m_xml.put("inv:invoiceType", "issuedInvoice");
        m_xml.put("inv:number/typ:numberRequested", number);
        numberAndDates(number, invoice.vystaveno, invoice.zdan_pln, invoice.splatno);
        posting("2Fv", "Faktura za zboží");
        m_xml.group("inv:partnerIdentity", [&] { customer(invoice); });
        if (document.order) {
            m_xml.put("inv:numberOrder", plain(document.order->customersNumber, 16));
            optionalDate("inv:dateOrder", document.order->date);
        }
        payment("inv:account", document.account);
    }

    void header(const PohodaReceived& document)
    {
        const PrijFaRow& invoice = document.invoice;
        m_xml.put("inv:invoiceType", "receivedInvoice");
        numberAndDates(invoice.cislo_fa, invoice.dat_prij, invoice.dat_zp, invoice.dat_spl);
        posting("1Fp", cutTo(document.description, 240));
        m_xml.group("inv:partnerIdentity", [&] { supplier(document.supplier, document.branch); });
        payment("inv:paymentAccount", AccountParts(invoice.ucet));
    }

    void numberAndDates(const QString& number, QDate issued, QDate taxable, QDate due)
    {
        m_xml.put("inv:symVar", number);
        m_xml.put("inv:originalDocument", number);
        if (issued.isValid() || m_schema.requiresIssueDate)
            m_xml.put("inv:date", Datum_XML(issued));
        optionalDate("inv:dateTax", taxable);
        optionalDate("inv:dateAccounting", taxable);
        optionalDate("inv:dateDue", due);
    }

    void optionalDate(const QByteArray& name, QDate date)
    {
        if (date.isValid())
            m_xml.put(name, Datum_XML(date));
    }

    void posting(const QString& preset, const QString& text)
    {
        m_xml.put("inv:accounting/typ:ids", preset);
        m_xml.put("inv:classificationVAT/typ:classificationVATType", "inland");
        m_xml.put("inv:text", text);
    }

    void customer(const FakturyRow& invoice)
    {
        m_xml.group("typ:address", [&] {
            m_xml.put("typ:company", plain(invoice.nazev1_z, 96));
            m_xml.put("typ:division", plain(invoice.nazev2_z, 32));
            place(invoice.mesto_z, invoice.ulice_z);
            m_xml.put("typ:zip", cutTo(invoice.psc_z, 6));
            m_xml.put("typ:ico", invoice.ico_z + invoice.ico_dop_z);
            m_xml.put("typ:dic", invoice.dic_z);
        });
        m_xml.group("typ:shipToAddress", [&] {
            m_xml.put("typ:name", plain(invoice.nazev1_z_p + u' ' + invoice.nazev2_z_p, 32));
            place(invoice.mesto_z_p, invoice.ulice_z_p);
        });
    }

    void supplier(const ZakazRow& partner, const std::optional<PobockyRow>& branch)
    {
        m_xml.group("typ:address", [&] {
            m_xml.put("typ:company", plain(partner.nazev1));
            m_xml.put("typ:division", plain(partner.nazev2));
            place(partner.mesto, partner.ulice);
            m_xml.put("typ:zip", cutTo(partner.psc, 6));
            m_xml.put("typ:ico", partner.ico + partner.ico_dop);
            m_xml.put("typ:dic", plain(partner.dic));
        });
        if (!branch)
            return;
        m_xml.group("typ:shipToAddress", [&] {
            m_xml.put("typ:name", plain(branch->nazev1 + u' ' + branch->nazev2, m_schema.branchNameWidth));
            place(branch->mesto, branch->ulice);
        });
    }

    void place(const QString& town, const QString& street)
    {
        m_xml.put("typ:city", plain(town, 35));
        m_xml.put("typ:street", plain(street, 64));
    }

    void payment(const QByteArray& element, const AccountParts& account)
    {
        m_xml.put("inv:paymentType/typ:ids", "příkazem");
        m_xml.group(element, [&] {
            m_xml.put("typ:accountNo", account.number);
            m_xml.put("typ:bankCode", account.bankCode);
        });
    }

    void summary(const PohodaIssued& document)
    {
        const FakturyRow& invoice = document.invoice;
        if (!isHomeCurrency(m_firm, invoice.mena))
            return foreignSummary(invoice.mena, invoice.kurs, invoice.castka);
        homeSummary("math2one", {{"typ:priceNone", invoice.bez_dph ? invoice.castka : invoice.castka0},
                                 {"typ:priceLow", invoice.castka1},
                                 {"typ:priceHigh", invoice.castka2}});
    }

    void summary(const PohodaReceived& document)
    {
        const PrijFaRow& invoice = document.invoice;
        if (!isHomeCurrency(m_firm, invoice.mena))
            return foreignSummary(invoice.mena, invoice.kurz, invoice.cast_uhr);
        homeSummary("none", {{priceElement(document.vatRate), invoice.cast_uhr}});
    }

    QByteArray priceElement(const Decimal& vatRate) const
    {
        const auto isEither = [&](const Decimal& current, const Decimal& ending) {
            return vatRate == current || (m_firm.dat_dph_k.isValid() && vatRate == ending);
        };
        if (isEither(m_firm.dph1, m_firm.dph1_k))
            return "typ:priceLowSum";
        return isEither(m_firm.dph2, m_firm.dph2_k) ? "typ:priceHighSum" : "typ:priceNone";
    }

    void homeSummary(const QString& rounding, const std::vector<std::pair<QByteArray, Decimal>>& prices)
    {
        m_xml.put("inv:roundingDocument", rounding);
        m_xml.group("inv:homeCurrency", [&] {
            for (const auto& [element, price] : prices)
                m_xml.put(element, amountText(price));
            m_xml.put("typ:round/typ:priceRound", "0");
        });
    }

    void foreignSummary(const QString& currency, const Decimal& rate, const Decimal& total)
    {
        m_xml.put("inv:roundingDocument", "none");
        m_xml.put("inv:roundingVAT", "none");
        m_xml.group("inv:foreignCurrency", [&] {
            m_xml.put("typ:currency/typ:ids", currency);
            m_xml.put("typ:rate", rate.toString(3));
            m_xml.put("typ:amount", "1");
            m_xml.put("typ:priceSum", amountText(total));
        });
    }

    const DodRow& m_firm;
    const Schema& m_schema;
    XmlWriter m_xml{"<?xml version=\"1.0\" encoding=\"Windows-1250\"?>\r\n", {.indented = true}};
};

} // namespace

QByteArray pohodaDataPack(const DodRow& firm, const PohodaDocuments& documents, PohodaVersion version)
{
    return DataPack(firm, version == PohodaVersion::First ? firstSchema : secondSchema).write(documents);
}

} // namespace kovanta
