/*
 * Keeps a place's codes and names in step while the user fills them in. PostCodeAndTown looks up
 * the other half when one box changes, unless the firm's bez_psc turns this off. CountryBox stores
 * just an id: country() turns it into the mark and name to show, and lookUp() turns a typed mark
 * into a record.
 */
#include "ui/controls/place_boxes.h"

#include "ui/controls/pick_lists.h"

namespace kovanta {

PostCodeAndTown::PostCodeAndTown(Window& window, QString& postCode, QString& town, const DodRow& firm)
    : Compound(window), m_postCode(postCode), m_town(town), m_firm(firm), m_postCodeBox(field(postCode)),
      m_townBox(field(town))
{
    named("txt_psc_mesto").label("PSČ, město");
    m_postCodeBox.label({}).mask("!!!!!!!!!!").chars(7).onChange([this] { completeTown(); });
    m_townBox.label({}).onChange([this] { completePostCode(); });
}

void PostCodeAndTown::completeTown()
{
    if (m_firm.bez_psc || m_postCode.isEmpty())
        return;
    // One post code may serve several places; the one that stands there already is as good as the first.
    const auto places = db().select<PscRow>(where("psc = ?", m_postCode));
    if (!places.empty() && std::ranges::find(places, m_town, &PscRow::mesto) == places.end())
        m_town = m_townBox.field().fitted(places.front().mesto).text();
}

void PostCodeAndTown::completePostCode()
{
    // With an empty post code table no town could match, and a typed one would lead to an empty
    // pick list and then be cleared, so it is accepted as typed.
    if (m_firm.bez_psc || !m_completesFromTown || m_town.isEmpty() || !db().first<PscRow>())
        return;
    const auto places = db().select<PscRow>(where("mesto = ?", m_town));
    if (!places.empty()) {
        if (std::ranges::find(places, m_postCode, &PscRow::psc) == places.end())
            m_postCode = places.front().psc;
    } else if (const auto picked = pickTown(context(), m_town)) {
        m_town = m_townBox.field().fitted(picked->mesto).text();
        m_postCode = picked->psc;
    } else {
        m_town.clear();
    }
}

CountryBox::CountryBox(Window& window, Id& country) : Compound(window), m_id(country)
{
    named("txt_stat").label("Stát");
}

Item CountryBox::content()
{
    // The setter ignores the typed value and takes the id of the record that lookUp() left in
    // m_offered, so the check has to run first.
    const Binding mark{[this] { return country().ozn; }, [this](const Value&) { m_id = m_offered.id; }};
    return Line{
        field(StatyRow::table().field("ozn"), mark)
            .label({})
            .mask("!!!")
            .hint(std::exchange(m_hint, {}))
            .check([this](Value& typed) { return lookUp(typed); }),
        display(StatyRow::table().field("popis"), [this] { return country().popis; }).label({}),
    };
}

const StatyRow& CountryBox::country()
{
    // The id lives in the caller's variable and may change from outside, so the cached row is
    // compared with it at each call.
    if (m_knownId != m_id) {
        m_known = db().find<StatyRow>(m_id).value_or(StatyRow());
        m_knownId = m_id;
    }
    return m_known;
}

bool CountryBox::lookUp(Value& mark)
{
    // An empty mark counts as found and yields a blank row, which lets the user clear the country.
    const auto found = mark.isEmpty() ? StatyRow() : db().first<StatyRow>(where("ozn = ?", mark));
    m_offered = found.value_or(StatyRow());
    if (!found) {
        prompts().warn("Zadané označení státu nebylo nalezeno v seznamu států.");
        mark = "";
    }
    return found.has_value();
}

} // namespace kovanta
