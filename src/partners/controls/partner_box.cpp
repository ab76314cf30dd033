/*
 * Lets a form hold a partner by id while the user types a number, types a name or picks from a
 * list, and shows the address that belongs to that id. For a typed number, `lookUp` leaves the
 * record it found in `m_offered`, which the setter then accepts; a partner who was picked or named
 * comes in through `take`. Both ways meet in `accept`, which writes the caller's id variable. The
 * address fields read that variable through caches keyed by id, so a change made to it from
 * outside shows as well.
 */
#include "partners/controls/partner_box.h"

#include "data/views.h"
#include "partners/rules/look_ups.h"
#include "partners/rules/requests.h"
#include "platform/text/czech.h"
#include "ui/base/popup_menu.h"

namespace kovanta {

PartnerBox::PartnerBox(Window& window, Id& partner)
    : Editor(window, ZakazRow::table().field("cislo"),
             {[this] { return this->partner().cislo; }, [this](const Value&) { accept(m_offered); }}),
      m_id(partner)
{
    named("txt_zakaz").label("Číslo zákazníka");
    check([this](Value& number) { return lookUp(number); });
    onDoubleClick([this] { openList(); });
    // Every loss of focus of a partner's number warns of his markings, also when it leaves the number as it was.
    onLeave([this] {
        // The exchange clears the flag as it reads it: after a new number `accept` has already
        // warned, so this leave stays silent, while leaving an untouched box warns here.
        if (!std::exchange(m_warned, false) && m_id != 0 && this->partner().cislo != 0)
            warnOfMarkings();
    });
}

void PartnerBox::entered()
{
    // A warning given on leaving sets the flag again, so without this reset the next leave would
    // pass silently.
    m_warned = false;
    Editor::entered();
}

void PartnerBox::warnOfMarkings()
{
    m_warned = true;
    if (const QString warning = markingWarning(window().db(), m_id); !warning.isEmpty())
        window().prompts().warn(warning);
}

const ZakazRow& PartnerBox::partner()
{
    // Activating the window sets the known id to -1, which forces a fresh read here, so edits made
    // in another window show. An id without a row is remembered too and costs one query, not one
    // for each call.
    if (m_knownId != m_id) {
        m_known = window().db().find<ZakazRow>(m_id).value_or(ZakazRow());
        m_knownId = m_id;
    }
    return m_known;
}

bool PartnerBox::lookUp(Value& number)
{
    // An emptied box counts as found, with an empty record, so clearing it is accepted and gives
    // id 0; only a number that nobody has is refused.
    const auto found = number.isEmpty() ? ZakazRow() : partnerByNumber(window().db(), number.integer());
    m_offered = found.value_or(ZakazRow());
    m_refused = !found;
    if (m_refused) {
        window().prompts().warn("Zákazník č. " + number.decimal().toString() + " nebyl nalezen v seznamu zákazníků.");
        number = 0;
    }
    return found.has_value();
}

void PartnerBox::accept(const ZakazRow& partner)
{
    m_known = partner;
    m_knownId = m_id = partner.id;
    warnOfMarkings();
}

void PartnerBox::take(const ZakazRow& partner)
{
    // By id, not by number: older data may hold two partners of one number.
    dropTyping();
    // The same partner returns before the change rules, which in an address block would clear the
    // chosen branch.
    if (partner.id == m_id)
        return;
    accept(partner);
    runChangeRules();
}

void PartnerBox::openList()
{
    auto& card = dynamic_cast<ChildWindow&>(window());
    const auto picked = [box = QPointer(this), &card](Id id) {
        // The pick may come after the card was closed. The guarded pointer is tested first,
        // because `card` is a plain reference and may be asked only while the box exists.
        if (!box || card.isReleased())
            return;
        card.workspace().activate(card);
        box->focus();
        card.run([&] {
            if (const auto partner = card.db().find<ZakazRow>(id))
                box->take(*partner);
        });
    };
    // One left open by another box would hand the partner to that box.
    closePartnerPickList(card.workspace());
    card.workspace().open(PartnerList{m_id, picked});
}

void closePartnerPickList(Workspace& workspace)
{
    // The list is recognised by its caption alone, so its window must keep
    // `partnerPickListCaption` as its title.
    for (ChildWindow* window : workspace.windows()) {
        if (window->windowTitle() == partnerPickListCaption)
            window->Release();
    }
}

AddressBlock::AddressBlock(Window& window, Id& partner, Id* branch, const DodRow& firm)
    : Compound(window), m_box(add<PartnerBox>(partner)), m_branch(branch), m_firm(firm)
{
    named("txt_zak_info").label("Číslo zákazníka");
    m_box.named("txt_zakaz1").onChange([this] { partnerChanged(); });
}

Item AddressBlock::content()
{
    m_box.label(m_label).hint(std::exchange(m_hint, {}));
    // Typing here does not rename the partner: the setter looks for another partner of that name
    // and takes him.
    const Binding name{[this] { return addressValue("nazev1"); },
                       [this](const Value& typed) { findByName(typed.text()); }};
    Editor& nazev1 = field(ZakazRow::table().field("nazev1"), name).readOnlyIf([this] { return !m_firm.zak_nazev; });
    m_branchButton = &button("Pobočky", {}, [this] { chooseBranch(); }).visibleIf(m_contacts);

    std::vector<Items> rows{
        {Line{m_box, *m_branchButton}, nazev1},
        {shown("Ulice", "ulice"), shown("Název 2", "nazev2")},
    };
    Items town{Line{shown("PSČ,město", "psc").chars(6), shown({}, "mesto")}};
    if (m_contacts) {
        town.push_back(shown("Mail", "mail"));
        rows.push_back(town);
        rows.push_back({Line{shown("Telefon", "tel"), shown("Fax", "fax"), shown("Mobil", "mobil")}});
    } else {
        rows.push_back(town);
    }
    return Matrix(rows);
}

Editor& AddressBlock::shown(const QString& caption, const QString& field)
{
    return display(ZakazRow::table().field(field), [this, field] { return addressValue(field); }).label(caption);
}

Value AddressBlock::addressValue(const QString& field)
{
    const Id branch = m_branch ? *m_branch : 0;
    if (branch != m_knownBranchId) {
        m_knownBranch = db().find<PobockyRow>(branch);
        m_knownBranchId = branch;
    }
    // A branch that is found supplies all the fields, and its phone column is `telefon`: "tel" is
    // read as "telefon" there. Without a branch, or when its row is gone, the partner's own fields
    // show.
    if (m_knownBranch)
        return RecordView(*m_knownBranch).value(field == "tel" ? "telefon" : field);
    return RecordView(m_box.partner()).value(field);
}

void AddressBlock::refresh()
{
    Control::refresh();
    if (m_branchButton)
        m_branchButton->widget()->setPalette(m_branch && *m_branch != 0 ? QPalette(QColor(128, 255, 128)) : QPalette());
}

void AddressBlock::partnerChanged()
{
    if (m_branch)
        *m_branch = 0;
    if (m_onChange)
        m_onChange();
}

void AddressBlock::findByName(const QString& name)
{
    if (name.trimmed().isEmpty() || sameText(name, addressValue("nazev1").text()))
        return;
    if (const auto partner = partnerByName(db(), name))
        m_box.take(*partner);
}

void AddressBlock::chooseBranch()
{
    if (m_box.partner().id == 0)
        return;
    Id chosen = 0;
    std::vector<MenuEntry> entries{{"Bez pobočky", [] {}}, {}};
    for (const Row branch : db().fetch(p_pobocky(m_box.partner().id))) {
        entries.push_back({branch.text("nazev1").trimmed() + u' ' + branch.text("mesto").trimmed(),
                           [&chosen, id = branch.integer("id")] { chosen = id; }});
    }
    // The entries write to the local `chosen` by reference, so they may run only while this call
    // lasts.
    popupMenu(entries, m_branchButton->widget());
    // The exchange stores the new branch and yields the old one, so the rule runs for a change
    // from 5 to 7 but not from 5 to 5.
    if (m_branch && std::exchange(*m_branch, chosen) != chosen && m_onBranchChange)
        m_onBranchChange();
}

} // namespace kovanta
