#pragma once

#include "data/database.h"

// What all lists of orders have in common.
namespace kovanta {

/// Adds two columns of these names: the customer's and the carrier's name, or that of the branch which the order names.
/// The query must have the two partners joined as `zak` and `dopr`.
Query withPartyNames(Query orders, const QString& customerColumn, const QString& carrierColumn);

/// Shows each order's number in the form of its own firm. The rows need `cislo` and `id_firma`.
class OrderNumbers
{
public:
    explicit OrderNumbers(Database& database);

    QString numberOf(const Row& order) const;
    /// The same after the row's `prefix`.
    QString labelOf(const Row& order) const { return order.text("prefix").trimmed() + numberOf(order); }

private:
    QHash<Id, QString> m_masks; ///< by own firm
    QString m_firstFirmsMask;
};

} // namespace kovanta
