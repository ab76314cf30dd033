#pragma once

#include "partners/rules/partner_register.h"
#include "partners/rules/requests.h"
#include "ui/base/child_window.h"
#include "ui/grid/search.h"

namespace kovanta {

/// The list of partners. With `onPick` it is also the pick list of the partner boxes, standing on their partner.
class FmZak : public ChildWindow
{
public:
    FmZak(Workspace& workspace, const PartnerList& request);

private:
    Item commands();
    Item filters();
    void activated() override { m_list.reload(); }
    Id currentId() const;
    void filterByCountry();
    void addPartner();
    /// Nothing when the user gave up or typed no number.
    std::optional<qint64> askNumber();
    void removePartner();
    void openCard();
    void pick();

    std::function<void(Id)> m_onPick;
    PartnerRows m_list;
    Cursor& m_partners;
    Grid& m_grid;
    ColumnSearch& m_search;
    Editor* m_countryBox = nullptr;
    QString m_country;
    bool m_filtersByCountry = false;
};

/// Prints the partners, all or those of one marking.
class FmTiskZ : public ChildWindow
{
public:
    explicit FmTiskZ(Workspace& workspace);

private:
    Id m_marking = 0;
};

} // namespace kovanta
