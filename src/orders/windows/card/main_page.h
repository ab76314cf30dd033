#pragma once

#include "orders/windows/card/places.h"
#include "orders/windows/card/prices_panel.h"

namespace kovanta {

class AddressBlock;
class VehicleBlock;

/// The page "Objednávka": parties and vehicle, below them places and cargo, below them prices and the note.
class MainPage : public PlacesPage
{
public:
    MainPage(ChildWindow& card, Objednavka& order) : PlacesPage(card, order), m_prices(card, order) {}

    Item content() override;
    PricesPanel& prices() { return m_prices; }

private:
    Item heading();
    AddressBlock& partner(const QString& role, const QString& hint, Id& id, Id& branch);
    Item customer();
    Item customersNumber();
    Item carrier();
    Item vehicle();
    Item place(const MainPlace& place);
    Item customsOrPallets(const MainPlace& place);
    Item cargo();
    Item note();

    PricesPanel m_prices;
    VehicleBlock* m_vehicles = nullptr;
};

} // namespace kovanta
