/*
 * Prepares an order for a card that opens with a new or a copied one. A new order takes the firm's
 * defaults. A copy loads its source, drops what belonged to that one transport and is moved to the
 * current date, with the prices left without an exchange rate returned to the caller. The last two
 * functions say whether the dispatcher is fixed and whether the order is closed to the user.
 */
#include "orders/rules/card/order_start.h"

#include "orders/rules/card/order_editing.h"
#include "orders/rules/card/prices.h"
#include "partners/rules/own_firm.h"

namespace kovanta {
namespace {

void takeUsersDispatcher(Objednavka& order)
{
    if (isDispatcherFixed(order))
        order.id_disp = order.uses().osecurity.dispatcher;
}

/// What belonged to the one transport, or says what became of its order.
void clearParticulars(Objednavka& order)
{
    order.spz1 = order.spz2 = order.typ_voz = order.popis_voz = order.pal_vrac = {};
    order.dat_nakl = order.dat_vykl = {};
    order.id_fa = 0;
    order.ruc_vyres = false;
    order.mno_prep = 1;
}

/// So that the user must type them anew.
void clearMandatoryPlaces(Objednavka& order)
{
    static const QStringList placeFields{"popis_nakl", "popis_vykl", "term_nakl", "term_vykl"};
    for (const ObjPovRow& item : order.uses().db.select<ObjPovRow>(where("povinna"))) {
        // Mandatory fields outside these four places keep their copied value. The configured names
        // are trimmed and put in lower case first, or they would not match the list.
        if (const QString name = item.polozka.trimmed().toLower(); placeFields.contains(name))
            RecordRef(order).set(name, QString());
    }
}

/// The prices whose currency has no rate on that day.
QList<Price> moveToDate(Objednavka& order, QDate date)
{
    const DodRow& firm = order.firm();
    // VAT rates are converted only when the old and the new date differ in whether the ending
    // rates apply; otherwise the copied rates stay. This needs the old date, so order.datum is
    // replaced only afterwards.
    if (endingVatRatesApply(firm, order.datum) != endingVatRatesApply(firm, date)) {
        order.dph = vatRateInForce(firm, order.dph, date);
        order.dph_dopr = vatRateInForce(firm, order.dph_dopr, date);
    }
    order.datum = date;
    QList<Price> missing;
    for (const Price& price : {customerPrice, carrierPrice, extraCosts}) {
        // A rate of 1 is kept. Any other belongs to the old day and is cleared, so it cannot stay
        // in use when no rate is found for the new one.
        if (order.*price.rate != 1)
            order.*price.rate = 0;
        if (!dopln_kurz(order, price))
            missing.append(price);
    }
    // Recalculated last, once the new rates are in the order.
    order.VypocetProvize();
    return missing;
}

} // namespace

void startNewOrder(Objednavka& order)
{
    order.id_firma = order.firm().id;
    const DodRow& firm = order.firm();
    order.datum = order.uses().uz_datum;
    takeFirmsTexts(order, standardTexts);
    order.dph = order.dph_dopr = firm.std_dph;
    order.term_nakl = order.term_vykl = firm.std_cas.trimmed();
    order.mno_prep = 1;
    // The default carrier comes alone: his vehicle and due days follow only when the user chooses a carrier.
    takeUsersDispatcher(order);
}

QList<Price> startCopiedOrder(Objednavka& order, Id source)
{
    // A source that does not exist or cannot be loaded leads to an ordinary new order, with no
    // prices reported.
    if (order.uses().db.count<ObjednRow>(where("id = ?", source)) == 0 || !order.Nacti(source)) {
        startNewOrder(order);
        return {};
    }
    order.detach();
    order.id_firma = order.firm().id;
    clearParticulars(order);
    takeFirmsTexts(order, termsTexts + skontoTexts);
    // The texts just copied from the firm lack the number of days. It is put in front again when
    // the firm has a list of due days and the copied order has more than 0.
    if (!allowedDueDays(order.firm()).isEmpty() && order.spl_dopr > 0)
        dueDaysChosen(order);
    clearMandatoryPlaces(order);
    // The order must still carry the source's date here, because moveToDate() compares it with the
    // new one.
    const QList<Price> missing = moveToDate(order, order.uses().uz_datum);
    takeUsersDispatcher(order);
    return missing;
}

bool isDispatcherFixed(const Objednavka& order)
{
    // An unsaved order (id 0) is judged by the signed-in user's dispatcher, a stored one by its
    // own. A dispatcher of 0 leaves the choice free even when disp_uziv is set.
    return order.firm().disp_uziv && (order.id == 0 ? order.uses().osecurity.dispatcher : order.id_disp) != 0;
}

bool isClosedToUser(const Objednavka& order)
{
    // Being invoiced, with id_fa other than 0, is what closes an order; the right to edit closed
    // documents opens it again.
    return order.id_fa != 0 && !order.uses().osecurity.allows(Right::EditClosedDocuments);
}

} // namespace kovanta
