#pragma once

#include "app/core/context.h"

// The register of customers and carriers as a whole.
namespace kovanta {

/// The partner list, by number: with the country's mark `stat` and `problemovy` for a warning marking.
Query partnerList();

/// Stores a partner with only his number and the home country. Number 0 takes the highest one plus 1.
struct NewPartner
{
    Id id = 0;          ///< 0 when the register could not be locked
    bool isNew = false; ///< false, after a message, when `id` is the partner who has that number already
};
NewPartner createPartner(Context& context, qint64 number = 0);

/// Asks, then deletes the partner with all that belongs to him. One whom documents name is refused with a message.
bool deletePartner(Context& context, Id partner);

/// All partners by name, or only those who carry the marking.
void printPartners(Context& context, Id marking);

} // namespace kovanta
