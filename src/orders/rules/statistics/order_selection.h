#pragma once

#include "data/query.h"

namespace kovanta {

/// The conditions on one of an order's dates: between two days, and between two months of a year.
struct PeriodFilter
{
    bool byDate = false;
    QDate fromDate;
    QDate toDate;
    bool byMonth = false;
    qint64 fromMonth = 0;
    qint64 toMonth = 0;
};

/// Which orders a report is about.
struct OrderSelection
{
    /// Every bound is `today` or its month, and only the month of issue is switched on.
    explicit OrderSelection(QDate today);

    /// `year` is that of the month filters.
    Condition vrat_podminku(int year) const;
    /// The filters that are on, as a report prints them.
    QString Popis_podminky(int year) const;

    Id firm = 0; ///< 0 for all
    PeriodFilter nakl;
    PeriodFilter vykl;
    PeriodFilter vyst;
};

} // namespace kovanta
