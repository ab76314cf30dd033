/*
 * Gathers what the printed order needs and hands it to the print queue, either as a plain print
 * job or as a PDF for mail. Tisk settles the language first, because the texts filled in and
 * picked afterwards depend on it. orderPrintData then changes the order in memory and copies it,
 * its partners and its derived lists into a ReportData. Since those changes are made in the object
 * itself, a second pass over the same order would extend its notes again. Mailing by id loads a
 * fresh order, so no open card is affected.
 */
#include "orders/rules/order_print.h"

#include "orders/rules/order_number.h"
#include "orders/rules/places.h"
#include "orders/rules/standard_texts.h"
#include "platform/files/files.h"
#include "platform/values/dates.h"

namespace kovanta {
namespace {

// With ne_obj_nem set the user is not asked, and the firm's std_jazyk alone decides between Czech
// and Slovak. Otherwise it only tells the prompt whether Slovak comes first.
int chosenLanguage(Prompts& prompts, const DodRow& firm)
{
    const bool slovakFirst = firm.std_jazyk == 2;
    if (firm.ne_obj_nem)
        return slovakFirst ? Preklad::Slovak : Preklad::Czech;
    // The prompt counts its answers from one higher than the codes of Jazyk.
    return prompts.chooseLanguage({}, slovakFirst) - 1;
}

QString joined(QStringList parts, const QString& separator = " ")
{
    for (QString& part : parts)
        part = part.trimmed();
    // A null QString equals an empty one, so parts that held only blanks go too: "CZ", " " and
    // "Brno" give "CZ Brno" with a single separator.
    parts.removeAll(QString());
    return parts.join(separator);
}

// An unknown country yields a default row instead of a failure; the address then merely lacks its
// code, and completeNote recognises the case by id 0.
StatyRow countryOf(const Objednavka& order, const Place& place)
{
    return order.uses().db.find<StatyRow>(order.*place.country).value_or(StatyRow());
}

QString addressLine(const Objednavka& order, const Place& place)
{
    return joined({countryOf(order, place).ozn, order.*place.postCode, order.*place.town});
}

/// Writes the country, and where the firm enters post codes also the town, into the place's note.
void completeNote(Objednavka& order, const MainPlace& place)
{
    QString& note = order.*place.note;
    const DodRow& firm = order.firm();
    // With both flags the address follows the note, with psc_nakl alone it precedes it. With
    // neither flag the country's code and name precede it, if there is a country; with psc_naklk
    // alone the note stays as it is.
    if (firm.psc_nakl && firm.psc_naklk)
        note = note.trimmed() + u'\r' + addressLine(order, place);
    else if (firm.psc_nakl)
        note = addressLine(order, place) + u'\r' + note;
    else if (const StatyRow country = countryOf(order, place); !firm.psc_naklk && country.id != 0)
        note = joined({country.ozn, country.popis}) + u'\r' + note;
}

Rows furtherPlaces(const Objednavka& order, const std::array<Place, 2>& further)
{
    Rows rows({Field::integer("poradi"), Field::memo("termin"), Field::memo("misto"), Field::memo("code")});
    // The main place counts as 1, so the first row gets 2. A skipped place uses up no number: if
    // only the third place is filled in, it is printed as 2.
    int ordinal = 1;
    for (const Place& place : further) {
        const QString address = addressLine(order, place);
        // A date alone is no place: it may be the end of the first place's range.
        if (!joined({address, order.*place.time, order.*place.code}).isEmpty())
            rows.append({{"poradi", ++ordinal},
                         {"termin", joined({dateText(order.*place.date), order.*place.time})},
                         {"misto", address},
                         {"code", order.*place.code}});
    }
    return rows;
}

/// The due days among which a carrier who is allowed a skonto may choose.
Rows skontoTerms(const ObjednRow& order)
{
    Rows rows({Field::integer("dny"), Field::integer("procento")});
    // The last pair is the ordinary term, without a discount. With 7 days at 3 percent, an empty
    // second pair and spl_dopr 30, the rows are 7/3 and 30/0.
    for (const auto& [days, percent] :
         {std::pair(order.sk_spl1, order.sk_proc1), {order.sk_spl2, order.sk_proc2}, {order.spl_dopr, 0}}) {
        if (days != 0 || percent != 0)
            rows.append({{"dny", days}, {"procento", percent}});
    }
    return rows;
}

/// Whether pallets are exchanged, followed by the standard text for that case.
QString palletsText(const Objednavka& order)
{
    static const QStringList yes{"ANO", "YES", "JA", "ÁNO"};
    static const QStringList no{"NE", "NO", "NEIN", "NIE"};
    if (order.palety == 0)
        return {};
    // Zero has already returned an empty text, so each value other than 2 means no exchange here.
    const bool exchanged = order.palety == 2;
    const int language = order.preklad.Jazyk;
    const QString name = (exchanged ? "text_pal" : "text_pn") + languageSuffixes.value(language);
    // The two word lists are indexed by Jazyk and must keep the order of its codes; an index
    // outside them gives an empty word, which joined drops together with the dash.
    return joined({(exchanged ? yes : no).value(language), RecordView(order).value(name).text()}, " – ");
}

void setPartner(ReportData& data, const QString& name, const Zakaznik& partner)
{
    data.set(name, RecordView(partner).values());
    data.set(name + ".loStat", RecordView(partner.loStat).values());
}

// The slashes of the number cannot stay in a file name. Numbered by year, "OB12/24" with its two
// towns becomes "OB1224 Praha Brno"; otherwise "OB000012/03/24" becomes "OBJ_OB000012_03_24".
QString offeredFileName(const Objednavka& order)
{
    if (numbersOrdersByYear(order.firm()))
        return safeFileName(joined({order.VratCisloObjednavky(), order.popis_nakl, order.popis_vykl}).remove(u'/'));
    return safeFileName("OBJ_" + order.VratCisloObjednavky().replace(u'/', u'_').toUpper());
}

QString mailSubject(const Objednavka& order, const QString& fileName)
{
    const QString subject = "Objednávka č. " + order.VratCisloObjednavky();
    switch (order.firm().obj_mail) {
    case 1:
        return subject;
    case 2:
        return subject + ", SPZ: " + joined({order.spz1, order.spz2}, ", ");
    default:
        return fileName + ".PDF";
    }
}

} // namespace

// Expects preklad.Jazyk to be set already, as the texts, the pallet wording and the translator all
// follow it.
ReportData orderPrintData(Objednavka& order)
{
    Database& db = order.uses().db;
    order.DoplnInfoNV();
    order.DoplnVybava();
    order.Vymaz_Prazdne_Radky();
    // This test has to come before completeNote, which writes the address into pozn_vykl; after
    // it, a note nobody typed would also blank the three vykl texts.
    if (order.firm().std_vykl && !order.pozn_vykl.isEmpty())
        order.vykl = order.vykl_n = order.vykl_a = {};
    completeNote(order, places::loading);
    completeNote(order, places::unloading);

    // A quantity of zero counts as one, so the total is then the plain price and s_mnozstvim is
    // false.
    const Decimal quantity = order.mno_prep.isZero() ? Decimal(1) : order.mno_prep;
    ReportData data;
    data.rows = db.fetch(Query("objedn").filter(where("id = ?", order.id)));
    // The translator is captured by value, so the returned data can translate without the order.
    data.translate = [translator = order.preklad](const QString& text) { return translator.preloz(text); };
    data.set("dod", RecordView(order.firm()).values());
    data.set("loObj", RecordView(order).values());
    data.set("loObj", {{"cislo_text", order.VratCisloObjednavky()},
                       {"s_mnozstvim", quantity != 1},
                       {"cena_celkem", (quantity * order.cena_prep).rounded(2)},
                       {"jazyk", order.preklad.Jazyk},
                       {"lcTextInfoNakladka", order.lcTextInfoNakladka},
                       {"lcTextInfoVykladka", order.lcTextInfoVykladka},
                       {"lcTextVybava", order.lcTextVybava}});
    setPartner(data, "loObj.dopravce", order.dopravce);
    setPartner(data, "loObj.zakaznik", order.zakaznik);
    data.set("loObj.dispecer", RecordView(order.dispecer).values());
    data.set("aktivni_dispeceri", Dispecer::Vrat_Popis_Akt_Disp(db));
    // The layout asks for a text by its plain name; the language suffix is resolved here.
    for (const QString& name : standardTexts)
        data.set("text." + name, RecordView(order).value(name + languageSuffixes.value(order.preklad.Jazyk)));
    data.set("text.palety", palletsText(order));
    data.setList("splatnosti", skontoTerms(order));
    data.setList("dalsi_nakladky", furtherPlaces(order, places::furtherLoadings));
    data.setList("dalsi_vykladky", furtherPlaces(order, places::furtherUnloadings));
    return data;
}

void Objednavka::Tisk(bool mail, const QString& address)
{
    // An order without an id has no stored row for the layout to run on, so nothing is printed.
    if (id == 0)
        return;
    preklad.Jazyk = chosenLanguage(m_uses.prompts, firm());
    PrintJob job{"REPORTS\\ROBJ", orderPrintData(*this), offeredFileName(*this)};
    if (mail) {
        // The attachment is named by the bare stored number, for example OBJ_120324, and the
        // default mail subject repeats that name with .PDF added.
        const QString fileName = "OBJ_" + QString::number(cislo);
        job.prikaz.prepend(u'!');
        job.xx_SOUBOR = m_uses.paths.in(m_uses.paths.ccfexp, fileName);
        job.xx_MAIL = address;
        job.lcSubject = mailSubject(*this, fileName);
        job.laPrilohy = {firm().obch_podm};
    }
    m_uses.tq.tiskw(job);
}

void mailOrderToCarrier(const Objednavka::Uses& context, Id id)
{
    Objednavka order(context, id);
    // Loading has already told the user that the order does not exist.
    if (order.id == 0)
        return;
    if (const QString address = order.dopravce.mail.trimmed(); address.isEmpty())
        context.prompts.warn("Nejprve doplňte mailovou adresu na kartě dopravce.");
    else
        order.Tisk(true, address);
}

} // namespace kovanta
