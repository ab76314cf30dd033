#pragma once

#include "data/database.h"

namespace kovanta {

/// What is stored in place of a password: the MD5 of its trimmed text. The empty password has the empty digest.
QString passwordDigest(const QString& password);

bool hasPassword(const UzivatelRow& user);

/// Tests a typed password. A plain one that an older version stored is first replaced by its digest.
bool passwordFits(Database& database, const UzivatelRow& user, const QString& typed);

/// The empty password leaves the user without one.
void storePassword(Database& database, const UzivatelRow& user, const QString& password);

} // namespace kovanta
