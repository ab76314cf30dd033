#pragma once

#include "platform/values/value.h"

namespace kovanta {

/// The interactive search's last field and value, and its switches: one per workspace, for all its grids together.
struct SearchMemory
{
    QString hlpole;
    Value hlhodnota;
    bool Hledej_dle_pocatku = true;
    bool hledani_bez_diakritiky = false;
    bool vypni_hlaseni_hledani = false;
    bool Messagebox_Hledani = false;
    bool std_hledani = true; ///< a right click in a grid starts the search
};

} // namespace kovanta
