/*
 * Holds the own firms and the mandatory order fields in memory while they are edited, and writes
 * both in one save. `firm` is the working copy of the firm shown; its entry in `m_firms` is out of
 * date until `showFirm` writes the copy back, so comparing and storing go through `editedAt`. A
 * removed firm keeps its entry, so a place in `firmNames` is the same place in `m_firms`.
 */
#include "partners/rules/settings_edit.h"

namespace kovanta {

SettingsEdit::SettingsEdit(const Uses& uses) : mandatoryFields(uses.db, Query("obj_pov")), m_uses(uses)
{
    for (const DodRow& stored : uses.db.select<DodRow>())
        m_firms.push_back({stored.nazev1.trimmed(), stored, stored});
    m_firms.empty() ? addFirm() : showFirm(0);
    completeMandatoryFields();
}

void SettingsEdit::completeMandatoryFields()
{
    for (const Field& field : ObjednRow::table().fields) {
        // Most customers get no skonto, so it cannot be demanded.
        if (field.name == "sk_proc_zak")
            continue;
        // The rows are keyed by the field name in capitals. A missing one is added, and the
        // caption is set again even on a row that exists, cut to what `popis` holds.
        if (!mandatoryFields.seek("polozka", field.name.toUpper()))
            mandatoryFields.append({{"polozka", field.name.toUpper()}});
        mandatoryFields.set(mandatoryFields.position(), "popis",
                            ObjPovRow::table().field("popis").fitted(field.caption));
    }
    mandatoryFields.setPosition(0);
}

QStringList SettingsEdit::firmNames() const
{
    QStringList names;
    for (const Firm& entry : m_firms)
        names.append(entry.removed ? entry.name + " - smazaná" : entry.name);
    return names;
}

void SettingsEdit::showFirm(int place)
{
    if (m_firms[place].removed)
        return;
    // Without this the edits in `firm` would be lost to the next line. At -1, on the first call or
    // after a removal, there is no entry to write to.
    if (m_shown >= 0)
        m_firms[m_shown].edited = firm;
    firm = m_firms[place].edited;
    m_shown = place;
}

void SettingsEdit::addFirm()
{
    m_firms.push_back({"Nová firma", {}, withDefaults<DodRow>()});
    showFirm(static_cast<int>(m_firms.size()) - 1);
}

void SettingsEdit::removeFirm()
{
    // A firm must be shown, as `m_shown` is the index here. It becomes -1 before `showFirm` runs,
    // which would otherwise write the emptied `firm` into the removed entry. Of firms 0, 1 and 2,
    // removing 1 shows 0.
    m_firms[std::exchange(m_shown, -1)].removed = true;
    firm = {};
    if (const auto left = std::ranges::find(m_firms, false, &Firm::removed); left != m_firms.end())
        showFirm(static_cast<int>(left - m_firms.begin()));
}

void SettingsEdit::dropTwinVatRate()
{
    // With both rates at 21, `dph1` becomes 0 and 21 still passes `isOwnVatRate` through `dph2`.
    if (firm.dph1 == firm.dph2)
        firm.dph1 = 0;
}

bool SettingsEdit::hasChanges() const
{
    for (int place = 0; place < std::ssize(m_firms); ++place) {
        const Firm& entry = m_firms[place];
        // A new firm counts as a change even when nothing was typed, so a window that started
        // without a stored firm has changes at once.
        if (entry.removed || entry.loaded.id == 0 || !RecordView(editedAt(place)).changesSince(entry.loaded).empty())
            return true;
    }
    return mandatoryFields.hasPendingEdits();
}

bool SettingsEdit::store()
{
    const auto write = [this] {
        if (!storeFirms())
            return "Upravovanou firmu mezitím odebral jiný uživatel. Odeberte ji také, pak bude možné nastavení uložit.";
        mandatoryFields.commit(m_uses.db);
        // Two workstations may both have been the first to list the fields; the later one wins.
        m_uses.db.remove<ObjPovRow>(where("seq not in (select max(seq) from obj_pov group by polozka)"));
        return "";
    };
    return m_uses.tq.save({"dod", "obj_pov"}, write, &Prompts::stop);
}

bool SettingsEdit::storeFirms()
{
    Database& db = m_uses.db;
    for (int place = 0; place < std::ssize(m_firms); ++place) {
        const Firm& entry = m_firms[place];
        const DodRow& edited = editedAt(place);
        // An unchanged firm is not written, so one that another user has removed meanwhile does
        // not stop the save unless it was edited here.
        if (entry.removed)
            db.remove<DodRow>(entry.loaded.id);
        else if (entry.loaded.id == 0)
            db.insert(edited);
        else if (edited != entry.loaded && !db.update(entry.loaded, edited))
            return false;
    }
    return true;
}

} // namespace kovanta
