#pragma once

#include "orders/rules/objednavka.h"

// The steps of the card's save button.
namespace kovanta {

/// False, after one warning, when a received invoice is incomplete or a required attachment is missing.
bool kontrola(const Objednavka& order);

/// Checks the mandatory fields and, when anything has changed, asks and saves. True when the card may close.
bool confirmAndSave(Objednavka& order);

} // namespace kovanta
