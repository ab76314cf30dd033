#pragma once

#include "data/query.h"

namespace kovanta::tq_forms {

/// SQL that lets through at least every row whose text, in upper case, holds the upper-case needle: the row holds
/// one of the ways in which the needle's first letters can be written (any letter case, or a letter whose upper case
/// is longer, such as ß for SS). The values are bound; the column is a field of the dictionary or of a registered
/// table. Empty when the needle is empty.
Condition containsSuperset(const Table& table, const QString& field, const QString& needle);

} // namespace kovanta::tq_forms
