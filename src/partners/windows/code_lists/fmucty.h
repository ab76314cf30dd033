#pragma once

#include "app/core/code_list.h"
#include "partners/rules/own_accounts.h"
#include "partners/rules/requests.h"
#include "ui/base/child_window.h"
#include "ui/grid/grid.h"

namespace kovanta {

/// The bank accounts of one own firm at a time.
class FmUcty : public ChildWindow
{
public:
    explicit FmUcty(Workspace& workspace);

private:
    void showFirm();
    void openCard();
    void removeAccount();

    CodeList m_list;
    Grid& m_grid;
    Id m_firm = 0;
};

/// The card of one own bank account.
class FmUcty1 : public CardWindow
{
public:
    FmUcty1(Workspace& workspace, const AccountCard& request);
    bool Init() override;

private:
    bool hasChanges() override { return m_account != m_loaded; }
    bool store() override;
    void reportMissing();

    Id m_id;
    UctyRow m_loaded;
    UctyRow m_account;
};

} // namespace kovanta
