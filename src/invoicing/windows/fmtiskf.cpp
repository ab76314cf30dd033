/*
 * Lets the user choose between two printed overviews of issued invoices and limit which invoices
 * they cover. The controls are bound to the fields of m_summaries, so printing needs no separate
 * step to collect the criteria.
 */
#include "invoicing/windows/fmtiskf.h"

#include "partners/controls/firm_options.h"
#include "partners/controls/partner_box.h"
#include "ui/controls/interval.h"

namespace kovanta {

FmTiskF::FmTiskF(Workspace& workspace) : ChildWindow(workspace, "fmtiskf"), m_summaries(context())
{
    const Options reports{{"Soupis faktur", false}, {"Souhrny po zákaznících", true}};
    // The choice is read when the button is pressed, not when the window is built.
    const auto print = [this] { m_byCustomer ? m_summaries.zakaznici() : m_summaries.soupis(); };
    setContent(Column{
        Group{"Sestava", optionGroup(m_byCustomer, reports).named("sestava")},
        Group{"Výběr faktur", selection()},
        Stretch(),
        Line{Stretch(), button(" Tisk", "document-print", print).key("Ctrl+P")},
    });
}

Item FmTiskF::selection()
{
    InvoiceSummaries& chosen = m_summaries;
    const Options laFirmy = firmOptions(db(), FirmOrder::Stored, true);
    PartnerBox& customer = add<PartnerBox>(m_customer);
    // The callbacks capture by reference and run after this function has returned. That works
    // because `chosen` and `customer` are references to longer-lived objects; a plain local
    // captured this way would dangle.
    customer.label({}).enabledIf([&] { return chosen.zakaznik; }).onChange([&] {
        // The summaries select by the partner's cislo, not by the id held in m_customer, so it has
        // to be copied at each change.
        chosen.zakaznik1 = customer.partner().cislo;
    });
    return Column{
        add<Interval>(chosen.dat_vyst, chosen.dat_vyst1, chosen.dat_vyst2).named("dat_vyst").label("Datum vystavení"),
        add<Interval>(chosen.mes_vyst, chosen.mes_vyst1, chosen.mes_vyst2, 2)
            .named("mes_vyst")
            .label("Měsíc vystavení"),
        add<Interval>(chosen.dat_spl, chosen.dat_spl1, chosen.dat_spl2).named("dat_spl").label("Datum splatnosti"),
        add<Interval>(chosen.dat_duzp, chosen.dat_duzp1, chosen.dat_duzp2)
            .named("dat_duzp")
            .label("Datum uskutečnění zdaň. plnění"),
        Line{wide(field(chosen.zakaznik, Field::logical("zakaznik", "Zákazník")).lldalsiprvek()), customer},
        Form{choice(chosen.id_firma, laFirmy).named("firma").label("Firma")},
    };
}

} // namespace kovanta
