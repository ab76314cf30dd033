/*
 * Builds the settings pages with the standard texts for orders and for invoices. Each page has a
 * language list that writes a number into a member, and its text boxes use that number to pick
 * which field of the firm record they read and write. One box thus serves three language versions
 * of a text, and choosing a language changes what all boxes of that page show.
 */
#include "partners/windows/settings/settings_pages.h"

namespace kovanta {

Item SettingsPages::languageList(int& language, const QString& name)
{
    // The numbers are positions in the field lists given to inLanguage, so they must stay 0, 1 and
    // 2 in this order. Only the label of 0 varies: Slovenština when firm.std_jazyk is 2, otherwise
    // Čeština.
    const auto languages = [this] {
        return Options{{firm.std_jazyk == 2 ? "Slovenština" : "Čeština", 0}, {"Němčina", 1}, {"Angličtina", 2}};
    };
    return choice(language, languages).named(name).label("Jazyk").chars(16);
}

// The language is captured by reference, so it must outlive the editor; the pages pass members.
// The field names are copied. The index is not checked here, so each list needs three names in the
// order of languageList.
Editor& SettingsPages::inLanguage(const int& language, const QString& caption, const QStringList& fields)
{
    // With language 1 and the fields vykl, vykl_n, vykl_a, both reading and writing go to vykl_n.
    const Binding binding{
        [this, &language, fields] { return RecordView(firm).value(fields[language]); },
        [this, &language, fields](const Value& text) { RecordRef(firm).set(fields[language], text); }};
    // The editor is described by the first field whatever language is chosen; only the binding
    // follows the language.
    return field(Field::memo(fields.front()), binding).hint(caption);
}

Item SettingsPages::orderTexts()
{
    // Order texts follow one naming rule: the bare name, then the endings _n and _a. A given hint
    // is set after the caption that inLanguage put there, which tells the two pallet boxes with
    // the same caption apart.
    const auto box = [this](const QString& caption, const QString& name, const QString& hint = {}) -> Item {
        Editor& memo = inLanguage(m_orderLanguage, caption, {name, name + "_n", name + "_a"});
        return Column{text(caption), hint.isEmpty() ? memo : memo.hint(hint)};
    };
    return Column{
        languageList(m_orderLanguage, "jazyk_objednavky"),
        Line{box("Std. text pro zaplacení faktury", "pla_fa"), box("Std. text pro zaplacení faktury 1", "pla_fa1")},
        Line{box("Std. text pro místo vykládky", "vykl"), box("Std. text pro splatnost faktur", "spl_fa")},
        Line{box("Std. text pro zvláštní dispozice", "zvl_disp"), box("Std. text pro skonto", "text_sk")},
        Line{box("Std. text pro palety", "text_pal", "Pro objednávky s výměnou palet."),
             box("Std. text pro palety", "text_pn", "Pro objednávky bez výměny palet.")},
    };
}

Item SettingsPages::invoiceTexts()
{
    const Options laTypExpFa{{"Pohoda", 0}, {"Účto 2000", 1}, {"Stereo", 2}, {"Money", 3}};
    Options laTypExpFa1 = laTypExpFa;
    // Only the second export can be left unselected, so -1 is added to a copy and the first list
    // stays without it.
    laTypExpFa1.insert(laTypExpFa1.begin(), {"Bez výběru", -1});
    const Options laZaokFa{{"Na celé koruny - zaokrouhlení nerozpouštět do základů", 0},
                           {"Bez zaokrouhlení", 1},
                           {"Na celé koruny - zaokrouhlení rozpouštět do základů", 2}};
    // The three names are spelled out because the invoice fields do not share one rule of endings:
    // faktura goes with fak_n, but fa_bez_dph with fa_bez_n.
    const auto box = [this](const QString& caption, const QStringList& fields) -> Item {
        return Column{text(caption), inLanguage(m_invoiceLanguage, caption, fields)};
    };
    return Column{
        languageList(m_invoiceLanguage, "jazyk_faktury"),
        Line{box("Std. text pro fakturu", {"faktura", "fak_n", "fak_a"}),
             box("Doplňkový text pro fakturu bez DPH", {"fa_bez_dph", "fa_bez_n", "fa_bez_a"})},
        Line{
            Group{"Faktury",
                  Form{
                      field(firm.fa_spl).label("Standardní doba splatnosti").mask("999"),
                      field(firm.mail_fakt).label("Mail pro odeslání faktur"),
                      choice(firm.typ_expfa, laTypExpFa).label("Export faktur"),
                      choice(firm.typ_expfa1, laTypExpFa1).label("Export faktur 1"),
                      choice(firm.zaok_fa, laZaokFa).label("Zaokrouhlení faktur"),
                  }},
            Group{"Export faktur - MONEY",
                  Form{
                      field(firm.m_ucet).label("Označení účtu"),
                      field(firm.m_predkont).label("Předkontace"),
                      field(firm.m_clen_dph).label("Členění DPH"),
                      field(firm.m_cl_dph1).label("Pro faktury bez DPH"),
                      field(firm.m_firma).label("Kód firmy"),
                      field(firm.m_popis).label("Popis faktury"),
                      field(firm.m_typ).label("Typ faktury"),
                  }},
        },
    };
}

} // namespace kovanta
