#pragma once

#include "data/cursor.h"
#include "ui/form/builder.h"

namespace kovanta {

/// The orders in which the partner is the customer or the carrier.
class PartnerOrdersPage : Builder
{
public:
    PartnerOrdersPage(Window& card, Id partner, const DodRow& firm);
    Item content();

private:
    const DodRow& m_firm;
    Cursor m_orders;
};

/// The invoices issued to the partner.
class PartnerInvoicesPage : Builder
{
public:
    PartnerInvoicesPage(Window& card, Id partner, const DodRow& firm);
    Item content();

private:
    const DodRow& m_firm;
    Cursor m_invoices;
};

} // namespace kovanta
