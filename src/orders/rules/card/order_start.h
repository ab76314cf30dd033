#pragma once

#include "orders/rules/card/prices.h"

// How an order comes onto its card.
namespace kovanta {

/// Gives a fresh object the first firm's defaults.
void startNewOrder(Objednavka& order);

/// Makes a fresh object a new order like the stored one, under that order's own firm. A source that does not exist
/// gives a blank new order. Returns the prices whose foreign currency has no rate on the new order's day.
QList<Price> startCopiedOrder(Objednavka& order, Id source);

/// The firm takes the dispatcher from the user, and this order has got one that way.
bool isDispatcherFixed(const Objednavka& order);

/// The order is invoiced and the user may not edit closed documents.
bool isClosedToUser(const Objednavka& order);

} // namespace kovanta
