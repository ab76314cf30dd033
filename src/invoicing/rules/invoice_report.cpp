/*
 * Gathers all that the printed invoice shows into one `ReportData`: the lines of its body, named
 * values and lists. The body takes one of three shapes, for a manual invoice, a collective one or
 * one for a single order, and also finds out whether there are tolls. The invoice, its customer,
 * first order and firm are handed over as whole records, after which the VAT summaries, the
 * rounding and the texts in the chosen language are added. Nothing is written back to the invoice,
 * so an unsaved one can be shown too.
 */
#include "invoicing/rules/invoice_report.h"

#include "data/views.h"
#include "invoicing/rules/faktura.h"
#include "orders/rules/order_number.h"
#include "partners/rules/own_firm.h"
#include "platform/values/dates.h"
#include "platform/values/mask.h"

namespace kovanta {
namespace {

/// Captions of the standard invoice that the translator does not know, by `Preklad::Language`.
constexpr std::array<const char*, 4> ownPhrases[] = {
    {"Dodavatel", "SUPPLIER", "Lieferant", "Dodávateľ"},
    {"Variabilní symbol", "Variable symbol", "Verwendungszweck", "Variabilný symbol"},
    {"DOBROPIS - OPRAVNÝ DAŇOVÝ DOKLAD", "CREDIT NOTE - CORRECTIVE TAX DOCUMENT", "GUTSCHRIFT - RECHNUNGSKORREKTUR",
     "DOBROPIS - OPRAVNÝ DAŇOVÝ DOKLAD"},
    {"Storno faktury č.", "Cancellation of invoice no.", "Storno der Rechnung Nr.", "Storno faktúry č."},
    {"Faktura byla stornována", "This invoice has been cancelled", "Diese Rechnung wurde storniert",
     "Faktúra bola stornovaná"},
    {"Předběžný tisk", "Draft", "Entwurf", "Predbežná tlač"},
    {"Popis", "Description", "Bezeichnung", "Popis"},
    {"Částka", "Amount", "Betrag", "Čiastka"},
    {"Přeprava", "Transport", "Transport", "Preprava"},
    {"Množství", "Quantity", "Menge", "Množstvo"},
    {"QR platba", "QR payment", "QR-Zahlung", "QR platba"},
};

// The translator comes first, and the table above helps only where it gives the text back
// unchanged. With `Jazyk` 1, an untranslated "Množství" becomes "Quantity". A language outside the
// table's four columns must not index it, so the text then stays as it is.
QString translated(const Preklad& preklad, const QString& text)
{
    const QString translation = preklad.preloz(text);
    const auto own = std::ranges::find_if(ownPhrases, [&](const auto& phrase) { return text == phrase[0]; });
    const bool known = own != std::end(ownPhrases) && preklad.Jazyk >= 0 && preklad.Jazyk <= Preklad::Slovak;
    return translation == text && known ? QString((*own)[preklad.Jazyk]) : translation;
}

Field amount(const QString& name)
{
    return Field::number(name, 16, 2);
}

/// The cursor `Tisk`.
class Body
{
public:
    Body(const Faktura& invoice, const DodRow& firm, const Preklad& preklad)
        : m_invoice(invoice), m_firm(firm), m_preklad(preklad)
    {
        if (invoice.isManual()) {
            addLines();
            return;
        }
        // Invoices for orders open with an empty row ahead of their lines; a manual one gets such
        // a row only when none of its lines has a text.
        rows.append();
        if (invoice.hrom_fakt)
            addPeriod();
        else
            addTollsAndRate();
    }

    Rows rows{{Field::number("polozka", 1), Field::text("popis", 150), amount("castka"), Field::text("mena", 4)}};
    bool hasTolls = false;

private:
    void add(const QString& text, const Decimal& price = {}, const QString& currency = {}, int item = 1)
    {
        rows.append({{"polozka", item}, {"popis", text}, {"castka", price}, {"mena", currency}});
    }

    void addLines()
    {
        for (const Row line : m_invoice.pom_telo.all()) {
            if (!line.value("popis").isEmpty())
                add(line.text("popis").trimmed());
        }
        if (rows.isEmpty())
            rows.append();
    }

    void addPeriod()
    {
        const Rows orders = m_invoice.uses().db.fetch(
            Query("objedn").columns({"dat_nakl"}).filter(whereIn("id", m_invoice.orders())).orderBy({{"dat_nakl"}}));
        QString text = "Fakturujeme Vám přepravy";
        // The period runs from the first to the last row in the order of loading dates. If the
        // first has no valid date, the text goes without a period.
        if (!orders.isEmpty() && orders[0].date("dat_nakl").isValid()) {
            text += " za období " + dateText(orders[0].date("dat_nakl")) + " - "
                    + dateText(orders[orders.size() - 1].date("dat_nakl"));
        }
        // This row alone has `polozka` 0; the other rows made by `add` have 1.
        add(text, m_invoice.base(), m_invoice.mena, 0);
    }

    // The tolls are part of the base, so the transport is shown as what remains. A base of 1000
    // with tolls of 100 and 50 gives rows of 850, 100 and 50. On a credit note with base -1000 the
    // sign turns the tolls over, and the rows are -850, -100 and -50.
    void addTollsAndRate()
    {
        const Rows tolls = m_invoice.uses().db.fetch(p_mytne(m_invoice.id_obj));
        const int sign = m_invoice.je_storno ? -1 : 1;
        hasTolls = !tolls.isEmpty();
        if (hasTolls)
            add(say("Celkem za přepravu"), m_invoice.base() - tolls.sum("castka") * sign, m_invoice.mena);
        for (const Row toll : tolls)
            add(toll.text("popis"), toll.decimal("castka") * sign, toll.text("mena"));

        // The rate is left out for the home currency, and also for a foreign one at rate 1 without
        // tolls. Where neither tolls nor a rate fill the body, a blank row is added instead.
        if (!isHomeCurrency(m_firm, m_invoice.mena) && (hasTolls || m_invoice.kurs != 1))
            add(rateText(hasTolls || m_firm.kurz_e.isZero()));
        else if (!hasTolls)
            add({});
    }

    QString rateText(bool byNationalBank) const
    {
        const QString source =
            byNationalBank ? u' ' + say("podle ČNB dle dne") + u' ' + dateText(m_invoice.zdan_pln) + u'.' : " / 1 Kč";
        // Rounded for display only; `kurs` itself keeps its full precision for the conversion of
        // VAT.
        return say("Kurz") + u' ' + m_invoice.mena.trimmed() + u' ' + formatNumber(m_invoice.kurs.rounded(3)) + source;
    }

    QString say(const QString& text) const { return m_preklad.preloz(text); }

    const Faktura& m_invoice;
    const DodRow& m_firm;
    const Preklad& m_preklad;
};

/// A row for each VAT rate that the invoice uses, with its amounts multiplied by `rate`.
Rows vatSummary(const Faktura& invoice, const DodRow& firm, const Preklad& preklad, const Decimal& rate)
{
    Rows summary({Field::text("popis", 40), amount("zaklad"), amount("dan"), amount("celkem")});
    const auto add = [&](const QString& caption, const Decimal& percent, const Decimal& base, const Decimal& vat) {
        // A rate that the invoice does not use gets no row.
        if (base.isZero() && vat.isZero())
            return;
        // A whole percentage loses its decimals, so 21.00 is shown as 21, while 12.5 stays as it
        // is.
        const QString shown = formatNumber(percent == percent.rounded(0) ? percent.rounded(0) : percent);
        // Both parts are rounded before they are added, so that the printed row adds up. A base of
        // 1.00 with VAT 0.21 at rate 25.114 gives 25.11 + 5.27 = 30.38, although 1.21 converted at
        // once would be 30.39.
        const Decimal net = (base * rate).rounded(2);
        const Decimal tax = (vat * rate).rounded(2);
        summary.append({{"popis", preklad.preloz(caption) + (percent.isZero() ? "" : u' ' + shown + " %")},
                        {"zaklad", net},
                        {"dan", tax},
                        {"celkem", net + tax}});
    };
    if (!invoice.bez_dph) {
        const auto rates = vatRatesOn(firm, invoice.zdan_pln);
        add("Osv. plnění", 0, invoice.castka0, 0);
        add("Sníž.sazba DPH", rates[1], invoice.castka1, invoice.dph1);
        add("Std.sazba DPH", rates[2], invoice.castka2, invoice.dph2);
    }
    return summary;
}

void addAmounts(ReportData& data, const Faktura& invoice, const DodRow& firm, const Preklad& preklad)
{
    // `base()` is already the total when there is no VAT, so the rounding then comes out as zero.
    // Otherwise it is what the total differs by: 100.40 with VAT of 21.08 makes 121.48, and a
    // total of 121 shows a rounding of -0.48.
    const Decimal unrounded = invoice.base() + (invoice.bez_dph ? Decimal() : invoice.dph1 + invoice.dph2);
    data.set("zaklad", invoice.base().rounded(2));
    data.set("uhrn", unrounded.rounded(2));
    data.set("zaokrouhleni", (invoice.castka - unrounded).rounded(2));
    data.setList("dph", vatSummary(invoice, firm, preklad, 1));
    // The tax office wants the VAT of a foreign-currency invoice stated in the home currency too.
    const bool foreign = !isHomeCurrency(firm, invoice.mena) && !(invoice.dph1 + invoice.dph2).isZero();
    data.setList("dph_doma", foreign ? vatSummary(invoice, firm, preklad, invoice.kurs) : Rows());
}

void addTexts(ReportData& data, const Faktura& invoice, int language)
{
    const auto inLanguage = [&](const QString& czech, const QString& english, const QString& german) {
        // Slovak shares the Czech text, as the invoice has no Slovak one. A text left empty in the
        // chosen language prints empty and is not replaced by another.
        return (language == Preklad::English ? english : language == Preklad::German ? german : czech).trimmed();
    };
    data.set("text", inLanguage(invoice.text, invoice.text_a, invoice.text_n));
    data.set("text_bez_dph",
             invoice.bez_dph ? inLanguage(invoice.text_bez_dph, invoice.text_bez_a, invoice.text_bez_n) : QString());
}

Rows transportsOf(const Faktura& invoice, const DodRow& firm)
{
    Rows orders = invoice.uses().db.fetch(
        Query("objedn")
            .columns({"prefix", "cislo", "cislo_obj", "dat_nakl", "popis_nakl", "popis_vykl", "spz1"})
            .filter(whereIn("id", invoice.hrom_fakt ? invoice.orders() : QList<Id>()))
            .orderBy({{"dat_nakl"}}));
    // The order's label is worked out from its prefix and number under the firm's settings, so
    // both columns must stay in the query.
    orders.addColumn(Field::text("oznaceni", 20), [&](const Row& order) {
        return VratCisloObjednavky(firm, order.text("prefix"), order.integer("cislo"));
    });
    return orders;
}

} // namespace

ReportData invoiceReport(const Faktura& invoice, const DodRow& firm, const InvoicePrint& print)
{
    const Body body(invoice, firm, print.preklad);
    // The translator is captured by value because the report data is returned and may outlive
    // `print`.
    ReportData data{body.rows, [preklad = print.preklad](const QString& text) { return translated(preklad, text); }};
    // Through the table's fields, so that every amount has its two decimals.
    FakturyRow header = invoice;
    for (const Field& field : FakturyRow::table().fields)
        RecordRef(header).set(field.name, field.normalized(RecordView(invoice).value(field.name)));
    data.set("lofaktura", RecordView(header).values());
    data.set("lofaktura.lcQrPlatba", print.qrPicture);
    data.set("lofaktura.zakaznik", RecordView(invoice.zakaznik).values());
    data.set("lofaktura.zakaznik.stat", invoice.zakaznik.loStat.popis);
    // The order is there even for a manual invoice, with id 0, so it can be read without a check;
    // the values below test that id to tell whether there is a real order.
    data.set("lofaktura.objednavka", RecordView(*invoice.objednavka).values());
    data.set("dod", RecordView(firm).values());
    data.set("jazyk", print.preklad.Jazyk);
    // The flag alone is not enough: without a branch name there would be no address to show as the
    // main one.
    data.set("pobocka_hlavni", invoice.adr_pob && !invoice.nazev1_z_p.trimmed().isEmpty());
    data.set("jedna_preprava", !invoice.hrom_fakt && invoice.objednavka->id != 0);
    data.set("cislo_prepravy", invoice.objednavka->id != 0 ? invoice.objednavka->VratCisloObjednavky() : QString());
    data.set("priplatky", body.hasTolls);
    data.setList("prepravy", transportsOf(invoice, firm));
    addAmounts(data, invoice, firm, print.preklad);
    addTexts(data, invoice, print.preklad.Jazyk);
    return data;
}

} // namespace kovanta
