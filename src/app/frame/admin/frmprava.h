#pragma once

#include "app/core/users/right_groups.h"
#include "ui/base/dialog.h"

namespace kovanta {

/// The editor of one user's rights. It works on a copy until it is saved.
class FrmPrava : public Dialog
{
public:
    FrmPrava(Context& context, const UzivatelRow& user);

private:
    Items rightRows(const RightGroup& group);
    Items personalRows();
    void save();

    Security m_rights;
};

} // namespace kovanta
