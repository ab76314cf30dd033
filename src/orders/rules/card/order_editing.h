#pragma once

#include "orders/rules/objednavka.h"
#include "orders/rules/standard_texts.h"

// What follows when a value of the order has been changed on its card. Each is called with the new value in place.
namespace kovanta {

/// Takes the customer's percentage for the sales agent.
void customerChanged(Objednavka& order);
/// Takes the carrier's first vehicle and his due days, as far as the firm works that way.
void carrierChanged(Objednavka& order);
/// One of the carrier's vehicles, `id_voz`.
void vehicleChosen(Objednavka& order);
/// A vehicle type or own vehicle, `id_typvoz`.
void vehicleTypeChosen(Objednavka& order);
/// Puts `spl_dopr` in front of the firm's due-date texts.
void dueDaysChosen(Objednavka& order);
/// Copies the customer's order number into the loading code, when the firm wants that.
void customersNumberChanged(Objednavka& order, const QString& before);
/// Offers the new firm's Czech texts.
void firmChosen(Objednavka& order);

/// Copies these standard texts of the order's firm, in all languages.
void takeFirmsTexts(Objednavka& order, const QStringList& texts);

/// One of the carriers' due days that the firm allows: the text as the settings hold it, and its days rounded up.
struct DueDays
{
    QString text;
    qint64 days = 0;
};
/// The carriers' due days that the firm allows, in the order of the settings; none when it has no such list.
QList<DueDays> dueDaysOffered(const DodRow& firm);
/// The same, as numbers of days.
QList<qint64> allowedDueDays(const DodRow& firm);

} // namespace kovanta
