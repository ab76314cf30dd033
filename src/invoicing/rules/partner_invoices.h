#pragma once

#include "app/core/context.h"

namespace kovanta {

/// The customer's issued invoices that the user may see, with the total in the home currency `castka_mena` and the
/// number of the order `cislo_obj`.
Rows invoicesOfPartner(Context& context, Id partner);

} // namespace kovanta
