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

/// The carriers' due days that the firm allows; none when it has no such list.
QList<qint64> allowedDueDays(const DodRow& firm);

} // namespace kovanta
