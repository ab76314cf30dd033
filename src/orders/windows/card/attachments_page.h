#pragma once

#include "orders/windows/card/order_page.h"

namespace kovanta {

class Grid;

/// The page "Přílohy". Unlike the other pages it stores at once.
class AttachmentsPage : public OrderPage
{
public:
    AttachmentsPage(ChildWindow& card, const std::shared_ptr<Objednavka>& order);

    Item content() override;

private:
    /// A command on the current attachment; without one it does nothing.
    Action onCurrent(void (AttachmentsPage::*command)(const Row&));
    void insert();
    void edit(const Row& attachment);
    void remove(const Row& attachment);
    void open(const Row& attachment);
    void NactiDataPrilohy() { pom_data.requery(); }

    std::shared_ptr<Objednavka> m_sharedOrder;
    Cursor pom_data;
    Grid* m_grid = nullptr;
};

} // namespace kovanta
