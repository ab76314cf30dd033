#pragma once

#include <QtGlobal>

namespace kovanta {

struct Context;

/// Prints the rights of the user with that number, or of all users for 0.
bool PristupovaPravaTisk(Context& context, qint64 userNumber);

} // namespace kovanta
