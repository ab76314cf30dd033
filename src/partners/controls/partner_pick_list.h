#pragma once

#include "app/core/context.h"

namespace kovanta {

/// `fmvyber` of type "ZAKAZ", standing on the given partner.
std::optional<ZakazRow> pickPartner(Context& context, Id current);

} // namespace kovanta
