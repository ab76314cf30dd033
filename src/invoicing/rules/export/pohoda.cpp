/*
 * Writes issued and received invoices as one XML data pack, in either of two versions of the
 * schema. `pohodaDataPack` picks the `Schema` and lets a `DataPack` write both sections, the
 * issued invoices first. Each document becomes an item with a header and a summary, and the
 * overloads for the two document types share the helpers for dates, addresses and payment. The
 * summary depends on the currency: amounts in the firm's own are put under VAT rates, while a
 * foreign one gets only its rate and total.
 */
#include "invoicing/rules/export/formats.h"
#include "partners/rules/own_firm.h"
#include "platform/text/czech.h"
#include "platform/xml/xml_writer.h"

#include <cstdio>

namespace kovanta {
namespace {

/// All in which the two versions of Pohoda's schema differ for us.
struct Schema
{
    const char* namespaces;
    const char* packVersion;
    const char* invoiceVersion;
    // The least number of digits in the firm's `ico`, filled up with zeros from the left: 8 turns
    // 1234567 into 01234567, and 0 leaves it as it is.
    int icoDigits;
    // Applies only to the branch of a supplier; the name of a customer's branch is cut to 32 in
    // both versions.
    int branchNameWidth;
    // Whether `inv:date` is written even when the invoice has no valid date for it.
    bool requiresIssueDate;
};
constexpr Schema firstSchema{"http://www.stormware.cz/schema/", "1.0", "1.3", 0, 32, true};
constexpr Schema secondSchema{"http://www.stormware.cz/schema/version_2/", "2.0", "2.0", 8, 64, false};

/// A name or a line of an address: cut to the width, its ampersands turned into blanks.
constexpr XmlWriter::Spelling plain(int width = -1)
{
    return {.width = width, .blankAmpersands = true};
}

/// Room for the file, so that it is seldom moved as it grows.
constexpr qsizetype bytesOfDocument = 2500;

/// Writes one data pack.
class DataPack
{
public:
    // The extra document in the sum makes room for the frame around the items: 3 documents reserve
    // 10000 bytes. The firm and the schema are kept by reference and must outlive the pack.
    DataPack(const DodRow& firm, const Schema& schema, qsizetype documents)
        : m_firm(firm), m_schema(schema), m_xml("<?xml version=\"1.0\" encoding=\"Windows-1250\"?>\r\n",
                                                {.indented = true}, (documents + 1) * bytesOfDocument)
    {
    }

    QByteArray write(const PohodaDocuments& documents)
    {
        const QString namespaces = m_schema.namespaces;
        const QString ico = QString::number(m_firm.ico).rightJustified(m_schema.icoDigits, u'0');
        const QString data = namespaces + "data.xsd", invoice = namespaces + "invoice.xsd",
                      type = namespaces + "type.xsd";
        m_xml.group("dat:dataPack",
                    {{"id", "KOVANTA"},
                     {"ico", ico},
                     {"application", "Kovanta"},
                     {"version", m_schema.packVersion},
                     {"note", "Import FA"},
                     {"xmlns:dat", data},
                     {"xmlns:inv", invoice},
                     {"xmlns:typ", type}},
                    [&] {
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
        // Local to the call, so an issued and a received invoice can both have the id 00001.
        int number = 0;
        for (const Document& document : documents) {
            // Five is the least number of digits, not the most; even the largest `int` fits into
            // the 16 bytes.
            char id[16];
            std::snprintf(id, sizeof id, "%05d", ++number);
            m_xml.group("dat:dataPackItem", {{"id", QLatin1StringView(id)}, {"version", m_schema.packVersion}}, [&] {
                m_xml.group("inv:invoice", {{"version", m_schema.invoiceVersion}}, [&] {
                    // The type of the document chooses the overloads of `header` and `summary`, so
                    // a further type of document needs one of each.
                    m_xml.group("inv:invoiceHeader", [&] { header(document); });
                    m_xml.group("inv:invoiceSummary", [&] { summary(document); });
                });
            });
        }
    }

    // The invoice's own number is used three times: as the requested number, as the variable
    // symbol and as the original document.
    void header(const PohodaIssued& invoice)
    {
        const Spelled number = digitsOf(invoice.cislo);
        m_xml.put("inv:invoiceType", "issuedInvoice");
        m_xml.put("inv:number/typ:numberRequested", number);
        numberAndDates(number, invoice.vystaveno, invoice.zdan_pln, invoice.splatno);
        posting("2Fv", "Faktura za zboží");
        m_xml.group("inv:partnerIdentity", [&] { customer(invoice); });
        // Without an order both elements are left out. With one, the number is written in any
        // case, but the date only when it is valid.
        if (invoice.order) {
            m_xml.put("inv:numberOrder", invoice.order->customersNumber, plain(16));
            optionalDate("inv:dateOrder", invoice.order->date);
        }
        payment("inv:account", invoice.account, bankCodeWidth);
    }

    // `cislo_fa` identifies the invoice here, and no number is requested. `dat_prij` stands where
    // an issued invoice has `vystaveno`.
    void header(const PohodaReceived& invoice)
    {
        m_xml.put("inv:invoiceType", "receivedInvoice");
        numberAndDates(invoice.cislo_fa, invoice.dat_prij, invoice.dat_zp, invoice.dat_spl);
        posting("1Fp", invoice.description, 240);
        m_xml.group("inv:partnerIdentity", [&] { supplier(invoice.supplier, invoice.branch); });
        payment("inv:paymentAccount", invoice.account);
    }

    void numberAndDates(QAnyStringView number, QDate issued, QDate taxable, QDate due)
    {
        m_xml.put("inv:symVar", number);
        m_xml.put("inv:originalDocument", number);
        if (issued.isValid() || m_schema.requiresIssueDate)
            m_xml.put("inv:date", xmlDate(issued));
        optionalDate("inv:dateTax", taxable);
        // The taxable date serves as the accounting date too.
        optionalDate("inv:dateAccounting", taxable);
        optionalDate("inv:dateDue", due);
    }

    void optionalDate(QByteArrayView name, QDate date)
    {
        if (date.isValid())
            m_xml.put(name, xmlDate(date));
    }

    void posting(QAnyStringView preset, QAnyStringView text, int width = -1)
    {
        m_xml.put("inv:accounting/typ:ids", preset);
        m_xml.put("inv:classificationVAT/typ:classificationVATType", "inland");
        m_xml.put("inv:text", text, {.width = width});
    }

    void customer(const PohodaIssued& invoice)
    {
        m_xml.group("typ:address", [&] {
            m_xml.put("typ:company", invoice.customer.nazev1, plain(96));
            m_xml.put("typ:division", invoice.customer.nazev2, plain(32));
            place(invoice.customer);
            m_xml.put("typ:zip", invoice.psc_z, {.width = 6});
            m_xml.putJoined("typ:ico", {invoice.ico_z, invoice.ico_dop_z});
            m_xml.put("typ:dic", invoice.dic_z);
        });
        // This group is written for every issued invoice, even when the branch has no text;
        // `supplier` leaves it out when there is no branch.
        m_xml.group("typ:shipToAddress", [&] {
            m_xml.putJoined("typ:name", {invoice.branch.nazev1, u" ", invoice.branch.nazev2}, plain(32));
            place(invoice.branch);
        });
    }

    void supplier(const PohodaReceived::Supplier& partner, const std::optional<AddressView>& branch)
    {
        m_xml.group("typ:address", [&] {
            m_xml.put("typ:company", partner.address.nazev1, plain());
            m_xml.put("typ:division", partner.address.nazev2, plain());
            place(partner.address);
            m_xml.put("typ:zip", partner.psc, {.width = 6});
            m_xml.putJoined("typ:ico", {partner.ico, partner.ico_dop});
            m_xml.put("typ:dic", partner.dic, plain());
        });
        if (!branch)
            return;
        m_xml.group("typ:shipToAddress", [&] {
            m_xml.putJoined("typ:name", {branch->nazev1, u" ", branch->nazev2}, plain(m_schema.branchNameWidth));
            place(*branch);
        });
    }

    void place(const AddressView& address)
    {
        m_xml.put("typ:city", address.mesto, plain(35));
        m_xml.put("typ:street", address.ulice, plain(64));
    }

    // The parameter hides the class's constant of the same name, so the width of 5 applies only
    // where the caller passes it, as the header of an issued invoice does.
    void payment(QByteArrayView element, const AccountView& account, int bankCodeWidth = -1)
    {
        m_xml.put("inv:paymentType/typ:ids", "příkazem");
        m_xml.group(element, [&] {
            m_xml.put("typ:accountNo", account.number);
            m_xml.put("typ:bankCode", account.bankCode, {.width = bankCodeWidth});
        });
    }

    void summary(const PohodaIssued& invoice)
    {
        if (!isHomeCurrency(invoice.mena))
            return foreignSummary(invoice.mena, invoice.kurs, invoice.castka);
        // With `bez_dph` the whole `castka` goes out as the untaxed price, otherwise just the
        // untaxed part, `castka0`.
        homeSummary("math2one", {{"typ:priceNone", invoice.bez_dph ? invoice.castka : invoice.castka0},
                                 {"typ:priceLow", invoice.castka1},
                                 {"typ:priceHigh", invoice.castka2}});
    }

    void summary(const PohodaReceived& invoice)
    {
        if (!isHomeCurrency(invoice.mena))
            return foreignSummary(invoice.mena, invoice.kurz, invoice.cast_uhr);
        // There is a single amount here, so its VAT rate decides which one element takes it.
        homeSummary("none", {{priceElement(invoice.vatRate), invoice.cast_uhr}});
    }

    /// The currencies of a data pack are few, so each is compared with the firm's own only once.
    bool isHomeCurrency(QAnyStringView currency)
    {
        // The comparison heeds case, so two spellings of a currency merely take two entries.
        for (const auto& [known, isHome] : m_currencies)
            if (QAnyStringView::equal(known, currency))
                return isHome;
        const QString text = currency.toString();
        // The namespace must be spelled out, because this method hides the free function. The
        // entry holds its own copy of the text, so it does not depend on the view that was passed
        // in.
        return m_currencies.emplace_back(text, kovanta::isHomeCurrency(m_firm, text)).second;
    }

    // The lower rate is tried first, and a rate that matches neither counts as untaxed. The ending
    // rates, `dph1_k` and `dph2_k`, count only while `dat_dph_k` is a valid date: with a `dph1` of
    // 12 and a `dph1_k` of 15, a rate of 15 gives `typ:priceLowSum` with that date and, if the
    // higher rates differ, `typ:priceNone` without it.
    QByteArrayView priceElement(const Decimal& vatRate) const
    {
        const auto isEither = [&](const Decimal& current, const Decimal& ending) {
            return vatRate == current || (m_firm.dat_dph_k.isValid() && vatRate == ending);
        };
        if (isEither(m_firm.dph1, m_firm.dph1_k))
            return "typ:priceLowSum";
        return isEither(m_firm.dph2, m_firm.dph2_k) ? "typ:priceHighSum" : "typ:priceNone";
    }

    // Refers to an amount of the invoice and does not copy it, so a list of prices is meant just
    // for the call that it is written in.
    struct Price
    {
        QByteArrayView element;
        const Decimal& amount;
    };

    void homeSummary(QAnyStringView rounding, std::initializer_list<Price> prices)
    {
        m_xml.put("inv:roundingDocument", rounding);
        m_xml.group("inv:homeCurrency", [&] {
            for (const Price& price : prices)
                m_xml.put(price.element, digitsOf(price.amount));
            m_xml.put("typ:round/typ:priceRound", "0");
        });
    }

    // The total is not split by VAT rates here. The rate has 3 decimals and, as `typ:amount` is 1,
    // holds for a single unit of the currency.
    void foreignSummary(QAnyStringView currency, const Decimal& rate, const Decimal& total)
    {
        m_xml.put("inv:roundingDocument", "none");
        m_xml.put("inv:roundingVAT", "none");
        m_xml.group("inv:foreignCurrency", [&] {
            m_xml.put("typ:currency/typ:ids", currency);
            m_xml.put("typ:rate", digitsOf(rate, 3));
            m_xml.put("typ:amount", "1");
            m_xml.put("typ:priceSum", digitsOf(total));
        });
    }

    static constexpr int bankCodeWidth = 5;

    const DodRow& m_firm;
    const Schema& m_schema;
    XmlWriter m_xml;
    std::vector<std::pair<QString, bool>> m_currencies;
};

} // namespace

QByteArray pohodaDataPack(const DodRow& firm, const PohodaDocuments& documents, PohodaVersion version)
{
    return DataPack(firm, version == PohodaVersion::First ? firstSchema : secondSchema,
                    qsizetype(documents.issued.size() + documents.received.size()))
        .write(documents);
}

} // namespace kovanta
