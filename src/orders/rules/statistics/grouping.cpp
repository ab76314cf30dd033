/*
 * Sorts rows into groups by the formatted text of their key columns, then builds one result row
 * per group, in the order in which the groups first appeared.
 */
#include "orders/rules/statistics/grouping.h"

#include "platform/values/mask.h"

namespace kovanta {

Rows grouped(const Rows& rows, const QStringList& keys, const QStringList& carried, const std::vector<Total>& totals)
{
    QHash<QStringList, int> groupByKey;
    std::vector<std::vector<Row>> groups;
    for (const Row row : rows) {
        QStringList key;
        for (const QString& name : keys)
            key << formatValue(row.value(name));
        if (!groupByKey.contains(key)) {
            groupByKey[key] = static_cast<int>(groups.size());
            groups.emplace_back();
        }
        groups[groupByKey[key]].push_back(row);
    }

    Rows result({}, {}, static_cast<int>(groups.size()));
    // A group is created only together with its first row, so front() has a row to read. The
    // result's row index is the group's index.
    for (const QString& name : carried)
        result.addColumn(rows.field(name), [&](const Row& group) { return groups[group.index()].front().value(name); });
    for (const Total& total : totals) {
        result.addColumn(total.field, [&](const Row& group) {
            Decimal sum;
            for (const Row& row : groups[group.index()])
                sum += total.term(row);
            return sum;
        });
    }
    return result;
}

} // namespace kovanta
