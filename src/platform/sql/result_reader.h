#pragma once

#include "platform/values/rows.h"

class QSqlQuery;

namespace kovanta {

/// Reads an executed query to its end. NULL becomes the empty value of the field's type.
Rows readResult(QSqlQuery& query, const std::vector<Field>& fields);

/// A field that can hold what a column of this declared SQL type holds. Its width is unknown, and 0.
Field fieldOfSqlType(const QString& name, const QString& sqlType);

} // namespace kovanta
