#pragma once

#include "app/core/print/print_job.h"
#include "orders/rules/statistics/order_selection.h"

namespace kovanta {

struct Context;

/// The transport journal and the nine summaries, in the order in which they are offered.
enum class OrderReport {
    Journal = 1,
    ByDispatcher,
    ByCustomer,
    ByCarrier,
    ByInvoiceSeries,
    ByCarrierAndPlate,
    ByVehicle,
    ByDriver,
    ByVehicleAndDriver,
    ByDriverAndVehicle,
};

/// The report over the selected orders that are not cancelled and that the user may see. The month filters take the
/// year of the order list, or the working date's before one is chosen (0).
PrintJob orderReport(Context& context, OrderReport report, const OrderSelection& selection, int listsYear);

} // namespace kovanta
