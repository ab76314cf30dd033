#pragma once

#include "data/database.h"

namespace kovanta {

class Prompts;

/// A dispatcher, ready for printing.
struct Dispecer : DispRow
{
    Dispecer() = default;
    /// Dispatcher 0 gives an empty object, without a message.
    Dispecer(Database& db, Prompts& prompts, Id dispatcher);

    /// False, after a message, when the dispatcher does not exist.
    bool Nacti(Database& db, Prompts& prompts, Id dispatcher);

    /// Whom a carrier can call: a line "name: phone" for each active dispatcher.
    static QString Vrat_Popis_Akt_Disp(Database& database);
};

} // namespace kovanta
