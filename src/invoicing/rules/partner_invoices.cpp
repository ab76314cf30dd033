#include "invoicing/rules/partner_invoices.h"

#include "data/views.h"
#include "invoicing/rules/archive/home_amounts.h"

namespace kovanta {

Rows invoicesOfPartner(Context& context, Id partner)
{
    Rows invoices =
        context.db.fetch(p_faktury(partner)
                             .join("objedn", "objedn", "objedn.id = faktury.id_obj and not faktury.hrom_fakt")
                             .join("objedn", "prvni", "prvni.id = faktury.id_obj")
                             .columns({"*", "objedn.cislo as cislo_obj"})
                             .filter(context.frm_app.whereDispatcherVisible("prvni.id_disp")));
    addHomeAmounts(context.db, invoices, "castka_mena");
    return invoices;
}

} // namespace kovanta
