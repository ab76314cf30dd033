#pragma once

#include "orders/windows/card/order_page.h"

namespace kovanta {

/// The page "Mýtné a jiné příplatky pro fakturaci".
class SurchargesPage : public OrderPage
{
public:
    using OrderPage::OrderPage;

    Item content() override;
};

/// The page "Přijaté faktury".
class ReceivedInvoicesPage : public OrderPage
{
public:
    using OrderPage::OrderPage;

    Item content() override;
};

} // namespace kovanta
