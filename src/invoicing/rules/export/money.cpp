/*
 * Turns issued invoices into one XML text, with a `FaktVyd` group for each in the order given.
 * `moneyData` opens the document and makes an `IssuedInvoice` for each row, whose `write` puts the
 * elements one after another into the shared `XmlWriter`. Addresses go through `Party`, so that
 * the customer and the own firm are written by the same helpers. The totals come from
 * `totalsAtRate`, once at the invoice's rate and once more at 1 when that rate is not 1.
 */
#include "invoicing/rules/export/formats.h"
#include "platform/xml/xml_writer.h"

namespace kovanta {
namespace {

// One side of an invoice as text to be written: `customerOf` fills it from the invoice, `ownFirm`
// from the settings, where the post code and `ico` are numbers.
struct Party
{
    QString name;
    QString street;
    QString town;
    QString postCode;
    QString ico;
    QString dic;
};

// Ampersands are dropped, not replaced, and only the ends are trimmed, so "A & B" keeps both of
// its inner blanks. The post code, `ico` and `dic` are taken over unchanged.
Party customerOf(const FakturyRow& invoice)
{
    const auto plain = [](QString text) { return text.remove(u'&').trimmed(); };
    return {plain(invoice.nazev1_z), plain(invoice.ulice_z), plain(invoice.mesto_z),
            invoice.psc_z,           invoice.ico_z,          invoice.dic_z};
}

// Only an empty text gives way to the fallback; one made of blanks counts as filled.
QString orElse(const QString& text, const QString& fallback)
{
    return text.isEmpty() ? fallback : text;
}

/// Writes the content of one `FaktVyd`.
class IssuedInvoice
{
public:
    // Keeps references only, so the writer, the firm and the invoice must outlive it; `moneyData`
    // makes one for each invoice and uses it at once.
    IssuedInvoice(XmlWriter& xml, const DodRow& firm, const FakturyRow& invoice)
        : m_xml(xml), m_firm(firm), m_invoice(invoice)
    {
    }

    // The order of the calls is the order of the elements in the file, since each helper writes
    // straight to `m_xml`.
    void write()
    {
        heading();
        amounts();
        m_xml.group("DodOdb", [&] { customer(customerOf(m_invoice)); });
        m_xml.group("KonecPrij", [&] { recipient(customerOf(m_invoice)); });
        m_xml.put("DopravTuz", "0");
        m_xml.put("DopravZahr", "0");
        date("DatumITS", m_invoice.vystaveno);
        m_xml.put("Sleva", "0");
        m_xml.group("MojeFirma", [&] { ownFirm(); });
    }

private:
    // The invoice's number serves as both `Doklad` and `VarSymbol`. Two dates fill two elements
    // each: `vystaveno` also gives `DatUcPr`, and `zdan_pln` also gives `DatSkPoh`.
    void heading()
    {
        const QString number = QString::number(m_invoice.cislo);
        m_xml.put("Doklad", number);
        m_xml.put("Rada");
        m_xml.put("Popis", orElse(m_firm.m_popis, "Prodej služeb"));
        date("Vystaveno", m_invoice.vystaveno);
        date("DatUcPr", m_invoice.vystaveno);
        date("PlnenoDPH", m_invoice.zdan_pln);
        date("Splatno", m_invoice.splatno);
        date("DatSkPoh", m_invoice.zdan_pln);
        m_xml.put("KonstSym", "0008");
        // With `bez_dph` the code is `m_cl_dph1`, unless that setting is empty; then `m_clen_dph`
        // serves here too.
        m_xml.put("KodDPH", m_invoice.bez_dph ? orElse(m_firm.m_cl_dph1, m_firm.m_clen_dph) : m_firm.m_clen_dph);
        m_xml.put("ZjednD", "0");
        m_xml.put("VarSymbol", number);
        m_xml.put("CObjednavk", "0");
        m_xml.put("Ucet", m_firm.m_ucet);
        m_xml.put("Druh", "N");
        m_xml.put("Dobropis", "0"); // a credit note goes as an invoice with negative amounts
        m_xml.put("Uhrada", "převodem");
        m_xml.put("PredKontac", m_firm.m_predkont);
    }

    // An invalid date leaves its element out altogether.
    void date(const QByteArray& name, QDate date)
    {
        if (date.isValid())
            m_xml.put(name, GetDate(date));
    }

    void amounts()
    {
        // The rate decides what is foreign, not `mena`: an invoice at a rate of 1 gets no `Valuty`
        // group, whatever its currency.
        const bool foreign = m_invoice.kurs != 1;
        m_xml.put("SazbaDPH1", amountText(m_firm.dph1));
        m_xml.put("SazbaDPH2", amountText(m_firm.dph2));
        m_xml.put("Proplatit", amountText(m_invoice.castka * m_invoice.kurs));
        m_xml.put("Vyuctovano", "0");
        // With a `castka` of 100 and a rate of 25, `Celkem` is 2500 here, and 100 inside `Valuty`.
        totalsAtRate(m_invoice.kurs);
        if (foreign)
            m_xml.group("Valuty", [&] { ownCurrency(); });
        m_xml.put("Typ", orElse(m_firm.m_typ, "ZBOŽÍ"));
        m_xml.put("PriUhrZbyv", amountText(m_invoice.castka));
        m_xml.put("ValutyProp", foreign ? amountText(m_invoice.castka) : QString("0"));
        m_xml.put("SumZaloha", "0");
        m_xml.put("SumZalohaC", "0");
    }

    // `Mnozstvi` is 1, so `Kurs` is the rate for a single unit of the currency.
    void ownCurrency()
    {
        m_xml.group("Mena", [&] {
            m_xml.put("Kod", m_invoice.mena);
            m_xml.put("Mnozstvi", "1");
            m_xml.put("Kurs", m_invoice.kurs.toString(3));
        });
        totalsAtRate(1);
    }

    void totalsAtRate(const Decimal& rate)
    {
        // When `breakdownTotal` is zero, the whole total goes to `Zaklad0` and the other parts are
        // written as 0. An invoice over 500 with no breakdown thus still has a summary that agrees
        // with its `Celkem`.
        const bool itemised = !breakdownTotal(m_invoice).isZero();
        const auto share = [&](const Decimal& amount) { return amountText(itemised ? amount * rate : 0); };
        const QString total = amountText(m_invoice.castka * rate);
        m_xml.group("SouhrnDPH", [&] {
            m_xml.put("Zaklad0", itemised ? share(m_invoice.castka0) : total);
            m_xml.put("Zaklad5", share(m_invoice.castka1));
            m_xml.put("Zaklad22", share(m_invoice.castka2));
            m_xml.put("DPH5", share(m_invoice.dph1));
            m_xml.put("DPH22", share(m_invoice.dph2));
        });
        m_xml.put("Celkem", total);
    }

    void customer(const Party& party)
    {
        m_xml.put("ObchNazev", party.name);
        address("ObchAdresa", party);
        m_xml.put("FaktNazev", party.name);
        identifiers(party);
        address("FaktAdresa", party);
        m_xml.put("GUID");
        m_xml.put("Nazev", party.name);
        m_xml.put("PlatceDPH", "0");
        m_xml.put("FyzOsoba", "0");
    }

    void recipient(const Party& party)
    {
        m_xml.put("Nazev", party.name);
        address("Adresa", party);
        m_xml.put("GUID");
        identifiers(party);
        m_xml.put("PlatceDPH", "0");
        m_xml.put("FyzOsoba", "0");
    }

    // The bank and the account come from the invoice, whereas the `Ucet` in `heading` comes from
    // the settings.
    void ownFirm()
    {
        const Party party{
            m_firm.nazev1, m_firm.ulice, m_firm.mesto, QString::number(m_firm.psc), QString::number(m_firm.ico),
            m_firm.dic};
        const AccountParts account(m_invoice.ucet);
        m_xml.put("Nazev", party.name);
        address("Adresa", party);
        m_xml.put("ObchNazev", party.name);
        address("ObchAdresa", party);
        identifiers(party);
        m_xml.put("Banka", m_invoice.banka);
        m_xml.put("Ucet", account.number);
        m_xml.put("KodBanky", account.bankCode);
        m_xml.put("KodPartn", m_firm.m_firma);
        m_xml.put("FyzOsoba", "0");
        m_xml.put("MenaSymb", "Kč");
        m_xml.put("MenaKod", "CZK");
    }

    void address(const QByteArray& name, const Party& party)
    {
        m_xml.group(name, [&] {
            m_xml.put("Ulice", party.street);
            m_xml.put("Misto", party.town);
            m_xml.put("PSC", party.postCode);
        });
    }

    void identifiers(const Party& party)
    {
        m_xml.put("ICO", party.ico);
        m_xml.put("DIC", party.dic);
    }

    XmlWriter& m_xml;
    const DodRow& m_firm;
    const FakturyRow& m_invoice;
};

} // namespace

// The period goes only into the attributes; no invoice is left out because of it, so the caller
// must pass the ones that belong there. With no invoices the document is still complete, with no
// `FaktVyd` in its list.
QByteArray moneyData(const DodRow& firm, const std::vector<FakturyRow>& invoices, const ExportPeriod& period,
                     const QDateTime& now)
{
    const QString time = GetTime(now.time()), date = GetDate(now.date()), last = GetDate(period.last),
                  first = GetDate(period.first);
    XmlWriter xml("<?xml version=\"1.0\" encoding=\"WINDOWS-1250\"?>\r\n", {});
    const std::initializer_list<XmlWriter::Attribute> attributes{
        {"VyberZaznamu", "0"},
        {"ExpTime", time},
        {"ExpDate", date},
        {"ExpZkratka", "_FP+FV"},
        {"description", "faktury přijaté a vydané"},
        {"HospRokDo", last},
        {"HospRokOd", first},
        {"KodAgendy", firm.m_firma},
    };
    xml.group("MoneyData", attributes, [&] {
        xml.group("SeznamFaktVyd", [&] {
            for (const FakturyRow& invoice : invoices)
                xml.group("FaktVyd", [&] { IssuedInvoice(xml, firm, invoice).write(); });
        });
    });
    return xml.bytes();
}

} // namespace kovanta
