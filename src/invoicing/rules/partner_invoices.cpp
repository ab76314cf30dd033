/*
 * Lists a partner's invoices in one query that joins the order table twice: `objedn` gives the
 * number and is withheld when `hrom_fakt` is set, while `prvni` depends on `id_obj` alone and
 * feeds the dispatcher filter.
 */
#include "invoicing/rules/partner_invoices.h"

#include "data/views.h"
#include "invoicing/rules/archive/home_amounts.h"

namespace kovanta {

Rows invoicesOfPartner(const PartnerInvoicesUses& uses, Id partner)
{
    Rows invoices = uses.db.fetch(p_faktury(partner)
                                      .join("objedn", "objedn", "objedn.id = faktury.id_obj and not faktury.hrom_fakt")
                                      .join("objedn", "prvni", "prvni.id = faktury.id_obj")
                                      .columns({"*", "objedn.cislo as cislo_obj"})
                                      .filter(uses.frm_app.whereDispatcherVisible("prvni.id_disp")));
    addHomeAmounts(uses.db, invoices, "castka_mena");
    return invoices;
}

} // namespace kovanta
