/*
 * Holds the one table that gives each listed right its group and its label, built at the first
 * call and then shared by reference.
 */
#include "app/core/users/right_groups.h"

namespace kovanta {

// A right that is missing from this table does not appear in the print of access rights, which
// walks through the groups in the order given here.
const std::vector<RightGroup>& rightGroups()
{
    using enum Right;
    // The last group has a second use: the print adds the dispatcher, phone and mail under its
    // caption. A group placed after "Ostatní" would take over those lines, and an empty table
    // would break the call of `back()` there.
    static const std::vector<RightGroup> groups{
        {"Nastavení",
         {{Settings, "Nastavení programu"},
          {NumberSeries, "Číselné řady"},
          {Dispatchers, "Dispečeři"},
          {PostCodes, "PSČ, města"},
          {PartnerLabels, "Označení zákazníků"},
          {Countries, "Státy"},
          {VehicleTypes, "Typy vozidel"},
          {LoadingInfo, "Nakládka, vykládka"},
          {Equipment, "Výbava"},
          {Drivers, "Řidiči"}}},
        {"Zákazníci", {{Partners, "Seznam zákazníků"}, {PartnerReports, "Tiskové sestavy"}}},
        {"Objednávky",
         {{Orders, "Seznam objednávek"},
          {OrderReports, "Tiskové sestavy - přehledy"},
          {InvoiceOrders, "Vystavení faktury"},
          {DeleteOrder, "Smazání objednávky"},
          {MarkOrderSettled, "Ruční označení vyřešení"}}},
        {"Faktury",
         {{Invoices, "Seznam faktur"},
          {EditInvoice, "Oprava faktury"},
          {CancelInvoice, "Storno faktury"},
          {InvoiceReports, "Tiskové sestavy - přehledy"},
          {ExportInvoices, "Export faktur"},
          {UndoExport, "Zrušení exportu faktur"},
          {ReceivedInvoices, "Seznam přijatých faktur"},
          {DeleteReceivedInvoice, "Přijaté faktury - smazání"}}},
        {"Ostatní",
         {{EditClosedDocuments, "Opravy dokladů po uzavření"}, {InspectionWarning, "Upozornění na končící STK"}}},
    };
    return groups;
}

} // namespace kovanta
