#pragma once

#include "orders/rules/card/prices.h"
#include "orders/rules/requests.h"
#include "ui/base/child_window.h"

namespace kovanta {

class OrderPage;
class PricesPanel;

/// The card of one order: new, copied or stored.
class FmObj1 : public ChildWindow
{
public:
    FmObj1(Workspace& workspace, const OrderCard& request);
    ~FmObj1() override;

    bool Init() override;

private:
    void nastav_form();
    template <class Page, class... Arguments>
    Item page(Arguments&&... arguments);
    Item bottomBar();

    bool mayClose() override;
    bool holdsUserEdits() override;
    void escape() override { leaveOnEscape(); }
    void leaveWithoutSaving();
    /// Tells once of the rates that the day lacks, and sends the user to the first of them.
    void askForRates(const QList<Price>& missing);

    const Id m_source;
    const bool llNovy;
    /// Shared with the window of a new attachment, which may outlive the card.
    const std::shared_ptr<Objednavka> m_order;
    std::vector<std::unique_ptr<OrderPage>> m_pages;
    PricesPanel* m_prices = nullptr;
    /// The order as the card showed it first, against which Esc tells the user's edits.
    ObjednRow m_opened;
};

} // namespace kovanta
