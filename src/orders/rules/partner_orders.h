#pragma once

#include "app/core/frm_admin.h"
#include "app/core/prompts.h"
#include "app/core/tq_proc.h"
#include "data/database.h"

// A partner's orders, as his card shows and changes them.
namespace kovanta {

/// What the operations on a partner's orders work with. It is made from anything that has these members, such as the
/// workstation.
struct PartnerOrdersUses
{
    Database& db;
    Prompts& prompts;
    TqProc& tq;
    FrmAdmin& frm_app;
    const QDate& uz_datum; ///< the working date

    template <class From>
    PartnerOrdersUses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
        : db(from.db), prompts(from.prompts), tq(from.tq), frm_app(from.frm_app), uz_datum(from.uz_datum)
    {
    }
};

/// The orders that the user may see in which the partner is the customer or the carrier, with the names of the two in
/// `zakaznik` and `dopravce`.
Rows ordersOfPartner(const PartnerOrdersUses& uses, Id partner);

/// Asks from which date, then writes the sales agent's percentage into the customer's orders from that date on and
/// recomputes their commission, all or none.
void reapplyAgentCommission(const PartnerOrdersUses& uses, Id customer, const Decimal& percent);

} // namespace kovanta
