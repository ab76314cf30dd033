#pragma once

#include "data/database.h"
#include "ui/form/editor.h"

// The entries of the drop-down lists that offer a code list; each entry's value is its row's id.
namespace kovanta {

/// One option per row, named by the column.
Options optionsOf(const Rows& rows, const QString& textColumn);
/// The same after a first entry of value 0, such as "Bez výběru", and a separator.
Options optionsOf(const Rows& rows, const QString& textColumn, const QString& none);

/// `cmbtypyvozidel`: "Bez výběru" and the vehicle types that are not retired.
Options vehicleTypeOptions(Database& db);

/// `wanted` when the options have it, else the first option's value.
Id idOrFirst(const Options& options, Id wanted);

} // namespace kovanta
