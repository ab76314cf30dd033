#pragma once

#include "ui/form/builder.h"

namespace kovanta {

/// `txt_vozidlo`: an order's vehicle. Its list of the carrier's vehicles follows the order's carrier by itself.
class VehicleBlock : public Compound<VehicleBlock>
{
public:
    /// The order is a bound record. The firm's settings are read at every refresh.
    VehicleBlock(Window& window, ObjednRow& order, const DodRow& firm);

    /// The user has chosen `id_voz`, or `id_typvoz`; the rule copies what goes with it into the order.
    VehicleBlock& onVehicleChosen(Action rule) { return set(m_onVehicleChosen, std::move(rule)); }
    VehicleBlock& onTypeChosen(Action rule) { return set(m_onTypeChosen, std::move(rule)); }
    /// `nastav_vozidlo`, after a change of carrier: his list of vehicles gets the focus, on the order's vehicle. A
    /// carrier without vehicles, or a firm that does not list them, leaves the focus where it goes.
    void nastav_vozidlo();

private:
    Item content() override;
    /// A copied order keeps the choice without what goes with it; passing the list brings that back.
    void fillBlankCopy(Id chosen, const Action& rule);
    const Options& napln_vozidla();

    ObjednRow& m_order;
    Editor* m_list = nullptr;
    const DodRow& m_firm;
    Id m_listedCarrier = 0;
    Options m_vehicles;
    Action m_onVehicleChosen = [] {};
    Action m_onTypeChosen = [] {};
};

} // namespace kovanta
