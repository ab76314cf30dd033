#pragma once

#include "platform/text/code_page.h"

#include <QVariantHash>

namespace kovanta {

/// Adds one record to somebody else's dBase table and leaves its structure and its other records as they are.
/// Values go by lower-case field name: texts, whole numbers and QDateTime. Other fields stay empty. Throws.
void appendToDbase(const QString& path, const QVariantHash& values, CodePage page);

} // namespace kovanta
