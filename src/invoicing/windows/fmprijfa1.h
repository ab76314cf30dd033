#pragma once

#include "invoicing/rules/prij_fa.h"
#include "invoicing/rules/requests.h"
#include "ui/base/child_window.h"

namespace kovanta {

/// The card of the received invoice `id`, or of a new one for the order `owner`.
class FmPrijFa1 : public ChildWindow
{
public:
    FmPrijFa1(Workspace& workspace, const ReceivedInvoiceCard& request);
    bool Init() override;

private:
    Item details();
    Item issuer();
    void save();
    bool holdsUserEdits() override { return loPrijFa != m_opened; }
    void escape() override { leaveOnEscape(); }

    const ReceivedInvoiceCard m_request;
    PrijFa loPrijFa;
    PrijFaRow m_opened; ///< as the card showed it first
};

} // namespace kovanta
