#pragma once

#include "app/core/tq_proc.h"
#include "data/database.h"

namespace kovanta {

/// What the print of the own accounts work with. It is made from anything that has these members, such as the
/// workstation.
struct OwnAccountsUses
{
    Database& db;
    TqProc& tq;

    template <class From>
    OwnAccountsUses(From& from) // NOLINT(google-explicit-constructor): handed on as it is
        : db(from.db), tq(from.tq)
    {
    }
};

/// The accounts of all own firms.
void printOwnAccounts(const OwnAccountsUses& uses);

enum class AccountStored {
    Stored,
    Missing, ///< another user has deleted the account meanwhile
    Busy,    ///< another user held the table; he has been told
};
/// Stores the edits of an account's card, in a transaction of its own.
AccountStored storeOwnAccount(TqProc& tq, Database& db, const UctyRow& loaded, const UctyRow& edited);

} // namespace kovanta
