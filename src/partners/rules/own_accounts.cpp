/*
 * Prints the accounts of the own firms, ordered by firm and then by bank, and stores the edits of
 * a single account while `ucty` is held.
 */
#include "partners/rules/own_accounts.h"

#include "app/core/print/print_job.h"

namespace kovanta {

void printOwnAccounts(const OwnAccountsUses& uses)
{
    const Query accounts = Query("ucty")
                               .join("dod", "dod", "dod.id = ucty.id_firma")
                               .columns({"*", "dod.nazev1 as firma"})
                               .orderBy({{"id_firma"}, {"banka"}});
    uses.tq.tiskw({"REPORTS\\RUCTY", {uses.db.fetch(accounts)}});
}

AccountStored storeOwnAccount(TqProc& tq, Database& db, const UctyRow& loaded, const UctyRow& edited)
{
    auto transaction = tq.flock({"ucty"});
    if (!transaction)
        return AccountStored::Busy;
    // A false result is taken as a deleted account and returns without a commit, so only `Stored`
    // means that the edits are kept.
    if (!db.update(loaded, edited))
        return AccountStored::Missing;
    transaction.commit();
    return AccountStored::Stored;
}

} // namespace kovanta
