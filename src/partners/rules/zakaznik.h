#pragma once

#include "data/database.h"

namespace kovanta {

class Prompts;

/// A country, ready for printing.
struct Staty : StatyRow
{
    /// An id that is not in the table leaves the object empty, without a message.
    void Nacti(Database& db, Id country);
};

/// A partner as a document shows him: under the name and address of a branch when the document names one.
struct Zakaznik : ZakazRow
{
    Zakaznik() = default;
    /// Partner 0 gives an empty object, without a message.
    Zakaznik(Database& db, Prompts& prompts, Id partner, Id branch = 0);

    /// False, after a message and with nothing changed, when the partner does not exist.
    bool Nacti(Database& db, Prompts& prompts, Id partner, Id branch = 0);

    Staty loStat;
};

} // namespace kovanta
