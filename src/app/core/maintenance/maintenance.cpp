/*
 * Brings the database into use at start-up and rebuilds its indexes on request. Opening first
 * settles whether a database exists, if need be by taking over dBase tables or creating an empty
 * one, and only then upgrades, clears and delivers into it. The index rebuild needs the data held
 * exclusively, which reindexAll arranges and rebuildIndexes relies on.
 */
#include "app/core/maintenance/maintenance.h"

#include "app/core/context.h"
#include "app/core/maintenance/live_data.h"
#include "app/core/maintenance/staging.h"
#include "data/change_journal.h"
#include "data/schema.h"
#include "platform/sql/connection.h"

namespace kovanta {
namespace {

Answer offerTakeOver(Context& context)
{
    return context.prompts.ask({"Ve složce '" + context.paths.data() + "' jsou data v tabulkách dBase.\n"
                                    + "Přejete si je převzít do nové databáze? Původní soubory zůstanou beze změny.\n\n"
                                    + "Odpovíte-li Ne, program začne s prázdnou databází.",
                                "Dotaz ...", Message::Icon::Question, Message::Buttons::YesNoCancel, Answer::Yes});
}

/// Never silently: a wrong path would look like lost data.
bool offerNewDatabase(Context& context, const DatabaseLocation& location)
{
    const QString place =
        location.server.isEmpty() ? "Ve složce '" + location.folder + "'" : "Na serveru, který určuje kovanta.ini,";
    return context.prompts.confirm(
        place + " není databáze programu.\n\n"
        + "Pokud už data máte, odpovězte Ne a opravte cestu k nim (spusťte program s parametrem /I).\n\n"
        + "Má se vytvořit nová, prázdná databáze?");
}

// Yes hands over to oprstru, whose result decides; Cancel gives up; No goes on to create an empty
// database. Without dBase tables there is only the choice between a new database and giving up.
bool createDatabase(Context& context, const DatabaseLocation& location)
{
    if (holdsDbaseTables(location.folder)) {
        if (const Answer takeOver = offerTakeOver(context); takeOver != Answer::No)
            return takeOver == Answer::Yes && oprstru(context);
    } else if (!offerNewDatabase(context, location)) {
        return false;
    }
    try {
        soubory(location, [&context](const QString& text) { context.prompts.note(text); });
    } catch (const Error&) {
        // A failure counts only if there is still no database; one that has appeared meanwhile is
        // used as if made here.
        if (!Database::exists(location)) // else another workstation was quicker
            throw;
    }
    return true;
}

} // namespace

bool openDatabase(Context& context)
{
    const DatabaseLocation location = context.databaseLocation();
    if (!Database::exists(location) && !createDatabase(context, location)) {
        // A structure repair that the user abandoned may already have opened the database, so it
        // is closed before giving up.
        context.db.close();
        return false;
    }
    context.db.open(location);
    upgradeStructure(context.db);
    // A list in a program that was started the day before may still need yesterday's changes.
    clearChangesBefore(context.db, QDate::currentDate().addDays(-1));
    deliverWaitingFiles(context);
    // Only a program that was killed leaves such folders, and only another program could still be using one.
    if (context.db.lockOutOthers())
        removeAbandonedStaging(context.paths);
    return true;
}

bool reindexace(Context& context)
{
    if (!context.prompts.confirm("Opravdu chcete provést reindexaci datových souborů ?", Answer::No, "Dotaz ... "))
        return false;
    return reindexAll(context);
}

bool reindexAll(Context& context)
{
    // Lives until the function returns, so the lock covers the whole rebuild.
    const ExclusiveData live(context);
    if (!live) {
        context.prompts.stop(ExclusiveData::refusal, "Upozornění ... ");
        return false;
    }
    std::vector<const Table*> tables;
    for (const Table& table : dictionary())
        tables.push_back(&table);
    rebuildIndexes(context, context.db, tables);
    return true;
}

void rebuildIndexes(Context& context, Database& database, const std::vector<const Table*>& tables)
{
    SqlConnection& connection = database.connection();
    const auto progress = context.prompts.progress("Reindexace datových souborů");
    int position = 0;
    for (const Table* table : tables) {
        // Shown before the work on a table starts: with 40 tables the first shows 100 / 40 = 2
        // percent, and the last shows 100 while it is still being rebuilt. An empty list never
        // reaches the division.
        progress->show(++position * 100 / static_cast<int>(tables.size()),
                       "Reindexuji tabulku " + table->name.toUpper());
        createIndexes(connection, *table);
        connection.reindex(table->name);
    }
    // Runs once, after the last table.
    connection.compact();
}

} // namespace kovanta
