/*
 * Carries a change of one value of an order over to the values that depend on it. Choosing a
 * carrier can lead on to his vehicle and due days, and these to the due-date texts. The functions
 * write into the Objednavka in memory and do not save it, so the caller sets the new value first
 * and calls the matching function afterwards.
 */
#include "orders/rules/card/order_editing.h"

#include "data/views.h"
#include "platform/text/czech.h"

namespace kovanta {
namespace {

void takeFirstVehicle(Objednavka& order)
{
    const Rows vehicles = order.uses().db.fetch(p_vozidla(order.id_dopr));
    order.id_voz = vehicles.isEmpty() ? 0 : vehicles[0].integer("id");
    // Setting id_voz alone does not bring the vehicle's type, plates and description into the
    // order; this call copies them.
    vehicleChosen(order);
}

void takeCarriersDueDays(Objednavka& order)
{
    const auto carrier = order.uses().db.find<ZakazRow>(order.id_dopr);
    // For a carrier who is not found, spl_dopr stays as it is and only the firm's plain texts are
    // taken.
    if (!carrier)
        return takeFirmsTexts(order, {"spl_fa"});
    const QList<qint64> allowed = allowedDueDays(order.firm());
    // Nothing was agreed with him, and "0 days" in the order would promise him payment at once.
    if (allowed.isEmpty() && carrier->spl_obj == 0) {
        order.spl_dopr = 0;
        return takeFirmsTexts(order, {"spl_fa"});
    }
    // With 14, 30 and 60 allowed, a carrier with 30 days sets 30. One with 45 leaves the order's
    // own value if it is on the list, and otherwise sets 14, the first. Without a list the
    // carrier's days are taken as they are.
    if (allowed.isEmpty() || allowed.contains(carrier->spl_obj))
        order.spl_dopr = carrier->spl_obj;
    else if (!allowed.contains(order.spl_dopr))
        order.spl_dopr = allowed.first();
    dueDaysChosen(order);
}

} // namespace

void customerChanged(Objednavka& order)
{
    // A customer who is not found counts as an empty record, so the previous customer's percentage
    // does not stay behind. The commission depends on it and is recalculated at once.
    order.obch_proc = order.uses().db.find<ZakazRow>(order.id_zakaz).value_or(ZakazRow()).obch_proc;
    order.VypocetProvize();
}

void carrierChanged(Objednavka& order)
{
    if (order.firm().voz_dopr)
        takeFirstVehicle(order);
    if (order.firm().splobjzak)
        takeCarriersDueDays(order);
}

void vehicleChosen(Objednavka& order)
{
    if (const auto vehicle = order.uses().db.find<VozidlaRow>(order.id_voz)) {
        order.typ_voz = vehicle->typ;
        order.spz1 = vehicle->spz1;
        order.spz2 = vehicle->spz2;
        order.popis_voz = vehicle->popis;
    }
}

void vehicleTypeChosen(Objednavka& order)
{
    const auto type = order.uses().db.find<TypyVozRow>(order.id_typvoz);
    order.typ_voz = type ? type->popis.trimmed() : QString();
    if (type) {
        // The plates of a type are cut to the width of the order's spz1 column. When no type is
        // found, typ_voz becomes empty and the plates stay.
        const int plateWidth = ObjednRow::table().field("spz1").width;
        order.spz1 = cutTo(type->spz, plateWidth);
        order.spz2 = cutTo(type->spz_naves, plateWidth);
    }
}

void dueDaysChosen(Objednavka& order)
{
    // The days and one space go before each language's text: 30 and "dní" give "30 dní". The texts
    // are built anew from the firm's, so repeated calls do not pile up numbers.
    const QString days = QString::number(order.spl_dopr) + u' ';
    order.spl_fa = days + order.firm().spl_fa.trimmed();
    order.spl_fa_a = days + order.firm().spl_fa_a.trimmed();
    order.spl_fa_n = days + order.firm().spl_fa_n.trimmed();
}

void customersNumberChanged(Objednavka& order, const QString& before)
{
    // `before` is needed because the order already holds the new number. A number that is the same
    // by sameText leaves a loading code typed by hand alone.
    if (order.firm().obj_code && !sameText(before, order.cislo_obj))
        order.code_nakl = order.cislo_obj;
}

void firmChosen(Objednavka& order)
{
    const DodRow& firm = order.firm();
    const QString question = "Chcete změnit standardní texty na texty zadané u vybrané firmy ?";
    // No is the default answer, since the copying replaces texts that may have been edited for
    // this order.
    if (!order.uses().prompts.confirm(question, Answer::No, "Dotaz ... "))
        return;
    for (const QString& name : termsTexts)
        RecordRef(order).set(name, RecordView(firm).value(name));
}

void takeFirmsTexts(Objednavka& order, const QStringList& texts)
{
    for (const QString& name : texts) {
        // Each base name is joined with each language suffix, so the resulting field must exist
        // both in the order and in the firm's settings.
        for (const QString& suffix : languageSuffixes)
            RecordRef(order).set(name + suffix, RecordView(order.firm()).value(name + suffix));
    }
}

QList<DueDays> dueDaysOffered(const DodRow& firm)
{
    QList<DueDays> offered;
    // Piece by piece up to each comma, until the rest is blank.
    for (QStringView rest = firm.pov_spl; !rest.trimmed().isEmpty();) {
        const qsizetype comma = rest.indexOf(u',');
        const QStringView piece = comma < 0 ? rest : rest.first(comma);
        rest = comma < 0 ? QStringView() : rest.sliced(comma + 1);
        // "14,30.5" gives the texts "14" and "30.5" with 14 and 31 days. A piece that cannot be
        // read as a number counts as 0 days, and a comma at the very end adds no entry.
        offered.append({piece.toString(), Decimal::parse(piece.toString()).value_or(0).ceiling().toInteger()});
    }
    return offered;
}

QList<qint64> allowedDueDays(const DodRow& firm)
{
    QList<qint64> days;
    for (const DueDays& offered : dueDaysOffered(firm))
        days.append(offered.days);
    return days;
}

} // namespace kovanta
