#pragma once

#include <QtGlobal>

namespace kovanta {

/// The most memory that this process has held since the last call, in bytes.
qint64 peakMemorySinceLastCall();

} // namespace kovanta
