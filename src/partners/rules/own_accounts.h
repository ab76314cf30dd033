#pragma once

#include "app/core/context.h"

namespace kovanta {

/// The accounts of all own firms.
void printOwnAccounts(Context& context);

enum class AccountStored {
    Stored,
    Missing, ///< another user has deleted the account meanwhile
    Busy,    ///< another user held the table; he has been told
};
/// Stores the edits of an account's card, in a transaction of its own.
AccountStored storeOwnAccount(TqProc& tq, Database& db, const UctyRow& loaded, const UctyRow& edited);

} // namespace kovanta
