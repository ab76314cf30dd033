/*
 * Builds an XML import pack from one firm row and a list of invoice rows. `stereoDocumentPack`
 * writes the header once and then walks the invoices in the order given, and `document` passes
 * each through the helpers for parties, payment, VAT and totals. They append to one shared
 * `XmlWriter`, so the order of the calls is the order of the elements. An invoice in another
 * currency whose breakdown is zero gets an empty VAT date and different totals.
 */
#include "invoicing/rules/export/formats.h"
#include "platform/xml/xml_writer.h"

// The spellings ("Suplier") and the fixed VAT rates are what the accountants' imports are set up for.

namespace kovanta {
namespace {

// Three conditions must hold together: the rate is not 1, `castka` is not zero and the breakdown
// comes to zero. With `kurs` 25, `castka` 100 and a zero breakdown the result is true; an invoice
// over zero stays ordinary. `vatInfo` and `totals` both ask here, so the VAT date and the sums
// agree on the case.
bool isForeignWithoutBreakdown(const FakturyRow& invoice)
{
    return invoice.kurs != 1 && !invoice.castka.isZero() && breakdownTotal(invoice).isZero();
}

void emptyContact(XmlWriter& xml)
{
    xml.put("Person/LastName");
    xml.group("Address", [&] {
        xml.put("Street");
        xml.put("City");
    });
}

void parties(XmlWriter& xml, const DodRow& firm, const FakturyRow& invoice)
{
    xml.group("Suplier", [&] {
        emptyContact(xml);
        xml.group("Company", [&] {
            xml.put("Company", firm.nazev1);
            xml.put("CompanyRegistrationNo");
            xml.put("VATPayer", "true");
        });
    });
    xml.group("Buyer", [&] {
        emptyContact(xml);
        xml.group("Company", [&] {
            xml.put("Company", invoice.nazev1_z);
            xml.putPair("CompanyRegistrationNo");
            xml.put("VATPayer");
        });
    });
    xml.group("DeliveryTo", [&] { emptyContact(xml); });
}

void payment(XmlWriter& xml, const FakturyRow& invoice)
{
    const AccountParts account(invoice.ucet);
    xml.put("PaymentType", "BankTransfer");
    xml.put("DueDate", Datum_XML(invoice.splatno));
    // A rate of 0 counts as home currency just like 1, whatever `mena` says; only another rate
    // lets `mena` through.
    xml.put("CurrencyCode", invoice.kurs == 1 || invoice.kurs.isZero() ? QString("Kč") : invoice.mena);
    xml.put("BankAccount", account.number);
    xml.putPair("BankCode", account.bankCode);
    xml.put("VariableSymbol", QString::number(invoice.cislo));
    xml.put("ConstantSymbol", "0308");
}

void vatInfo(XmlWriter& xml, const FakturyRow& invoice)
{
    const auto row = [&](const char* rate, const char* caption, Decimal base, Decimal vat, Decimal total) {
        xml.group("VATTableRow", [&] {
            xml.put("VATRate", rate);
            xml.put("VATRateCaption", caption);
            xml.put("TotalTaxableAtRate", amountText(base));
            xml.put("VATAtRate", amountText(vat));
            xml.put("TotalWithVAT", amountText(total));
        });
    };
    xml.put("VatDate", isForeignWithoutBreakdown(invoice) ? QString() : Datum_XML(invoice.zdan_pln));
    xml.put("TaxVoucher", "true");
    xml.put("VatSource", "TaxableValue");
    // The rows are written whatever the amounts, so an invoice without a given rate still has its
    // row. With `castka2` 1000 and `dph2` 210 this one reads 1000, 210 and 1210.
    row("21.00", "21%", invoice.castka2, invoice.dph2, invoice.castka2 + invoice.dph2);
    row("15.00", "15%", invoice.castka1, invoice.dph1, invoice.castka1 + invoice.dph1);
    row("0.00", "--", invoice.castka0, 0, 0);
    row("10.00", "10%", 0, 0, 0);
}

void totals(XmlWriter& xml, const FakturyRow& invoice)
{
    // In the converted case only NetPaymentTotalRounded carries the sum, multiplied by the rate:
    // `castka` 100 at `kurs` 25 gives zeros in the other totals and 2500 there. Otherwise `castka`
    // is written as it is.
    const bool converted = isForeignWithoutBreakdown(invoice);
    const auto ordinary = [&](const Decimal& amount) { return amountText(converted ? 0 : amount); };
    xml.put("NumberOfLines", "0");
    xml.put("NumberOfVATRates", "2");
    xml.put("TaxableTotal", ordinary(invoice.castka0 + invoice.castka1 + invoice.castka2));
    xml.put("VatTotal", ordinary(invoice.dph1 + invoice.dph2));
    xml.put("NetTotal", ordinary(invoice.castka));
    xml.put("AdvancePaymentTotal", "0.00");
    xml.put("NetPaymentTotal", ordinary(invoice.castka));
    xml.put("NetPaymentTotalRounding", "0.00");
    xml.put("NetPaymentTotalRounded", amountText(converted ? invoice.castka * invoice.kurs : invoice.castka));
}

void document(XmlWriter& xml, const DodRow& firm, const FakturyRow& invoice)
{
    xml.group("DocumentHeader", [&] {
        xml.put("DocumentID", QString::number(invoice.cislo));
        xml.put("TypeOfDocument", "Invoice");
        xml.put("DocumentCaption", "FAKTURA - daňový doklad");
    });
    parties(xml, firm, invoice);
    xml.group("Issue", [&] {
        xml.putPair("IssuePerson");
        xml.put("IssueDate", Datum_XML(invoice.zdan_pln) + "T00:00:00.00");
    });
    xml.group("Payment", [&] { payment(xml, invoice); });
    xml.group("VatInfo", [&] { vatInfo(xml, invoice); });
    xml.group("DocumentTotals", [&] { totals(xml, invoice); });
    xml.put("Rows");
}

void source(XmlWriter& xml)
{
    xml.group("Source", [&] {
        xml.put("SoftwareVendor", "KASTNER software s.r.o.");
        xml.put("SoftwareProduct", "Stereo 2016 - ekonomický software");
        xml.put("SoftwareVersion", "18.1.1");
    });
}

} // namespace

QByteArray stereoDocumentPack(const DodRow& firm, const std::vector<FakturyRow>& invoices)
{
    // The declaration is passed in as ready text, so the encoding it names has to stay in step
    // with the bytes that the writer returns.
    XmlWriter xml(R"(<?xml version="1.0" encoding="Windows-1250"?>)", {.selfClosing = true});
    xml.group("DocumentPack", [&] {
        xml.group("HEADER", [&] { source(xml); });
        xml.group("DOCUMENTS", [&] {
            for (const FakturyRow& invoice : invoices)
                xml.group("Document", [&] { document(xml, firm, invoice); });
        });
    });
    return xml.bytes();
}

} // namespace kovanta
