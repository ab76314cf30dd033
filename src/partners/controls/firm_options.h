#pragma once

#include "partners/rules/own_firm.h"
#include "ui/controls/option_lists.h"

// The drop-down lists of the own firms and their number series.
namespace kovanta {

/// The own firms in that order, optionally after "Všechny firmy"; `cmbfirma` has them by name.
Options firmOptions(Database& db, FirmOrder order, bool withAll = false);
/// `txt_cis_rada`: see `offeredSeries`. Without any it holds "Číselná řada nebyla nalezena" with the value 0.
Options seriesOptions(Database& db, bool forInvoices, const DodRow& firm);

} // namespace kovanta
