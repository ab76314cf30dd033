/*
 * Holds an editable partner and his lists beside a snapshot of what was loaded; `hasChanges`
 * compares the two, and `store` writes everything in one save. Vehicles may contain blank rows for
 * typing, which neither count as a change nor get stored. Members are initialised in the order of
 * their declaration, so the lists must stay declared before the snapshots that are taken from
 * them.
 */
#include "partners/rules/partner_edit.h"

#include "data/views.h"

namespace kovanta {
namespace {

/// The whole code list, and after it any link whose marking has been deleted since.
Rows markingsOf(Database& db, Id partner)
{
    Rows markings =
        db.fetch(Query("ozn_zak").columns({"id as id_ozn", "ozn", "popis"}).computed(Field::logical("vyber")));
    for (const Row link : db.fetch(p_zakaz_ozn(partner))) {
        int row = 0;
        while (row < markings.size() && markings[row].value("id_ozn") != link.value("id_ozn"))
            ++row;
        // The search ran to the end, so the code list lacks this marking. The added row has just
        // its id, and without it the user could not see or untick the link.
        if (row == markings.size())
            markings.append({{"id_ozn", link.value("id_ozn")}});
        markings.set(row, "vyber", true);
    }
    return markings.sorted({{"ozn"}});
}

/// A type alone does not make a vehicle.
bool isBlankVehicle(const Row& vehicle)
{
    return vehicle.value("popis").isEmpty() && vehicle.value("spz1").isEmpty() && vehicle.value("spz2").isEmpty();
}

} // namespace

PartnerEdit::PartnerEdit(const Uses& uses, Id id)
    : partner(uses.db.find<ZakazRow>(id).value_or(ZakazRow())), markings(markingsOf(uses.db, id)),
      vehicles(uses.db, p_vozidla(id)), branches(uses.db, p_pobocky(id)), accounts(uses.db, p_ucty_zak(id)),
      m_uses(uses), m_id(id), m_loaded(partner), m_loadedMarkings(tickedMarkings()), m_loadedVehicles(filledVehicles())
{
    if (vehicles.isEmpty())
        addVehicle();
}

QString PartnerEdit::missingMessage() const
{
    return "Zákazník ID = " + QString::number(m_id) + " nebyl nalezen v seznamu zákazníků.";
}

QList<Id> PartnerEdit::tickedMarkings() const
{
    QList<Id> ticked;
    for (const Row marking : markings.all())
        if (marking.flag("vyber"))
            ticked.append(marking.integer("id_ozn"));
    return ticked;
}

std::vector<VozidlaRow> PartnerEdit::filledVehicles() const
{
    std::vector<VozidlaRow> filled;
    for (const Row vehicle : vehicles.all())
        if (!isBlankVehicle(vehicle))
            filled.push_back(recordOf<VozidlaRow>(vehicle));
    return filled;
}

bool PartnerEdit::hasChanges() const
{
    return !RecordView(partner).changesSince(m_loaded).empty() || tickedMarkings() != m_loadedMarkings
           || filledVehicles() != m_loadedVehicles || branches.hasPendingEdits() || accounts.hasPendingEdits();
}

bool PartnerEdit::store()
{
    const auto write = [this] {
        // The text returned is the reason for a refusal, and an empty one means success. The
        // partner's row comes first, so that a partner deleted meanwhile stops the save before any
        // of his lists is written.
        if (!m_uses.db.update(m_loaded, partner))
            return missingMessage();
        storeMarkings();
        // Must come before the commits, which would otherwise store the blank rows as vehicles.
        dropBlankVehicles();
        for (Cursor* list : {&vehicles, &branches, &accounts})
            list->commit(m_uses.db, {{"id_zakaz", m_id}});
        return QString();
    };
    if (!m_uses.tq.save({"zakaz", "zakaz_ozn", "vozidla", "pobocky", "ucty_zak"}, write, &Prompts::stop))
        return false;
    // Sent only after the save has succeeded, so listeners that read the partner again find the
    // new state.
    emit m_uses.events.partnerSaved(m_id);
    return true;
}

void PartnerEdit::storeMarkings()
{
    const QList<Id> ticked = tickedMarkings();
    // An id may come up twice here, which does no harm. With 1 and 2 loaded and 2 and 3 ticked the
    // loop sees 1, 2, 2, 3: it removes 1, skips 2 both times and inserts 3.
    for (const Id marking : m_loadedMarkings + ticked) {
        if (ticked.contains(marking) == m_loadedMarkings.contains(marking))
            continue;
        // Removing first also covers a link that another workstation has added meanwhile.
        m_uses.db.remove<ZakazOznRow>(where("id_zakaz = ? and id_ozn = ?", m_id, marking));
        if (ticked.contains(marking))
            m_uses.db.insert(ZakazOznRow::table(), {{"id_zakaz", m_id}, {"id_ozn", marking}});
    }
}

void PartnerEdit::dropBlankVehicles()
{
    for (int blank; (blank = vehicles.find(isBlankVehicle)) >= 0;)
        vehicles.remove(blank);
}

void PartnerEdit::addVehicle()
{
    if (vehicles.isEmpty() || !isBlankVehicle(vehicles[vehicles.size() - 1]))
        vehicles.append();
}

void PartnerEdit::deriveDic()
{
    // The mark "CZ" and the IČO "12345678" give "CZ12345678"; a longer IČO is cut to its first 8
    // characters. When the country is not found, the DIČ is the bare number.
    constexpr int icoDigits = 8;
    if (partner.dic.trimmed().isEmpty() && !partner.ico.trimmed().isEmpty())
        partner.dic = m_uses.db.find<StatyRow>(partner.id_stat).value_or(StatyRow()).ozn.trimmed()
                      + partner.ico.trimmed().left(icoDigits);
}

} // namespace kovanta
