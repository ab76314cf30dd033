#pragma once

#include "platform/values/value.h"

#include <bitset>
#include <optional>

namespace kovanta {

class Database;
class Prompts;

/// What a user may be allowed. The numbers are the rights' slots in the stored table.
enum class Right {
    Settings = 1,
    NumberSeries = 2,
    Dispatchers = 3,
    Countries = 4,
    PostCodes = 5,
    PartnerLabels = 6,
    VehicleTypes = 7,
    LoadingInfo = 8,
    Equipment = 9,
    Drivers = 10,
    Partners = 20,
    PartnerReports = 21,
    Orders = 30,
    OrderReports = 31,
    InvoiceOrders = 32,
    DeleteOrder = 33,
    MarkOrderSettled = 34,
    Invoices = 40,
    InvoiceReports = 41,
    EditInvoice = 42,
    CancelInvoice = 43,
    ExportInvoices = 44,
    UndoExport = 45,
    ReceivedInvoices = 50,
    DeleteReceivedInvoice = 51,
    InspectionWarning = 95,
    EditClosedDocuments = 96,
};

/// One user's rights, with his mail, phone and dispatcher. A new one forbids everything.
class Security
{
public:
    static constexpr int size = 100;

    /// Every right, and no dispatcher.
    static Security unrestricted();

    bool allows(Right right) const { return m_allowed[static_cast<size_t>(right)]; }
    void set(Right right, bool allowed) { m_allowed[static_cast<size_t>(right)] = allowed; }

    /// The text of the users table's `kovanta` memo.
    QString toMemo() const;
    /// Nothing when the memo is not a table of rights.
    static std::optional<Security> fromMemo(const QString& memo);

    /// Loads the rights of the user `user_id`. Where he has none, or damaged ones, all are stored as forbidden.
    void restore_from_memo(Database& db, Prompts& prompts);
    /// False, after a note, when the user `user_id` does not exist.
    bool save_to_memo(Database& db, Prompts& prompts) const;

    qint64 user_id = 0; ///< the user's number
    QString mail;
    QString phone;
    Id dispatcher = 1; ///< 0 for none; like every slot it holds 1 until the rights are edited

private:
    std::bitset<size + 1> m_allowed;
};

} // namespace kovanta
