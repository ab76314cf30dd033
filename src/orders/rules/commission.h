#pragma once

#include "data/record.h"

namespace kovanta {

/// Sets the forwarder's commission `provize` and the sales agent's `obch_prov`, both in the home currency.
/// `firm` is the order's own firm.
void VypocetProvize(ObjednRow& order, const DodRow& firm);

} // namespace kovanta
