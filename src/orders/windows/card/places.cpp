/*
 * Builds the boxes that loading and unloading places have in common, and the page that sets two
 * further loadings beside two further unloadings. A place carries member pointers, which each
 * builder applies to the order, so the same code serves every place and only the titles and hints
 * differ.
 */
#include "orders/windows/card/places.h"

#include "ui/controls/place_boxes.h"

namespace kovanta {

Item PlacesPage::date(const Place& place)
{
    return field(m_order.*place.date).label("Datum").calendar();
}

Item PlacesPage::time(const Place& place)
{
    return field(m_order.*place.time).label("Čas").hint(place.isLoading ? "Termín nakládky." : "Termín vykládky.");
}

Item PlacesPage::country(const Place& place)
{
    Id& country = m_order.*place.country;
    // Looks the field up by the address of the member inside the order, to name the box as the
    // table does. `country` must therefore stay a reference; the address of a copy would belong to
    // no field.
    const QString& name = ObjednRow::table().fields[RecordView(m_order).fieldAt(&country)].name;
    return add<CountryBox>(country).named(name).hint(place.isLoading ? "Stát nakládky." : "Stát vykládky.");
}

Item PlacesPage::town(const Place& place)
{
    if (!m_firm.psc_nakl)
        return field(m_order.*place.town).label("Město").hint(place.isLoading ? "Město nakládky." : "Město vykládky.");
    auto& pair = add<PostCodeAndTown>(m_order.*place.postCode, m_order.*place.town, m_firm).townIsFreeText();
    pair.townBox().hint(place.isLoading ? "Město místa nakládky." : "Město místa vykládky.");
    return pair;
}

Item PlacesPage::code(const Place& place)
{
    return field(m_order.*place.code).label("CODE");
}

Item FurtherPlacesPage::content()
{
    return Column{
        Line{group(places::furtherLoadings[0]), group(places::furtherUnloadings[0])},
        Line{group(places::furtherLoadings[1]), group(places::furtherUnloadings[1])},
    };
}

Item FurtherPlacesPage::group(const Place& place)
{
    return Group{titleOf(place), Form{date(place), time(place), country(place), town(place), code(place)}};
}

} // namespace kovanta
