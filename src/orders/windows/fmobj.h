#pragma once

#include "orders/rules/list/order_list.h"
#include "ui/base/child_window.h"

namespace kovanta {

class Grid;

/// The list of one year's orders, with the commands on them.
class FmObj : public ChildWindow
{
public:
    explicit FmObj(Workspace& workspace);

private:
    Item selectionBar();
    Item commandBar();
    Item table();
    Item markingBar();
    /// A button after whose command the user is back in the grid.
    Button& command(const QString& caption, const QString& iconName, const Action& action);

    void yearLeft();
    void orderSaved(Id order);
    void showCount(qint64 count, const QString& addition = {});

    void newOrder();
    void editOrder();
    void cancelOrder();
    void print();
    void invoice();
    void chooseFilter();
    void enterReceivedInvoice();

    OrderList m_list;
    Grid& m_grid;
    int m_year;
    bool m_onlyUnresolved = false;
    Id m_partner = 0;
    QDate ldDatum1;
    QDate ldDatum2;
};

} // namespace kovanta
