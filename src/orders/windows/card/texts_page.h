#pragma once

#include "orders/windows/card/order_page.h"

namespace kovanta {

/// The page "Standardní texty": the order's eight texts in the chosen language.
class TextsPage : public OrderPage
{
public:
    using OrderPage::OrderPage;

    Item content() override;

private:
    Editor& standardText(const QString& name, const QString& label);

    int m_language = Preklad::Czech;
};

} // namespace kovanta
