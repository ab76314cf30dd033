#pragma once

#include "data/criterion.h"

namespace kovanta::tq_forms {

/// A comparison of a number field with a value, the value first brought to the field's decimals so that every engine
/// can bind it to the column: a value finer than the field is equal to no stored number and lies between two of them.
Criterion compareNumber(const Field& field, const QString& column, Comparison comparison, const Decimal& value);
Criterion numberBetween(const Field& field, const QString& column, const Decimal& low, const Decimal& high);

} // namespace kovanta::tq_forms
