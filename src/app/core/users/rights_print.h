#pragma once

#include "app/core/tq_proc.h"
#include "data/database.h"

#include <QtGlobal>

namespace kovanta {

/// What the print of the rights work with. It is made from anything that has these members, such as the workstation.
struct RightsPrintUses
{
    Database& db;
    TqProc& tq;

    template <class From>
    RightsPrintUses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
        : db(from.db), tq(from.tq)
    {
    }
};

/// Prints the rights of the user with that number, or of all users for 0.
bool PristupovaPravaTisk(const RightsPrintUses& uses, qint64 userNumber);

} // namespace kovanta
