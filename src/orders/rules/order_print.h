#pragma once

#include "app/core/print/print_job.h"
#include "orders/rules/objednavka.h"

namespace kovanta {

/// What the layout ROBJ is given, in the language of the order's translator. It rewrites the order's texts.
ReportData orderPrintData(Objednavka& order);

/// Mails the stored order to the address on its carrier's card; refuses with a message when there is none.
void mailOrderToCarrier(const Objednavka::Uses& uses, Id order);

} // namespace kovanta
