#pragma once

#include "data/database.h"

#include <array>

// What the settings row of an own firm says to orders and invoices alike.
namespace kovanta {

/// The order of a list of the own firms: by name in the boxes of the documents and archives, as stored in the print
/// dialogs and the account list.
enum class FirmOrder { ByName, Stored };
/// The own firms' `id` and `nazev1`.
Rows ownFirms(Database& database, FirmOrder order);

/// The default firm; the declared defaults while there is no firm yet.
DodRow firstFirm(Database& database);
/// The firm of a document; the first one when the id names none.
DodRow firmOf(Database& database, Id firm);

bool isHomeCurrency(const DodRow& firm, const QString& currency);

/// The ending VAT rates still apply on that date. The empty date counts as early.
bool endingVatRatesApply(const DodRow& firm, QDate date);
/// 0, the reduced and the standard rate in force on that date.
std::array<Decimal, 3> vatRatesOn(const DodRow& firm, QDate date);
/// A rate from the other side of the change-over date becomes its counterpart in force; any other stays.
Decimal vatRateInForce(const DodRow& firm, const Decimal& rate, QDate date);

} // namespace kovanta
