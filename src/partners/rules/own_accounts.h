#pragma once

#include "app/core/context.h"

namespace kovanta {

/// The accounts of all own firms.
void printOwnAccounts(Context& context);

} // namespace kovanta
