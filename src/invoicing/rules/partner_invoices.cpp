#include "invoicing/rules/partner_invoices.h"

#include "data/views.h"
#include "partners/rules/own_firm.h"

namespace kovanta {

Rows invoicesOfPartner(Context& context, Id partner)
{
    Rows invoices =
        context.db.fetch(p_faktury(partner)
                             .join("objedn", "objedn", "objedn.id = faktury.id_obj and not faktury.hrom_fakt")
                             .join("objedn", "prvni", "prvni.id = faktury.id_obj")
                             .columns({"*", "objedn.cislo as cislo_obj"})
                             .filter(context.frm_app.whereDispatcherVisible("prvni.id_disp")));
    const DodRow firm = firstFirm(context.db);
    const Field inHomeCurrency =
        Field::number("castka_mena", 16, 2, "Částka v " + firm.mena.trimmed()).masked("999,999,999.99");
    invoices.addColumn(inHomeCurrency, [&](const Row& invoice) {
        const bool atPar = invoice.decimal("kurs").isZero() && isHomeCurrency(firm, invoice.text("mena"));
        return (invoice.decimal("castka") * (atPar ? 1 : invoice.decimal("kurs"))).rounded(2);
    });
    return invoices;
}

} // namespace kovanta
