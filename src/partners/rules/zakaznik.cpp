#include "partners/rules/zakaznik.h"

#include "app/core/context.h"

namespace kovanta {

void Staty::Nacti(Context& context, Id country)
{
    StatyRow::operator=(context.db.find<StatyRow>(country).value_or(StatyRow()));
}

Zakaznik::Zakaznik(Context& context, Id partner, Id branch)
{
    if (partner != 0)
        Nacti(context, partner, branch);
}

bool Zakaznik::Nacti(Context& context, Id partner, Id branch)
{
    const auto stored = context.db.find<ZakazRow>(partner);
    if (!stored) {
        context.prompts.stop(QString("Zákazník ID = %1 nebyl nalezen v seznamu zákazníků.").arg(partner));
        return false;
    }
    ZakazRow::operator=(*stored);
    if (const auto office = branch != 0 ? context.db.find<PobockyRow>(branch) : std::nullopt) {
        nazev1 = office->nazev1;
        nazev2 = office->nazev2;
        ulice = office->ulice;
        mesto = office->mesto;
        psc = office->psc;
    }
    loStat.Nacti(context, id_stat);
    return true;
}

} // namespace kovanta
