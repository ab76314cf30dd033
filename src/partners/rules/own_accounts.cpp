#include "partners/rules/own_accounts.h"

#include "app/core/print/print_job.h"

namespace kovanta {

void printOwnAccounts(Context& context)
{
    const Query accounts = Query("ucty")
                               .join("dod", "dod", "dod.id = ucty.id_firma")
                               .columns({"*", "dod.nazev1 as firma"})
                               .orderBy({{"id_firma"}, {"banka"}});
    context.tq.tiskw({"REPORTS\\RUCTY", {context.db.fetch(accounts)}});
}

} // namespace kovanta
