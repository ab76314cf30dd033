#pragma once

#include "app/core/desktop.h"
#include "app/core/paths.h"
#include "app/core/prompts.h"
#include "app/core/tq_proc.h"
#include "app/core/users/security.h"
#include "data/database.h"

// What the program does at every start, once the user has passed the start dialog.
namespace kovanta {

/// What the checks of the first start of a day work with. It is made from anything that has these members, such as the
/// workstation.
struct DailyChecksUses
{
    Database& db;
    Prompts& prompts;
    TqProc& tq;
    Desktop& desktop;
    const Paths& paths;
    const Security& osecurity; ///< the user's rights and dispatcher, as they stand at each use

    template <class From>
    DailyChecksUses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
        : db(from.db), prompts(from.prompts), tq(from.tq), desktop(from.desktop), paths(from.paths),
          osecurity(from.osecurity)
    {
    }
};

/// All of the following, in their order.
void runDailyChecks(const DailyChecksUses& uses);

/// While there are no own bank accounts, makes them from the account fields of the own firms.
/// False when another user holds the table.
bool Konverze_Uctu(const DailyChecksUses& uses);

/// Gives the first own firm the default for each row colour that it lacks.
void fillDefaultColours(const DailyChecksUses& uses);

/// Lists the vehicles whose technical inspection ends soon or has ended, to a user who has the right to hear of it.
void UpozorneniKonciciStk(const DailyChecksUses& uses);

/// The national bank's rates of today and the two days before; after a failure the rest is not tried.
void fetchRecentRates(const DailyChecksUses& uses);

} // namespace kovanta
