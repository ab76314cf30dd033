#pragma once

#include "platform/values/decimal.h"

#include <QDate>

// The table of exchange rates: crowns for one unit of a currency on a date. Currencies compare in any letter case.
namespace kovanta {

class Database;
struct Context;
class TqProc;

/// The stored rate, or nothing when the table has no row for the date and the currency.
std::optional<Decimal> storedRate(Database& db, QDate date, const QString& currency);

/// The stored rate; when there is none, the national bank is asked first. Call it outside a transaction.
std::optional<Decimal> storedOrFetchedRate(Context& context, QDate date, const QString& currency);

/// Stores a rate that a user typed, unless it is 0 or the table has one already.
void rememberRate(Database& db, TqProc& tq, QDate date, const QString& currency, const Decimal& rate);

/// Stores the national bank's rates of the date over those that are there. False, after a message, when the bank gave
/// no answer or the table is locked. Call it outside a transaction.
bool NacteniCnb(Context& context, QDate date);

} // namespace kovanta
