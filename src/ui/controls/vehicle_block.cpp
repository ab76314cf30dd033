/*
 * Edits the vehicle part of an order: a vehicle from the carrier's list, a vehicle type and the
 * free-text details. The chosen ids go into the order, and the owner's rules run on a new choice
 * or when a list is left with the details blank. nastav_vozidlo() does nothing until content() has
 * run, as m_list is set there.
 */
#include "ui/controls/vehicle_block.h"

#include "data/views.h"
#include "ui/controls/option_lists.h"

namespace kovanta {

VehicleBlock::VehicleBlock(Window& window, ObjednRow& order, const DodRow& firm)
    : Compound(window), m_order(order), m_firm(firm)
{
    named("txt_vozidlo");
}

Item VehicleBlock::content()
{
    // Read once when the content is built: one row in the type table is enough to show the
    // drop-down, and none leaves the free-text box, unless voz_pop hides that too.
    const bool typesAreListed = db().first<TypyVozRow>().has_value();
    m_list = &choice(m_order.id_voz, [this] { return napln_vozidla(); });
    return Form{
        m_list->label("Vozidlo")
            .visibleIf([this] { return m_firm.voz_dopr; })
            .enabledIf([this] { return !napln_vozidla().empty(); })
            .onChange(m_onVehicleChosen)
            .onLeave([this] { fillBlankCopy(m_order.id_voz, m_onVehicleChosen); }),
        choice(m_order.id_typvoz, vehicleTypeOptions(db()))
            .label("Typ vozidla")
            .visibleIf(typesAreListed)
            .onChange(m_onTypeChosen)
            .onLeave([this] { fillBlankCopy(m_order.id_typvoz, m_onTypeChosen); }),
        field(m_order.typ_voz).label("Typ vozidla").hint("Typ vozidla.").visibleIf([this, typesAreListed] {
            return !typesAreListed && !m_firm.voz_pop;
        }),
        Line{
            field(m_order.spz1).label("SPZ").mask("!!!!!!!!!!").hint("SPZ vozidla 1."),
            field(m_order.spz2).label({}).mask("!!!!!!!!!!").hint("SPZ vozidla 2."),
        },
        field(m_order.popis_voz).label("Popis").lines(2).hint("Popis vozidla."),
    };
}

void VehicleBlock::nastav_vozidlo()
{
    if (!m_list || !m_firm.voz_dopr || napln_vozidla().empty())
        return;
    m_list->refresh();
    m_list->focus();
}

// A single filled text among the four holds the rule back, so details already there are not
// overwritten on leaving the list.
void VehicleBlock::fillBlankCopy(Id chosen, const Action& rule)
{
    if (chosen != 0 && (m_order.typ_voz + m_order.spz1 + m_order.spz2 + m_order.popis_voz).isEmpty())
        rule();
}

const Options& VehicleBlock::napln_vozidla()
{
    // Fetched again only when the carrier differs, as several conditions ask for the list. Carrier
    // 0 matches the initially empty list, so a new block without a carrier runs no query.
    if (m_listedCarrier != m_order.id_dopr) {
        m_listedCarrier = m_order.id_dopr;
        m_vehicles.clear();
        for (const Row vehicle : db().fetch(p_vozidla(m_listedCarrier)))
            m_vehicles.push_back(
                {vehicle.text("spz1").trimmed() + ", " + vehicle.text("spz2").trimmed(), vehicle.value("id")});
    }
    return m_vehicles;
}

} // namespace kovanta
