/*
 * Loads a dispatcher's stored row into an object that is itself such a row, and lists the active
 * dispatchers with their phones as text.
 */
#include "partners/rules/dispecer.h"

#include "app/core/prompts.h"

namespace kovanta {

Dispecer::Dispecer(Database& db, Prompts& prompts, Id dispatcher)
{
    if (dispatcher != 0)
        Nacti(db, prompts, dispatcher);
}

bool Dispecer::Nacti(Database& db, Prompts& prompts, Id dispatcher)
{
    const auto stored = db.find<DispRow>(dispatcher);
    // Assigning through the base replaces the whole record; when no row is found, the fields keep
    // what they held.
    if (stored)
        DispRow::operator=(*stored);
    else
        prompts.stop(QString("Dispečer ID = %1 nebyl nalezen v seznamu dispečerů.").arg(dispatcher));
    return stored.has_value();
}

QString Dispecer::Vrat_Popis_Akt_Disp(Database& database)
{
    QStringList lines;
    for (const DispRow& active : database.select<DispRow>(where("aktivni")))
        lines.append(active.popis.trimmed() + ": " + active.tel.trimmed());
    return lines.join("\r\n");
}

} // namespace kovanta
