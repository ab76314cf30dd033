#pragma once

#include "support/sample_data.h"

namespace kovanta {

/// The invoice of the order, linked to it and numbered from its firm's series: issued on 8 March 2024 and due in 14
/// days, with the order's price at the standard rate of 21 %.
FakturyRow addInvoice(Database& db, const ObjednRow& order, const NamedValues& changes = {});
/// The same for 1,000 Kč and 210 Kč of VAT, written by hand with these lines.
FakturyRow addManualInvoice(Database& db, const DodRow& firm, const ZakazRow& customer, const QStringList& lines,
                            const NamedValues& changes = {});
/// The carrier's invoice "2024-17" for the order's price with 21 % VAT, received on 8 March 2024 and due in 30 days.
PrijFaRow addReceivedInvoice(Database& db, const ObjednRow& order, const NamedValues& changes = {});

} // namespace kovanta
