#pragma once

#include "orders/rules/places.h"
#include "orders/windows/card/order_page.h"

namespace kovanta {

/// A page with loading and unloading places: the boxes that every place has.
class PlacesPage : public OrderPage
{
public:
    using OrderPage::OrderPage;

protected:
    static QString titleOf(const Place& place) { return place.isLoading ? " Nakládka " : " Vykládka "; }
    Item date(const Place& place);
    Item time(const Place& place);
    Item country(const Place& place);
    /// With its post code, where the firm enters those.
    Item town(const Place& place);
    Item code(const Place& place);
};

/// The page "Další nakládky a vykládky".
class FurtherPlacesPage : public PlacesPage
{
public:
    using PlacesPage::PlacesPage;

    Item content() override;

private:
    Item group(const Place& place);
};

} // namespace kovanta
