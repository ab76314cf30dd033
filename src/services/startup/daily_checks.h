#pragma once

// What the program does at every start, once the user has passed the start dialog.
namespace kovanta {

struct Context;

/// All of the following, in their order.
void runDailyChecks(Context& context);

/// While there are no own bank accounts, makes them from the account fields of the own firms.
/// False when another user holds the table.
bool Konverze_Uctu(Context& context);

/// Gives the first own firm the default for each row colour that it lacks.
void fillDefaultColours(Context& context);

/// Lists the vehicles whose technical inspection ends soon or has ended, to a user who has the right to hear of it.
void UpozorneniKonciciStk(Context& context);

/// The national bank's rates of today and the two days before; after a failure the rest is not tried.
void fetchRecentRates(Context& context);

} // namespace kovanta
