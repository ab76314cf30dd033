#include "partners/rules/dispecer.h"

#include "app/core/context.h"

namespace kovanta {

Dispecer::Dispecer(Context& context, Id dispatcher)
{
    if (dispatcher != 0)
        Nacti(context, dispatcher);
}

bool Dispecer::Nacti(Context& context, Id dispatcher)
{
    const auto stored = context.db.find<DispRow>(dispatcher);
    if (stored)
        DispRow::operator=(*stored);
    else
        context.prompts.stop(QString("Dispečer ID = %1 nebyl nalezen v seznamu dispečerů.").arg(dispatcher));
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
