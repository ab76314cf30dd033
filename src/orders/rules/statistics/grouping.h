#pragma once

#include "platform/values/rows.h"

#include <QStringList>

namespace kovanta {

/// A column that sums something over the rows of a group. Only the finished sum is rounded to the field.
struct Total
{
    Field field;
    std::function<Decimal(const Row&)> term;
};

/// One row for each combination of the `keys`: the `carried` columns of its first row, then the totals.
Rows grouped(const Rows& rows, const QStringList& keys, const QStringList& carried, const std::vector<Total>& totals);

} // namespace kovanta
