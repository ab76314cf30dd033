#pragma once

#include "app/core/context.h"

// The modal pick lists. Each answers nothing, or an empty text, when it is closed without a choice.
namespace kovanta {

/// `fmvyber` of type "PSC", standing on the first town that begins with the text.
std::optional<PscRow> pickTown(Context& context, const QString& beginning);
/// `fmvyber` of type "ZAKAZ", standing on the given partner.
std::optional<ZakazRow> pickPartner(Context& context, Id current);

/// `fmvyberpopis`: a loading or unloading note of the customer's earlier orders, or of all orders for customer 0.
QString pickPlaceNote(Context& context, Id customer, bool unloading);
/// `fmvybertext`: a text typed earlier into this field.
QString pickEarlierText(Context& context, const Table& table, const QString& field);

} // namespace kovanta
