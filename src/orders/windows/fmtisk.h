#pragma once

#include "orders/rules/statistics/order_reports.h"
#include "ui/base/child_window.h"

namespace kovanta {

/// The choice of the transport journal or a summary of orders, and of the orders that it covers.
class FmTisk : public ChildWindow
{
public:
    explicit FmTisk(Workspace& workspace);

private:
    Item period(PeriodFilter& filter, const QString& name, const QString& dateCaption, const QString& monthCaption);

    int m_report = static_cast<int>(OrderReport::Journal);
    OrderSelection m_selection;
};

} // namespace kovanta
