#pragma once

#include "invoicing/rules/archive/invoice_summaries.h"
#include "ui/base/child_window.h"

namespace kovanta {

/// The choice of an overview of issued invoices and of the invoices that it covers.
class FmTiskF : public ChildWindow
{
public:
    explicit FmTiskF(Workspace& workspace);

private:
    Item selection();

    InvoiceSummaries m_summaries;
    bool m_byCustomer = false;
    Id m_customer = 0;
};

} // namespace kovanta
