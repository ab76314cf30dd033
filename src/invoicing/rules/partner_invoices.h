#pragma once

#include "app/core/frm_admin.h"
#include "data/database.h"

namespace kovanta {

/// What the list of a partner's invoices work with. It is made from anything that has these members, such as the
/// workstation.
struct PartnerInvoicesUses
{
    Database& db;
    FrmAdmin& frm_app;

    template <class From>
    PartnerInvoicesUses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
        : db(from.db), frm_app(from.frm_app)
    {
    }
};

/// The customer's issued invoices that the user may see, with the total in the home currency `castka_mena` and the
/// number of the order `cislo_obj`.
Rows invoicesOfPartner(const PartnerInvoicesUses& uses, Id partner);

} // namespace kovanta
