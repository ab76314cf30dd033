#pragma once

#include "platform/values/value.h"

// The stored form of a multiple choice: "3,12,7".
namespace kovanta {

/// Blanks are ignored, and so are pieces that are not a number above 0.
QList<Id> idsOfList(const QString& list);
QString listOfIds(const QList<Id>& ids);

} // namespace kovanta
