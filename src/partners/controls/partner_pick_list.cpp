/*
 * Lets the user choose a partner from a grid that starts on the `current` one; besides the grid's
 * columns the cursor loads `id`, which `seek` needs.
 */
#include "partners/controls/partner_pick_list.h"

#include "ui/controls/pick_lists.h"

namespace kovanta {

std::optional<ZakazRow> pickPartner(Context& context, Id current)
{
    Cursor partners(context.db, Query("zakaz").columns({"id", "cislo", "nazev1", "ulice", "mesto", "psc", "sidlo"}));
    partners.seek("id", current);
    return pickRecord<ZakazRow>(
        context, "Seznam zákazníků", "tq_grid2", partners,
        {{"cislo", 70}, {"nazev1", 150}, {"ulice", 150}, {"mesto", 150}, {"psc", 60}, {"sidlo", 150}});
}

} // namespace kovanta
