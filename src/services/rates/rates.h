#pragma once

#include "app/core/desktop.h"
#include "app/core/paths.h"
#include "app/core/prompts.h"
#include "app/core/tq_proc.h"
#include "platform/values/decimal.h"

#include <QDate>

// The table of exchange rates: crowns for one unit of a currency on a date. Currencies compare in any letter case.
namespace kovanta {

/// What fetching and storing the national bank's rates works with. It is made from anything that has these members,
/// such as the workstation.
struct RatesUses
{
    Database& db;
    TqProc& tq;
    Prompts& prompts;
    Desktop& desktop;
    const Paths& paths;

    template <class From>
    RatesUses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
        : db(from.db), tq(from.tq), prompts(from.prompts), desktop(from.desktop), paths(from.paths)
    {
    }
};

/// The stored rate, or nothing when the table has no row for the date and the currency.
std::optional<Decimal> storedRate(Database& db, QDate date, const QString& currency);

/// The stored rate; when there is none, the national bank is asked first. Call it outside a transaction.
std::optional<Decimal> storedOrFetchedRate(const RatesUses& uses, QDate date, const QString& currency);

/// Stores a rate that a user typed, unless it is 0 or the table has one already.
void rememberRate(Database& db, TqProc& tq, QDate date, const QString& currency, const Decimal& rate);

/// Stores the national bank's rates of the date over those that are there. False, after a message, when the bank gave
/// no answer or the table is locked. Call it outside a transaction.
bool NacteniCnb(const RatesUses& uses, QDate date);

} // namespace kovanta
