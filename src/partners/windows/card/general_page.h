#pragma once

#include "partners/rules/partner_edit.h"
#include "ui/form/builder.h"
#include "ui/grid/grid.h"

namespace kovanta {

/// The partner's own fields with his markings, vehicles, branches and accounts.
class PartnerGeneralPage : Builder
{
public:
    PartnerGeneralPage(Window& card, PartnerEdit& edit, const DodRow& firm) : Builder(card), m_edit(edit), m_firm(firm)
    {
    }

    Item content();
    Editor& firstBox() const { return *m_firstBox; }

private:
    /// A list whose rows are added and removed by buttons; the texts name the kind of row.
    struct DetailList
    {
        QString gridName;
        Columns columns;
        QString noun;     ///< "pobočku"
        QString listName; ///< "poboček"
    };

    Item identity();
    Item terms();
    Item markings();
    Item vehicles();
    Item detailList(Cursor& rows, const DetailList& list);

    PartnerEdit& m_edit;
    const DodRow& m_firm;
    Editor* m_firstBox = nullptr;
};

} // namespace kovanta
