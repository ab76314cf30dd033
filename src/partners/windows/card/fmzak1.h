/*
 * Declares the window that owns a partner's edits and the pages working on them; change checks and
 * saving are passed on to `m_edit`.
 */
#pragma once

#include "partners/rules/partner_edit.h"
#include "partners/rules/requests.h"
#include "partners/windows/card/archive_pages.h"
#include "partners/windows/card/general_page.h"
#include "ui/base/child_window.h"

namespace kovanta {

/// The card of one partner.
class FmZak1 : public CardWindow
{
public:
    FmZak1(Workspace& workspace, const PartnerCard& request);
    bool Init() override;

private:
    Item deliveryAddress();
    bool hasChanges() override { return m_edit.hasChanges(); }
    bool store() override { return m_edit.store(); }
    bool holdsUserEdits() override { return hasChanges(); }
    void escape() override { leaveOnEscape(); }

    // Members are built in the order declared. The pages keep references to `m_firm` and `m_edit`,
    // so these two must stay above them.
    DodRow m_firm;
    PartnerEdit m_edit;
    PartnerGeneralPage m_general;
    PartnerOrdersPage m_orders;
    PartnerInvoicesPage m_invoices;
};

} // namespace kovanta
