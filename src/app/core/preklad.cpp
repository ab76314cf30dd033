/*
 * Turns a Czech text into English, German or Slovak for printing. A caller hands it to preloz,
 * which first asks usersTranslation for a row of the upreklad table and then builtInTranslation
 * for an entry of the fixed list. Both say with an empty string that they have nothing, so the
 * search moves on, and in the end the Czech text itself is returned. The language is read from
 * Jazyk on every call, so a change of that field takes effect with the next text.
 */
#include "app/core/preklad.h"

#include "platform/text/czech.h"

namespace kovanta {
namespace {

/// The Czech key in capitals, then English, German and Slovak. An empty text leaves the Czech one as it is.
using Phrase = std::array<const char*, 4>;

// The position of a text in its row is the value of Preklad::Language: 0 for the key, 1 English, 2
// German, 3 Slovak, so columns and enum must keep the same order. A key has to be in capitals
// without blanks at its ends, since the lookup trims and capitalises the text it seeks; a key in
// small letters would never match. Blanks inside count, as in the spaced-out heading of the
// invoice. Of two equal keys only the upper one would be found.
constexpr Phrase phrases[] = {
    {"BANKA", "Bank", "Bank", "Banka"},
    {"ČÍSLO DOKLADU", "Document No.", "Rechnungsnummer", "Číslo dokladu"},
    {"ODBĚRATEL", "CUSTOMER", "Kunde", "Odberateľ"},
    {"ÚČET", "Bank account", "Kontonummer", "Účet"},
    {"VAŠE OBJEDNÁVKA Č.", "Your order no", "Ihre Auftragsnummer", "Vaša objednávka č."},
    {"SPZ", "Reg. No.", "Kennzeichen", "ŠPZ"},
    {"IČO", "ID No", "FN", "IČO"},
    {"DIČ", "VAT No", "UID", "DIČ"},
    {"IČO ODBĚRATELE", "Customer's ID No", "Kunden FN", "IČO odberateľa"},
    {"DIČ ODBĚRATELE", "Customer's VAT No", "Kunden UID", "DIČ odberateľa"},
    {"DATUM ZDANITELNÉHO PLNĚNÍ", "Date of taxable performance", "Steuerfälligkeit", "Dátum zdaniteľného splnenia"},
    {"DATUM VYSTAVENÍ DOKLADU", "Date of issuance", "Austellungsdatum", "Dátum vystavenia dokladu"},
    {"DATUM SPLATNOSTI DOKLADU", "Maturity date of the document", "Rechnungsfälligkeit", "Dátum splatnosti dokladu"},
    {"TELEFON", "Telephone", "Telefon", "Telefón"},
    {"F A K T U R A  -  D A Ň O V Ý    D O K L A D", "I N V O I C E  -  T A X    D O C U M E N T", "R E CH N U N G",
     "F A K T Ú R A  -  D A Ň O V Ý    D O K L A D"},
    {"BEZ DANĚ", "WITHOUT TAX", "ohne Mwst.", "BEZ DANE"},
    {"BEZ DPH", "WITHOUT TAX", "ohne Mwst.", "BEZ DANE"},
    {"DPH", "VAT", "Mwst.", "DPH"},
    {"OSV. PLNĚNÍ", "Free of tax", "Mwst. frei", "Osl. plnenie"},
    {"SNÍŽ.SAZBA DPH", "Reduced VAT", "Mwst.", "Zníž. sadzba DPH"},
    {"STD.SAZBA DPH", "Standard VAT", "Mwst.", "Štd. sadzba DPH"},
    {"CELKEM", "TOTAL", "Gesamt", "Celkom"},
    {"ÚHRNNÁ ČÁSTKA", "TOTAL AMOUNT", "Gesamtbetrag", "Celková čiastka"},
    {"ZAOKROUHLENÍ", "ROUNDING", "Rundung", "Zaokrúhlenie"},
    {"FAKTUR. ČÁSTKA", "INVOICED AMOUNT", "Rechnungsbetrag", "FAKTUR. ČIASTKA"},
    {"PŘI ÚHRADĚ TÉTO FAKTURY UVEĎTE VARIABILNÍ SYMBOL", "While settling this invoice state variable symbol",
     "Bei Überweisung bitte Rechnungsnummer angeben", "Pri úhrade tejto faktúry uveďte variabilný symbol"},
    {"MÍSTO NAKLÁDKY", "Place of loading", "Beladungsort", "Miesto nakládky"},
    {"DATUM NAKLÁDKY", "Date of loading", "Beladungsdatum", "Dátum nakládky"},
    {"DATUM VYKLÁDKY", "Date of unloading", "Entladedatum", "Dátum vykládky"},
    {"TYP VOZIDLA", "Type of vehicle", "LKW-Typ", "Typ vozidla"},
    {"STRANA", "Page", "Seite", "Strana"},
    {"FAKTURAČNÍ ADRESA", "Invoicing address", "Rechnungsadresse", "Fakturačná adresa"},
    {"VYŘIZUJE", "Disposed by", "Ausgestellt von", "Vybavuje"},
    {"URČENO PRO", "Determined for", "bestimmt für", "Určené pre"},
    {"OBJEDNÁVKA PŘEPRAVY Č.", "Transport order no.", "Ladeauftrags Nr.", "Objednávka prepravy č."},
    {"UVÁDĚJTE NA FAKTUŘE", "State on the invoice", "Nei Rechnungslegung bitte Aufrangsnummer auführen",
     "Uveďte na faktúre"},
    {"TERMÍN NAKLÁDKY", "Term of loading", "Ladetermin", "Termín nakládky"},
    {"TERMÍN VYKLÁDKY", "Term of unloading", "Entladetermin", "Termín vykládky"},
    {"SPZ VOZIDLA", "Vehicle licence no", "Kennzeichen", "ŠPZ vozidla"},
    {"NÁKLAD", "Cargo", "Ladung", "Náklad"},
    {"HMOTNOST", "Weight", "Gewicht", "Hmotnosť"},
    {"MÍSTO(A) NAKLÁDKY", "Place of loading", "Ladeort", "Miesto(a) nakládky"},
    {"MÍSTO(A) VYKLÁDKY", "Place of unloading", "Entladeort", "Miesto(a) vykládky"},
    {"MÍSTO VYKLÁDKY", "Place of unloading", "Entladeort", "Miesto(a) vykládky"},
    {"CELNÍ ODBAVENÍ", "Customs clearance", "Zoll", "Colné odbavenie"},
    {"ZA PROVEDENOU PŘEPRAVU NÁM FAKTURUJTE", "For carried out transport invoice us",
     "Für deisen Auftrag verrechnen Sie uns bitte Eur", "Za vykonanú prepravu nám fakturujte"},
    {"SPLATNOST FAKTURY", "Invoice maturity", "Rechnungsfalligkeit", "Splatnosť faktúry"},
    {"DĚKUJEME ZA PROVEDENÍ PŘEPRAVY", "Thank you for the transport realization", "Wir danken für die Ladungsaus füh",
     "Ďakujeme za vykonanie prepravy"},
    {"S PŘÁTELSKÝM POZDRAVEM", "Yours sincerely", "Mit freundlichen Grüssen", "S priateľským pozdravom"},
    {"DOKLAD Č.", "Document no.", "Beleg Nr.", "Doklad č."},
    {"CELKEM ZA PŘEPRAVU", "Total amount for the transport", "Gesamtbetrag", "Celkom za prepravu"},
    {"KURZ", "Kurs", "Kurs", "Kurz"},
    {"PODLE ČNB DLE DNE", "according to the CNB according to the day", "gemäss ČNB vom", "Podľa NBS zo dňa"},
    {"SÍDLO FIRMY", "Seat of the company", "Sitz der Firma", "Sídlo firmy"},
    {"MÍSTO DODÁNÍ", "Place of delivery", "der Lieferort", "Miesto dodania"},
    {"FAKTURU VYSTAVIL", "Invoice issued by", "Die Rechnung ausgesstelt", "Faktúru vystavil"},
    {"REKAPITULACE DPH", "Recapitulation VAT", "Rekapitulation Mwst.", "DPH celkom"},
    {"ZASÍLACÍ ADRESA", "Forwarding Address", "die Adresse übersenden", "Adresa zasialateľa"},
    {"MÍSTO ZACLENÍ", "Clearing Location", "die Verzollungsstelle", "Miesto zaclenia"},
    {"MÍSTO VYCLENÍ", "Clearing Out Location", "die Verzollungsstelle", "Miesto vyclenia"},
    {"KONTAKTNÍ OSOBA", "Kontact Person", "Ansprechpartner", "Kontaktná osoba"},
    {"MNOŽSTVÍ", "Quantity", "Menge", "Množství"},
    {"CELKEM BEZ DPH", "Total without VAT", "Summe ohne Mwst.", "Celkem bez DPH"},
    {"CENA / JME", "Price/Un", "Einzelpreis", "Cena / JMe"},
    {"PALETY", "Palette", "Palette", "Palety"},
    {"VÝŠKA", "Height", "Hohe", "Výška"},
    {"LOŽNÉ METRY", "Loading meter", "Lademeter", "Ložné metry"},
    {"VÝBAVA", "Gear", "Ausstattung", "Výbava"},
    {"INFORMACE K NAKLÁDCE", "Info for loading", "Info für die Lade", "Informace k nakládce"},
    {"INFORMACE K VYKLÁDCE", "information for landing", "Info für die Landung", "Informace k vykládce"},
    {"ZAŠKRTNĚTE VÁMI POŽADOVANOU SPLATNOST FAKTURY", "Select your desired invoice maturity",
     "Von Ihnen gewählte Fälligkeit der Rechnung bitte bezeichnen", ""},
    {"SMLUVNÍ CENA", "The contract price", "Vertragspreis", ""},
    {"SPLATNOST", "Due date", "Fälligkeit", ""},
    {"DNÍ PO OBDRŽENÍ FAKTURY", "Days after receipt of the invoice", "Tage nach dem Rechnungerhalt", ""},
};

// Searches the list from the top for a match of the whole text. An unknown text and an entry
// without a translation both give an empty result, which preloz answers with the Czech text:
// SPLATNOST comes out unchanged in Slovak. The language must be from 0 to 3, as it serves as the
// index into the entry.
QString builtInTranslation(const QString& text, int language)
{
    // "Dph " becomes DPH and gives VAT for language 1. toUpper raises accented letters too, so
    // "Účet" finds ÚČET. UTF-8 bytes are compared with those of the literals, so the list must
    // stay in UTF-8.
    const QByteArray key = text.trimmed().toUpper().toUtf8();
    const auto phrase = std::ranges::find_if(phrases, [&](const Phrase& each) { return key == each[Preklad::Czech]; });
    return phrase == std::end(phrases) ? QString() : QString((*phrase)[language]);
}

} // namespace

QString Preklad::preloz(const QString& text) const
{
    // Czech is 0 and needs no lookup. Jazyk is a public int that can hold any number; this test
    // limits it to 1 to 3 before it is used as an index.
    if (Jazyk < English || Jazyk > Slovak)
        return text;
    QString translation = usersTranslation(text);
    if (translation.isEmpty())
        translation = builtInTranslation(text, Jazyk);
    return translation.isEmpty() ? text : translation;
}

// Fetches upreklad on each call and takes the first row whose text matches. That row decides even
// if its translation is blank: the trimmed result is then empty, and preloz turns to the built-in
// list without a look at further rows.
QString Preklad::usersTranslation(const QString& text) const
{
    // The lookup knows two columns, text_a for English and text_n for German. Without this exit a
    // Slovak text would get the German one.
    if (Jazyk == Slovak)
        return {};
    for (const Row row : m_database->fetch(Query("upreklad")))
        if (sameText(row.text("text"), text))
            return row.text(Jazyk == English ? "text_a" : "text_n").trimmed();
    return {};
}

} // namespace kovanta
