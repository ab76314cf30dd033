/*
 * Lays out the first settings page as groups of boxes bound directly to the record of the shown
 * firm. Most of them only give a field its label and mask. Two do more: the company number can
 * fill the record from public registers, and the preset VAT rate is checked before its box may be
 * left. The percent row made here also serves the other pages.
 */
#include "partners/windows/settings/settings_pages.h"

#include "partners/rules/look_ups.h"
#include "services/registers/rejstriky.h"
#include "ui/controls/option_lists.h"

namespace kovanta {

Item SettingsPages::general()
{
    return Line{
        Group{"Firma", identity()},
        Column{Group{"Sídlo firmy", registeredOffice()}, Group{"DPH", vatRates()}},
        Group{"Měny a číslování", numbering()},
    };
}

Item SettingsPages::identity()
{
    // firstBox() dereferences this pointer, so general() has to run before anyone asks for the
    // first box; the constructor of FmNastav keeps to that order.
    m_firstBox = &field(firm.nazev1).label("Název 1");
    Editor& ico = field(firm.ico).mask("@LZ 99999999");
    // ico is a reference to the box itself, so the capture stays valid after identity() returns.
    // F2 and the button share this one action.
    const auto lookUp = [this, &ico] {
        host().runInPlace([&] {
            // The look-up writes straight into firm. Only NotFound is reported as a failure; when
            // the number is missing, the user is taken to its box and the action counts as done.
            const RegisterLookUp result = fillFromRegisters(context(), firm);
            if (result == RegisterLookUp::NoIco)
                ico.focus();
            return result != RegisterLookUp::NotFound;
        });
    };
    return Form{
        *m_firstBox,
        field(firm.nazev2).label("Název 2"),
        field(firm.ulice).label("Ulice"),
        Line{field(firm.psc).label("PSČ,město").mask("@Z 999 99").chars(7), field(firm.mesto).label({})},
        field(firm.stat).mask(QString(30, u'X')),
        field(firm.tel).label("Telefon 1"),
        field(firm.tel1).label("Telefon 2"),
        field(firm.fax),
        field(firm.mail).label("Mail"),
        Line{ico.onKey("F2", lookUp),
             button({}, "edit-find", lookUp)
                 .named("rejstrik")
                 .hint("Načtení informací o partnerovi ze systému ARES a z živnostenckého rejstříku.")
                 .notInTabOrder()},
        field(firm.dic),
        field(firm.ucet).label("Účet 1"),
        field(firm.ucet1).label("Účet 2"),
        field(firm.iban),
        field(firm.swift),
    };
}

Item SettingsPages::registeredOffice()
{
    // The boxes of or1 and or2 have empty labels because the text above them is the heading for
    // both; their hints tell them apart.
    return Form{
        field(firm.nazev1_s).label("Název 1"),
        field(firm.nazev2_s).label("Název 2"),
        field(firm.ulice_s).label("Ulice"),
        Line{field(firm.psc_s).label("PSČ,město").mask("@Z 999 99").chars(7), field(firm.mesto_s).label({})},
        text("Výpis z obchodního rejstříku"),
        field(firm.or1).label({}).hint("Obchodní rejstřík 1"),
        field(firm.or2).label({}).hint("Obchodní rejstřík 2"),
    };
}

Item SettingsPages::numbering()
{
    // Read once and offered in three lists. Only the list for received invoices has an extra
    // entry, for typing the number by hand.
    const Rows series = allSeries(db());
    return Form{
        field(firm.mena).label("Standardní měna"),
        field(firm.pov_meny).label("Povolené měny (např. Kč;EUR;)"),
        field(firm.kurz_e).label("Pevný kurz €").mask("9999.999"),
        choice(firm.id_crady, optionsOf(series, "popis")).label("Číselná řada pro objednávky").chars(24),
        choice(firm.id_crady_f, optionsOf(series, "popis")).label("Číselná řada pro faktury").chars(24),
        choice(firm.id_cr_pf, optionsOf(series, "popis", "Ruční zadání"))
            .label("Číselná řada přijatých faktur")
            .chars(24),
        choice(firm.cis_obj, {{"číslo/MM/RR", 0}, {"číslo/RR", 1}}).label("Způsob číslování").chars(24),
        field(firm.pov_spl).label("Povolené splatnosti (např. 0,14,30,45)"),
    };
}

Item SettingsPages::vatRates()
{
    // Runs when the user leaves the std_dph box. False keeps them there after the message, so the
    // rates above it have to be filled in first.
    const auto isOwnRate = [this] {
        const bool own = m_settings.isOwnVatRate(firm.std_dph);
        if (!own)
            prompts().stop("Přednastavená sazba DPH musí odpovídat zadaným sazbám DPH.");
        return own;
    };
    return Form{
        percent(field(firm.dph1).label("Snížená sazba DPH")),
        percent(field(firm.dph2).label("Std. sazba DPH")),
        percent(field(firm.std_dph).label("Standardní sazba DPH").leavesIf(isOwnRate)),
        percent(field(firm.dph1_k).label("Končící snížená sazba DPH")),
        percent(field(firm.dph2_k).label("Končící std. sazba DPH")),
        field(firm.dat_dph_k).label("Datum konce platnosti DPH").calendar(),
    };
}

Item SettingsPages::percent(Editor& box)
{
    // The mask follows the decimals of the field: without them three digits fit, so 100 can be
    // typed, and with them 99.99 is the most. The box comes back inside a Line, so its label and
    // leave check have to be set before the call.
    return Line{box.mask(box.field().decimals > 0 ? "99.99" : "999"), text("%")};
}

} // namespace kovanta
