/*
 * Builds the order card's first page as a tree of boxes bound directly to the fields of one shared
 * order. `content` calls a builder for each frame, and the builders let the firm's settings decide
 * which boxes are made or shown. A change of customer, carrier, vehicle or vehicle type runs a
 * rule on the order. The carrier's handler also updates the vehicle block, through a pointer that
 * is set while the page is being built. One builder serves both loading and unloading, since a
 * place carries member pointers that pick the order's fields.
 */
#include "orders/windows/card/main_page.h"

#include "orders/rules/card/order_editing.h"
#include "partners/controls/partner_box.h"
#include "partners/rules/look_ups.h"
#include "ui/controls/option_lists.h"
#include "ui/controls/pick_lists.h"
#include "ui/controls/tick_list.h"
#include "ui/controls/vehicle_block.h"

namespace kovanta {
namespace {

Options dispatcherOptions(Database& db)
{
    return optionsOf(dispatchersByName(db), "popis");
}

Options driverOptions(Database& db, Id chosen)
{
    return optionsOf(driversOffered(db, chosen), "jmeno", "Bez výběru");
}

} // namespace

Item MainPage::content()
{
    // The widths add up to 17 in each row, 6 + 6 + 5 above and 12 + 5 below, so the prices span
    // the first two columns and the note stands under the vehicle and the cargo. A changed width
    // has to be balanced in the other rows.
    return lockedWhenInvoiced(Column{
        sized(Line{wide(Column{heading(), tall(customer())}, 6), wide(carrier(), 6), wide(vehicle(), 5)}, 1, 0),
        Line{wide(place(places::loading), 6), wide(place(places::unloading), 6), wide(cargo(), 5)},
        sized(Line{wide(m_prices.content(), 12), wide(note(), 5)}, 1, 0),
    });
}

Item MainPage::heading()
{
    // Kept as a reference because the same box is used twice: the window starts in it, and the
    // line below places it.
    Editor& date = field(m_order.datum).calendar();
    host().startIn(date);
    return Line{
        date,
        choice(m_order.id_disp, dispatcherOptions(db()))
            .label("Dispečer")
            .hint("Dispečer.")
            .enabledIf(!isDispatcherFixed(m_order)),
    };
}

// Both ids must be fields of the order itself, since the block is handed the references and works
// on them after this call. The block is returned so that the caller can add its own name and
// change action.
AddressBlock& MainPage::partner(const QString& role, const QString& hint, Id& id, Id& branch)
{
    auto& block = add<AddressBlock>(id, &branch, m_firm);
    block.label(role).hint(hint);
    return block;
}

Item MainPage::customer()
{
    const Item block = partner("Zákazník", "Zákazník - výběr ze seznamu provedete dvojklikem levým tlačítkem myši.",
                               m_order.id_zakaz, m_order.id_zakaz_p)
                           .named("zakaznik")
                           .onChange(rule(customerChanged));
    const Line details{customersNumber(), field(m_order.km).hint("Plánované kilometry přepravy.")};
    return Group{"Zákazník", Column{block, details}};
}

Item MainPage::customersNumber()
{
    Editor& box = field(m_order.cislo_obj).hint("Číslo objednávky zákazníka.");
    // Capturing `box` by reference outlasts this function, because it refers to the editor and not
    // to a local variable. The rule gets the text as it stands in the entry.
    return box.onChange([this, &box] { customersNumberChanged(m_order, box.entryValue().text()); });
}

Item MainPage::carrier()
{
    const Item block = partner("Dopravce", "Dopravce - výběr ze seznamu provedete dvojklikem levým tlačítkem myši.",
                               m_order.id_dopr, m_order.id_dopr_p)
                           .named("dopravce")
                           .onChange([this, changed = rule(carrierChanged)] {
                               // The rule runs first, so the vehicle block is set from the order
                               // as the rule left it.
                               changed();
                               // Read through `this` only when the carrier changes. The braces in
                               // `content` are evaluated from left to right, so `carrier` runs
                               // before `vehicle`, and the pointer is still null while this
                               // handler is being made.
                               m_vehicles->nastav_vozidlo();
                           });
    const Line contact{
        field(m_order.dopr_kont)
            .label("Kontaktní informace")
            .hint("Kontaktní osoba na straně přepravce.")
            .visibleIf(!m_firm.voz_dopr),
        field(m_order.dopr_mail).label("Mail/fax").visibleIf(!m_firm.voz_dopr),
    };
    return Group{"Dopravce", Column{block, contact}};
}

// Makes the vehicle block and stores its address for the carrier's handler. With `voz_dopr` set,
// the pallets and the discount are hidden here, just as the contact boxes are in `carrier`. The
// pallets choice stores 0 for no choice, 1 for NE and 2 for ANO, so an unanswered question stays
// distinct from a no.
Item MainPage::vehicle()
{
    return Group{
        " Informace o vozidle ",
        Column{
            (m_vehicles = &add<VehicleBlock>(m_order, m_firm))
                ->onVehicleChosen(rule(vehicleChosen))
                .onTypeChosen(rule(vehicleTypeChosen)),
            Line{
                // The driver the order has at this moment goes into the query, which runs once as
                // the page is built.
                choice(m_order.id_ridic, driverOptions(db(), m_order.id_ridic)).label("Řidič"),
                choice(m_order.palety, {{"Bez výběru", 0}, {"NE", 1}, {"ANO", 2}}).chars(9).visibleIf(!m_firm.voz_dopr),
                field(m_order.skonto).label("Skonto").lldalsiprvek().visibleIf(!m_firm.voz_dopr),
            },
        }};
}

// The handlers keep a reference to `place`, so the argument must live as long as the controls; a
// temporary would not do.
Item MainPage::place(const MainPlace& place)
{
    const bool loading = place.isLoading;
    // Passes false for a loading place and true for an unloading one. An empty result leaves the
    // present note as it is.
    const auto pickEarlierNote = [this, &place] {
        if (const QString note = pickPlaceNote(context(), m_order.id_zakaz, !place.isLoading); !note.isEmpty())
            m_order.*place.note = note;
    };
    const QString noteHint =
        loading ? "Popis k místu nakládky - přechod na další pole je možný pomocí klávesy TAB. Výběr ze seznamu "
                  "zadaných popisů k nakládce provedete dvojklikem do vstupního pole."
                : "Popis k místu vykládky - přechod na další pole je možný pomocí klávesy TAB. Výběr ze seznamu "
                  "zadaných popisů k vykládce provedete dvojklikem do vstupního pole.";
    return Group{titleOf(place),
                 Form{
                     Line{
                         date(place),
                         field(m_order.*place.isRange)
                             .label(loading ? "Rozmezí nakládky do" : "Rozmezí vykládky do")
                             .lldalsiprvek(),
                         field(m_order.*place.rangeEnd).label({}).calendar().visibleIf([this, &place] {
                             // Asked through a function because the box before it can change the
                             // flag while the page is open; a plain bool would fix the visibility
                             // at its first state.
                             return m_order.*place.isRange;
                         }),
                     },
                     Line{time(place), code(place)},
                     Line{wide(country(place), 2), wide(town(place), m_firm.psc_nakl ? 6 : 3)},
                     field(m_order.*place.note).label("Adresa").lines(2).hint(noteHint).onDoubleClick(pickEarlierNote),
                     customsOrPallets(place),
                     Column{add<TickList>(m_order.*place.information, InfoNvRow::table())
                                .named(loading ? "id_infon" : "id_infov")
                                .label(loading ? "Dopňkové informace k nakládce" : "Dopňkové informace k vykládce")},
                 }};
}

Item MainPage::customsOrPallets(const MainPlace& place)
{
    // Pallets take precedence: with `palety` set, no customs box is made, even if `procleni` is
    // set too. Otherwise the customs box is made but shows only with `procleni`.
    if (m_firm.palety)
        return field(m_order.*place.pallets).label("Palety");
    return field(m_order.*place.customs)
        .hint(place.isLoading ? "Místo zaclení." : "Místo vyclení.")
        .visibleIf(m_firm.procleni);
}

Item MainPage::cargo()
{
    // Two different members named `procleni` meet in the last entry: the firm's is a switch, the
    // order's is a text. With the switch on, the loading code takes the place of that text, and it
    // is visible only if the firm also has `kod_nakl`.
    return Group{"Náklad",
                 Form{
                     add<TickList>(m_order.id_vybava, VybavaRow::table()).label("Výbava"),
                     field(m_order.naklad).lines(2).hint("Náklad - přechod na další pole je možný pomocí klávesy TAB."),
                     field(m_order.hmotn).hint("Hmotnost nákladu."),
                     Line{field(m_order.loznemetry).hint("Ložné metry."), field(m_order.vyska).hint("Výška.")},
                     m_firm.procleni
                         ? field(m_order.kod_nakl).label("CODE").hint("Kód nakládky.").visibleIf(m_firm.kod_nakl)
                         : field(m_order.procleni).label("Celní odbavení").lines(2).hint("Celní odbavení."),
                 }};
}

Item MainPage::note()
{
    return Group{"Poznámka", field(m_order.pozn).label({}).lines(3).hint("Poznámka k objednávce přepravy.")};
}

} // namespace kovanta
