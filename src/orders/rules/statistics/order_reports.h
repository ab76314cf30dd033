#pragma once

#include "app/core/frm_admin.h"
#include "app/core/print/print_job.h"
#include "data/database.h"
#include "orders/rules/statistics/order_selection.h"

namespace kovanta {

/// What the order reports work with. It is made from anything that has these members, such as the workstation.
struct OrderReportsUses
{
    Database& db;
    FrmAdmin& frm_app;
    const QDate& uz_datum; ///< the working date

    template <class From>
    OrderReportsUses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
        : db(from.db), frm_app(from.frm_app), uz_datum(from.uz_datum)
    {
    }
};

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
PrintJob orderReport(const OrderReportsUses& uses, OrderReport report, const OrderSelection& selection, int listsYear);

} // namespace kovanta
