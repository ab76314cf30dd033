/*
 * Builds the two pages of switches, limits and default texts, and the grid that marks which fields
 * of an order are mandatory. The boxes write through references into the record of the shown firm,
 * so they need no code to load or save them. Two things live elsewhere: the mailbox for program
 * logs belongs to the caller, and the mandatory fields are rows kept by m_settings.
 */
#include "partners/windows/settings/settings_pages.h"

#include "partners/controls/partner_box.h"
#include "ui/base/popup_menu.h"
#include "ui/grid/grid.h"

namespace kovanta {

// The mailbox is bound by reference and has to outlive the page. FmNastav passes a member of its
// FTP settings, so the text is saved with those and not with the firm.
Item SettingsPages::other(QString& logMailbox)
{
    // Serves both the right click in the box and Del on the button. The path is cleared only when
    // the single menu entry is chosen, so the menu takes the place of the question asked for
    // pictures.
    const auto offerToForget = [this] {
        popupMenu({{"Smazat odkaz na soubor obsahující obchodní podmínky", [this] { firm.obch_podm.clear(); }}});
    };
    const auto findTerms = [this] { browse(firm.obch_podm, {.prompt = "Vyhledat soubor", .accept = "Vybrat"}); };
    // The caption is set on the row as a whole, because the box for the days has an empty label
    // and the one for the rate has its own. The rate goes through percent(), so its mask follows
    // its decimals.
    const auto skonto = [this](const QString& caption, qint64& days, qint64& rate) -> Item {
        Item row = Line{text("Splatnost"), field(days).label({}).mask("999"), percent(field(rate).label("Procento"))};
        row.label = new QLabel(caption);
        return row;
    };
    // The number is what firm.obj_mail keeps, not the place in the list: the entry with 1 can be
    // moved, but giving it another number would change the meaning of settings already saved.
    const Options laObjMail{{"Jméno souboru", 0}, {"Text: Objednávka č.", 1}, {"Text: Objednávka č., SPZ:", 2}};

    // Masks also set limits here: with "99", dny_fa takes 99 days at most. The values of std_jazyk
    // start at 1, unlike those of obj_mail, which start at 0.
    const Form values{
        field(logMailbox, Field::text("xx_mail", 50, "Mail pro odeslání výpisů programu")),
        pathRow(field(firm.obch_podm).label("Odkaz na soubor obsahující obchodní podmínky"), findTerms, offerToForget,
                "Vyhledat soubor obsahující obchodní podmínky."),
        field(firm.dny_fa).label("Počet dnů, do kterých se má obdržet faktura od přepravce").mask("99"),
        field(firm.mail_exp).label("Mail pro odeslání exportu faktur"),
        choice(firm.std_jazyk, {{"Čeština", 1}, {"Slovenština", 2}})
            .label("Standardní jazyk pro tisk objednávek a faktur"),
        field(firm.std_cas).label("Standardní text pro čas nakládky a vykládky"),
        skonto("Skonto 1", firm.sk_spl1, firm.sk_proc1),
        skonto("Skonto 2", firm.sk_spl2, firm.sk_proc2),
        choice(firm.obj_mail, laObjMail).label("Text předmětu při odeslání objednávky mailem"),
        field(firm.cisl_zak).label("Vyžadovat číslo zákazníka při zavedení"),
        field(firm.fa_rep).label("Texty na fakturu tisknout na konec"),
        field(firm.ne_fa_cj).label("Zakázat tisk faktur v cizích jazycích"),
        field(firm.fa_kurz).label("Vyžadovat zadání denního kurzu cizí měny při vystavení faktury"),
        field(firm.zp_vykl).label("Datum zdanitelného plnění faktury podle data vykládky"),
        field(firm.akt_kurz).label("Aktualizovat kurz měn objednávky dle kurzu faktury"),
        field(firm.vf_pril).label("Vydané faktury - připojovat přílohy objednávky při odeslání mailem"),
    };
    // These switches do not depend on each other here: psc_naklk, for one, can be set while
    // psc_nakl is off.
    const Form orderSwitches{
        field(firm.voz_dopr)
            .label("Při zadání objednávky vozidla vybírat ze seznamu vozidel zadaným na kartě zákazníka"),
        field(firm.voz_pop).label("Popis vozidla zadávat do jednoho řádku"),
        field(firm.ne_obj_nem).label("Zakázat tisk objednávek v cizích jazycích"),
        field(firm.disp_uziv).label("Dispečera doplňovat podle přihlášeného uživatele"),
        field(firm.psc_nakl).label("K místu nakládky a vykládky zadávat PSČ"),
        field(firm.psc_naklk).label("PSČ k místu nakládky a vykládky tisknout na konec popisu nakládky a vykládky"),
        field(firm.bez_psc).label("Vypnout doplňování měst podle zadaného PSČ"),
        field(firm.procleni).label("Místo celního odbavení zadávat informace o místu zaclení a vyclení"),
        field(firm.kod_nakl).label("Zadávat kód nakládky na kartě objednávky přepravy"),
        field(firm.std_vykl)
            .label("Standardní text vykládky tisknout pouze v případě nezadaného popisu vykládky na objednávce"),
        field(firm.palety).label("K místu nakládky a vykládky zadávat informace o paletách"),
        field(firm.splobjzak).label("Splatnost na objednávky doplňovat z karty partnera"),
        field(firm.nek_prfa).label("Nekontrolovat údaje přijatých faktur při uložení objednávky"),
        field(firm.pf_necas).label("Přijaté faktury k objednávce - nedoplňovat částku dle objednávky"),
        field(firm.obj_pos).label("Formulář editace objednávky - zobrazit posuvníky"),
        field(firm.obj_myto).label("Zadávat částku mýta z částky pro dopravce"),
    };
    return Line{values, sized(Group{"Objednávky", orderSwitches}, 0, 0)};
}

Item SettingsPages::further()
{
    const auto findStore = [this] {
        browse(firm.adr_pril, {FileRequest::Purpose::Folder, "Vyberte adresář"});
        // The folder has to end in a separator: "D:\docs" becomes "D:\docs\" here, while
        // "D:/docs/" stays as it is. An empty path is left empty, because a lone separator would
        // mean the root of the drive. This also runs after a cancelled dialog, on the path already
        // set.
        if (!firm.adr_pril.isEmpty() && !firm.adr_pril.endsWith(u'\\') && !firm.adr_pril.endsWith(u'/'))
            firm.adr_pril += u'\\';
    };
    // The folder row gets no forget action and its box is read-only, so the folder can be replaced
    // here but not cleared.
    const Column orders{
        pathRow(field(firm.adr_pril).label("Adresář pro uložení příloh"), findStore),
        add<AddressBlock>(firm.id_dopr, nullptr, firm)
            .label("Standardní dopravce")
            .hint("Zákazník - výběr ze seznamu provedete dvojklikem levým tlačítkem myši."),
        field(firm.zak_nazev).label("Povolit zadání zákazníka dle názvu"),
        field(firm.dny_upoz).label("Počet dní pro zobrazení upozornění na konec STK vozidel").mask("99"),
        field(firm.obj_pril).label("Vyžadovat zadání přílohy při zadání objednávky"),
        field(firm.sk_zak).label("Povolit zadání % skonta zákazníka na objednávce"),
        field(firm.obj_code).label("Číslo objednávky zákazníka kopírovat do CODE nakládky"),
        text("Text pro zasílání dokladů k objednávce elektronicky"),
        field(firm.obj_el).label({}),
    };
    const Column invoices{
        field(firm.fa_cnb).label("Faktura - kurz cizí měny načíst podle kurzu ČNB"),
        field(firm.qrplatba).label("Faktura - generovat kód QR platby"),
        field(firm.qrsize).label("Velikost strany obrázku QR platby").mask("9999"),
        field(firm.qrprijfa).label("Generovat QR platbu na příkaz k úhradě přijatých faktur").enabledIf([this] {
            // This only enables the box. Nothing here resets qrprijfa when qrplatba is switched
            // off, so it keeps its value. The firm is read through the reference, so the test
            // follows a switch to another firm.
            return firm.qrplatba;
        }),
        field(firm.pf_neexp).label("Přijaté faktury - neexportovat do účetnictví"),
        field(firm.vf_oprdph).label("Vydané faktury - při opravě automaticky dopočítat částku DPH"),
    };
    return Line{Group{"Objednávky", orders}, sized(Group{"Faktury", invoices}, 0, 0)};
}

Item SettingsPages::mandatoryFields()
{
    // Only the flag povinna can be edited; the other two columns tell the user which field the row
    // is about.
    const Columns columns{{"polozka", 100}, {"popis", 250}, {"povinna", 80, Cell::Editable}};
    // The grid works on the rows in m_settings directly, not on a copy. Rows with the flag set are
    // pink, and the rest get no colour of their own.
    return add<Grid>("grdObjPov", m_settings.mandatoryFields, columns).rowColour([](const Row& field) {
        return field.flag("povinna") ? QColor(255, 220, 220) : QColor();
    });
}

} // namespace kovanta
