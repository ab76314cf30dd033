/*
 * Loads a partner and his country for a document, laying the name and address of a branch over his
 * own.
 */
#include "partners/rules/zakaznik.h"

#include "app/core/prompts.h"

namespace kovanta {

void Staty::Nacti(Database& db, Id country)
{
    StatyRow::operator=(db.find<StatyRow>(country).value_or(StatyRow()));
}

Zakaznik::Zakaznik(Database& db, Prompts& prompts, Id partner, Id branch)
{
    if (partner != 0)
        Nacti(db, prompts, partner, branch);
}

bool Zakaznik::Nacti(Database& db, Prompts& prompts, Id partner, Id branch)
{
    const auto stored = db.find<ZakazRow>(partner);
    if (!stored) {
        prompts.stop(QString("Zákazník ID = %1 nebyl nalezen v seznamu zákazníků.").arg(partner));
        return false;
    }
    ZakazRow::operator=(*stored);
    // This must follow the assignment above, which would overwrite the branch's address. A branch
    // that is not found leaves the partner's own address, and the country is the partner's in
    // either case.
    if (const auto office = branch != 0 ? db.find<PobockyRow>(branch) : std::nullopt) {
        nazev1 = office->nazev1;
        nazev2 = office->nazev2;
        ulice = office->ulice;
        mesto = office->mesto;
        psc = office->psc;
    }
    loStat.Nacti(db, id_stat);
    return true;
}

} // namespace kovanta
