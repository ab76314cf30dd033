/*
 * Draws document numbers from a series, reading and raising the counter in one transaction so that
 * two workstations cannot get the same one.
 */
#include "data/numbering.h"

namespace kovanta {

qint64 cisluj_doklad(Database& database, Id series)
{
    Transaction transaction = database.begin({"crady"});
    const qint64 number = database.find<CradyRow>(series).value_or(CradyRow()).ncislo;
    if (number < 1)
        return -1;
    // With 41 stored, 42 is written and 41 returned.
    database.update<CradyRow>(series, {{"ncislo", number + 1}});
    transaction.commit();
    return number;
}

QString vrat_prefix(Database& database, Id series)
{
    return database.find<CradyRow>(series).value_or(CradyRow()).prefix;
}

} // namespace kovanta
