#pragma once

#include "app/core/context.h"
#include "ui/grid/column.h"

// The modal pick lists. Each answers nothing, or an empty text, when it is closed without a choice.
namespace kovanta {

/// `fmvyber`: a row of the cursor, by its id, or none. The grid is named `grid`.
std::optional<Id> pickRow(Context& context, const QString& caption, const QString& grid, Cursor& rows,
                          const Columns& columns);
/// The record that `pickRow` chose, read again.
template <RecordType R>
std::optional<R> pickRecord(Context& context, const QString& caption, const QString& grid, Cursor& rows,
                            const Columns& columns)
{
    const std::optional<Id> picked = pickRow(context, caption, grid, rows, columns);
    return picked ? context.db.find<R>(*picked) : std::nullopt;
}

/// `fmvyber` of type "PSC", standing on the first town that begins with the text.
std::optional<PscRow> pickTown(Context& context, const QString& beginning);

/// `fmvyberpopis`: a loading or unloading note of the customer's earlier orders, or of all orders for customer 0.
QString pickPlaceNote(Context& context, Id customer, bool unloading);
/// `fmvybertext`: a text typed earlier into this field.
QString pickEarlierText(Context& context, const Table& table, const QString& field);

} // namespace kovanta
