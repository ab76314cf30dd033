#pragma once

#include "app/core/prompts.h"
#include "platform/values/rows.h"

namespace kovanta {

/// What the user answered to an entry's error dialog.
enum class LogAnswer { None, WentOn, Ended };

/// One row per entry of a program log: datum, cas, chyba, hlaseni, program, stav (a `LogAnswer`) and info.
Rows logEntries(const QByteArray& log, Progress* progress = nullptr);

} // namespace kovanta
