#pragma once

#include "orders/rules/card/prices.h"
#include "orders/windows/card/order_page.h"

namespace kovanta {

/// The frame "Informace o cenách" of the main page.
class PricesPanel : public OrderPage
{
public:
    PricesPanel(ChildWindow& card, Objednavka& order) : OrderPage(card, order), m_vatDate(order.datum) {}

    Item content() override;
    /// Made by `content`.
    Editor& rateBox(const Price& price) const;
    /// When a currency has been changed to one that has no rate on the order's day.
    void onMissingRate(std::function<void(const Price&)> action) { m_missingRate = std::move(action); }

private:
    Editor& amount(const Price& price, const QString& hint);
    Editor& currency(const Price& price, const QString& hint);
    Editor& rate(const Price& price, const QString& hint);
    Editor& vat(Decimal& rate, const QString& hint);
    Item quantityOrToll();
    Item terms();
    Item commissions();
    /// For the boxes whose change shows in the commission.
    Action prepocet_cen();

    const QDate m_vatDate; ///< a later change of the order's date does not change the rates offered
    std::vector<std::pair<Price, Editor*>> m_rateBoxes;
    std::function<void(const Price&)> m_missingRate;
};

} // namespace kovanta
